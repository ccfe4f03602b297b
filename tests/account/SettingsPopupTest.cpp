/*
 * Drives the settings page through its links, the callbacks by which it reaches the account, the
 * server, the diamonds and the other popups. The fixture's callbacks count their calls and answer
 * from its flags, so a test sets a flag, taps a button or calls its handler, confirms in the
 * shared popup, and then reads counters, toasts and stored settings. The callbacks that take a
 * completion function call it before they return, so the outcome can be checked without waiting
 * for a server.
 */
#include <gtest/gtest.h>

#include "account/AccountTestScene.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/SettingsPopupManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/tools/GeneralEvent.h"

namespace AccountTest {

namespace {

class SettingsPage : public AccountScene {
protected:
    SettingsPage() {
        page = &SettingsPopupManager::Build(canvas->transform());
        page->settingsStore = settings.get();
        // Reads the member at each call, so assigning accountKey switches the account in the
        // middle of a test.
        page->links.accountKey = [this] { return accountKey; };
        page->links.confirmPopup = [this] { return confirm; };
        page->links.networkCheckPopup = [this] { return network; };
        page->links.syncData = [this] { ++syncs; };
        page->links.uploadToServer = [this](std::function<void(bool)> done) {
            ++uploads;
            // Calling an empty std::function throws, so an upload without a completion function is
            // only counted.
            if (done) done(uploadSucceeds);
        };
        page->links.getServerTimeStrAsync = [](std::function<void(bool, const std::string&)> done) {
            done(true, "2026-12-26T10:00:00.000Z");
        };
        page->links.registerPushToken = [this](bool enable, std::function<void(bool)> done) {
            // Recorded before the answer, so refused registrations are in the list too.
            pushCalls.push_back(enable);
            done(pushAccepted);
        };
        page->links.logout = [this] { ++logouts; };
        // Balance and fee go through the property manager singleton, which outlives the fixture. A
        // test that depends on diamonds therefore sets the amount itself.
        page->links.heldDiamonds = [] { return KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::Diamond); };
        page->links.payNicknameFee = [](const mpz_class& fee) {
            KelvaranPropertyManager::Instance().UseMonetary(MonetaryType::Diamond, fee, ChangeSourceType::ChangeNickname);
        };
        page->links.bestStage = [] { return KelvaranPlayerManager::Instance().bestStage; };
        Frame();
        root = &page->gameObject();
    }

    Engine::GameObject& Widget(const std::string& name) { return Engine::UIDriver::Require(*root, name); }
    // An unset parameter reads as 1.0. The levels expected in the tests are 0 dB or lower, so a
    // missing one cannot pass as correct.
    float Mixer(const char* parameter) const { return audio->mixer.GetFloat(parameter).value_or(1.0f); }
    void Confirm() {
        // Catches a request that was refused before the player was asked; the handler below would
        // otherwise run on a closed popup.
        ASSERT_TRUE(confirm->isOpen());
        confirm->OnClickConfirmButton();
        Frame();
    }

    SettingsPopupManager* page = nullptr;
    Engine::GameObject* root = nullptr;
    std::string accountKey = "2026-01-01T00:00:00.000Z";
    bool uploadSucceeds = true;
    bool pushAccepted = true;
    int syncs = 0;
    int uploads = 0;
    int logouts = 0;
    std::vector<bool> pushCalls;
};

TEST_F(SettingsPage, SettingsAreStoredAtOnceAndSurviveARestart) {
    page->ApplyStoredJoystickSettings();  // the first start: nothing stored, both off
    EXPECT_FALSE(GameConfiguration::joystickTouchFollow);
    EXPECT_FALSE(GameConfiguration::joystickCenterFixed);

    page->OpenSettingsPopup();
    Frame();
    Tap(*root, "JoystickTouchFollowButton");
    EXPECT_TRUE(GameConfiguration::joystickTouchFollow);
    // While the joystick follows the touch, its centre cannot be fixed.
    EXPECT_FALSE(page->joystickCenterFixedButton.Get()->interactable);
    EXPECT_FLOAT_EQ(page->joystickCenterFixedGroup.Get()->alpha, 0.5f);
    // Index 1 is the picture for "on" here. The push pair is the other way round: index 0 is shown
    // for on and index 1 for off.
    EXPECT_TRUE(Shown(page->joystickTouchFollowOnOffImages[1].Get()));
    // Switching touch follow off frees the centre button again, which is why the file must hold 0
    // for the first setting and 1 for the second.
    Tap(*root, "JoystickTouchFollowButton");
    EXPECT_TRUE(page->joystickCenterFixedButton.Get()->interactable);
    Tap(*root, "JoystickCenterFixedButton");
    EXPECT_TRUE(GameConfiguration::joystickCenterFixed);
    Tap(*root, "PushButton");
    EXPECT_TRUE(page->IsPushEnabled());
    page->bgmVolumeSlider.Get()->setValue(0.25f);

    {
        // Written to the file with the tap, before anything closes.
        Engine::SettingsStore onDisk(folder);
        // This second store has only the files to read from, so the values prove a write to disk.
        // The default of -1 separates "never written" from a stored 0.
        EXPECT_EQ(onDisk.GetInt(GameConfiguration::KEY_JOYSTICK_TOUCH_FOLLOW_STATE, -1), 0);
        EXPECT_EQ(onDisk.GetInt(GameConfiguration::KEY_JOYSTICK_CENTER_FIXED_STATE, -1), 1);
        EXPECT_EQ(onDisk.GetInt(accountKey + "_PushEnabled", -1), 1);
    }
    page->CloseSettingsPopup();  // the volumes are kept when the page closes

    // Restart: a new store on the same folder, the settings applied as the game manager does.
    audio->settingsStore = nullptr;
    // The page and the audio manager keep raw pointers to the store, so both are cleared before it
    // is destroyed and set again before anything is loaded.
    page->settingsStore = nullptr;
    settings.reset();
    // Wipes the values in memory; what the checks below find can then only have come from the
    // folder.
    GameConfiguration::ResetToDefaults();
    settings = std::make_unique<Engine::SettingsStore>(folder);
    page->settingsStore = settings.get();
    audio->settingsStore = settings.get();
    page->ApplyStoredJoystickSettings();
    audio->LoadAudioSetting();
    EXPECT_FALSE(GameConfiguration::joystickTouchFollow);
    EXPECT_TRUE(GameConfiguration::joystickCenterFixed);
    EXPECT_TRUE(page->IsPushEnabled());
    // The store keeps decibels and not slider positions: 0.25 on the slider is stored as -50.
    EXPECT_FLOAT_EQ(settings->GetFloat(KelvaranAudioManager::BGM_VOLUME, 1.0f), -50.0f);
    EXPECT_FLOAT_EQ(Mixer(KelvaranAudioManager::BGM_VOLUME), -50.0f);
    EXPECT_FLOAT_EQ(page->bgmVolumeSlider.Get()->value(), 0.25f);
}

TEST_F(SettingsPage, VolumeSlidersSetTheMixerOnlyWhileThePageIsOpen) {
    struct Case {
        float position;
        float decibel;
    };
    // Equal steps of the slider are not equal steps in decibels. The upper half spans 20 dB and
    // the lower half 60 dB, and the points fit a straight line within each half: 0.75 lies midway
    // between 0 and -20, at -10, and 0.25 midway between -20 and -80, at -50.
    const Case cases[] = {{1.0f, 0.0f}, {0.75f, -10.0f}, {0.5f, -20.0f}, {0.25f, -50.0f}, {0.0f, -80.0f}};
    page->OpenSettingsPopup();
    for (const Case& c : cases) {
        page->bgmVolumeSlider.Get()->setValue(c.position);
        page->sfxVolumeSlider.Get()->setValue(c.position);
        // One slider drives two mixer parameters, the plain one and its UI counterpart, and both
        // must get the same level.
        EXPECT_FLOAT_EQ(Mixer(KelvaranAudioManager::BGM_VOLUME), c.decibel) << c.position;
        EXPECT_FLOAT_EQ(Mixer(KelvaranAudioManager::BGM_UI_VOLUME), c.decibel) << c.position;
        EXPECT_FLOAT_EQ(Mixer(KelvaranAudioManager::SFX_VOLUME), c.decibel) << c.position;
        EXPECT_FLOAT_EQ(Mixer(KelvaranAudioManager::SFX_UI_VOLUME), c.decibel) << c.position;
    }
    page->bgmVolumeSlider.Get()->setValue(0.5f);
    page->CloseSettingsPopup();
    EXPECT_FLOAT_EQ(settings->GetFloat(KelvaranAudioManager::BGM_VOLUME, 1.0f), -20.0f);
    // Code moving a slider of the closed page changes no volume.
    page->bgmVolumeSlider.Get()->setValue(1.0f);
    // The level stays at the -20 dB that belongs to position 0.5, although the slider now stands
    // at 1.0.
    EXPECT_FLOAT_EQ(Mixer(KelvaranAudioManager::BGM_VOLUME), -20.0f);
    EXPECT_FALSE(page->sliderEnabled());
}

TEST_F(SettingsPage, PushChoiceIsKeptPerAccountWhateverTheServiceAnswers) {
    page->LoadPushSettings();  // nothing stored: stored as off
    EXPECT_EQ(settings->GetInt(accountKey + "_PushEnabled", -1), 0);
    EXPECT_FALSE(page->IsPushEnabled());
    EXPECT_TRUE(page->pushOnOffObj[1].Get()->activeSelf());

    pushAccepted = false;  // the registration fails: only logged
    page->EnablePush(true);
    EXPECT_TRUE(page->IsPushEnabled());
    EXPECT_TRUE(GameConfiguration::account.pushEnabled);
    EXPECT_TRUE(page->pushOnOffObj[0].Get()->activeSelf());
    EXPECT_FALSE(page->pushOnOffObj[1].Get()->activeSelf());
    // The false comes from LoadPushSettings, which registers the "off" it has just stored, and the
    // true from EnablePush. The refusal did not undo the stored choice.
    EXPECT_EQ(pushCalls, (std::vector<bool>{false, true}));

    const std::string first = accountKey;
    accountKey = "2026-02-02T00:00:00.000Z";
    // The second account has no entry yet, which reads as off and must not pick up the first
    // account's choice.
    EXPECT_FALSE(page->IsPushEnabled());
    page->LoadPushSettings();
    EXPECT_FALSE(page->IsPushEnabled());
    // Loading for the second account leaves the first one's entry alone, since the account key is
    // part of the settings key.
    EXPECT_EQ(settings->GetInt(first + "_PushEnabled", -1), 1);

    accountKey = first;
    page->LoadPushSettings();  // a stored choice is registered again
    EXPECT_TRUE(page->IsPushEnabled());
    EXPECT_EQ(pushCalls.back(), true);

    accountKey.clear();  // signed out: nothing to read or store
    EXPECT_FALSE(page->IsPushEnabled());
}

TEST_F(SettingsPage, ManualSaveCooldownCountsGameTimeAndEndsOnReset) {
    std::vector<std::string> rankings;
    page->links.updateDarkCubeRanking = [&](const std::string& time) { rankings.push_back(time); };
    page->OpenSettingsPopup();
    Frame();
    Tap(*root, "SaveButton");
    EXPECT_EQ(ToastText(), "Saved");
    EXPECT_EQ(syncs, 1);
    EXPECT_EQ(uploads, 1);
    // An ASSERT, because indexing an empty vector on the next line would be undefined.
    ASSERT_EQ(rankings.size(), 1u);
    EXPECT_EQ(rankings[0], "2026-12-26T10:00:00.000Z");
    EXPECT_FALSE(page->saveButton.Get()->interactable);

    Engine::Time::setTimeScale(0.0f);
    // 40 s is longer than the whole cooldown, so one that counted real time would be over by now.
    runtime.RunSeconds(40.0);  // paused: the cooldown stands still
    EXPECT_TRUE(page->isSaveCooldownRunning());
    Engine::Time::setTimeScale(1.0f);
    runtime.RunSeconds(15.0);
    // 15 of 30 s leave the image about half filled; the margin of 0.05 on each side allows for
    // whole-frame steps.
    EXPECT_LT(page->saveCooldownImage.Get()->fillAmount(), 0.55f);
    EXPECT_GT(page->saveCooldownImage.Get()->fillAmount(), 0.45f);
    // Called directly, as the button is disabled during the cooldown. The handler has to refuse on
    // its own, whoever calls it.
    page->OnClickUploadToServerButton();  // within 30 s: refused
    EXPECT_EQ(uploads, 1);
    // 15 + 15.5 = 30.5 s of game time, just past the end.
    runtime.RunSeconds(15.5);
    EXPECT_FALSE(page->isSaveCooldownRunning());
    EXPECT_TRUE(page->saveButton.Get()->interactable);
    EXPECT_FALSE(Shown(&page->saveCooldownImage.Get()->gameObject()));

    Tap(*root, "SaveButton");
    EXPECT_TRUE(page->isSaveCooldownRunning());
    page->Reset();  // the way back to the title
    EXPECT_TRUE(page->saveButton.Get()->interactable);
    EXPECT_FALSE(page->isSaveCooldownRunning());

    uploadSucceeds = false;
    Tap(*root, "SaveButton");
    EXPECT_EQ(ToastText(), "Save failed");
    // A failed upload starts no cooldown, so the player can try again at once.
    EXPECT_FALSE(page->isSaveCooldownRunning());
    EXPECT_FALSE(ui->isLoadingShown());
}

TEST_F(SettingsPage, NicknameChangeNeedsLengthAndDiamondsAndKeepsThemOnRefusal) {
    struct LengthCase {
        const char* text;
        bool usable;
    };
    // Names of 2 to 12 characters are usable, and characters are counted, not bytes: the last
    // entry is twelve three-byte UTF-8 sequences, 36 bytes in all, and still passes.
    const LengthCase lengths[] = {{"a", false},
                                  {"ab", true},
                                  {"abcdefghijkl", true},
                                  {"abcdefghijklm", false},
                                  {"\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80"
                                   "\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80\xea\xb0\x80",
                                   true}};
    page->OpenSettingsPopup();
    Frame();
    Tap(*root, "ChangeNicknameButton");
    for (const LengthCase& c : lengths) {
        page->nicknameInputField.Get()->setText(c.text);
        EXPECT_EQ(page->changeNicknameConfirmButton.Get()->interactable, c.usable) << c.text;
    }

    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    // One diamond short of the fee of 10000. The refusal comes before the confirmation popup
    // opens.
    holdings.SetMonetary(MonetaryType::Diamond, 9999, false);
    page->nicknameInputField.Get()->setText("Newname");
    page->OnClickChangeNicknameConfirmButton();
    EXPECT_EQ(ToastText(), "Not enough diamonds");
    EXPECT_FALSE(confirm->isOpen());

    holdings.SetMonetary(MonetaryType::Diamond, 15000, false);
    std::vector<std::string> asked;
    std::string statusCode = "409";
    // statusCode is captured by reference, so assigning it later changes the next answer; an empty
    // code means success.
    page->links.changeNickname = [&](const std::string& nickname, SettingsPopupManager::BackendCallback done) {
        asked.push_back(nickname);
        done(statusCode.empty() ? Platform::BackendAnswer::Success("204")
                                : Platform::BackendAnswer::Failure(statusCode, "Duplicated", "taken"));
    };
    std::string renamed;
    page->links.updateNicknameBySettings = [&](const std::string& nickname) { renamed = nickname; };
    page->OnClickChangeNicknameConfirmButton();
    EXPECT_EQ(confirm->infoText.Get()->text, "Pay 10000?");
    Confirm();
    EXPECT_EQ(ToastText(), "Taken");
    // The fee is paid only after the backend accepts the name, so a refused request leaves all
    // 15000.
    EXPECT_EQ(holdings.GetMonetary(MonetaryType::Diamond), 15000);

    statusCode = "400";
    page->OnClickChangeNicknameConfirmButton();
    Confirm();
    EXPECT_EQ(ToastText(), "Invalid");

    page->nicknameInputField.Get()->setText("GMboss");  // the policy refuses it before asking
    page->OnClickChangeNicknameConfirmButton();
    Confirm();
    EXPECT_EQ(ToastText(), "Cannot use");
    // The two entries are the tries answered with 409 and 400. The third name was stopped after
    // the confirmation but before the backend call.
    EXPECT_EQ(asked.size(), 2u);

    statusCode.clear();
    page->nicknameInputField.Get()->setText("Newname");
    page->OnClickChangeNicknameConfirmButton();
    Confirm();
    // 15000 - 10000 = 5000: the fee is taken once, for the accepted request, and not for the three
    // confirmed tries before it.
    EXPECT_EQ(holdings.GetMonetary(MonetaryType::Diamond), 5000);
    EXPECT_EQ(renamed, "Newname");
    EXPECT_FALSE(Shown(page->changeNicknamePopupObj.Get()));
    EXPECT_GE(uploads, 1);
    EXPECT_FALSE(ui->isLoadingShown());
}

TEST_F(SettingsPage, SignOutUploadsFirstFromStageTwoAndStaysOnFailure) {
    KelvaranPlayerManager& player = KelvaranPlayerManager::Instance();
    player.bestStage = 1;
    page->OpenSettingsPopup();
    Frame();
    Tap(*root, "SignOutButton");
    Confirm();
    EXPECT_EQ(logouts, 1);
    // With a best stage of 1 the sign-out goes ahead without an upload, though the data is still
    // synced.
    EXPECT_EQ(uploads, 0);
    EXPECT_EQ(syncs, 1);

    player.bestStage = 2;
    uploadSucceeds = false;
    page->OnClickSignOutButton();
    Confirm();
    EXPECT_EQ(uploads, 1);
    // The count stays at 1 from the first sign-out: the upload was tried, failed, and held back
    // the logout. The network popup opens instead, and the loading cover must be gone so that it
    // can be used.
    EXPECT_EQ(logouts, 1);
    EXPECT_TRUE(network->isOpen());
    EXPECT_FALSE(ui->isLoadingShown());
    network->OnClickConfirmButton();  // no retry: the player stays signed in
    EXPECT_EQ(logouts, 1);

    uploadSucceeds = true;
    page->OnClickSignOutButton();
    Confirm();
    EXPECT_EQ(logouts, 2);
}

TEST_F(SettingsPage, WithdrawalNeedsTheFourDigitCodeAndBackClosesOnlyItsSubPopup) {
    // A seed whose first code is below 10, so its leading zeros count.
    uint64_t seed = 1;
    for (;; ++seed) {
        Engine::Random::Seed(seed);
        // Range excludes its upper bound, giving 0 to 9999. About one seed in a thousand draws a
        // number below 10, so the search is short.
        if (Engine::Random::Presentation().Range(0, 10000) < 10) break;
    }
    // The draw in the loop moved the generator on. Seeding again lets the page draw that same
    // first number; a 7, for instance, becomes the code "0007".
    Engine::Random::Seed(seed);
    page->OpenSettingsPopup();
    Frame();
    Tap(*root, "WithdrawalButton");
    const std::string code = page->withdrawFourDigitString();
    ASSERT_EQ(code.size(), 4u);
    EXPECT_EQ(code.substr(0, 3), "000");
    Engine::InputField* input = page->withdrawalInputField.Get();
    EXPECT_TRUE(input->isFocused());
    // Only the last digit, "7" for "0007". It is the same number, but the code is compared as
    // text, so the button stays disabled.
    input->setText(code.substr(3));
    EXPECT_FALSE(page->withdrawalConfirmButton.Get()->interactable);
    input->setText(code);
    EXPECT_TRUE(page->withdrawalConfirmButton.Get()->interactable);

    Back();
    EXPECT_FALSE(Shown(page->withdrawalPopupObj.Get()));
    EXPECT_TRUE(page->isSettingsPopupOpen());

    int withdrawn = 0;
    bool accepted = false;
    std::chrono::hours delay{0};
    page->links.withdrawAccount = [&](std::chrono::hours d, SettingsPopupManager::BackendCallback done) {
        delay = d;
        done(accepted ? Platform::BackendAnswer::Success("204")
                      : Platform::BackendAnswer::Failure("500", "ServerError", "down"));
    };
    page->links.withdrawRoutines = [&] { ++withdrawn; };
    Tap(*root, "WithdrawalButton");
    // The code is read again rather than reused, so the test holds whether or not reopening the
    // popup draws a new one.
    page->withdrawalInputField.Get()->setText(page->withdrawFourDigitString());
    page->OnClickWithdrawalConfirmButton();
    Confirm();
    EXPECT_EQ(ToastText(), "Withdrawal failed");
    EXPECT_EQ(withdrawn, 0);
    accepted = true;
    // Pressed again without retyping: a failed withdrawal keeps the popup and its entered code,
    // and only the captured flag has changed.
    page->OnClickWithdrawalConfirmButton();
    Confirm();
    // 168 hours are seven days.
    EXPECT_EQ(delay, std::chrono::hours(168));
    EXPECT_EQ(withdrawn, 1);
    EXPECT_FALSE(Shown(page->withdrawalPopupObj.Get()));

    // With the sub-popup gone, the same key now closes the page itself and leaves the stack empty.
    Back();
    EXPECT_FALSE(page->isSettingsPopupOpen());
    EXPECT_TRUE(ui->uiStack().empty());
}

TEST_F(SettingsPage, CloseAllPopupHidesThePageAndTakesItOffTheStack) {
    page->OpenSettingsPopup();
    Frame();
    Tap(*root, "ChangeNicknameButton");
    page->OnClickWithdrawalButton();
    // Two sub-popups are open, yet the stack has a single entry: they are not stacked on their
    // own, so closing the page has to hide them as well.
    ASSERT_EQ(ui->uiStack().size(), 1u);
    GeneralEvent::Trigger(GeneralEventType::CloseAllPopup);
    EXPECT_FALSE(page->isSettingsPopupOpen());
    EXPECT_FALSE(page->withdrawalPopupObj.Get()->activeSelf());
    EXPECT_FALSE(page->changeNicknamePopupObj.Get()->activeSelf());
    EXPECT_TRUE(ui->uiStack().empty());
    // Closing through the event must also switch off the slider handling, just as
    // CloseSettingsPopup does.
    EXPECT_FALSE(page->sliderEnabled());
}

TEST_F(SettingsPage, CommunityButtonsFollowTheLanguage) {
    GameConfiguration::language = LanguageType::ko;
    // The language is assigned directly here, so the buttons are refreshed by hand.
    page->UpdateLoungeButton();
    EXPECT_TRUE(page->loungeButtonObj.Get()->activeSelf());
    EXPECT_FALSE(page->discordButtonObj.Get()->activeSelf());
    page->OnClickYouTubeButton();
    GameConfiguration::language = LanguageType::fr;
    page->UpdateLoungeButton();
    EXPECT_FALSE(page->loungeButtonObj.Get()->activeSelf());
    page->OnClickYouTubeButton();
    page->OnClickDiscordButton();
    // Compares the whole list in order: the video link follows the language at the time of the
    // click, Korean first and then global for French. An extra URL would fail the test too.
    EXPECT_EQ(Engine::Application::OpenedUrls(),
              (std::vector<std::string>{page->communityLinks.youTubeKorean, page->communityLinks.youTubeGlobal,
                                        page->communityLinks.discordInvite}));
}

}  // namespace

}  // namespace AccountTest
