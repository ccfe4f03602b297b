/*
 * Runs the two panels a sign-in can need, terms agreement and nickname, inside one popup frame in
 * which the Show methods activate one and hide the other. Build makes the widgets, stores handles
 * to them and wires their events to the OnClick methods. Agreeing uploads the accepted version,
 * and OnAgreeAnswer then leaves the panel up for another try, moves on to the nickname panel or
 * closes the popup. A nickname goes to ServerManager once it passes the local rules.
 */
#include "game/data/LoginPopup.h"

#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/data/ServerManager.h"
#include "game/data/TermsPolicy.h"
#include "game/common/GameConfiguration.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/TextInputField.h"

namespace Kelvaran::Core {

namespace {

// The terms rows: the box, the wording and the button that shows the text lie apart from one
// another, and the wording keeps clear of its button's edges in every language.
constexpr float kTermsRowWidth = 800.0f;
constexpr float kTermsRowHeight = 110.0f;
constexpr float kTermsRowGap = 20.0f;
constexpr Engine::Vector2 kTermsToggleSize{80, 80};
constexpr Engine::Vector2 kTermsLinkSize{170, 90};
// What the box, the link button and two gaps leave of the row: 800 - 80 - 170 - 2 * 20 = 510 wide.
// Widening one of them narrows the wording by as much.
constexpr Engine::Vector2 kTermsTextSize{kTermsRowWidth - kTermsToggleSize.x - kTermsLinkSize.x - 2 * kTermsRowGap,
                                         kTermsRowHeight};
constexpr Engine::Vector2 kTermsTextPadding{24, 12};

void SetActive(const Engine::Handle<Engine::GameObject>& object, bool value) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(value);
}

void SetInteractable(const Engine::Handle<Engine::Button>& button, bool value) {
    if (Engine::Button* b = button.Get()) b->interactable = value;
}

void Restart(const Engine::Handle<Engine::TweenAnimation>& anim) {
    if (Engine::TweenAnimation* a = anim.Get()) a->Restart();
}

void ShowToast(std::string_view key, ToastType type) {
    auto& hooks = ServerManager::Instance().GetSignInHooks();
    if (hooks.showToast) hooks.showToast(KelvaranTools::GetLocalizedString("General", key), type);
}

}  // namespace

void LoginPopup::OnCreate() {
    KelvaranPopup::OnCreate();
    Initialization();
}

// The word list is the registry's, read when the popup checks a name, so a list loaded after the
// popup was built counts too.
void LoginPopup::Initialization() {}

// Without an asset manager the policy gets an empty word list; the names and parts built into
// NicknamePolicy still apply.
NicknamePolicy LoginPopup::CurrentPolicy() {
    if (!KelvaranAssetManager::HasInstance()) return NicknamePolicy({});
    return NicknamePolicy(KelvaranAssetManager::Instance().forbiddenWordList());
}

bool LoginPopup::CheckNickNamePolicy(std::string_view nickname) { return CurrentPolicy().CheckNickNamePolicy(nickname); }

// The panel's own flag is not enough: Build leaves the terms panel active before the popup is
// first opened, so isOpen must hold too. A missing panel counts as not shown.
bool LoginPopup::isAgreePanelShown() const {
    Engine::GameObject* panel = agreePopupObj.Get();
    return isOpen() && panel && panel->activeSelf();
}

bool LoginPopup::isNicknamePanelShown() const {
    Engine::GameObject* panel = nickNamePopupObj.Get();
    return isOpen() && panel && panel->activeSelf();
}

// Each showing starts from scratch, with both boxes unticked. The agree button is disabled
// directly, so its state does not hang on the toggles reporting a change when they were already
// off.
void LoginPopup::ShowAgreePopup() {
    SetInteractable(agreeButton, false);
    OpenPopup(true, true);
    InitAgreeToggles();
    SetActive(agreePopupObj, true);
    SetActive(nickNamePopupObj, false);
    Restart(agreePopupAnim);
}

void LoginPopup::InitAgreeToggles() {
    if (Engine::Toggle* t = termsOfUseToggle.Get()) t->setIsOn(false);
    if (Engine::Toggle* t = privacyPolicyToggle.Get()) t->setIsOn(false);
}

// Also runs from OnAgreeAnswer while the popup is still open, so OpenPopup has to cope with a
// second call. Confirm is disabled here and waits for the first text change of an allowed length.
void LoginPopup::ShowNicknamePopup() {
    SetInteractable(confirmButton, false);
    if (Engine::InputField* input = nicknameInputText.Get()) input->setText("");
    OpenPopup(true, true);
    SetActive(agreePopupObj, false);
    SetActive(nickNamePopupObj, true);
    Restart(nicknamePopupAnim);
}

// A tap on the wording flips the box beside it. The agree button is not touched here; that is left
// to the onValueChanged listener wired in Build.
void LoginPopup::OnClickPrivacyText() {
    if (Engine::Toggle* t = privacyPolicyToggle.Get()) t->setIsOn(!t->isOn());
    KelvaranAudioManager::Instance().PlayUiSound(TEXT_TAP_SOUND);
}

void LoginPopup::OnClickTermsOfUseText() {
    if (Engine::Toggle* t = termsOfUseToggle.Get()) t->setIsOn(!t->isOn());
    KelvaranAudioManager::Instance().PlayUiSound(TEXT_TAP_SOUND);
}

// Reads both toggles afresh, since a change of one tells nothing about the other. A missing toggle
// counts as unticked.
void LoginPopup::OnClickAgreeToggle() {
    const Engine::Toggle* terms = termsOfUseToggle.Get();
    const Engine::Toggle* privacy = privacyPolicyToggle.Get();
    SetInteractable(agreeButton, TermsPolicy::CanAgree(terms && terms->isOn(), privacy && privacy->isOn()));
}

void LoginPopup::OnClickAgreeButton() {
    ServerManager& server = ServerManager::Instance();
    if (server.GetHooks().setLoading) server.GetHooks().setLoading(true, ServerManager::kLoadingAlpha);
    // Set before SyncData and the upload start, so both run with the accepted version in place.
    // The done flag waits for a successful answer in OnAgreeAnswer.
    server.SetPrivacyPolicy(TermsPolicy::CURRENT_VERSION, true);
    if (SaveAndLoadManager::HasInstance()) SaveAndLoadManager::Instance().SyncData();
    // The answer can arrive after the popup is gone. The handle then gives null and the callback
    // does nothing, where a captured this would dangle.
    Engine::Handle<LoginPopup> self(this);
    server.UploadToServerPrivacyPolicy([self](bool uploaded) {
        if (auto* popup = self.Get()) popup->OnAgreeAnswer(uploaded);
    });
}

void LoginPopup::OnAgreeAnswer(bool uploaded) {
    ServerManager& server = ServerManager::Instance();
    // Comes before the result is looked at, so success and failure both end the loading state that
    // OnClickAgreeButton began.
    if (server.GetHooks().setLoading) server.GetHooks().setLoading(false, ServerManager::kLoadingAlpha);
    if (!uploaded) {
        // The terms panel stays as it is: the player taps agree again.
        if (server.GetHooks().showNetworkCheck) server.GetHooks().showNetworkCheck({});
        return;
    }
    ShowToast(TermsPolicy::MESSAGE_APPROVED, ToastType::INFO);
    server.SetIsPrivacyPolicyDone(true);
    KelvaranTools::Log("isPrivacyPolicyDone : True");
    if (server.myNickName.empty()) {
        ShowNicknamePopup();
    } else {
        SetActive(agreePopupObj, false);
        ClosePopup(true);
    }
}

// The element must be 0 or 1, as the array access has no range check. The language is read at the
// tap, so a change made while the popup is up counts.
void LoginPopup::OpenLink(size_t element) const {
    const auto& urls = Kelvaran::GameConfiguration::language == LanguageType::ko ? urlTextsKo : urlTextsGeneral;
    if (urls[element].empty()) {
        KelvaranTools::LogWarning("no terms address is configured");
        return;
    }
    Engine::Application::OpenURL(urls[element]);
}

// The indices follow the address arrays, not the order of the rows in Build, where the terms of
// use come first.
void LoginPopup::OnClickPrivacyLinkButton() { OpenLink(0); }
void LoginPopup::OnClickTermsOfUseLinkButton() { OpenLink(1); }

// Only the length is tested while typing. A name of allowed length that breaks another rule still
// enables the button and is refused on confirm.
void LoginPopup::OnNicknameInputValueChanged(const std::string& value) {
    SetInteractable(confirmButton, NicknamePolicy::IsLengthAllowed(value));
}

void LoginPopup::OnClickNicknameConfirmButton() {
    const Engine::InputField* input = nicknameInputText.Get();
    const std::string name = input ? input->text() : std::string();
    // The local rules run before the request, so a refused name is not sent and the typed text
    // stays for the player to change. Nothing in this method closes the popup.
    if (!CheckNickNamePolicy(name)) {
        ShowToast(NicknamePolicy::MESSAGE_CANNOT_USE, ToastType::ERROR);
        return;
    }
    ServerManager::Instance().UpdateNickname(name);
}

// The listeners hold a reference to the popup, which works because the widgets are built beneath
// the popup's own host object.
LoginPopup& LoginPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "LoginPopup");
    LoginPopup& popup = host.AddComponent<LoginPopup>();
    Engine::Transform& panel = popup.BuildFrame({900, 1100});

    // The terms panel.
    Engine::GameObject& agree = UIFactory::Stretched(panel, "AgreePopup");
    popup.agreePopupObj = &agree;
    auto& agreeAnim = agree.AddComponent<Engine::TweenAnimation>();
    popup.agreePopupAnim = &agreeAnim;
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(agree.transform(), "TitleText", {0.5f, 0.9f}, {800, 90}), "", 44),
                     "TERMS_TITLE");
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(agree.transform(), "CommentText", {0.5f, 0.78f}, {800, 120}), "", 30),
                     "TERMS_COMMENT");
    // A row across the panel: its box, what is accepted (a tap ticks it too) and the button that shows
    // the text.
    auto toggleRow = [&](const char* name, float y, const char* key, auto onText, auto onLink) -> Engine::Toggle& {
        Engine::GameObject& row = UIFactory::Box(agree.transform(), std::string(name) + "Row", {0.5f, y}, {kTermsRowWidth, kTermsRowHeight});
        Engine::GameObject& box = UIFactory::Box(row.transform(), name, {0.0f, 0.5f}, kTermsToggleSize);
        UIFactory::AddImage(box, "Toggle");
        Engine::GameObject& tick = UIFactory::Box(box.transform(), "Checkmark", {0.5f, 0.5f}, {64, 64});
        UIFactory::AddImage(tick, "CheckMark", Engine::Color{1, 1, 1, 1}, false);
        Engine::Toggle& toggle = box.AddComponent<Engine::Toggle>();
        toggle.graphic = &tick;
        toggle.onValueChanged.AddListener([&popup](bool) { popup.OnClickAgreeToggle(); });
        Engine::Button& text = UIFactory::MakeButton(row.transform(), std::string(name) + "Text", {0.0f, 0.5f}, kTermsTextSize,
                                                     {kTermsToggleSize.x + kTermsRowGap, 0}, "", onText);
        // The label is smaller than its button by the padding on both sides: 510 - 2 * 24 = 462
        // wide and 110 - 2 * 12 = 86 high.
        Engine::Text& label = UIFactory::AddText(
            UIFactory::Box(text.transform(), "Label", {0.5f, 0.5f}, kTermsTextSize - kTermsTextPadding * 2.0f), "", 32,
            Engine::TextAlignment::Left);
        label.autoSizing = true;
        popup.labels.AddButtonLabel(text, key);
        popup.labels.AddButtonLabel(
            UIFactory::MakeButton(row.transform(), std::string(name) + "LinkButton", {1.0f, 0.5f}, kTermsLinkSize, {}, "", onLink),
            "VIEW");
        return toggle;
    };
    popup.termsOfUseToggle = &toggleRow(
        "TermsOfUseToggle", 0.6f, "TERMS_OF_USE_AGREE", [&popup] { popup.OnClickTermsOfUseText(); },
        [&popup] { popup.OnClickTermsOfUseLinkButton(); });
    popup.privacyPolicyToggle = &toggleRow(
        "PrivacyPolicyToggle", 0.47f, "PRIVACY_POLICY_AGREE", [&popup] { popup.OnClickPrivacyText(); },
        [&popup] { popup.OnClickPrivacyLinkButton(); });
    popup.agreeButton = &popup.labels.AddButtonLabel(
        UIFactory::MakeButton(agree.transform(), "AgreeButton", {0.5f, 0.12f}, {500, 120}, {}, "",
                              [&popup] { popup.OnClickAgreeButton(); }),
        "AGREE_AND_START");

    // The nickname panel.
    Engine::GameObject& nickname = UIFactory::Stretched(panel, "NickNamePopup");
    popup.nickNamePopupObj = &nickname;
    popup.nicknamePopupAnim = &nickname.AddComponent<Engine::TweenAnimation>();
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(nickname.transform(), "TitleText", {0.5f, 0.9f}, {800, 90}), "", 44),
                     "NICKNAME_TITLE");
    Engine::InputField& input =
        TextInputField::Build(nickname.transform(), "NicknameInput", {0.5f, 0.55f}, {700, 110}, 40, popup.labels, "NICKNAME_HINT");
    input.onValueChanged.AddListener([&popup](const std::string& value) { popup.OnNicknameInputValueChanged(value); });
    popup.nicknameInputText = &input;
    popup.confirmButton = &popup.labels.AddButtonLabel(
        UIFactory::MakeButton(nickname.transform(), "ConfirmButton", {0.5f, 0.12f}, {500, 120}, {}, "",
                              [&popup] { popup.OnClickNicknameConfirmButton(); }),
        "CONFIRM");
    // Both panels stretch over the same frame, so one has to start hidden; otherwise they would
    // overlap until a Show method picks one.
    nickname.SetActive(false);
    return popup;
}

}  // namespace Kelvaran::Core
