/*
 * Drives the language, contact and rating popups through taps and checks what the player would see
 * and what the popups ask of the game. Each fixture builds its popup on the scene's canvas and
 * replaces the links to the game with lambdas that record calls or return fixed facts. Taps change
 * the popup, then Frame or RunSeconds lets the scene catch up before the next check.
 */
#include <gtest/gtest.h>

#include "account/AccountTestScene.h"
#include "game/data/ChangeLanguagePopup.h"
#include "game/data/ContactPopup.h"
#include "game/live/RatePopup.h"
#include "game/tools/GeneralEvent.h"

namespace AccountTest {

namespace {

// ---- language ----

class LanguagePage : public AccountScene {
protected:
    LanguagePage() {
        popup = &ChangeLanguagePopup::Build(canvas->transform());
        popup->links.changeLanguage = [this](LanguageType language) {
            changes.push_back(language);
            // What the game manager does: the language, its locale, the event.
            GameConfiguration::language = language;
            KelvaranTools::SelectLanguage(language);
            GeneralEvent::Trigger(GeneralEventType::LanguageChanged);
        };
        // Keeps the callback instead of calling it, so a test decides when the chart has finished
        // loading.
        popup->links.reloadLocalizationChart = [this](std::function<void()> done) {
            ++reloads;
            chartDone = std::move(done);
        };
        GameConfiguration::language = LanguageType::ko;
        Frame();
    }
    // Returns every marked entry, so a comparison with a one-element list also fails when an old
    // mark stays on.
    std::vector<LanguageType> Marked() const {
        std::vector<LanguageType> marked;
        for (auto& entry : popup->kelvaranLanguageButtons)
            if (entry.Get()->focusedObj.Get()->activeSelf()) marked.push_back(entry.Get()->languageIdx);
        return marked;
    }

    ChangeLanguagePopup* popup = nullptr;
    std::vector<LanguageType> changes;
    int reloads = 0;
    std::function<void()> chartDone;
};

// Entry i must stand for the language with enum value i. Tapping an entry moves the single mark
// and the popup's choice without any confirmation.
TEST_F(LanguagePage, EntriesStandInLanguageOrderAndMarkTheCurrentLanguage) {
    ASSERT_EQ(popup->kelvaranLanguageButtons.size(), 8u);
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(popup->kelvaranLanguageButtons[i].Get()->languageIdx, static_cast<LanguageType>(i));
    popup->OpenPopup();
    Frame();
    EXPECT_EQ(Marked(), std::vector<LanguageType>{LanguageType::ko});
    Tap(popup->gameObject(), "LanguageButton_th");
    EXPECT_EQ(popup->changeLanguageCurrentIdx, LanguageType::th);
    EXPECT_EQ(Marked(), std::vector<LanguageType>{LanguageType::th});
}

// Opening preselects the current language, so confirming untouched must neither change the
// language nor start a reload.
TEST_F(LanguagePage, ConfirmingTheSetLanguageOnlyCloses) {
    popup->OpenPopup();
    Frame();
    Tap(popup->gameObject(), "ConfirmButton");
    EXPECT_FALSE(popup->isOpen());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(reloads, 0);
    EXPECT_FALSE(ui->isLoadingShown());
    // Half a second is longer than the tenth after which a completed change shows its toast, so a
    // late one would be noticed.
    runtime.RunSeconds(0.5);
    EXPECT_NE(ToastText(), "Changed");
}

TEST_F(LanguagePage, ChoosingFrenchReloadsTheChartThenToastsATenthLater) {
    // The French texts are set here, so the checks can tell them from the texts of other
    // languages.
    Engine::Localization::SetEntry("Localization", "CONFIRM", "fr", "Valider");
    Engine::Localization::SetEntry("Localization", "CHANGE_COMPLETE", "fr", "Fait");
    popup->OpenPopup();
    Frame();
    Tap(popup->gameObject(), "LanguageButton_fr");
    Tap(popup->gameObject(), "ConfirmButton");
    EXPECT_EQ(changes, std::vector<LanguageType>{LanguageType::fr});
    // The popup's own texts follow the language at once.
    EXPECT_EQ(Engine::UIDriver::Require(popup->gameObject(), "ConfirmButton")
                  .transform()
                  .Find("Label")
                  ->gameObject()
                  .GetComponent<Engine::Text>()
                  ->text,
              "Valider");
    EXPECT_FALSE(popup->isOpen());
    EXPECT_TRUE(ui->isLoadingShown());
    EXPECT_EQ(reloads, 1);
    // A full second passes without the callback, which shows that the loading screen waits for the
    // chart and not for a timer.
    runtime.RunSeconds(1.0);  // the chart is still loading
    EXPECT_TRUE(ui->isLoadingShown());
    ASSERT_TRUE(chartDone);
    chartDone();
    EXPECT_FALSE(ui->isLoadingShown());
    // Loading ends at once, but one frame later the toast must not be there yet; it appears after
    // the further 0.1 s.
    Frame();
    EXPECT_NE(ToastText(), "Fait");
    runtime.RunSeconds(0.1);
    EXPECT_EQ(ToastText(), "Fait");
}

// ---- contact ----

// Reads a percent-encoded text back.
std::string PercentDecoded(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Takes a "%" and two hex digits as one byte, so "%26" becomes "&". A "%" with fewer than
        // two characters after it is copied as it stands, and so is "+", which is not read as a
        // space.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

class ContactPage : public AccountScene {
protected:
    ContactPage() {
        popup = &ContactPopup::Build(canvas->transform());
        // The nickname holds spaces and an "&", the characters that would break a mail link if
        // they were not escaped.
        popup->links.nickName = [] { return std::string("Rin & Co"); };
        popup->links.gamerId = [] { return std::string("gid-42"); };
        popup->links.platformTypeForMail = [] { return std::string("Google Play"); };
        popup->deviceModel = "Pixel 8";
        popup->deviceOperatingSystem = "Android 14";
        GameConfiguration::language = LanguageType::ko;
        Frame();
    }
    ContactPopup* popup = nullptr;
};

TEST_F(ContactPage, EscapingKeepsSpacesAsPercentTwentyAndEncodesUtf8) {
    // Each pair is the raw text and its expected form. Letters, digits and "-", "_", ".", "~"
    // stay; brackets and parentheses are escaped too. The UTF-8 case has two characters of three
    // bytes, which give six escapes.
    const std::pair<const char*, const char*> cases[] = {
        {"a b", "a%20b"},
        {"1+1", "1%2B1"},
        {"x&y=z?#", "x%26y%3Dz%3F%23"},
        {"[ok(0002)]", "%5Bok%280002%29%5D"},
        {"\xea\xb2\xb0\xec\xa0\x9c", "%EA%B2%B0%EC%A0%9C"},
        {"\r\n", "%0D%0A"},
        {"A-z_0.9~", "A-z_0.9~"},
    };
    for (auto [raw, escaped] : cases) EXPECT_EQ(ContactPopup::EscapeURLForMail(raw), escaped) << raw;
}

TEST_F(ContactPage, PaymentMailCarriesItsSubjectAndTheAccountFacts) {
    popup->OpenPopup();
    Frame();
    Tap(*canvas, "ContactButton_Payment");
    const auto urls = Engine::Application::OpenedUrls();
    ASSERT_EQ(urls.size(), 1u);
    const std::string& url = urls[0];
    const std::string prefix = "mailto:" + std::string(ContactPopup::DEFAULT_SUPPORT_ADDRESS) + "?subject=";
    // rfind from position 0 can only match at the start, so this checks that the link begins with
    // the prefix.
    ASSERT_EQ(url.rfind(prefix, 0), 0u) << url;
    EXPECT_EQ(url.find('+'), std::string::npos);
    EXPECT_EQ(url.find(' '), std::string::npos);
    const size_t bodyAt = url.find("&body=");
    ASSERT_NE(bodyAt, std::string::npos);
    // Decoded, the subject reads "[Payment issue(0002)]".
    EXPECT_EQ(url.substr(prefix.size(), bodyAt - prefix.size()), "%5BPayment%20issue%280002%29%5D");
    // Exactly one "&": the nickname's own "&" is escaped and cannot start a parameter.
    EXPECT_EQ(url.find('&', bodyAt + 1), std::string::npos);

    // Skips the six characters of "&body=" and decodes the rest, so the expected text below can be
    // written plainly.
    const std::string body = PercentDecoded(url.substr(bodyAt + 6));
    const std::string expected = "\r\n\r\n\r\n(\u2191\u2191\u2191 Write above)\r\n" + std::string(66, '-') +
                                 "\r\nDevice Model : Pixel 8\r\nDevice OS : Android 14\r\nUser Name : Rin & Co"
                                 "\r\nUID : gid-42\r\nPlatform : Google Play\r\nVersion : " +
                                 std::string(Engine::Application::Version()) + "\r\nLanguage : ko";
    EXPECT_EQ(body, expected);
}

// An unknown kind or a malformed address must return false and open no link. The addresses include
// ones that would smuggle in extra mail fields, such as "?cc=" or "&body=".
TEST_F(ContactPage, UnknownKindsAndUnsafeAddressesOpenNothing) {
    EXPECT_FALSE(popup->OpenCSMail(7));
    EXPECT_FALSE(popup->OpenCSMail(-1));
    for (const char* address : {"", "support", "a@b.c?cc=x@y.z", "a@b.c&body=x", "a b@c.d", "@b.c"}) {
        popup->supportAddress = address;
        EXPECT_FALSE(popup->OpenCSMail(1)) << address;
    }
    // Checked before the valid call below, so that link is the first one in the list.
    EXPECT_TRUE(Engine::Application::OpenedUrls().empty());
    // A "+" in the address itself is allowed. The subject for kind 0 then carries "(0000)", as the
    // payment mail carries "(0002)".
    popup->supportAddress = "help+kelvaran@studio.example";
    EXPECT_TRUE(popup->OpenCSMail(0));
    EXPECT_NE(Engine::Application::OpenedUrls().at(0).find("%280000%29"), std::string::npos);
}

// ---- rating prompt ----

class RatePrompt : public AccountScene {
protected:
    RatePrompt() {
        popup = &RatePopup::Build(canvas->transform());
        // Counts the saves and contact requests instead of carrying them out.
        popup->saveAndUpload = [this] { ++saves; };
        popup->openContactPopup = [this] { ++contacts; };
        Frame();
    }
    std::string Comment() const { return popup->commentText.Get()->text; }
    void TapDimming() {
        // The point must lie outside the popup's own panel, or the tap would not reach the
        // dimming.
        Engine::UIDriver::TapAt({20, 20});
        Frame();
    }

    RatePopup* popup = nullptr;
    int saves = 0;
    int contacts = 0;
};

// Walks through all three sources. The first stage ignores the back key and a tap on the dimming,
// while in the second stage either of them closes the popup. Each source is used up by being
// shown, whatever the player answers.
TEST_F(RatePrompt, FirstStageCannotBeDismissedAndEachSourceOffersOnce) {
    ASSERT_TRUE(popup->CheckAndShowRatePopup(RateSource::ReachStage));
    Frame();
    EXPECT_EQ(saves, 1);  // marked and saved before it shows
    // The slots stand for ReachStage, SoulWeapon and SummonHero in that order.
    EXPECT_EQ(popup->ratedStatusBySource, (std::vector<int32_t>{1, 0, 0}));
    EXPECT_EQ(journal.Count(DataEventType::ModifyRatedStatusBySource), 1u);
    EXPECT_EQ(popup->titleText.Get()->text, "Enjoying?");
    EXPECT_EQ(Comment(), "Rate us");

    Back();
    TapDimming();
    EXPECT_TRUE(popup->isOpen());

    Tap(*canvas, "DislikeButton");
    EXPECT_TRUE(popup->isSecondStage());
    EXPECT_EQ(Comment(), "Tell us");
    Back();
    EXPECT_FALSE(popup->isOpen());
    // Slot 0 is already 1, so the same source is refused although the player has not rated.
    EXPECT_FALSE(popup->CheckAndShowRatePopup(RateSource::ReachStage));

    // Another source still offers it, once; reopening starts from the first stage.
    ASSERT_TRUE(popup->CheckAndShowRatePopup(RateSource::SoulWeapon));
    Frame();
    EXPECT_FALSE(popup->isSecondStage());
    EXPECT_EQ(Comment(), "Rate us");
    Tap(*canvas, "DislikeButton");
    TapDimming();
    EXPECT_FALSE(popup->isOpen());

    ASSERT_TRUE(popup->CheckAndShowRatePopup(RateSource::SummonHero));
    Frame();
    Tap(*canvas, "DislikeButton");
    // The contact button of the second stage asks for the contact popup once and closes this one.
    Tap(*canvas, "ContactButton");
    EXPECT_EQ(contacts, 1);
    EXPECT_FALSE(popup->isOpen());
}

TEST_F(RatePrompt, AfterAgreeingToRateNoSourceOffersItAgain) {
    ASSERT_TRUE(popup->CheckAndShowRatePopup(RateSource::SummonHero));
    Frame();
    Tap(*canvas, "YesButton");
    EXPECT_EQ(popup->isRatedUser, 1);
    EXPECT_EQ(journal.Count(DataEventType::ModifyIsRatedUser), 1u);
    // One save came from showing the popup and one from agreeing.
    EXPECT_EQ(saves, 2);
    EXPECT_FALSE(popup->isOpen());
    // Without gate information there is no store page to open.
    EXPECT_TRUE(Engine::Application::OpenedUrls().empty());
    // Only SummonHero was shown, so the refusals for the other two come from isRatedUser and not
    // from their own slots.
    for (RateSource source : {RateSource::ReachStage, RateSource::SoulWeapon, RateSource::SummonHero})
        EXPECT_FALSE(popup->CheckAndShowRatePopup(source));
    // A refused offer must not save again.
    EXPECT_EQ(saves, 2);
}

// Restoring saved state passes false and must leave the journal empty, yet the restored values
// decide which source may still ask.
TEST_F(RatePrompt, LoadedStateDecidesWithoutRaisingEvents) {
    popup->SetRatedStatusBySource(std::vector<int32_t>{0, 1}, false);  // a short list is padded
    EXPECT_EQ(popup->ratedStatusBySource, (std::vector<int32_t>{0, 1, 0}));
    popup->SetIsRatedUser(0, false);
    EXPECT_TRUE(journal.events.empty());
    // Slot 1 was loaded as 1, so SoulWeapon is refused, while ReachStage with 0 is still offered.
    EXPECT_FALSE(popup->CheckAndShowRatePopup(RateSource::SoulWeapon));
    EXPECT_TRUE(popup->CheckAndShowRatePopup(RateSource::ReachStage));
    popup->SetRatedStatusBySource(RateSource::SummonHero, true);
    EXPECT_EQ(popup->ratedStatusBySource, (std::vector<int32_t>{1, 1, 1}));
    // One event comes from showing ReachStage and one from setting SummonHero with true; loading
    // the list added none.
    EXPECT_EQ(journal.Count(DataEventType::ModifyRatedStatusBySource), 2u);
}

}  // namespace

}  // namespace AccountTest
