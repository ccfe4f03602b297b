/*
 * Exercises the developer aids in a HUD scene: the cheat popup, the stat viewer, the bullet
 * counter and the scenario harness. The fixture builds the viewer and the cheats under the popup
 * canvas, runs a frame and empties the sound record, so each test sees only the sounds it causes.
 * Tests then click through the public handlers and check visibility, the UI stack and the managers
 * behind them. The counter and the harness are created inside their own tests, first without their
 * link and then with it, to show both states.
 */
#include "HudScene.h"
#include "game/ui/BulletCounter.h"
#include "game/ui/CheatManager.h"
#include "game/ui/DevStatViewer.h"
#include "game/shop/TestScenario.h"

namespace HudTest {
namespace {

class DeveloperToolsTest : public HudScene {
protected:
    DeveloperToolsTest() {
        powerSave->uiCamera = popupCanvas;
        Engine::GameObject& viewer = Engine::UIFactory::Stretched(popupCanvas->transform(), "DevStatViewer");
        statViewer = &viewer.AddComponent<DevStatViewer>();
        // The camera is handed over as a function, so the cheats look up powerSave->uiCamera when
        // they call it instead of keeping the value of this moment.
        cheats = &CheatManager::Build(popupCanvas->transform(), [this] { return powerSave->uiCamera.Get(); });
        runtime.RunFrame();
        TakeUiSounds();
    }

    DevStatViewer* statViewer = nullptr;
    CheatManager* cheats = nullptr;
};

TEST_F(DeveloperToolsTest, NothingShowsAfterTheSceneStartsAndMonetaryCheatsAreDisabled) {
    EXPECT_FALSE(cheats->cheatWrapperObj->activeSelf());
    EXPECT_FALSE(statViewer->gameObject().activeSelf());
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(cheats->cheatButtons().empty());
    for (const auto& button : cheats->cheatButtons()) EXPECT_FALSE(button->gameObject().activeSelf());
    ASSERT_EQ(cheats->monetaryButtons.size(), 9u);
    for (const auto& button : cheats->monetaryButtons) {
        // Both states have to be off: the component is disabled and the button also refuses
        // interaction.
        EXPECT_FALSE(button->enabled());
        EXPECT_FALSE(button->interactable);
    }
    EXPECT_FALSE(cheats->isOpened());
}

TEST_F(DeveloperToolsTest, BackKeyClosesOnlyAnOpenCheatPopup) {
    // With the popup closed, the stack callback must neither play the closing sound nor change
    // anything, since Back() reaches the popup through the stack only while it is open.
    cheats->OnPopUIStack();  // closed: nothing
    EXPECT_TRUE(TakeUiSounds().empty());
    cheats->OpenCheatPopup();
    EXPECT_EQ(TakeUiSounds(), (std::vector<int>{17}));
    // Opening puts exactly one element on the stack; Back() below must take it off and close the
    // popup in the same step.
    ASSERT_EQ(ui->uiStack().size(), 1u);
    Back();
    EXPECT_FALSE(cheats->cheatPopupObj->activeSelf());
    EXPECT_EQ(TakeUiSounds(), (std::vector<int>{18}));
    EXPECT_TRUE(ui->uiStack().empty());
}

TEST_F(DeveloperToolsTest, CheatsLeaveTheHoldingsAlone) {
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    // Plain auto copies the lists, so the final comparisons are against the state before the
    // clicks and not against the live lists themselves.
    const auto monetary = holdings.monetaryList;
    const auto items = holdings.itemList;
    cheats->ToggleCheatMode();
    EXPECT_TRUE(cheats->buttonsWrapperObj->activeSelf());
    EXPECT_EQ(TakeUiSounds(), (std::vector<int>{2}));
    cheats->OnClickDarkCubeCheatButton();
    cheats->OnClickHonorMedalCheatButton();
    cheats->OnClickCheatConfirmButton();
    EXPECT_EQ(holdings.monetaryList, monetary);
    EXPECT_EQ(holdings.itemList, items);
}

TEST_F(DeveloperToolsTest, BulletCounterShowsTheLiveBullets) {
    Engine::GameObject& object = Engine::UIFactory::Box(popupCanvas->transform(), "BulletCounter", {0, 1}, {300, 40});
    BulletCounter& counter = object.AddComponent<BulletCounter>();
    counter.text = &Engine::UIFactory::AddText(object, "", 24);
    runtime.RunFrame();
    // Without a liveBulletCount function the counter falls back to zero instead of calling an
    // empty function.
    EXPECT_EQ(counter.text->text, "0 bullets");
    int live = 37;
    // The text changes on the next frame, not on assignment. The lambda refers to a local
    // variable, so that frame has to run inside this test.
    counter.liveBulletCount = [&live] { return live; };
    runtime.RunFrame();
    EXPECT_EQ(counter.text->text, "37 bullets");
}

TEST_F(DeveloperToolsTest, ScenarioHarnessStartsAndEndsItsScenario) {
    ConditionalProductManager& offers = ConditionalProductManager::Instance();
    std::vector<int32_t> started;
    // Records the scenario number and reports success. The single entry 1 checked later also
    // proves that the first click, made before a manager was set, started nothing.
    offers.services.startScenario = [&started](int32_t scenario) {
        started.push_back(scenario);
        return true;
    };
    Engine::GameObject& object = runtime.activeScene().CreateGameObject("TestScenario");
    TestScenario& harness = object.AddComponent<TestScenario>();
    harness.OnClickStart();  // no offer manager connected: nothing
    harness.manager = &offers;
    harness.scenario = 1;
    harness.OnClickStart();
    EXPECT_EQ(started, (std::vector<int32_t>{1}));
    EXPECT_TRUE(offers.isScenarioPlaying);
    harness.OnClickEnd();
    EXPECT_FALSE(offers.isScenarioPlaying);
}

}  // namespace
}  // namespace HudTest
