#include "game/heroes/HeroesLinks.h"

#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

HeroesLinks& HeroesLinks::Current() {
    static HeroesLinks links;
    return links;
}

void HeroesLinks::SyncData() const {
    if (syncData)
        syncData();
    else
        KelvaranTools::LogError("Heroes: the save file is not written, no save link");
}

void HeroesLinks::UploadToServer() const {
    if (uploadToServer)
        uploadToServer();
    else
        KelvaranTools::LogError("Heroes: nothing uploaded, no upload link");
}

std::string HeroesLinks::AccountKey() const { return accountKey ? accountKey() : std::string(); }

std::string HeroesLinks::NickName() const { return nickName ? nickName() : std::string(); }

}  // namespace Kelvaran::Core
