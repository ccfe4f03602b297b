#include "VeteranScenario.h"
#include "game/quests/MissionPopup.h"
#include "game/ui/XPopupButton.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class MissionScreen : public VeteranScenario {
protected:
    static Engine::GameObject& Footer(XPopupType type) {
        return Widget("XPopupButton_" + std::string(Wrenfold::Tools::EnumName(type)));
    }
    static MissionPopup& Mission() { return *KelvaranPopupManager::Instance().missionPopup; }
    static float OverlayAlpha() { return UIManager::Instance().loadingBackgroundImage->color.a; }
};

// The overlay that covers the server-time fetch of the opening hides another main window whole,
// and lets the battle show through when the mission window opens over it.
TEST_F(MissionScreen, TheOpeningOverlayCoversAnotherMainWindowWhole) {
    StartInBattle();
    ASSERT_TRUE(Tap(Footer(XPopupType::Growth)));
    ASSERT_TRUE(PlayUntil([] { return XPopupButton::services.popup(XPopupType::Growth)->isOpen(); }, 3.0));
    ASSERT_TRUE(Tap(Footer(XPopupType::Mission)));
    ASSERT_TRUE(PlayUntil([] { return Mission().isOpen(); }, 5.0));
    EXPECT_FLOAT_EQ(OverlayAlpha(), 1.0f);
    EXPECT_FALSE(XPopupButton::services.popup(XPopupType::Growth)->isOpen());

    ASSERT_TRUE(Tap(Footer(XPopupType::Mission)));
    ASSERT_FALSE(Mission().isOpen());
    // Past the ten seconds in which an opening reuses the last server time.
    Play(11.0);
    ASSERT_TRUE(Tap(Footer(XPopupType::Mission)));
    ASSERT_TRUE(PlayUntil([] { return Mission().isOpen(); }, 5.0));
    EXPECT_FLOAT_EQ(OverlayAlpha(), 0.75f);
}

}  // namespace
}  // namespace Scenario
