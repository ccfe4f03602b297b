#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// A title and a text; the blocked-account variant adds a button that opens a support mail.
class InfoPopup : public KelvaranPopup {
public:
    Engine::Handle<Engine::Text> titleText;
    Engine::Handle<Engine::Text> commentText;
    Engine::Handle<Engine::GameObject> contactButtonObj;

    // Opens the account support mail (ContactPopup.OpenCSMail of the contact type Account).
    std::function<void()> openAccountSupportMail;

    template <class F>
    void VisitLinks(F&& f) const {
        f("openAccountSupportMail", openAccountSupportMail);
    }

    virtual void ShowInfoPopup(const std::string& title, const std::string& comment, Engine::TextAlignment align);
    virtual void ShowBlockedUserInfo(const std::string& title, const std::string& comment, Engine::TextAlignment align);
    virtual void OnClickBlockedUserContactButton();

    static InfoPopup& Build(Engine::Transform& parent);
};

}  // namespace Kelvaran::Core
