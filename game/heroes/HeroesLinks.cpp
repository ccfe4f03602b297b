/*
 * Forwards the hero screens' requests to functions that other code plugs in, so these screens need
 * not know who answers. Each call tests its link first: an empty one logs an error, returns an
 * empty or zero value, or does nothing.
 */
#include "game/heroes/HeroesLinks.h"

#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

HeroesLinks& HeroesLinks::Current() {
    // Created on the first call and shared by all callers from then on, so a link set through
    // Current() is seen everywhere.
    static HeroesLinks links;
    return links;
}

void HeroesLinks::SyncData() const {
    if (syncData)
        syncData();
    else
        KelvaranTools::LogError("Heroes: the save file is not written, no save link");
}

// Logged like a missing save link, since otherwise progress would silently stay on the device.
void HeroesLinks::UploadToServer() const {
    if (uploadToServer)
        uploadToServer();
    else
        KelvaranTools::LogError("Heroes: nothing uploaded, no upload link");
}

std::string HeroesLinks::AccountKey() const { return accountKey ? accountKey() : std::string(); }

std::string HeroesLinks::NickName() const { return nickName ? nickName() : std::string(); }

void HeroesLinks::OpenSummonTab(SummonType type) const {
    if (openSummonTab) openSummonTab(type);
}

int32_t HeroesLinks::BasicTutorialCount() const { return basicTutorialCount ? basicTutorialCount() : 0; }

int32_t HeroesLinks::GuideQuestProgress() const { return guideQuestProgress ? guideQuestProgress() : 0; }

int32_t HeroesLinks::MonthlyPassHeroIdx() const { return monthlyPassHeroIdx ? monthlyPassHeroIdx() : 0; }

void HeroesLinks::RecalculateRoutineBonus() const {
    if (recalculateRoutineBonus) recalculateRoutineBonus();
}

void HeroesLinks::UpdateSoulWeaponViewIcons() const {
    if (updateSoulWeaponViewIcons) updateSoulWeaponViewIcons();
}

}  // namespace Kelvaran::Core
