#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/ui/NotificationType.h"

namespace Kelvaran::Core {

// The badge dot of "something to claim". It is on while its scene object is active (showing and
// hiding it is the caller's); its type only chooses the picture.
class KelvaranNotification : public Engine::Component {
public:
    static constexpr const char* ICON_PREFIX = "Notification_";

    Engine::Handle<Engine::Image> notificationImage;
    NotificationType notiType = NotificationType::Normal;

    // The picture becomes the icon "Notification_Normal" or "Notification_Ad".
    void SetNotiType(NotificationType type);
    // Active and of that type (the usual way callers switch a badge on).
    void Show(NotificationType type);
    void Hide();
    bool isOn() const;

    // A hidden badge of the given size at the top-right corner of `parent`.
    static KelvaranNotification& Build(Engine::Transform& parent, const std::string& name, float size = 36.0f);
    // The same badge on a button with a "Label": the label gives up the badge's side of the
    // button, so that a long word is set smaller instead of lying under the badge.
    static KelvaranNotification& BuildBesideLabel(Engine::Transform& button, const std::string& name, float size = 36.0f);
    // The same badge on a narrow tab: it sits on the tab's top edge at the right end, so the label
    // keeps the tab's whole width.
    static KelvaranNotification& BuildOnTopEdge(Engine::Transform& tab, const std::string& name, float size = 36.0f);

    static std::string IconName(NotificationType type);
};

}  // namespace Kelvaran::Core
