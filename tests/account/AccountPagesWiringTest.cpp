/*
 * Builds the account pages on one canvas, joins them with AccountPagesWiring::Link and checks the
 * joins by use: a button on one page opens another, and the account held by ServerManager shows up
 * in a settings key and in the support mail. The confirmation popup is added by hand, so that a
 * nickname request can run up to the point where it needs a backend.
 */
#include <gtest/gtest.h>

#include "account/AccountTestScene.h"
#include "game/assembly/AccountPagesWiring.h"
#include "game/data/ChangeLanguagePopup.h"
#include "game/data/ContactPopup.h"
#include "game/data/ServerManager.h"
#include "game/data/SettingsPopupManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/live/CouponPopup.h"
#include "game/live/RatePopup.h"

namespace AccountTest {

namespace {

class LinkedPages : public AccountScene {
protected:
    LinkedPages() {
        settingsPage = &SettingsPopupManager::Build(canvas->transform());
        settingsPage->settingsStore = settings.get();
        language = &ChangeLanguagePopup::Build(canvas->transform());
        contact = &ContactPopup::Build(canvas->transform());
        rate = &RatePopup::Build(canvas->transform());
        coupon = &CouponPopup::Build(canvas->transform());
        AccountPagesWiring::Link(*settingsPage, *language, *contact, *rate, *coupon);
        // Set after Link, so this popup is the one the nickname test confirms in, whatever Link
        // does with the field.
        settingsPage->links.confirmPopup = [this] { return confirm; };
        // The account is filled in after Link, so the tests pass only if the pages look it up when
        // they need it.
        ServerManager& server = ServerManager::Instance();
        server.myInDate = "2026-03-03T00:00:00.000Z";
        server.myNickName = "Rin Sol";
        server.myGamerId = "gid-7";
        Frame();
    }

    SettingsPopupManager* settingsPage = nullptr;
    ChangeLanguagePopup* language = nullptr;
    ContactPopup* contact = nullptr;
    RatePopup* rate = nullptr;
    CouponPopup* coupon = nullptr;
};

TEST_F(LinkedPages, PagesReadTheSignedInAccountAndOpenOneAnother) {
    settingsPage->EnablePush(true);
    // The default of -1 tells a missing entry from a stored 0.
    EXPECT_EQ(settings->GetInt("2026-03-03T00:00:00.000Z_PushEnabled", -1), 1);

    ASSERT_TRUE(contact->OpenCSMail(1));
    const std::string url = Engine::Application::OpenedUrls().at(0);
    // The mail text is percent-encoded: %20 is a space and %3A a colon, so this looks for "User
    // Name : Rin Sol".
    EXPECT_NE(url.find("User%20Name%20%3A%20Rin%20Sol"), std::string::npos) << url;
    EXPECT_NE(url.find("UID%20%3A%20gid-7"), std::string::npos) << url;

    settingsPage->OpenSettingsPopup();
    Frame();
    Tap(settingsPage->gameObject(), "LanguageButton");
    EXPECT_TRUE(language->isOpen());
    language->ClosePopup();
    Tap(settingsPage->gameObject(), "CouponButton");
    EXPECT_TRUE(coupon->isOpen());
    coupon->ClosePopup();

    rate->OpenPopup();
    Frame();
    Tap(rate->gameObject(), "DislikeButton");
    Tap(rate->gameObject(), "ContactButton");
    EXPECT_FALSE(rate->isOpen());
    EXPECT_TRUE(contact->isOpen());
}

TEST_F(LinkedPages, NicknameChangeWithoutABackendClientFailsAndKeepsTheDiamonds) {
    // Enough for the fee, so the request fails at the backend and not at the balance check.
    KelvaranPropertyManager::Instance().SetMonetary(MonetaryType::Diamond, 20000, false);
    settingsPage->OpenSettingsPopup();
    settingsPage->ShowChangeNicknamePopup();
    settingsPage->nicknameInputField.Get()->setText("Sunrise");
    settingsPage->OnClickChangeNicknameConfirmButton();
    confirm->OnClickConfirmButton();
    Frame();
    EXPECT_EQ(ToastText(), "Invalid");
    EXPECT_EQ(KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::Diamond), 20000);
    EXPECT_FALSE(ui->isLoadingShown());
}

}  // namespace

}  // namespace AccountTest
