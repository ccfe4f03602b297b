/*
 * Runs the started game through its account-related services: push registration, start-up
 * analytics, links to outside pages, hero details and the paid nickname change. Each test starts
 * as a new player or a veteran, acts through managers and popups, and lets game time pass where an
 * answer or an animation needs it. Results are read from what the game leaves behind, such as the
 * recorded addresses, analytics events, toast text and nickname.
 */
#include "VeteranScenario.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/data/LoginPopup.h"
#include "game/data/ServerManager.h"
#include "game/data/SettingsPopupManager.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/ItemInfoPopup.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "platform/AnalyticsSdks.h"
#include "platform/LocalAppAnalytics.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class AccountServices : public VeteranScenario {
protected:
    // Looks through the addresses recorded so far and is true once one of them begins with the
    // prefix. The https and mailto checks below cannot satisfy each other, even though the record
    // is not cleared between them.
    static bool Opened(std::string_view prefix) {
        const auto& urls = Engine::Application::OpenedUrls();
        return std::any_of(urls.begin(), urls.end(), [&](const std::string& url) { return url.starts_with(prefix); });
    }
};

TEST_F(AccountServices, ThePushTokenRegistersAndTheStartUpReportsItsModel) {
    StartAsNewPlayer();
    // The push-messaging SDK handed its token to the server manager, so a registration succeeds.
    std::optional<bool> accepted;
    ServerManager::Instance().RegisterPushToken(true, [&](bool ok) { accepted = ok; });
    ASSERT_TRUE(PlayUntil([&] { return accepted.has_value(); }, 3.0));
    EXPECT_TRUE(*accepted);

    // The event list is read through the local implementation's type, so the test stops here if
    // another one is active.
    auto* analytics = dynamic_cast<Platform::LocalAppAnalytics*>(&Platform::AnalyticsSdks::App());
    ASSERT_TRUE(analytics);
    const std::vector<std::string> events = analytics->Events();
    const auto start = std::find(events.begin(), events.end(), "app_game_model_init_start");
    const auto end = std::find(events.begin(), events.end(), "app_game_model_init_end");
    // A missing event gives the end iterator. Both are checked because a missing end event alone
    // would still pass the order comparison.
    EXPECT_NE(start, events.end());
    EXPECT_NE(end, events.end());
    EXPECT_LT(start, end);
}

TEST_F(AccountServices, TheTermsTheBlockedAccountAndAHeroRewardLeadWhereTheySay) {
    StartAsVeteran();
    KelvaranPopupManager& popups = KelvaranPopupManager::Instance();

    LoginPopup* login = popups.loginPopup.Get();
    ASSERT_TRUE(login);
    login->OnClickTermsOfUseLinkButton();
    login->OnClickPrivacyLinkButton();
    EXPECT_TRUE(Opened("https://")) << "the terms pages have their addresses";

    InfoPopup* info = popups.infoPopup.Get();
    info->ShowBlockedUserInfo("INFO_TITLE_FAILED_TO_LOGIN", "BLOCKED_INFO", Engine::TextAlignment::Center);
    Play(0.3);  // the popup fades in
    // Taps the real button through the UI driver; Require looks it up by name below the popup.
    ASSERT_TRUE(Tap(Engine::UIDriver::Require(info->gameObject(), "ContactButton")));
    EXPECT_TRUE(Opened("mailto:")) << "the blocked account writes to support";
    // Clears the earlier popups before the hero's detail is opened.
    CloseEveryScreen();

    // A hero among the rewards opens the hero's full detail in the roster.
    popups.itemInfoPopup.Get()->OpenPopup(RewardType::Hero, "HR_024");
    CharacterSelectPopup* roster = popups.characterSelectPopup.Get();
    EXPECT_TRUE(roster->isHeroDetailShown());
    EXPECT_FALSE(roster->heroDetail->heroDetailButtonsWrapper->activeSelf()) << "shown for information, without buttons";
}

TEST_F(AccountServices, APaidNicknameObeysTheForbiddenWordsLikeANewOne) {
    StartAsNewPlayer();
    const std::vector<std::string>& words = KelvaranAssetManager::Instance().forbiddenWordList();
    // Picks a word of 2 to 12 bytes that CheckNickNamePolicy turns down, so the test does not
    // depend on a particular entry of the list. The size counts bytes, not letters, so a word in a
    // multi-byte script reaches the limit sooner.
    const auto word = std::find_if(words.begin(), words.end(), [](const std::string& w) {
        return w.size() >= 2 && w.size() <= 12 && !LoginPopup::CheckNickNamePolicy(w);
    });
    ASSERT_NE(word, words.end()) << "the shipped list has a word to try";
    const std::string before = ServerManager::Instance().myNickName;
    // The player has the fee, types the word and confirms the price.
    KelvaranPropertyManager::Instance().EarnMonetary(MonetaryType::Diamond,
                                                     mpz_class(SettingsPopupManager::NICKNAME_CHANGE_PRICE),
                                                     ChangeSourceType::Coupon);
    SettingsPopupManager& page = SettingsPopupManager::Instance();
    page.nicknameInputField->setText(*word);
    page.OnClickChangeNicknameConfirmButton();
    KelvaranPopupManager::Instance().confirmPopup.Get()->OnClickConfirmButton();
    Play(1.0);
    // The toast shows why the change was refused, and the unchanged name shows that it never took
    // effect.
    EXPECT_EQ(UIManager::Instance().toastText->text, KelvaranTools::GetLocalizedString("General", "NICKNAME_CANNOT_USE"));
    EXPECT_EQ(ServerManager::Instance().myNickName, before);
}

}  // namespace
}  // namespace Scenario
