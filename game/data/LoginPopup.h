#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/data/NicknamePolicy.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The popup of the sign-in road: the terms panel (two toggles that enable the agree button, two
// links) and the nickname panel of a new account (the name rules, then the backend's check). The
// back key does not close it.
class LoginPopup : public KelvaranPopup {
public:
    static constexpr int TEXT_TAP_SOUND = 2;

    // Element 0 the privacy policy, element 1 the terms of use; Korean, and every other language.
    // Configuration; an empty address opens nothing.
    static inline std::array<std::string, 2> urlTextsKo{"https://wrenfold.example/kelvaran/ko/privacy",
                                                        "https://wrenfold.example/kelvaran/ko/terms"};
    static inline std::array<std::string, 2> urlTextsGeneral{"https://wrenfold.example/kelvaran/privacy",
                                                             "https://wrenfold.example/kelvaran/terms"};

    template <class F>
    void VisitLinks(F&& f) const {
        f("urlTextsKo[privacy]", urlTextsKo[0]);
        f("urlTextsKo[terms]", urlTextsKo[1]);
        f("urlTextsGeneral[privacy]", urlTextsGeneral[0]);
        f("urlTextsGeneral[terms]", urlTextsGeneral[1]);
    }

    Engine::Handle<Engine::GameObject> agreePopupObj;
    Engine::Handle<Engine::TweenAnimation> agreePopupAnim;
    Engine::Handle<Engine::Toggle> termsOfUseToggle;
    Engine::Handle<Engine::Toggle> privacyPolicyToggle;
    Engine::Handle<Engine::Button> agreeButton;
    Engine::Handle<Engine::GameObject> nickNamePopupObj;
    Engine::Handle<Engine::TweenAnimation> nicknamePopupAnim;
    Engine::Handle<Engine::InputField> nicknameInputText;
    Engine::Handle<Engine::Button> confirmButton;

    void OnCreate() override;
    void OnPopUIStack() override {}

    virtual void ShowAgreePopup();
    virtual void ShowNicknamePopup();
    virtual void OnClickPrivacyText();
    virtual void OnClickTermsOfUseText();
    virtual void InitAgreeToggles();
    virtual void OnClickAgreeToggle();
    virtual void OnClickAgreeButton();
    virtual void OnClickPrivacyLinkButton();
    virtual void OnClickTermsOfUseLinkButton();
    virtual void OnNicknameInputValueChanged(const std::string& value);
    virtual void Initialization();
    void OnClickNicknameConfirmButton();

    // The name rules over the registry's forbidden-word list.
    static bool CheckNickNamePolicy(std::string_view nickname);
    static NicknamePolicy CurrentPolicy();

    bool isAgreePanelShown() const;
    bool isNicknamePanelShown() const;

    static LoginPopup& Build(Engine::Transform& parent);

private:
    void OnAgreeAnswer(bool uploaded);
    void OpenLink(size_t element) const;
};

}  // namespace Kelvaran::Core
