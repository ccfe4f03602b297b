/*
 * Plays the game's start from the loading scene through splash and title into the battle, and back
 * to the title. The runtime is advanced by seconds or frames, while backendReady, dataDone and
 * chartDone release the points where the flow waits for outside work. Calls to services are
 * recorded by name in steps, from which the tests read what happened and in which order; canvases,
 * title and battle managers show the visible state. LoadMainScene comes first, and a further
 * second of running takes the flow past the splash once the backend is ready.
 */
#include "FlowTestScene.h"

#include "engine/core/Time.h"
#include "game/common/CORE_CONFIG.h"
#include "game/quests/GuideTutorialManager.h"
#include "engine/ui/UIDriver.h"
#include "game/ui/BackgroundMusic.h"

namespace FlowTest {
namespace {

// An object counts as active only if its parents are active too. A handle that is not set gives
// false, so it can be passed without a check.
bool Active(const Engine::Handle<Engine::GameObject>& object) { return object && object->activeInHierarchy(); }

TEST(LoadingText, ShowsWholePercentagesOfNinetyPerCent) {
    const std::vector<std::pair<float, std::string>> cases = {
        {-0.1f, "0 %"}, {0.0f, "0 %"}, {0.3f, "33 %"}, {0.45f, "50 %"}, {0.6f, "67 %"},
        {0.8955f, "100 %"}, {0.9f, "100 %"}, {1.0f, "100 %"},
    };
    for (const auto& [progress, text] : cases) EXPECT_EQ(LoadingSceneController::ProgressText(progress), text) << progress;
}

TEST_F(FlowScene, LoadingSceneLeadsThroughTheSplashToTheTitle) {
    // Opened before loading, so that the message about the activated main scene falls into the
    // capture.
    Engine::LogCapture log;
    LoadMainScene();
    ASSERT_FALSE(loadingTexts.empty());
    EXPECT_EQ(loadingTexts.front(), "0 %");
    EXPECT_EQ(loadingTexts.back(), "100 %");
    for (const std::string& text : loadingTexts) EXPECT_TRUE(text.ends_with(" %")) << text;

    GameManager& game = GameManager::Instance();
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    EXPECT_TRUE(Engine::Application::KeepScreenAwake());
    EXPECT_EQ(game.versionText->text, "VER   " + std::string(Engine::Application::Version()));
    EXPECT_EQ(game.countryCode, "US");
    EXPECT_EQ(game.timeStack, 1);
    EXPECT_GE(Kelvaran::CORE_CONFIG::LAYER_PLAYER, 0);
    EXPECT_EQ(notifications.channels().size(), 2u);
    EXPECT_EQ(notifications.cancelAllCalls(), 1);
    // The -1 would come back if the key were missing, so this proves that the start has written
    // the value.
    EXPECT_EQ(settings->GetInt("JoystickTouchFollowState", -1), 0);
    EXPECT_EQ(settings->GetInt("AutoPowerSave", -1), 1);
    CanvasManager& canvases = CanvasManager::Instance();
    // How far the flow gets while loading is left open: either the splash is still up, or the
    // start has already reached the login type.
    EXPECT_TRUE(canvases.isSplashCanvasActive() || IndexOf("loadLoginType") < steps.size());

    runtime.RunSeconds(1.0);
    EXPECT_TRUE(log.Contains("Main scene loaded and activated."));
    // The backend comes first, then the language, then the title, which sets up server and saving
    // and leaves automatic saving stopped until a battle begins.
    const std::vector<std::string> start = {"log:start_app", "initializeBackEnd", "log:app_locale_init_start",
                                            "log:app_locale_init_end", "loadLoginType", "log:app_title_main_start",
                                            "serverManagerInit", "saveAndLoadManagerInit", "stopAutoSave"};
    // Without this assert a short list would put the end iterator of the next comparison behind
    // steps.end().
    ASSERT_GE(steps.size(), start.size()) << ::testing::PrintToString(steps);
    // Compares just the beginning, so steps recorded later do not matter.
    EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + static_cast<long>(start.size())), start);
    EXPECT_FALSE(canvases.isSplashCanvasActive());
    EXPECT_TRUE(Active(canvases.canvasObjs[0]));
    EXPECT_FALSE(Active(canvases.inGameUICanvasObj));
    TitleManager& title = TitleManager::Instance();
    EXPECT_TRUE(Active(title.touchStartObj));
    EXPECT_FALSE(Active(title.loginButtonsWrapper));
    EXPECT_FALSE(UIManager::Instance().isFading());
    Engine::AudioSource* music = BackgroundMusic::Instance().bgmSource();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying());

    // A failed token sign-in shows the buttons, Google first.
    title.OnClickTouchStart();
    // A touch first tries to sign in with a token; the buttons are not offered yet.
    EXPECT_EQ(steps.back(), "tokenLogin");
    // Called directly, in place of the failed answer to the token sign-in.
    title.ShowLoginButtons();
    EXPECT_TRUE(Active(title.loginButtonsWrapper));
    EXPECT_FALSE(Active(title.touchStartObj));
    EXPECT_FALSE(Active(title.guestLoginButtonObj));
    EXPECT_EQ(title.googleButtonObj->transform().GetSiblingIndex(), 0);
}

TEST_F(FlowScene, SplashWaitsForTheBackendClient) {
    backendReady = false;
    LoadMainScene();
    // Far longer than the one second that is enough elsewhere: the splash waits for the flag, not
    // for a time.
    runtime.RunSeconds(3.0);
    EXPECT_TRUE(CanvasManager::Instance().isSplashCanvasActive());
    // The position equals the size of the list when a step has not been recorded, so the title has
    // not started.
    EXPECT_EQ(IndexOf("log:app_title_main_start"), steps.size());
    backendReady = true;
    // Two frames are enough after the flag changes, because the wait looks at it again as frames
    // run.
    runtime.RunFrames(2);
    EXPECT_FALSE(CanvasManager::Instance().isSplashCanvasActive());
    EXPECT_LT(IndexOf("log:app_title_main_start"), steps.size());
}

TEST_F(FlowScene, TitleHandsOverToTheBattleInRealTimeAndInOrder) {
    LoadMainScene();
    runtime.RunSeconds(1.0);
    KelvaranPopupManager& registry = KelvaranPopupManager::Instance();
    // Left open on purpose for the hand-over, which has to close it.
    registry.confirmPopup->ShowConfirmPopup("question", {}, {}, false, false, Engine::TextAlignment::Center);
    ASSERT_TRUE(registry.confirmPopup->isOpen());
    // Drops the steps of the start, so the lists below hold just those of the hand-over.
    steps.clear();

    runtime.SetTimeScale(0.0f);  // the hand-over's waits are real time
    TitleManager& title = TitleManager::Instance();
    title.StartGoToBattleFromTitleRoutine();
    EXPECT_TRUE(title.isGoToBattleFromTitle);
    EXPECT_FALSE(registry.confirmPopup->isOpen());
    EXPECT_FALSE(Active(title.touchStartObj));
    // Checked before a frame runs: resetting the property popup, closing the prompt and hiding the
    // touch object happen inside the call itself.
    EXPECT_EQ(steps, (std::vector<std::string>{"propertyPopupReset"}));
    // The waits can be followed in halves of a second: the local data is loaded by 0.5, the charts
    // are begun by 1.0, both with the time scale at 0.
    runtime.RunSeconds(0.5);
    EXPECT_EQ(steps.back(), "loadLocalData");
    runtime.RunSeconds(0.5);
    EXPECT_EQ(steps.back(), "chartLoadingStart");
    runtime.SetTimeScale(1.0f);  // the fade counts game time
    runtime.RunSeconds(3.0);
    EXPECT_EQ(steps.back(), "dataLoadingStart");
    BattleManager& battle = BattleManager::Instance();
    EXPECT_EQ(battle.currentBattleType, BattleType::Empty);

    // The data first, then the charts; neither alone is enough.
    chartDone = true;
    // Only the charts are done at this point. A whole second changes nothing, and the battle
    // starts once dataDone is set as well.
    runtime.RunSeconds(1.0);
    EXPECT_EQ(battle.currentBattleType, BattleType::Empty);
    dataDone = true;
    runtime.RunFrames(2);
    EXPECT_LT(IndexOf("startAutoSave"), steps.size());
    EXPECT_EQ(battle.currentBattleType, BattleType::Stage);
    EXPECT_EQ(battle.currentBattleDifficulty, 7);
    EXPECT_EQ(IndexOf("offlineCheck"), steps.size());  // one second of game time later
    EXPECT_TRUE(Active(CanvasManager::Instance().inGameUICanvasObj));
    // The blocker is gone and the battle canvas visible before loading counts as done; the flag
    // follows within the next three seconds, so code that needs the finished state must ask the
    // flag and not the canvas.
    EXPECT_FALSE(Active(FlowManager::Instance().battleSceneBlocker));
    EXPECT_FALSE(FlowManager::Instance().isBattleCanvasLoadingDone);
    runtime.RunSeconds(3.0);
    EXPECT_TRUE(FlowManager::Instance().isBattleCanvasLoadingDone);
    EXPECT_FALSE(title.isGoToBattleFromTitle);
    EXPECT_LT(IndexOf("offlineCheck"), steps.size());
}

TEST_F(FlowScene, FinishedTutorialsChooseTheFirstBattle) {
    LoadMainScene();
    runtime.RunSeconds(1.0);
    // Indices 3 to 5 lead to the training battle, those below and above to the stage; 2, 3, 5 and
    // 6 stand on both sides of each border.
    const std::vector<std::pair<int, BattleType>> cases = {
        {0, BattleType::Stage},    {2, BattleType::Stage},    {3, BattleType::Training},
        {4, BattleType::Training}, {5, BattleType::Training}, {6, BattleType::Stage},
    };
    for (const auto& [tutorials, expected] : cases) {
        GuideTutorialManager::Instance().currentBasicTutorialIdx = tutorials;
        // Otherwise an offline check recorded in an earlier round would count for this one.
        steps.clear();
        FlowManager::Instance().GoToBattle();
        // The offline check comes one second after a stage battle begins, so the run must be
        // longer than that.
        runtime.RunSeconds(1.5);
        const BattleManager& battle = BattleManager::Instance();
        EXPECT_EQ(battle.currentBattleType, expected) << tutorials;
        EXPECT_EQ(battle.currentBattleDifficulty, expected == BattleType::Stage ? 7 : 1) << tutorials;
        const bool offlineChecked = IndexOf("offlineCheck") < steps.size();
        EXPECT_EQ(offlineChecked, expected == BattleType::Stage) << tutorials;
        // Lets the rest of this start run out before the next round calls GoToBattle again.
        runtime.RunSeconds(2.0);
    }
}

}  // namespace
}  // namespace FlowTest

namespace FlowTest {
namespace {

TEST_F(FlowScene, BackKeyWaitsForTheSplashAndTheHandOver) {
    backendReady = false;
    LoadMainScene();
    runtime.RunSeconds(0.5);
    ConfirmPopup& confirm = *KelvaranPopupManager::Instance().confirmPopup;
    // The key press is handled when the next frame runs, so each press is followed by one frame
    // before the prompt is checked.
    Engine::UIDriver::PressKey();
    runtime.RunFrame();
    EXPECT_FALSE(confirm.isOpen());  // the splash is up

    backendReady = true;
    runtime.RunSeconds(1.0);
    TitleManager::Instance().StartGoToBattleFromTitleRoutine();
    // Pressed right after the hand-over has begun, while isGoToBattleFromTitle is set.
    Engine::UIDriver::PressKey();
    runtime.RunFrame();
    EXPECT_FALSE(confirm.isOpen());  // the title hands over

    dataDone = chartDone = true;
    runtime.RunSeconds(6.0);
    // Makes sure that the hand-over is over; otherwise a closed prompt below could simply mean
    // that the key is still held back.
    ASSERT_FALSE(TitleManager::Instance().isGoToBattleFromTitle);
    Engine::UIDriver::PressKey();
    runtime.RunFrame();
    EXPECT_TRUE(confirm.isOpen());  // in the battle, the quit prompt
}

TEST_F(FlowScene, ReturnToTheTitleResetsTheFlow) {
    // Set before loading, so the hand-over finds data and charts finished and passes its waits at
    // once.
    dataDone = chartDone = true;
    LoadMainScene();
    runtime.RunSeconds(1.0);
    TitleManager& title = TitleManager::Instance();
    title.StartGoToBattleFromTitleRoutine();
    runtime.RunSeconds(6.0);
    ASSERT_TRUE(autoSaving);
    ASSERT_TRUE(FlowManager::Instance().isBattleCanvasLoadingDone);

    // Server and save manager are also set up during the first start; clearing makes the order
    // below speak of the return alone.
    steps.clear();
    FlowManager::Instance().ResetAllBattleSceneStartAnims();
    FlowManager::Instance().GoToTitle();
    EXPECT_FALSE(FlowManager::Instance().isBattleCanvasLoadingDone);
    EXPECT_FALSE(autoSaving);
    EXPECT_LT(IndexOf("serverManagerInit"), IndexOf("saveAndLoadManagerInit"));
    // Popups opened before the return must not stay on the stack, or the back key would still find
    // them on the title.
    EXPECT_TRUE(UIManager::Instance().uiStack().empty());
    CanvasManager& canvases = CanvasManager::Instance();
    EXPECT_TRUE(Active(canvases.canvasObjs[0]));
    EXPECT_FALSE(Active(canvases.inGameUICanvasObj));
    EXPECT_TRUE(Active(title.touchStartObj));
    EXPECT_FALSE(Active(title.loginButtonsWrapper));
    // Read without running a frame: title, canvases and saving are already switched while the fade
    // is still under way, and it ends within the next second.
    EXPECT_TRUE(UIManager::Instance().isFading());
    runtime.RunSeconds(1.0);
    EXPECT_FALSE(UIManager::Instance().isFading());
    EXPECT_TRUE(BackgroundMusic::Instance().bgmSource()->isPlaying());
}

}  // namespace
}  // namespace FlowTest
