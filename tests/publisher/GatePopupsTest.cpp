/*
 * Builds both popups on one screen canvas and drives them by calling their open, back and button
 * methods directly. The fixture's callbacks only count, which lets a test tell a popup that merely
 * closed from one that also let the player go on.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/data/MaintenancePopup.h"
#include "game/data/UpdatePopup.h"
#include "game/common/GameConfiguration.h"

namespace {
using namespace Kelvaran::Core;

class GatePopups : public ::testing::Test {
protected:
    GatePopups() {
        Engine::Log::SetConsoleEnabled(false);
        Engine::Scene& scene = runtime.activeScene();
        Engine::GameObject& canvas = Engine::Canvas::CreateScreenCanvas(scene, "Popups", {1080, 1920}, 50);
        update = &UpdatePopup::Build(canvas.transform());
        maintenance = &MaintenancePopup::Build(canvas.transform());
        update->onContinue = [this] { ++continued; };
        maintenance->onCommunity = [this] { ++communityOpened; };
        runtime.RunFrame();
    }
    ~GatePopups() override {
        // The language is a process-wide setting that a test here changes, so it is put back for
        // the tests that follow.
        Kelvaran::GameConfiguration::ResetToDefaults();
        Engine::Log::SetConsoleEnabled(true);
    }

    Engine::Runtime runtime;
    UpdatePopup* update = nullptr;
    MaintenancePopup* maintenance = nullptr;
    int continued = 0;
    int communityOpened = 0;
};

TEST_F(GatePopups, ARequiredUpdateCannotBeSkippedAnOfferedOneOnlyOnce) {
    update->OpenUpdatePopup("2.0.0", true);
    EXPECT_TRUE(update->isOpen());
    EXPECT_FALSE(update->continueButtonObj->activeSelf());
    EXPECT_EQ(update->latestVersionText->text, "2.0.0");
    update->OnPopUIStack();  // the back key
    // Both ways out, back key and button, are tried on the forced update; neither may close it or
    // raise the count.
    update->OnClickContinueWithoutUpdateButton();
    EXPECT_TRUE(update->isOpen());
    EXPECT_EQ(continued, 0);

    // Opened again while still showing the forced update, so the continue button hidden by that
    // opening has to come back.
    update->OpenUpdatePopup("1.9.0", false);
    EXPECT_TRUE(update->continueButtonObj->activeSelf());
    update->OnPopUIStack();
    EXPECT_FALSE(update->isOpen());
    // Going back from an offered update counts as going on without it: the popup closes and the
    // count goes from 0 to 1.
    EXPECT_EQ(continued, 1);
}

TEST_F(GatePopups, MaintenanceOffersTheCommunityOfThePlayersLanguage) {
    for (const LanguageType language : {LanguageType::ko, LanguageType::en}) {
        Kelvaran::GameConfiguration::language = language;
        maintenance->ShowMaintenancePopup("Back at ten", "Updating");
        EXPECT_EQ(maintenance->titleText->text, "Back at ten");
        // Korean shows the lounge button and hides the chat one, English the reverse. The same
        // popup is shown twice, so the second showing must undo the choice of the first.
        EXPECT_EQ(maintenance->loungeCommunityButtonObj->activeSelf(), language == LanguageType::ko);
        EXPECT_EQ(maintenance->chatCommunityButtonObj->activeSelf(), language != LanguageType::ko);
    }
    maintenance->OnPopUIStack();  // nothing lies behind it
    EXPECT_TRUE(maintenance->isOpen());
    maintenance->OnClickMaintenanceCommunityButton();
    EXPECT_EQ(communityOpened, 1);
}

}  // namespace
