#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/common/EventType.h"
#include "game/live/EventIndex.h"
#include "game/ui/KelvaranNotification.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The event hub: one row per EventType (stage guide, support, launch, routine event), shown and
// timed from the event table and the server time, each opening its event's popup; the hub badge
// sums the four event badges.
class EventPopup : public KelvaranPopup {
public:
    static constexpr int32_t kEventCount = 4;

    Engine::Handle<Engine::GameObject> eventIndicesWrapper;
    // On the button that opens the hub.
    Engine::Handle<KelvaranNotification> mainNotification;
    // One per event, in EventType order; each event popup switches its own (SetEventNotification).
    std::array<Engine::Handle<KelvaranNotification>, kEventCount> indexNotifications;
    std::array<Engine::Handle<EventIndex>, kEventCount> eventIndices;

    // A row's tap: the stage guide's OpenPopup(), the others' OnClickOpenPopup() (the registry's popups).
    std::function<void(EventType)> openEventPopup;
    // IconsDrawerManager.UpdateNoti, when the hub badge goes off.
    std::function<void()> updateDrawerNoti;

    static EventPopup& Build(Engine::Transform& parent);

    using KelvaranPopup::OpenPopup;
    // After a server-time fetch (overlay meanwhile): opens (or stays open) and refreshes every row;
    // a failed fetch shows the network check and the hub stays closed.
    void OpenPopup(bool playSound, bool playAnim) override;
    void CheckAndShowAllEventIndices();
    void CheckAndShowEventIndex(int32_t idx);
    void UpdateMainNotification();
    // An event popup's badge: switches indexNotifications (and its row's badge), then the hub badge.
    void SetEventNotification(EventType type, bool on);

    template <class F>
    void VisitLinks(F&& f) const {
        f("openEventPopup", openEventPopup);
        f("updateDrawerNoti", updateDrawerNoti);
    }

private:
    // Row types and duration types from the event table; an "Expired" row is hidden for good.
    void InitIndices();
};

}  // namespace Kelvaran::Core
