/*
 * Runs GameManager inside a loaded main scene and checks the count that starts and stops game
 * time, the switch of language with its stored code and events, the offline reward push, and the
 * settings loaded per account. A scene test calls LoadMainScene before it asks for a singleton,
 * then reads each effect back from the settings, the notifications or another manager. The country
 * code and the animator hashes are static functions and are tested without a scene.
 */
#include "FlowTestScene.h"

#include <chrono>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "game/combat/ImpactOnTouch.h"
#include "game/combat/KelvaranBuffingSystem.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/tools/EventRegister.h"
#include "game/tools/GeneralEvent.h"
#include "game/tools/WFEventListener.h"

namespace FlowTest {
namespace {

// Adds the result of the comparison, 0 or 1, so general events of other types leave the count
// unchanged.
struct LanguageListener : Wrenfold::Tools::WFEventListener<GeneralEvent> {
    int changes = 0;
    void OnWFEvent(const GeneralEvent& e) override { changes += e.generalEventType == GeneralEventType::LanguageChanged; }
};

TEST_F(FlowScene, TimeStackNeverGoesBelowZero) {
    LoadMainScene();
    GameManager& game = GameManager::Instance();
    // The count is 1 after loading, so taking 3 away would give -2; it is held at 0, and the time
    // scale drops to 0 with it.
    game.RemoveTimeStack(3);
    EXPECT_EQ(game.timeStack, 0);
    EXPECT_FALSE(game.isTimeOn());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f);
    game.AddTimeStack(1);  // one release again runs the game, however many were removed
    EXPECT_EQ(game.timeStack, 1);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    // Two holders now: the count goes 2, 1, 0, and time stops only when the last one is removed.
    game.AddTimeStack(1);
    game.RemoveTimeStack(1);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    game.RemoveTimeStack(1);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f);
    // A reset means a count of 1, not 0, so time runs again straight after it.
    game.ResetTimeStack();
    EXPECT_EQ(game.timeStack, 1);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(FlowScene, TimeOffCancelsAPendingPowerSave) {
    LoadMainScene();
    UIManager& ui = UIManager::Instance();
    ui.InvokePowerSave();
    // Asserted first, so that the false expected below is known to come from TimeOff and not from
    // a request that was never made.
    ASSERT_TRUE(ui.isPowerSaveInvoked);
    GameManager::Instance().TimeOff();
    EXPECT_FALSE(ui.isPowerSaveInvoked);
    GameManager::Instance().TimeOn();
}

TEST_F(FlowScene, LanguageSpacingFollowsTheLanguage) {
    // Has to come before the scene loads, because the start reads the device language to choose
    // the game's; traditional Chinese ends as zht, stored as code 4.
    Engine::Application::SetSystemLanguage(Engine::SystemLanguage::ChineseTraditional);
    LoadMainScene();
    runtime.RunSeconds(0.5);
    GameManager& game = GameManager::Instance();
    EXPECT_EQ(Kelvaran::GameConfiguration::language, LanguageType::zht);
    EXPECT_EQ(settings->GetInt("LanguageCode", -1), 4);
    Engine::Text& version = *game.versionText;
    EXPECT_FLOAT_EQ(version.characterSpacing, 5.0f);
    EXPECT_EQ(version.fontName, "NotoSansCJKjp-Regular SDF");

    LanguageListener listener;
    // Registered after loading, so changes made during the start are not counted.
    Wrenfold::Tools::EventRegister::WFEventStartListening<GeneralEvent>(&listener);
    // Neighbouring cases use different languages, and the spacing goes 5, 5, 0, 0, 5, 0: it must
    // be taken back as well as set.
    const std::vector<std::pair<LanguageType, float>> cases = {
        {LanguageType::ja, 5.0f}, {LanguageType::th, 5.0f}, {LanguageType::fr, 0.0f},
        {LanguageType::de, 0.0f}, {LanguageType::zhs, 5.0f}, {LanguageType::en, 0.0f},
    };
    int expectedChanges = 0;
    for (const auto& [language, spacing] : cases) {
        game.ChangeLanguage(language);
        EXPECT_FLOAT_EQ(version.characterSpacing, spacing) << static_cast<int>(language);
        // One change of language must raise exactly one event, so the count runs from 1 to 6 in
        // step with the cases.
        EXPECT_EQ(listener.changes, ++expectedChanges);
        EXPECT_EQ(settings->GetInt("LanguageCode", -1), static_cast<int>(language));
    }
    // The register was given the address of a local object, so the listener must be taken out
    // before the test returns.
    Wrenfold::Tools::EventRegister::WFEventStopListening<GeneralEvent>(&listener);
}

TEST_F(FlowScene, TheWordsCombatFloatsFollowTheLanguage) {
    LoadMainScene();
    runtime.RunSeconds(0.5);
    GameManager& game = GameManager::Instance();
    // The second language shows that the static texts are written again at each change and not
    // just once at the start.
    for (LanguageType language : {LanguageType::en, LanguageType::ko}) {
        game.ChangeLanguage(language);
        // What a stun, a super-armoured hit and a dodge show over a character.
        const std::string stunned = KelvaranTools::GetLocalizedString("General", "POPUP_TEXT_STUNNED");
        EXPECT_FALSE(stunned.empty());
        EXPECT_EQ(KelvaranBuffingSystem::stunnedText, stunned);
        EXPECT_EQ(ImpactOnTouch::superArmorString, KelvaranTools::GetLocalizedString("General", "POPUP_TEXT_SUPER_ARMORED"));
        EXPECT_EQ(ImpactOnTouch::dodgeString, KelvaranTools::GetLocalizedString("General", "POPUP_TEXT_DODGED"));
        EXPECT_FALSE(ImpactOnTouch::dodgeString.empty());
    }
}

// Takes the part between the first hyphen and the next one, so "zh-Hant-TW" gives "Hant" and not
// "TW". A culture without a hyphen, with nothing after it, or empty gives "unknown".
TEST(CountryCode, IsTheRegionOfTheCulture) {
    EXPECT_EQ(GameManager::CountryCodeOf("ko-KR"), "KR");
    EXPECT_EQ(GameManager::CountryCodeOf("zh-Hant-TW"), "Hant");
    EXPECT_EQ(GameManager::CountryCodeOf("fr"), "unknown");
    EXPECT_EQ(GameManager::CountryCodeOf("en-"), "unknown");
    EXPECT_EQ(GameManager::CountryCodeOf(""), "unknown");
}

TEST(GameManagerHashes, TheAnimatorIdsOfTheEnemyParametersInTheirOrder) {
    // Paired with the hashes by index, so a new hash needs its name at the same place here.
    const char* names[] = {"Alive", "Run", "Dash", "Casting", "CastingIdx"};
    const std::array<int32_t, 5>& hashes = GameManager::AnimatorHashArray();
    for (size_t i = 0; i < hashes.size(); ++i) EXPECT_EQ(hashes[i], Engine::Animator::StringToHash(names[i])) << names[i];
    // Equal addresses mean that both calls return the same array rather than a fresh one.
    EXPECT_EQ(&hashes, &GameManager::AnimatorHashArray()) << "computed once";
}

TEST_F(FlowScene, QuittingSchedulesTheOfflineRewardTwelveMinutesAheadAndTheNextStartCancelsIt) {
    LoadMainScene();
    GameManager& game = GameManager::Instance();
    bool pushAllowed = false;
    // Captured by reference: setting pushAllowed below changes the answer without replacing the
    // callback.
    game.services.isPushEnabled = [&pushAllowed] { return pushAllowed; };
    game.RegisterLocalPush(PushType::OfflineReward);
    EXPECT_TRUE(notifications.scheduled().empty());

    pushAllowed = true;
    // Taken before the call, so the measured distance includes the call's own duration. The cast
    // drops fractions: 720.4 seconds read as 720, and the lower bound of 719 leaves room for a
    // slightly coarser fire time.
    const auto before = std::chrono::system_clock::now();
    game.RegisterLocalPush(PushType::OfflineReward);
    ASSERT_EQ(notifications.scheduled().size(), 1u);
    const Platform::ScheduledNotification& n = notifications.scheduled()[0];
    EXPECT_EQ(n.channelId, "offlineReward");
    const auto ahead = std::chrono::duration_cast<std::chrono::seconds>(n.fireTime - before);
    EXPECT_GE(ahead.count(), 719);
    EXPECT_LE(ahead.count(), 720);

    game.InitializePushChannels();  // what the next start does
    EXPECT_TRUE(notifications.scheduled().empty());
    // The scene's start has already made the two channels; making them again must leave two, not
    // four.
    EXPECT_EQ(notifications.channels().size(), 2u);
}

}  // namespace
}  // namespace FlowTest

namespace FlowTest {
namespace {

TEST_F(FlowScene, AutomaticSkillsWaitForTheSixthTutorialStep) {
    LoadMainScene();
    GameManager& game = GameManager::Instance();
    // The account key becomes the prefix of the settings names, which is why the loop writes
    // "acct_AutoSkillEnabled".
    game.services.accountKey = [] { return std::string("acct"); };
    const std::vector<std::pair<int, bool>> cases = {{0, false}, {5, false}, {6, true}, {20, true}};
    for (const auto& [tutorials, autoSkill] : cases) {
        // The stored flag is 1 in every round, so just the tutorial index can hold automatic
        // skills back: 5 keeps them off, 6 lets them on. Automatic movement has no such gate.
        settings->SetInt("acct_AutoSkillEnabled", 1);
        settings->SetString("acct_HeroFilterElem", "01000000000");
        GuideTutorialManager::Instance().currentBasicTutorialIdx = tutorials;
        game.LoadGameConfigurationsPerPlayer();
        EXPECT_EQ(BattleManager::Instance().isAutoSkillOn, autoSkill) << tutorials;
        EXPECT_TRUE(BattleManager::Instance().isAutoMoveOn);
        EXPECT_EQ(KelvaranPopupManager::Instance().characterSelectPopup->ElemFilterText(), "01000000000");
    }
}

}  // namespace
}  // namespace FlowTest
