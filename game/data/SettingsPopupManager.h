#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include <gmpxx.h>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/LocalizedLabelSet.h"
#include "game/data/NicknamePolicy.h"
#include "game/tools/GeneralEvent.h"
#include "game/tools/WFEventListener.h"
#include "game/tools/WFSingleton.h"
#include "game/ui/IStackableUI.h"
#include "platform/backend/BackendAnswer.h"

namespace Engine {
class SettingsStore;
}

namespace Kelvaran::Core {

class ConfirmPopup;
class NetworkCheckPopup;

// The settings and account page: music and effect volumes, the joystick options, push messages,
// a manual save to the server, the nickname change for diamonds, sign-out, account withdrawal,
// the community links and the coupon button, with the account's nickname and user id. It owns its
// popup objects itself and joins the UI stack itself.
class SettingsPopupManager : public Wrenfold::Tools::WFSingleton<SettingsPopupManager>,
                             public IStackableUI,
                             public Wrenfold::Tools::WFEventListener<GeneralEvent> {
public:
    static constexpr int32_t NICKNAME_CHANGE_PRICE = 10000;  // diamonds
    static constexpr double SAVE_COOLDOWN_SECONDS = 30.0;    // game time
    static constexpr std::chrono::hours WITHDRAWAL_DELAY{168};
    static constexpr int TAP_SOUND = 2;
    static constexpr int OPEN_SOUND = 17;
    static constexpr int CLOSE_SOUND = 18;
    static constexpr int CONFIRM_SOUND = 19;

    using BackendCallback = std::function<void(const Platform::BackendAnswer&)>;

    // What the page asks of the save layer, the server manager, the backend, the holdings, the
    // player manager, the player brain and the popup registry. A backend operation without its hook
    // fails as the service would (with a log line); an empty reading answers 0; other empty hooks
    // are skipped.
    struct Links {
        std::function<void()> syncData;                                 // SaveAndLoadManager.SyncData
        std::function<void(std::function<void(bool)>)> uploadToServer;  // SaveAndLoadManager.UploadToServer
        std::function<void(std::function<void(bool, const std::string&)>)> getServerTimeStrAsync;  // ServerManager
        // ServerManager.UpdateBackendDarkCubeRanking of the dark-cube ranking, at the server time text.
        std::function<void(const std::string& serverTime)> updateDarkCubeRanking;
        std::function<std::string()> accountKey;                                           // ServerManager.myInDate
        std::function<void(const std::string& nickname, BackendCallback)> changeNickname;  // backend
        std::function<void(const std::string& nickname)> updateNicknameBySettings;         // ServerManager
        std::function<void()> logout;                                                      // ServerManager.Logout
        std::function<void(std::chrono::hours delay, BackendCallback)> withdrawAccount;    // backend
        std::function<void()> withdrawRoutines;  // ServerManager.WithdrawRoutines
        // Registers (true) or removes (false) the device's push token with the backend; `done`
        // gets whether the service accepted it.
        std::function<void(bool enable, std::function<void(bool)> done)> registerPushToken;
        std::function<mpz_class()> heldDiamonds;                   // KelvaranPropertyManager.GetMonetary(Diamond)
        std::function<void(const mpz_class& fee)> payNicknameFee;  // KelvaranPropertyManager.UseMonetary(Diamond, ChangeNickname)
        std::function<int32_t()> bestStage;                        // KelvaranPlayerManager.bestStage
        std::function<void()> applyJoystickSettings;  // the player brain
        std::function<ConfirmPopup*()> confirmPopup;  // the registry's popups
        std::function<NetworkCheckPopup*()> networkCheckPopup;
        std::function<void()> openCouponPopup;
        std::function<void()> openLanguagePopup;
        std::function<void()> openContactPopup;

        template <class F>
        void VisitLinks(F&& f) const {
            f("syncData", syncData);
            f("uploadToServer", uploadToServer);
            f("getServerTimeStrAsync", getServerTimeStrAsync);
            f("updateDarkCubeRanking", updateDarkCubeRanking);
            f("accountKey", accountKey);
            f("changeNickname", changeNickname);
            f("updateNicknameBySettings", updateNicknameBySettings);
            f("logout", logout);
            f("withdrawAccount", withdrawAccount);
            f("withdrawRoutines", withdrawRoutines);
            f("registerPushToken", registerPushToken);
            f("heldDiamonds", heldDiamonds);
            f("payNicknameFee", payNicknameFee);
            f("bestStage", bestStage);
            f("applyJoystickSettings", applyJoystickSettings);
            f("confirmPopup", confirmPopup);
            f("networkCheckPopup", networkCheckPopup);
            f("openCouponPopup", openCouponPopup);
            f("openLanguagePopup", openLanguagePopup);
            f("openContactPopup", openContactPopup);
        }
    };
    Links links;

    // Configuration: the community pages the buttons open.
    struct CommunityLinks {
        std::string youTubeKorean{"https://www.youtube.com/@KelvaranKR"};
        std::string youTubeGlobal{"https://www.youtube.com/@KelvaranGlobal"};
        std::string discordInvite{"https://discord.gg/kelvaran"};
        std::string lounge{"https://game.naver.com/lounge/Kelvaran"};
    };
    CommunityLinks communityLinks;

    // Where the joystick and push settings are kept (the device's settings store).
    Engine::SettingsStore* settingsStore = nullptr;

    template <class F>
    void VisitLinks(F&& f) const {
        f("settingsStore", settingsStore);
    }

    // Scene parts, made by Build.
    Engine::Handle<Engine::GameObject> settingsPopupObj;
    Engine::Handle<Engine::TweenAnimation> menuFadeAnim;
    Engine::Handle<Engine::TweenAnimation> popupAnim;
    Engine::Handle<Engine::Slider> bgmVolumeSlider;
    Engine::Handle<Engine::Slider> sfxVolumeSlider;
    std::array<Engine::Handle<Engine::GameObject>, 2> joystickTouchFollowOnOffImages;  // 0 off, 1 on
    std::array<Engine::Handle<Engine::GameObject>, 2> joystickCenterFixedOnOffImages;  // 0 off, 1 on
    Engine::Handle<Engine::Button> joystickCenterFixedButton;
    Engine::Handle<Engine::CanvasGroup> joystickCenterFixedGroup;
    std::array<Engine::Handle<Engine::GameObject>, 2> pushOnOffObj;  // 0 on, 1 off
    Engine::Handle<Engine::Text> nicknameText;
    Engine::Handle<Engine::Text> uuidText;
    Engine::Handle<Engine::GameObject> discordButtonObj;
    Engine::Handle<Engine::GameObject> loungeButtonObj;
    Engine::Handle<Engine::GameObject> couponButtonObj;
    Engine::Handle<Engine::Button> saveButton;
    Engine::Handle<Engine::Image> saveCooldownImage;
    // The nickname sub-popup.
    Engine::Handle<Engine::GameObject> changeNicknamePopupObj;
    Engine::Handle<Engine::InputField> nicknameInputField;
    Engine::Handle<Engine::Button> changeNicknameConfirmButton;
    Engine::Handle<Engine::Image> nicknameFeeIcon;
    Engine::Handle<Engine::Text> nicknamePriceText;
    Engine::Handle<Engine::TweenAnimation> changeNicknameAnim;
    // The withdrawal sub-popup.
    Engine::Handle<Engine::GameObject> withdrawalPopupObj;
    Engine::Handle<Engine::InputField> withdrawalInputField;
    Engine::Handle<Engine::Text> withdrawalFourDigitText;
    Engine::Handle<Engine::Button> withdrawalConfirmButton;
    Engine::Handle<Engine::TweenAnimation> withdrawalAnim;
    LocalizedLabelSet labels;

    // Builds the page under `parent` (hidden) and hands its sliders to the audio manager.
    static SettingsPopupManager& Build(Engine::Transform& parent);

    void OnCreate() override;
    void OnWFEvent(const GeneralEvent& generalEvent) override;
    void PushToUIStack() override;
    void OnPopUIStack() override;
    virtual void Initialization();

    // The page.
    virtual void OpenSettingsPopup();
    virtual void CloseSettingsPopup();
    // Stops the save cooldown (the way back to the title).
    virtual void Reset();
    virtual void OnBGMVolumeSliderValueChanged();
    virtual void OnSFXVolumeSliderValueChange();
    virtual void UpdateLoungeButton();
    virtual void OnClickYouTubeButton();
    virtual void OnClickDiscordButton();
    virtual void OnClickLoungeButton();
    virtual void OnClickCouponButton();
    void SetNicknameText(const std::string& nickname);
    void SetUuidText(const std::string& gamerId);
    // The fixed texts again in the current language (also on LanguageChanged).
    void RefreshTexts() { labels.Refresh(); }

    // Joystick options; each setter applies, stores and shows the value at once.
    virtual void SetJoystickTouchFollowState(bool value);
    virtual void SetJoystickCenterFixedSate(bool value);
    virtual void OnClickJoystickTouchFollowStateToggle();
    virtual void OnClickJoystickCenterFixedStateToggle();
    virtual void UpdateJoystickTouchFollowStateImage();
    virtual void UpdateJoystickCenterFixedStateImage();
    // The game manager's start: both setters with the stored values (a missing key is off).
    void ApplyStoredJoystickSettings();

    // Push messages, per account.
    virtual void LoadPushSettings();
    virtual bool IsPushEnabled() const;
    virtual void EnablePush(bool value);
    virtual void OnClickPushButton();

    // Manual save.
    virtual void OnClickUploadToServerButton();
    bool isSaveCooldownRunning() const { return _saveCooldownRoutine != 0; }

    // Nickname change.
    virtual void OnClickChangeNicknameButton();
    virtual void OnClickCloseChangeNickname();
    virtual void OnClickChangeNicknameConfirmButton();
    virtual void OnNicknameInputValueChanged();
    virtual void ShowChangeNicknamePopup();
    virtual void CloseChangeNicknamePopup();

    // Sign-out and withdrawal.
    virtual void OnClickSignOutButton();
    virtual void OnClickWithdrawalButton();
    virtual void OnWithdrawalInputValueChanged();
    virtual void OnClickWithdrawalConfirmButton();
    virtual void CloseWithdrawalPopup();

    bool isSettingsPopupOpen() const;
    bool sliderEnabled() const { return _sliderEnabled; }
    const std::string& withdrawFourDigitString() const { return _withdrawFourDigitString; }

private:
    void HidePage(bool playSound);
    void UpdatePushImage(bool enabled);
    void StoreFlag(std::string_view key, bool value);
    std::string PushKey() const;
    void StartSaveCooldown();
    Engine::Routine SaveCooldownRoutine();
    void ChangeNickname(const std::string& nickname);
    void SignOut();
    void Withdraw();

    bool _sliderEnabled = false;
    std::string _withdrawFourDigitString;
    Engine::RoutineId _saveCooldownRoutine = 0;
};

}  // namespace Kelvaran::Core
