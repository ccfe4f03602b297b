/*
 * Builds the settings page in code and runs what its controls do: volumes, joystick options, push
 * messages, manual save, nickname change, sign-out and withdrawal. Build creates the object tree
 * once and leaves it hidden; opening refreshes the marks, enables the sliders and puts the page on
 * the UI stack, and closing undoes that and saves the volumes. Work outside the page goes through
 * the hooks in `links`, which are tested before use since they may be unset. Answers from the
 * backend arrive later, so callbacks hold a handle to the page and look it up again.
 */
#include "game/data/SettingsPopupManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranVornService.h"
#include "game/common/GameConfiguration.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/NetworkCheckPopup.h"
#include "game/ui/UIManager.h"
#include "game/data/LoginPopup.h"
#include "game/ui/PopupCloseButton.h"
#include "game/ui/TextInputField.h"

namespace Kelvaran::Core {

namespace {

using Engine::UIFactory;

// Compared as text, because the backend answer gives its status code as a string. ChangeNickname
// uses it to tell a name already taken from other refusals.
constexpr std::string_view kStatusDuplicated = "409";

// A handle whose object is gone yields null and the call does nothing, so callers need not check
// whether the object was built or still exists.
void SetShown(const Engine::Handle<Engine::GameObject>& handle, bool shown) {
    if (Engine::GameObject* obj = handle.Get()) obj->SetActive(shown);
}

// Tests the whole chain of parents, not just the object's own flag: a sub-popup left active under
// a hidden page counts as not shown.
bool IsShown(const Engine::Handle<Engine::GameObject>& handle) {
    Engine::GameObject* obj = handle.Get();
    return obj && obj->activeInHierarchy();
}

void Restart(const Engine::Handle<Engine::TweenAnimation>& handle) {
    if (Engine::TweenAnimation* anim = handle.Get()) anim->Restart();
}

void PlayUiSound(int idx) { KelvaranAudioManager::Instance().PlayUiSound(idx); }

std::string Text(std::string_view key) { return KelvaranTools::GetLocalizedString("General", key); }

void ErrorToast(std::string_view key) { UIManager::Instance().ShowToast(Text(key), ToastType::ERROR); }
void InfoToast(std::string_view key) { UIManager::Instance().ShowToast(Text(key), ToastType::INFO); }
void Loading(bool shown) { UIManager::Instance().IsLoading(shown, UIManager::DEFAULT_LOADING_ALPHA); }

// A missing hook counts as a balance of zero, so a nickname change is then refused for lack of
// diamonds. The amount is an arbitrary-precision integer, so a very large balance cannot overflow.
mpz_class Held(const std::function<mpz_class()>& heldDiamonds) { return heldDiamonds ? heldDiamonds() : mpz_class(0); }

// A pop-in played in real time, so the page opens alike while the game is paused.
Engine::TweenAnimation& AddPopIn(Engine::GameObject& panel) {
    Engine::CanvasGroup& group = panel.AddComponent<Engine::CanvasGroup>();
    auto scale = Engine::Tweens::Scale(panel.transform(), 1.0f, 0.2f);
    // The panel grows from 85% to full size in 0.2 s with a slight overshoot, while the joined
    // fade goes from clear to opaque in 0.15 s. Both run together, so the whole pop-in lasts 0.2
    // s.
    scale->From(Engine::Vector2{0.85f, 0.85f});
    scale->SetEase(Engine::Ease::OutBack);
    auto fade = Engine::Tweens::Fade(group, 1.0f, 0.15f);
    fade->From(0.0f);
    auto open = Engine::Tweens::NewSequence();
    open->Append(scale).Join(fade);
    open->SetUpdate(true);
    // The tween is kept on a component so that the same animation can be replayed with Restart at
    // each opening, instead of being built again.
    auto& anim = panel.AddComponent<Engine::TweenAnimation>();
    anim.SetTween(open);
    return anim;
}

// An on/off mark pair on a button, each with its word ("ON", "OFF") so the state reads without
// its colour: `first` and `second` name the marks at index 0 and 1 ("On" or "Off").
std::array<Engine::Handle<Engine::GameObject>, 2> AddMarks(Engine::Transform& button, LocalizedLabelSet& labels,
                                                           const std::string& first, const std::string& second) {
    // The caller chooses which state sits at index 0, and the matching update method must use the
    // same order: the joystick pairs are built "Off", "On", the push pair "On", "Off". Swapping
    // the names in one place only would show the opposite state.
    std::array<Engine::Handle<Engine::GameObject>, 2> marks;
    const std::string names[2] = {first, second};
    for (size_t i = 0; i < 2; ++i) {
        Engine::GameObject& mark = UIFactory::Stretched(button, names[i]);
        UIFactory::AddImage(mark, names[i], Engine::Color{1, 1, 1, 1}, false);
        Engine::Text& word = labels.Add(UIFactory::AddText(UIFactory::Box(mark.transform(), "Label", {0.5f, 0.5f}, {170, 60}), "", 32),
                                        names[i] == "On" ? "ON" : "OFF");
        word.autoSizing = true;
        // Both marks start hidden. One of them appears when the update method for that setting
        // first runs, at the latest when the page is opened.
        mark.SetActive(false);
        marks[i] = &mark;
    }
    return marks;
}

Engine::Slider& MakeSlider(Engine::Transform& parent, const std::string& name, float y) {
    Engine::Slider& slider = UIFactory::MakeSlider(parent, name, {0.85f, y}, {560, 60}, "SliderBackground");
    // The 0 to 1 range matches the normalized volume that Build puts into the sliders from the
    // audio manager's decibel values.
    slider.setMinValue(0.0f);
    slider.setMaxValue(1.0f);
    return slider;
}

}  // namespace

// ---- building ----

SettingsPopupManager& SettingsPopupManager::Build(Engine::Transform& parent) {
    Engine::GameObject& host = UIFactory::Stretched(parent, "SettingsPopupManager");
    SettingsPopupManager& page = host.AddComponent<SettingsPopupManager>();
    // The button and slider callbacks capture this handle rather than a pointer, so one that fires
    // after the page has been destroyed finds null and does nothing.
    Engine::Handle<SettingsPopupManager> self(&page);
    // Turns a member function into a button callback: the returned lambda looks the page up at the
    // click and calls the method on it. It suits methods that take no arguments and return
    // nothing.
    auto call = [self](void (SettingsPopupManager::*method)()) {
        return [self, method] {
            if (SettingsPopupManager* p = self.Get()) (p->*method)();
        };
    };

    // The component sits on the host, while opening and closing switch this child on and off. The
    // page object therefore stays active while closed and can still receive events and answers.
    Engine::GameObject& root = UIFactory::Stretched(host.transform(), "SettingsPopupObj");
    page.settingsPopupObj = &root;
    Engine::GameObject& dimming = UIFactory::Stretched(root.transform(), "Dimming");
    UIFactory::AddImage(dimming, "Dimming", Engine::Color{0, 0, 0, 0.75f});
    Engine::CanvasGroup& menuGroup = dimming.AddComponent<Engine::CanvasGroup>();
    auto menuFade = Engine::Tweens::Fade(menuGroup, 1.0f, 0.2f);
    menuFade->From(0.0f);
    menuFade->SetUpdate(true);
    auto& menuFadeAnim = dimming.AddComponent<Engine::TweenAnimation>();
    menuFadeAnim.SetTween(menuFade);
    page.menuFadeAnim = &menuFadeAnim;

    Engine::GameObject& panelObj = UIFactory::Box(root.transform(), "Panel", {0.5f, 0.5f}, {980, 1544});
    UIFactory::AddImage(panelObj, "PopupFrame");
    page.popupAnim = &AddPopIn(panelObj);
    Engine::Transform& panel = panelObj.transform();

    // Texts are created empty and registered with a localization key in the label set, which
    // supplies the words. A text created with AddText alone, like the nickname, is not tied to a
    // key and must be filled by its own setter.
    page.labels.Add(UIFactory::AddText(UIFactory::Box(panel, "TitleText", {0.5f, 0.956f}, {800, 80}), "", 46),
                    "SETTINGS");
    PopupCloseButton::Build(panel, {0.94f, 0.956f}, {90, 90}, {}, call(&SettingsPopupManager::CloseSettingsPopup));

    // Account.
    page.nicknameText = &UIFactory::AddText(UIFactory::Box(panel, "NicknameText", {0.1f, 0.878f}, {520, 60}), "", 36,
                                            Engine::TextAlignment::Left);
    Engine::Text& uuid = UIFactory::AddText(UIFactory::Box(panel, "UuidText", {0.1f, 0.834f}, {520, 50}), "", 28,
                                            Engine::TextAlignment::Left);
    // An account id is one word; a long one is set smaller rather than broken.
    uuid.wordWrapping = false;
    uuid.autoSizing = true;
    page.uuidText = &uuid;
    page.labels.AddButtonLabel(UIFactory::MakeButton(panel, "ChangeNicknameButton", {0.88f, 0.861f}, {320, 110}, {}, "",
                                                     call(&SettingsPopupManager::OnClickChangeNicknameButton)),
                               "CHANGE_NICKNAME");

    // Volumes.
    page.labels.Add(UIFactory::AddText(UIFactory::Box(panel, "BGMLabel", {0.1f, 0.757f}, {280, 60}), "", 32, Engine::TextAlignment::Left), "BGM");
    Engine::Slider& bgm = MakeSlider(panel, "BGMVolumeSlider", 0.757f);
    bgm.onValueChanged.AddListener([self](float) {
        if (SettingsPopupManager* p = self.Get()) p->OnBGMVolumeSliderValueChanged();
    });
    page.bgmVolumeSlider = &bgm;
    page.labels.Add(UIFactory::AddText(UIFactory::Box(panel, "SFXLabel", {0.1f, 0.691f}, {280, 60}), "", 32, Engine::TextAlignment::Left), "SFX");
    Engine::Slider& sfx = MakeSlider(panel, "SFXVolumeSlider", 0.691f);
    sfx.onValueChanged.AddListener([self](float) {
        if (SettingsPopupManager* p = self.Get()) p->OnSFXVolumeSliderValueChange();
    });
    page.sfxVolumeSlider = &sfx;

    // Joystick options and push messages.
    page.labels.Add(UIFactory::AddText(UIFactory::Box(panel, "JoystickTouchFollowLabel", {0.15f, 0.613f}, {500, 60}), "",
                                       32, Engine::TextAlignment::Left),
                    "JOYSTICK_TOUCH_FOLLOW");
    Engine::Button& follow = UIFactory::MakeButton(panel, "JoystickTouchFollowButton", {0.8f, 0.613f}, {200, 80}, {}, "",
                                                   call(&SettingsPopupManager::OnClickJoystickTouchFollowStateToggle));
    page.joystickTouchFollowOnOffImages = AddMarks(follow.transform(), page.labels, "Off", "On");
    // The group starts 40 in from the panel's edge; its label and button line up with the rows above and below.
    Engine::GameObject& fixedGroup = UIFactory::Box(panel, "JoystickCenterFixedGroup", {0.5f, 0.546f}, {900, 80});
    page.joystickCenterFixedGroup = &fixedGroup.AddComponent<Engine::CanvasGroup>();
    page.labels.Add(
        UIFactory::AddText(UIFactory::Box(fixedGroup.transform(), "JoystickCenterFixedLabel", {0.0f, 0.5f}, {500, 60}, {32, 0}),
                           "", 32, Engine::TextAlignment::Left),
        "JOYSTICK_CENTER_FIXED");
    // With the box's pivot at its anchor, this button starts 40 + 584 = 624 from the panel's left
    // edge. The button above starts at 0.8 * 980 - 0.8 * 200 = 624 as well. The labels agree in
    // the same way: 40 + 32 = 72 and 147 - 75 = 72. Moving one row means recomputing the other.
    Engine::Button& fixed =
        UIFactory::MakeButton(fixedGroup.transform(), "JoystickCenterFixedButton", {0.0f, 0.5f}, {200, 80}, {584, 0}, "",
                              call(&SettingsPopupManager::OnClickJoystickCenterFixedStateToggle));
    page.joystickCenterFixedOnOffImages = AddMarks(fixed.transform(), page.labels, "Off", "On");
    page.joystickCenterFixedButton = &fixed;
    page.labels.Add(UIFactory::AddText(UIFactory::Box(panel, "PushLabel", {0.15f, 0.481f}, {500, 60}), "", 32,
                                       Engine::TextAlignment::Left),
                    "PUSH_MESSAGES");
    Engine::Button& push = UIFactory::MakeButton(panel, "PushButton", {0.8f, 0.48f}, {200, 80}, {}, "",
                                                 call(&SettingsPopupManager::OnClickPushButton));
    page.pushOnOffObj = AddMarks(push.transform(), page.labels, "On", "Off");

    // Save, language, contact, coupon, community. A box's pivot is its anchor, so a pair of
    // buttons keeps apart at 0.1 and 0.9.
    Engine::Button& save =
        page.labels.AddButtonLabel(UIFactory::MakeButton(panel, "SaveButton", {0.1f, 0.38f}, {400, 100}, {}, "",
                                                         call(&SettingsPopupManager::OnClickUploadToServerButton)),
                                   "SAVE");
    page.saveButton = &save;
    Engine::GameObject& cooldown = UIFactory::Stretched(save.transform(), "SaveCooldownImage");
    Engine::Image& cooldownImage = UIFactory::AddImage(cooldown, "Cooldown", Engine::Color{0, 0, 0, 0.6f}, false);
    // SaveCooldownRoutine lowers this image's fill amount frame by frame to show the time left,
    // which needs the filled type.
    cooldownImage.type = Engine::Image::Type::Filled;
    cooldown.SetActive(false);
    page.saveCooldownImage = &cooldownImage;
    // On the 980 wide panel the save button spans 98 - 40 = 58 to 458, and this one 882 - 360 =
    // 522 to 922. That leaves 64 between them and the same 58 margin on both sides.
    Engine::Button& coupon =
        page.labels.AddButtonLabel(UIFactory::MakeButton(panel, "CouponButton", {0.9f, 0.38f}, {400, 100}, {}, "",
                                                         call(&SettingsPopupManager::OnClickCouponButton)),
                                   "COUPON");
    page.couponButtonObj = &coupon.gameObject();
    page.labels.AddButtonLabel(UIFactory::MakeButton(panel, "LanguageButton", {0.1f, 0.302f}, {400, 100}, {}, "",
                                                     [self] {
                                                         // The hook is looked up at the click, not while
                                                         // building, so it can be assigned after Build has
                                                         // returned. Until then the button does nothing.
                                                         SettingsPopupManager* p = self.Get();
                                                         if (p && p->links.openLanguagePopup)
                                                             p->links.openLanguagePopup();
                                                     }),
                               "CHANGE_LANGUAGE");
    page.labels.AddButtonLabel(UIFactory::MakeButton(panel, "ContactButton", {0.9f, 0.302f}, {400, 100}, {}, "",
                                                     [self] {
                                                         SettingsPopupManager* p = self.Get();
                                                         if (p && p->links.openContactPopup)
                                                             p->links.openContactPopup();
                                                     }),
                               "CONTACT_TITLE");
    UIFactory::MakeButton(panel, "YouTubeButton", {0.5f, 0.213f}, {260, 100}, {-150, 0}, "YouTube",
                          call(&SettingsPopupManager::OnClickYouTubeButton));
    page.discordButtonObj = &UIFactory::MakeButton(panel, "DiscordButton", {0.5f, 0.213f}, {260, 100}, {150, 0}, "Discord",
                                                   call(&SettingsPopupManager::OnClickDiscordButton))
                                 .gameObject();
    // Takes exactly the place of the Discord button, so the two must not be visible together;
    // UpdateLoungeButton shows one and hides the other. The YouTube button ends 20 left of the
    // centre and this one starts 20 right of it.
    page.loungeButtonObj = &UIFactory::MakeButton(panel, "LoungeButton", {0.5f, 0.213f}, {260, 100}, {150, 0}, "Lounge",
                                                  call(&SettingsPopupManager::OnClickLoungeButton))
                                .gameObject();

    // Sign-out and withdrawal.
    page.labels.AddButtonLabel(UIFactory::MakeButton(panel, "SignOutButton", {0.1f, 0.089f}, {400, 100}, {}, "",
                                                     call(&SettingsPopupManager::OnClickSignOutButton)),
                               "SIGN_OUT");
    page.labels.AddButtonLabel(UIFactory::MakeButton(panel, "WithdrawalButton", {0.9f, 0.089f}, {400, 100}, {}, "",
                                                     call(&SettingsPopupManager::OnClickWithdrawalButton)),
                               "WITHDRAWAL");

    // The nickname sub-popup, low enough to leave the sound rows above it whole.
    Engine::GameObject& nickRoot = UIFactory::Stretched(root.transform(), "ChangeNicknamePopup");
    UIFactory::AddImage(UIFactory::Stretched(nickRoot.transform(), "Dimming"), "Dimming", Engine::Color{0, 0, 0, 0.6f});
    Engine::GameObject& nickPanel = UIFactory::Box(nickRoot.transform(), "Panel", {0.5f, 0.44f}, {860, 640});
    UIFactory::AddImage(nickPanel, "PopupFrame");
    page.changeNicknameAnim = &AddPopIn(nickPanel);
    page.labels.Add(
        UIFactory::AddText(UIFactory::Box(nickPanel.transform(), "TitleText", {0.5f, 0.88f}, {760, 80}), "", 42),
        "CHANGE_NICKNAME");
    Engine::InputField& nickField = TextInputField::Build(nickPanel.transform(), "NicknameInputField", {0.5f, 0.62f}, {700, 100}, 38,
                                                          page.labels, "NICKNAME_HINT");
    // Typing re-checks the length and switches the confirm button. Text set with
    // SetTextWithoutNotify does not come through here, so code that clears the field must set the
    // button itself.
    nickField.onValueChanged.AddListener([self](const std::string&) {
        if (SettingsPopupManager* p = self.Get()) p->OnNicknameInputValueChanged();
    });
    page.nicknameInputField = &nickField;
    // Its sprite is the diamonds' reward icon, which the assembly gives it (AccountPagesWiring).
    Engine::GameObject& fee = UIFactory::Box(nickPanel.transform(), "FeeIcon", {0.4f, 0.38f}, {80, 80});
    page.nicknameFeeIcon = &UIFactory::AddImage(fee, "", Engine::Color{1, 1, 1, 1}, false);
    page.nicknamePriceText =
        &UIFactory::AddText(UIFactory::Box(nickPanel.transform(), "PriceText", {0.58f, 0.38f}, {200, 80}),
                            KelvaranTools::GetCompressedStr(NICKNAME_CHANGE_PRICE), 36, Engine::TextAlignment::Left);
    page.changeNicknameConfirmButton = &page.labels.AddButtonLabel(
        UIFactory::MakeButton(nickPanel.transform(), "ConfirmButton", {0.5f, 0.14f}, {320, 100}, UIFactory::RowOffset(1, 2, 360), "",
                              call(&SettingsPopupManager::OnClickChangeNicknameConfirmButton)),
        "CONFIRM");
    page.labels.AddButtonLabel(UIFactory::MakeButton(nickPanel.transform(), "CloseButton", {0.5f, 0.14f}, {320, 100},
                                                     UIFactory::RowOffset(0, 2, 360), "", call(&SettingsPopupManager::OnClickCloseChangeNickname)),
                               "CLOSE");
    nickRoot.SetActive(false);
    page.changeNicknamePopupObj = &nickRoot;

    // The withdrawal sub-popup.
    Engine::GameObject& withdrawRoot = UIFactory::Stretched(root.transform(), "WithdrawalPopup");
    UIFactory::AddImage(UIFactory::Stretched(withdrawRoot.transform(), "Dimming"), "Dimming",
                        Engine::Color{0, 0, 0, 0.6f});
    // Low and short enough to leave the sound rows above it whole.
    Engine::GameObject& withdrawPanel = UIFactory::Box(withdrawRoot.transform(), "Panel", {0.5f, 0.38f}, {860, 760});
    UIFactory::AddImage(withdrawPanel, "PopupFrame");
    page.withdrawalAnim = &AddPopIn(withdrawPanel);
    page.labels.Add(
        UIFactory::AddText(UIFactory::Box(withdrawPanel.transform(), "CommentText", {0.5f, 0.898f}, {760, 170}), "", 34),
        "WITHDRAWAL_COMMENT");
    page.withdrawalFourDigitText = &UIFactory::AddText(
        UIFactory::Box(withdrawPanel.transform(), "FourDigitText", {0.5f, 0.642f}, {400, 90}), "", 52);
    Engine::InputField& withdrawField = TextInputField::Build(withdrawPanel.transform(), "WithdrawalInputField", {0.5f, 0.47f},
                                                              {500, 100}, 38, page.labels, "WITHDRAWAL_CODE_HINT");
    // Matches the four digits that OnClickWithdrawalButton draws. Changing the length of the code
    // means changing this limit too, or the full code could not be typed.
    withdrawField.characterLimit = 4;
    withdrawField.onValueChanged.AddListener([self](const std::string&) {
        if (SettingsPopupManager* p = self.Get()) p->OnWithdrawalInputValueChanged();
    });
    page.withdrawalInputField = &withdrawField;
    page.withdrawalConfirmButton = &page.labels.AddButtonLabel(
        UIFactory::MakeButton(withdrawPanel.transform(), "ConfirmButton", {0.5f, 0.106f}, {320, 100}, UIFactory::RowOffset(1, 2, 360), "",
                              call(&SettingsPopupManager::OnClickWithdrawalConfirmButton)),
        "WITHDRAWAL");
    page.labels.AddButtonLabel(
        UIFactory::MakeButton(withdrawPanel.transform(), "CloseButton", {0.5f, 0.106f}, {320, 100}, UIFactory::RowOffset(0, 2, 360), "",
                              call(&SettingsPopupManager::CloseWithdrawalPopup)),
        "CLOSE");
    withdrawRoot.SetActive(false);
    page.withdrawalPopupObj = &withdrawRoot;

    // Hidden only after the whole tree is built. The page counts as closed from here on, since
    // isSettingsPopupOpen reads this object's state.
    root.SetActive(false);

    // The audio manager restores the sliders' positions with the stored volumes.
    KelvaranAudioManager& audio = KelvaranAudioManager::Instance();
    audio.bgmVolumeSlider = &bgm;
    audio.sfxVolumeSlider = &sfx;
    // The sliders take the current volumes without raising their change event, so putting the
    // handles in place is not mistaken for the player moving them.
    bgm.SetValueWithoutNotify(KelvaranAudioManager::GetNormalizedValueWithDecibel(audio.currentBgmDecibel()));
    sfx.SetValueWithoutNotify(KelvaranAudioManager::GetNormalizedValueWithDecibel(audio.currentSfxDecibel()));
    page.UpdateLoungeButton();
    return page;
}

// ---- page ----

void SettingsPopupManager::OnCreate() {
    // The base class sets itself up first and listening starts last, so the slider flag already
    // has its value when the first event can arrive.
    WFSingleton::OnCreate();
    Initialization();
    Wrenfold::Tools::EventRegister::WFEventStartListening<GeneralEvent>(this);
}

// While the flag is false, slider changes are not passed on to the audio manager.
// OpenSettingsPopup sets it and HidePage clears it, so volumes follow the sliders only between
// those two calls.
void SettingsPopupManager::Initialization() { _sliderEnabled = false; }

void SettingsPopupManager::OnWFEvent(const GeneralEvent& generalEvent) {
    if (generalEvent.generalEventType == GeneralEventType::LanguageChanged) {
        RefreshTexts();
        return;
    }
    // Of the general events just two matter here: a language change rewrites the texts, and the
    // request to close all popups falls through to the steps below.
    if (generalEvent.generalEventType != GeneralEventType::CloseAllPopup) return;
    // Both sub-popups go, so the page never reopens on a half-finished request.
    SetShown(withdrawalPopupObj, false);
    SetShown(changeNicknamePopupObj, false);
    // The check keeps a page that is already closed from saving the audio settings and leaving the
    // UI stack again each time the event is sent.
    if (isSettingsPopupOpen()) HidePage(false);
}

bool SettingsPopupManager::isSettingsPopupOpen() const { return IsShown(settingsPopupObj); }

void SettingsPopupManager::PushToUIStack() { UIManager::Instance().PushToUIStack(*this); }

void SettingsPopupManager::OnPopUIStack() {
    // The page itself is what was pushed on the stack; the sub-popups are not pushed when they
    // open. A step back therefore arrives here and closes the innermost thing showing: withdrawal
    // first, then nickname, then the page.
    if (IsShown(withdrawalPopupObj))
        CloseWithdrawalPopup();
    else if (IsShown(changeNicknamePopupObj))
        OnClickCloseChangeNickname();
    else
        CloseSettingsPopup();
}

void SettingsPopupManager::OpenSettingsPopup() {
    const std::string couponVersion = KelvaranVornService::HasInstance()
                                          ? KelvaranVornService::Instance().couponVersion()
                                          : std::string(Engine::Application::Version());
    KelvaranTools::Log(
        fmt::format("CurrentVersion : {}, CouponVersion : {}", Engine::Application::Version(), couponVersion));
    SetShown(couponButtonObj, true);
    // From here on slider moves reach the audio manager. The marks below are refreshed on each
    // call, even when the page is already open, because the settings may have changed elsewhere
    // since they were last drawn.
    _sliderEnabled = true;
    UpdateJoystickTouchFollowStateImage();
    UpdateJoystickCenterFixedStateImage();
    UpdatePushImage(IsPushEnabled());
    // An open page has just been refreshed and needs no more. Going on would replay the animations
    // and the sound and push the page onto the UI stack a second time.
    if (isSettingsPopupOpen()) return;
    SetShown(settingsPopupObj, true);
    Restart(menuFadeAnim);
    Restart(popupAnim);
    PlayUiSound(OPEN_SOUND);
    PushToUIStack();
}

void SettingsPopupManager::CloseSettingsPopup() { HidePage(true); }

// The silent close of CloseAllPopup takes the same steps, so the volumes moved meanwhile are kept
// and the page leaves the UI stack.
void SettingsPopupManager::HidePage(bool playSound) {
    // Cleared before saving, so a slider event raised during or after the close no longer changes
    // the volume that is being stored.
    _sliderEnabled = false;
    KelvaranAudioManager::Instance().SaveAudioSetting();
    if (playSound) PlayUiSound(CLOSE_SOUND);
    SetShown(settingsPopupObj, false);
    UIManager::Instance().RemoveFromUIStack(*this);
    KelvaranTools::Log("CloseSettingsPopup() in SettingsPopupManager");
}

// Returns the save button to its idle look: no running countdown, no cover, button usable. A
// routine value of 0 means that none is running, so nothing is stopped then. StartSaveCooldown
// calls this before each new countdown.
void SettingsPopupManager::Reset() {
    if (_saveCooldownRoutine) StopRoutine(_saveCooldownRoutine);
    _saveCooldownRoutine = 0;
    if (Engine::Image* image = saveCooldownImage.Get()) image->gameObject().SetActive(false);
    if (Engine::Button* button = saveButton.Get()) button->interactable = true;
}

void SettingsPopupManager::OnBGMVolumeSliderValueChanged() {
    if (_sliderEnabled) KelvaranAudioManager::Instance().OnBGMVolumeSliderValueChanged();
}

void SettingsPopupManager::OnSFXVolumeSliderValueChange() {
    if (_sliderEnabled) KelvaranAudioManager::Instance().OnSFXVolumeSliderValueChanged();
}

void SettingsPopupManager::UpdateLoungeButton() {
    // Korean players get the lounge link and others the Discord invite, both in the same spot. The
    // choice is made from the language at the time of the call, so it has to be called again after
    // the language changes.
    const bool korean = GameConfiguration::language == LanguageType::ko;
    SetShown(loungeButtonObj, korean);
    SetShown(discordButtonObj, !korean);
}

void SettingsPopupManager::OnClickYouTubeButton() {
    Engine::Application::OpenURL(GameConfiguration::language == LanguageType::ko ? communityLinks.youTubeKorean
                                                                                 : communityLinks.youTubeGlobal);
    PlayUiSound(TAP_SOUND);
}

void SettingsPopupManager::OnClickDiscordButton() {
    Engine::Application::OpenURL(communityLinks.discordInvite);
    PlayUiSound(TAP_SOUND);
}

void SettingsPopupManager::OnClickLoungeButton() {
    Engine::Application::OpenURL(communityLinks.lounge);
    PlayUiSound(TAP_SOUND);
}

void SettingsPopupManager::OnClickCouponButton() {
    if (links.openCouponPopup) links.openCouponPopup();
}

void SettingsPopupManager::SetNicknameText(const std::string& nickname) {
    if (Engine::Text* text = nicknameText.Get()) text->text = nickname;
}

void SettingsPopupManager::SetUuidText(const std::string& gamerId) {
    if (Engine::Text* text = uuidText.Get()) text->text = gamerId;
}

// Flags are stored as the integers 1 and 0, and the readers in this class accept only 1 as on.
// Without a store the value is logged and dropped: what the caller has already applied holds for
// this run but is not there at the next start.
void SettingsPopupManager::StoreFlag(std::string_view key, bool value) {
    if (!settingsStore) {
        KelvaranTools::LogError(fmt::format("Settings: no settings store to keep {}", key));
        return;
    }
    settingsStore->SetInt(key, value ? 1 : 0);
    // Kept at once: a setting the player changed survives a crash.
    settingsStore->Save();
}

// ---- joystick ----

void SettingsPopupManager::SetJoystickTouchFollowState(bool value) {
    // The hook below takes no argument, so the new value must be in GameConfiguration before it is
    // called. The marks are drawn from the same place, which is why they are updated after it is
    // set.
    GameConfiguration::joystickTouchFollow = value;
    if (links.applyJoystickSettings) links.applyJoystickSettings();
    StoreFlag(GameConfiguration::KEY_JOYSTICK_TOUCH_FOLLOW_STATE, value);
    UpdateJoystickTouchFollowStateImage();
}

// Follows the same order as the touch-follow setter: configuration, joystick, store, marks.
void SettingsPopupManager::SetJoystickCenterFixedSate(bool value) {
    GameConfiguration::joystickCenterFixed = value;
    if (links.applyJoystickSettings) links.applyJoystickSettings();
    StoreFlag(GameConfiguration::KEY_JOYSTICK_CENTER_FIXED_STATE, value);
    UpdateJoystickCenterFixedStateImage();
}

void SettingsPopupManager::OnClickJoystickTouchFollowStateToggle() {
    PlayUiSound(TAP_SOUND);
    SetJoystickTouchFollowState(!GameConfiguration::joystickTouchFollow);
}

void SettingsPopupManager::OnClickJoystickCenterFixedStateToggle() {
    PlayUiSound(TAP_SOUND);
    SetJoystickCenterFixedSate(!GameConfiguration::joystickCenterFixed);
}

void SettingsPopupManager::UpdateJoystickTouchFollowStateImage() {
    const bool on = GameConfiguration::joystickTouchFollow;
    // Index 0 is the "Off" mark and index 1 the "On" mark. With touch-follow on, the second is
    // shown, the centre-fixed row is drawn at half opacity and its button stops responding. The
    // centre-fixed setting itself is not changed, so it shows as before once touch-follow is off
    // again.
    SetShown(joystickTouchFollowOnOffImages[0], !on);
    SetShown(joystickTouchFollowOnOffImages[1], on);
    // The centre can only be fixed while the joystick stays where it is.
    if (Engine::CanvasGroup* group = joystickCenterFixedGroup.Get()) group->alpha = on ? 0.5f : 1.0f;
    if (Engine::Button* button = joystickCenterFixedButton.Get()) button->interactable = !on;
}

void SettingsPopupManager::UpdateJoystickCenterFixedStateImage() {
    const bool on = GameConfiguration::joystickCenterFixed;
    SetShown(joystickCenterFixedOnOffImages[0], !on);
    SetShown(joystickCenterFixedOnOffImages[1], on);
}

void SettingsPopupManager::ApplyStoredJoystickSettings() {
    // A missing store, a missing key and any value other than 1 all read as off. The setters then
    // apply the result and write it back, so after this call both keys exist when there is a
    // store.
    auto stored = [this](std::string_view key) { return settingsStore && settingsStore->GetInt(key, 0) == 1; };
    SetJoystickTouchFollowState(stored(GameConfiguration::KEY_JOYSTICK_TOUCH_FOLLOW_STATE));
    SetJoystickCenterFixedSate(stored(GameConfiguration::KEY_JOYSTICK_CENTER_FIXED_STATE));
}

// ---- push ----

std::string SettingsPopupManager::PushKey() const {
    const std::string account = links.accountKey ? links.accountKey() : std::string();
    if (account.empty()) return {};
    return GameConfiguration::AccountKey(account, GameConfiguration::SUFFIX_PUSH_ENABLED);
}

// Needs a signed-in account, so it has to be called after sign-in. A stored choice is applied
// again through EnablePush, which also repeats the registration with the service rather than just
// reading the flag.
void SettingsPopupManager::LoadPushSettings() {
    const std::string key = PushKey();
    if (key.empty() || !settingsStore) {
        KelvaranTools::LogError("LoadPushSettings: no signed-in account or settings store");
        return;
    }
    if (settingsStore->HasKey(key)) {
        EnablePush(settingsStore->GetInt(key) == 1);
        return;
    }
    // An account with no stored choice starts with push messages off, and that is written down so
    // that the next load finds the key.
    StoreFlag(key, false);
    EnablePush(false);
}

bool SettingsPopupManager::IsPushEnabled() const {
    const std::string key = PushKey();
    // Reads the store itself, so the answer is the saved choice of the account now signed in.
    // Without an account, a store or a saved value it is off, and nothing is written or logged.
    return !key.empty() && settingsStore && settingsStore->HasKey(key) && settingsStore->GetInt(key) == 1;
}

void SettingsPopupManager::EnablePush(bool value) {
    KelvaranTools::Log(value ? "PutDeviceToken()" : "DeleteDeviceToken()");
    // The registration runs on; the player's choice is kept whatever the service answers.
    if (links.registerPushToken) {
        // The callback captures nothing from the page, so it may arrive after the page is gone. A
        // refusal is logged but neither undoes the stored choice nor changes the marks.
        links.registerPushToken(value, [](bool accepted) {
            if (!accepted) KelvaranTools::LogError("PushRegisterFailed");
        });
    } else {
        KelvaranTools::LogError("PushRegisterFailed");
    }
    const std::string key = PushKey();
    if (key.empty()) {
        KelvaranTools::LogError("EnablePush: no signed-in account; the choice is not stored");
    } else {
        // The choice goes to the store and to the account data in memory together, and only with a
        // signed-in account, since the key is built from it.
        StoreFlag(key, value);
        GameConfiguration::account.pushEnabled = value;
    }
    UpdatePushImage(value);
}

void SettingsPopupManager::OnClickPushButton() {
    PlayUiSound(TAP_SOUND);
    // The new state is the opposite of the stored one, not of the mark on the screen.
    EnablePush(!IsPushEnabled());
}

void SettingsPopupManager::UpdatePushImage(bool enabled) {
    // The push pair is built "On" first, so index 0 is shown when enabled. This is the reverse of
    // the joystick pairs, where index 0 is "Off".
    SetShown(pushOnOffObj[0], enabled);
    SetShown(pushOnOffObj[1], !enabled);
}

// ---- manual save ----

void SettingsPopupManager::OnClickUploadToServerButton() {
    if (isSaveCooldownRunning()) return;
    Loading(true);
    if (links.syncData) links.syncData();
    // Both hooks are checked before the first request, because calling an empty std::function
    // throws. Without them the save is reported as failed and no request is made.
    if (!links.getServerTimeStrAsync || !links.uploadToServer) {
        KelvaranTools::LogError("Manual save: no server time or upload");
        Loading(false);
        ErrorToast("SAVE_FAILED");
        return;
    }
    Engine::Handle<SettingsPopupManager> self(this);
    links.getServerTimeStrAsync([self](bool success, const std::string& serverTimeStr) {
        SettingsPopupManager* page = self.Get();
        if (!page) return;
        if (!success) {
            Loading(false);
            ErrorToast("SAVE_FAILED");
            return;
        }
        // The cover is lifted and the result shown before the page is looked up, so the player
        // learns the outcome even if the page went away during the upload. The server time is
        // copied into the callback because the ranking update needs it after the upload has ended.
        page->links.uploadToServer([self, serverTimeStr](bool uploaded) {
            Loading(false);
            if (!uploaded) {
                ErrorToast("SAVE_FAILED");
                return;
            }
            InfoToast("SAVE_COMPLETE");
            SettingsPopupManager* p = self.Get();
            if (!p) return;
            p->StartSaveCooldown();
            if (p->links.updateDarkCubeRanking) p->links.updateDarkCubeRanking(serverTimeStr);
        });
    });
}

void SettingsPopupManager::StartSaveCooldown() {
    // An earlier countdown must be stopped first. Left running, it would reach its end in the
    // middle of the new one, hide the cover and enable the button too soon.
    Reset();
    _saveCooldownRoutine = StartRoutine(SaveCooldownRoutine());
}

Engine::Routine SettingsPopupManager::SaveCooldownRoutine() {
    // The button is blocked and fully covered first, then the cover shrinks with the time passed.
    // A quarter of the way through the cooldown the fill is 1 - 0.25 = 0.75.
    if (Engine::Button* button = saveButton.Get()) button->interactable = false;
    Engine::Image* image = saveCooldownImage.Get();
    if (image) {
        image->gameObject().SetActive(true);
        image->setFillAmount(1.0f);
    }
    // Game time: the cooldown stands still while the game is paused.
    const double start = Engine::Time::time();
    while (Engine::Time::time() - start < SAVE_COOLDOWN_SECONDS) {
        // The handle is read again in every pass, because the image may have been destroyed while
        // the routine was waiting for the next frame.
        if (Engine::Image* fill = saveCooldownImage.Get())
            fill->setFillAmount(static_cast<float>(1.0 - (Engine::Time::time() - start) / SAVE_COOLDOWN_SECONDS));
        co_await Engine::NextFrame();
    }
    if (Engine::Image* done = saveCooldownImage.Get()) done->gameObject().SetActive(false);
    if (Engine::Button* button = saveButton.Get()) button->interactable = true;
    // Marks the countdown as finished, so that Reset does not try to stop a routine that has
    // already ended.
    _saveCooldownRoutine = 0;
}

// ---- nickname ----

void SettingsPopupManager::OnClickChangeNicknameButton() {
    ShowChangeNicknamePopup();
    PlayUiSound(OPEN_SOUND);
}

void SettingsPopupManager::ShowChangeNicknamePopup() {
    // Clearing the text below raises no change event, so the button has to be disabled here.
    // Otherwise it could keep the state from the last time the popup was open, with the field now
    // empty.
    if (Engine::Button* confirm = changeNicknameConfirmButton.Get()) confirm->interactable = false;
    if (Engine::InputField* input = nicknameInputField.Get()) input->SetTextWithoutNotify("");
    SetShown(changeNicknamePopupObj, true);
    Restart(changeNicknameAnim);
}

void SettingsPopupManager::CloseChangeNicknamePopup() { SetShown(changeNicknamePopupObj, false); }

void SettingsPopupManager::OnClickCloseChangeNickname() {
    CloseChangeNicknamePopup();
    PlayUiSound(CLOSE_SOUND);
}

void SettingsPopupManager::OnNicknameInputValueChanged() {
    Engine::InputField* input = nicknameInputField.Get();
    Engine::Button* confirm = changeNicknameConfirmButton.Get();
    // Only the length is judged while typing; the full naming rules are applied in ChangeNickname
    // once the player confirms.
    if (input && confirm) confirm->interactable = NicknamePolicy::IsLengthAllowed(input->text());
}

void SettingsPopupManager::OnClickChangeNicknameConfirmButton() {
    // The balance is checked before the player is asked, so a change that cannot be paid for is
    // refused without a request. Nothing is taken yet: ChangeNickname pays after the service has
    // accepted the name. Holding exactly the price is enough.
    if (Held(links.heldDiamonds) < NICKNAME_CHANGE_PRICE) {
        ErrorToast("NOT_ENOUGH_DIAMOND");
        return;
    }
    // The popup may be missing in two ways, with no hook set or with a hook that returns null.
    // Both end here, and the name is not changed without the player's consent.
    ConfirmPopup* confirm = links.confirmPopup ? links.confirmPopup() : nullptr;
    if (!confirm) {
        KelvaranTools::LogError("Nickname change: no confirmation popup");
        return;
    }
    Engine::Handle<SettingsPopupManager> self(this);
    confirm->ShowConfirmPopup(
        KelvaranTools::GetLocalizedString("General", "CONFIRM_CHANGE_NICKNAME_COMMENT",
                                          std::to_string(NICKNAME_CHANGE_PRICE)),
        [self] {
            // The name is read from the field when the player agrees, not when the question is
            // shown. If the page or the field is gone by then, nothing is sent.
            SettingsPopupManager* page = self.Get();
            Engine::InputField* input = page ? page->nicknameInputField.Get() : nullptr;
            if (page && input) page->ChangeNickname(input->text());
        },
        {}, false, false, Engine::TextAlignment::Left);
}

// Checks the name locally, asks the backend to change it, and on success takes the fee, updates
// the name and saves. A name that fails the local checks costs nothing and sends no request. The
// name is copied into the callback, since the field may hold something else by the time the answer
// comes.
void SettingsPopupManager::ChangeNickname(const std::string& nickname) {
    // The same rules as a new account's name, the shipped forbidden words included.
    if (!LoginPopup::CheckNickNamePolicy(nickname)) {
        ErrorToast(NicknamePolicy::MESSAGE_CANNOT_USE);
        return;
    }
    if (nickname.empty()) {
        ErrorToast(NicknamePolicy::MESSAGE_PLEASE_ENTER);
        return;
    }
    Loading(true);
    Engine::Handle<SettingsPopupManager> self(this);
    // The fee is paid even when the page is gone by the time the service answers.
    auto answered = [self, nickname, heldDiamonds = links.heldDiamonds,
                     payNicknameFee = links.payNicknameFee](const Platform::BackendAnswer& answer) {
        Loading(false);
        // A refusal returns before the fee is touched and leaves the popup open, so the player can
        // correct the name and try again.
        if (!answer.IsSuccess()) {
            KelvaranTools::LogError("Nickname change failed: " + answer.Describe());
            ErrorToast(answer.GetStatusCode() == kStatusDuplicated ? "DUPLICATED_NICKNAME" : "INVALID_NICKNAME");
            return;
        }
        // The balance is read again: it may have fallen while the service answered.
        const mpz_class held = Held(heldDiamonds);
        // The fee is lowered to what is held, so the payment cannot push the balance below zero.
        // If the price were 100 and 60 were left, 60 would be paid and the shortfall logged; the
        // name is already changed on the server by now and is not taken back.
        mpz_class fee = NICKNAME_CHANGE_PRICE;
        if (held < fee) {
            KelvaranTools::LogError(fmt::format("Nickname change: {} diamonds held of the fee {}; all are spent",
                                                held.get_str(), NICKNAME_CHANGE_PRICE));
            fee = held;
        }
        if (payNicknameFee) payNicknameFee(fee);
        SettingsPopupManager* page = self.Get();
        if (!page) return;
        // The fee has been paid and the name is set before the sync and the upload, so what is
        // saved holds both changes. The upload gets an empty callback: its result is not reported
        // to the player here.
        if (page->links.updateNicknameBySettings) page->links.updateNicknameBySettings(nickname);
        if (page->links.syncData) page->links.syncData();
        if (page->links.uploadToServer) page->links.uploadToServer({});
        PlayUiSound(CONFIRM_SOUND);
        page->CloseChangeNicknamePopup();
    };
    if (links.changeNickname) {
        links.changeNickname(nickname, answered);
    } else {
        KelvaranTools::LogError("Nickname change: no backend");
        // A missing backend is fed through the same callback as a failed answer, so the loading
        // cover is lifted and the player sees a message instead of waiting for ever.
        answered(Platform::BackendAnswer::Failure("503", "NotConnected", "no backend"));
    }
}

// ---- sign-out and withdrawal ----

void SettingsPopupManager::OnClickSignOutButton() {
    ConfirmPopup* confirm = links.confirmPopup ? links.confirmPopup() : nullptr;
    if (!confirm) {
        KelvaranTools::LogError("Sign-out: no confirmation popup");
        return;
    }
    Engine::Handle<SettingsPopupManager> self(this);
    confirm->ShowConfirmPopup(
        Text("ASK_SIGN_OUT"),
        [self] {
            if (SettingsPopupManager* page = self.Get()) page->SignOut();
        },
        {}, false, false, Engine::TextAlignment::Center);
}

// Saves the progress, then signs out. A best stage of 1 is synced locally and signed out at once;
// from stage 2 the upload has to succeed first. Without the bestStage hook the value counts as 0
// and takes the short way.
void SettingsPopupManager::SignOut() {
    auto logout = [self = Engine::Handle<SettingsPopupManager>(this)] {
        // The page is looked up when the logout runs, because it may follow an upload that took a
        // while. The lambda is copied into the upload callback, so it does not depend on this call
        // still being active.
        SettingsPopupManager* page = self.Get();
        if (page && page->links.logout)
            page->links.logout();
        else
            KelvaranTools::LogError("Sign-out: no logout");
    };
    // Nothing is uploaded below stage 2, so there is nothing to wait for.
    if ((links.bestStage ? links.bestStage() : 0) < 2) {
        if (links.syncData) links.syncData();
        logout();
        return;
    }
    Loading(true);
    // The local sync comes before the upload, so that the latest progress has been handed to the
    // save layer when the upload starts.
    if (links.syncData) links.syncData();
    auto uploaded = [self = Engine::Handle<SettingsPopupManager>(this), logout](bool success) {
        Loading(false);
        if (success) {
            logout();
            return;
        }
        // The player stays signed in so that the progress is not left behind on this device only.
        SettingsPopupManager* page = self.Get();
        NetworkCheckPopup* network = page && page->links.networkCheckPopup ? page->links.networkCheckPopup() : nullptr;
        if (network) network->ShowNetworkCheck({});
    };
    // Having no upload hook is treated as a failed upload: the cover is lifted, the network popup
    // is shown where there is one, and the player stays signed in.
    if (links.uploadToServer)
        links.uploadToServer(uploaded);
    else
        uploaded(false);
}

void SettingsPopupManager::OnClickWithdrawalButton() {
    if (Engine::InputField* input = withdrawalInputField.Get()) input->SetTextWithoutNotify("");
    // The code only guards against a slip of the finger; it is drawn from the presentation stream
    // so that it leaves the gameplay draws alone.
    const int32_t code = Engine::Random::Presentation().Range(0, 10000);
    // Padded with zeros to four digits and compared as text: a draw of 42 becomes "0042", and
    // typing "42" does not match it. A new code is drawn each time the popup is opened.
    _withdrawFourDigitString = fmt::format("{:04d}", code);
    if (Engine::Text* text = withdrawalFourDigitText.Get()) text->text = _withdrawFourDigitString;
    SetShown(withdrawalPopupObj, true);
    // The field was cleared without raising its event, so the check is run by hand. The new code
    // and the empty field do not match, which disables the confirm button until the code has been
    // typed.
    OnWithdrawalInputValueChanged();
    if (Engine::InputField* input = withdrawalInputField.Get()) input->ActivateInputField();
    Restart(withdrawalAnim);
    PlayUiSound(OPEN_SOUND);
}

// The confirm button works only while the field equals the code exactly, so deleting a digit
// disables it again. The test for an empty code matters before one has been drawn, when an empty
// field would otherwise count as a match.
void SettingsPopupManager::OnWithdrawalInputValueChanged() {
    Engine::InputField* input = withdrawalInputField.Get();
    Engine::Button* confirm = withdrawalConfirmButton.Get();
    if (input && confirm)
        confirm->interactable = !_withdrawFourDigitString.empty() && input->text() == _withdrawFourDigitString;
}

void SettingsPopupManager::OnClickWithdrawalConfirmButton() {
    ConfirmPopup* confirm = links.confirmPopup ? links.confirmPopup() : nullptr;
    if (!confirm) {
        KelvaranTools::LogError("Withdrawal: no confirmation popup");
        return;
    }
    // Typing the code only unlocks this question. The account is withdrawn after the player agrees
    // here as well, and only if the page still exists.
    Engine::Handle<SettingsPopupManager> self(this);
    confirm->ShowConfirmPopup(
        Text("ASK_WITHDRAWAL"),
        [self] {
            if (SettingsPopupManager* page = self.Get()) page->Withdraw();
        },
        {}, false, false, Engine::TextAlignment::Center);
}

// Syncs the local data, then asks the backend to withdraw the account with the fixed delay. The
// routines that follow a withdrawal on this device run only after the backend has accepted it, so
// a refused request leaves the player signed in.
void SettingsPopupManager::Withdraw() {
    Loading(true);
    if (links.syncData) links.syncData();
    Engine::Handle<SettingsPopupManager> self(this);
    auto answered = [self](const Platform::BackendAnswer& answer) {
        Loading(false);
        // On failure the popup stays open with its code and the typed text, so the player can
        // confirm again without starting over.
        if (!answer.IsSuccess()) {
            KelvaranTools::LogError("Withdrawal failed: " + answer.Describe());
            ErrorToast("FAILED_TO_WITHDRAW");
            return;
        }
        SettingsPopupManager* page = self.Get();
        if (!page) return;
        // The sub-popup is hidden before the local routines run, without the closing sound that
        // CloseWithdrawalPopup would play.
        SetShown(page->withdrawalPopupObj, false);
        if (page->links.withdrawRoutines)
            page->links.withdrawRoutines();
        else
            KelvaranTools::LogError("Withdrawal: no local logout after withdrawal");
    };
    if (links.withdrawAccount) {
        links.withdrawAccount(WITHDRAWAL_DELAY, answered);
    } else {
        KelvaranTools::LogError("Withdrawal: no backend");
        // As with the nickname change, a missing backend is answered as a failure, so the cover
        // raised at the start is lifted and the player sees the error.
        answered(Platform::BackendAnswer::Failure("503", "NotConnected", "no backend"));
    }
}

// Hides the sub-popup and leaves the page open. The old code and text stay behind, which does no
// harm because the next opening replaces both.
void SettingsPopupManager::CloseWithdrawalPopup() {
    SetShown(withdrawalPopupObj, false);
    PlayUiSound(CLOSE_SOUND);
    KelvaranTools::Log("CloseWithdrawalPopup()");
}

}  // namespace Kelvaran::Core
