#include "game/live/SpireLifeGuidePopup.h"

#include "engine/UIFactory.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

SpireLifeGuidePopup& SpireLifeGuidePopup::Build(Engine::Transform& parent) {
    Engine::GameObject& host = Engine::UIFactory::Stretched(parent, "SpireLifeGuidePopup");
    SpireLifeGuidePopup& popup = host.AddComponent<SpireLifeGuidePopup>();
    popup.BuildFrame({1000, 1600});
    return popup;
}

void SpireLifeGuidePopup::SetGuidePassPurchased(int32_t value, bool isTrigger) {
    guidePassPurchased = value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyGuidePassPurchased);
}

void SpireLifeGuidePopup::SetGuidePassNormalRewarded(int32_t value, bool isTrigger) {
    guidePassNormalRewarded = value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyGuidePassNormalRewarded);
}

void SpireLifeGuidePopup::SetGuidePassPremiumRewarded(int32_t value, bool isTrigger) {
    guidePassPremiumRewarded = value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyGuidePassPremiumRewarded);
}

void SpireLifeGuidePopup::ActivateGuidePass() {
    UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", "GUIDE_PASS_ACTIVATED"),
                                    ToastType::INFO);
    SetGuidePassPurchased(1, true);
    OpenPopup();
}

}  // namespace Kelvaran::Core
