#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The urgent-notice mode: on while the newest backend notice is titled "URGENT_POST", whose
// content is the code of a "Mail" text that this popup shows.
class UrgentNoticePopup : public KelvaranPopup {
public:
    static constexpr std::string_view kUrgentTitle = "URGENT_POST";

    // The newest notice as the backend gives it (flat "title" and "content").
    struct Notice {
        std::string title;
        std::string content;
    };

    bool isUrgentNoticeModeEnabled = false;
    std::string _commentCode;
    // The text shown (the localised mail text of the code).
    std::string shownText;
    // The menu drawer's notice button, shown only in urgent mode.
    Engine::Handle<Engine::GameObject> drawerNoticeButtonObj;

    // The backend's notice list asked for the newest notice: nothing when the request failed or
    // there is no notice. Set by the backend owner.
    std::function<void(std::function<void(std::optional<Notice>)>)> fetchNewestNotice;

    static UrgentNoticePopup& Build(Engine::Transform& parent);

    // Reads the newest notice and switches the mode on (showing it with isShowPopup) or off.
    void CheckAndEnableUrgentNoticeMode(bool isShowPopup);
    // Records the mode and shows or hides the drawer's button.
    void EnableUrgentNoticeMode(bool value);
    void ShowUrgentNotice(const std::string& commentCode);
    void ShowUrgentNotice();
    // A newly published notice: urgent turns the mode on and shows it; any other title turns it
    // off and closes the popup silently.
    void OnNoticePublished(const Notice& notice);
};

}  // namespace Kelvaran::Core
