#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "platform/backend/BackendAnswer.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The urgent-notice mode: on while the newest backend notice is titled "URGENT_POST", whose
// content is the code of a "Mail" text that this popup shows.
class UrgentNoticePopup : public KelvaranPopup {
public:
    static constexpr std::string_view kUrgentTitle = "URGENT_POST";

    // A notice as the backend's notice list gives it (flat "title" and "content").
    struct Notice {
        std::string title;
        std::string content;
    };

    bool isUrgentNoticeModeEnabled = false;
    std::string _commentCode;
    Engine::Handle<Engine::Text> commentText;
    // The menu drawer's notice button, shown only in urgent mode.
    Engine::Handle<Engine::GameObject> drawerNoticeButtonObj;

    static UrgentNoticePopup& Build(Engine::Transform& parent);

    // Asks the backend for the newest notice and switches the mode on (showing it with
    // isShowPopup) or off; a failed request or an empty board switches it off.
    void CheckAndEnableUrgentNoticeMode(bool isShowPopup);
    // Records the mode and shows or hides the drawer's button.
    void EnableUrgentNoticeMode(bool value);
    void ShowUrgentNotice(const std::string& commentCode);
    void ShowUrgentNotice();
    // A newly published notice: urgent turns the mode on and shows it; any other title turns it
    // off and closes the popup silently.
    void OnNoticePublished(const Notice& notice);
    // The newest notice of a notice-list answer; nothing for a failed answer or an empty board.
    static std::optional<Notice> NewestNotice(const Platform::BackendAnswer& answer);

    template <class F>
    void VisitLinks(F&& f) const {
        f("drawerNoticeButtonObj", drawerNoticeButtonObj);
    }
};

}  // namespace Kelvaran::Core
