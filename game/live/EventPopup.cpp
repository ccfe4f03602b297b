/*
 * Runs the event hub: it decides which event rows show, what time they display and whether the hub
 * badge is lit. Build creates the rows and InitIndices gives them their types; OpenPopup then
 * waits for a server time before it shows the popup and refreshes the rows. One number serves as
 * array slot, EventType value and index into the event tables, so those orders must match. Badges
 * take a separate path: SetEventNotification switches one, then UpdateMainNotification works out
 * the hub's from the whole set.
 */
#include "game/live/EventPopup.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/ScrollList.h"
#include "engine/ui/UIFactory.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/KstCalendar.h"
#include "game/live/LiveServices.h"
#include "game/live/RoutineEventManager.h"
#include "game/quests/StoredTime.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/UIManager.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

using Kelvaran::CORE_CONFIG;

EventPopup& EventPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "EventPopup");
    EventPopup& popup = host.AddComponent<EventPopup>();
    constexpr Engine::Vector2 kPanelSize{920, 1020};
    Engine::Transform& panel = popup.BuildFrame(kPanelSize);
    popup.mainNotification = &KelvaranNotification::Build(host.transform(), "MainNotification");
    Engine::GameObject& title = UIFactory::Box(panel, "TitleText", {0.5f, 0.94f}, {800, 80});
    popup.labels.Add(UIFactory::AddText(title, "", 46), "EVENT_TITLE");
    PopupCloseButton::Build(panel, {0.93f, 0.94f}, {80, 80}, {}, [&popup] { popup.ClosePopup(); });
    // The rows one below another under the title, evenly spaced; a hidden event leaves no gap. The
    // list holds the four rows and lies 50 above the panel's foot.
    constexpr Engine::Vector2 kListSize{880, 780};
    // The anchor fraction also acts as the pivot, so the gap below the list is the fraction times
    // the height left over: 50 / (1020 - 780) is about 0.208, and 0.208 of 240 gives back 50.
    Engine::GameObject& wrapper = Engine::ScrollList::Build(panel, "EventIndices", {0.5f, 50.0f / (kPanelSize.y - kListSize.y)}, kListSize, 16.0f,
                                                            Engine::ScrollList::Centred(kListSize.x, EventIndex::kSize.x));
    popup.eventIndicesWrapper = &wrapper;
    for (int32_t i = 0; i < kEventCount; ++i) {
        EventIndex& row = EventIndex::Build(wrapper.transform(), fmt::format("EventIndex{}", i), popup.labels);
        popup.eventIndices[static_cast<size_t>(i)] = &row;
        // The same badge as the row's own, so switching it through this array also changes what
        // the row shows.
        popup.indexNotifications[static_cast<size_t>(i)] = row.notification;
        row.onEnter = [&popup](EventType type) {
            // Looked up at the tap, not at build time, so the link may be set after Build has
            // returned.
            if (popup.openEventPopup) popup.openEventPopup(type);
        };
    }
    // Has to follow the loop, because InitIndices skips slots whose handle is still empty.
    popup.InitIndices();
    return popup;
}

void EventPopup::InitIndices() {
    for (int32_t i = 0; i < kEventCount; ++i) {
        const auto u = static_cast<size_t>(i);
        EventIndex* row = eventIndices[u].Get();
        if (!row) continue;
        if (KelvaranNotification* badge = row->notification.Get()) badge->SetNotiType(NotificationType::Normal);
        row->SetEventType(static_cast<EventType>(i));
        const EventDurationType duration = EventDurationTypeOfEndTime(CORE_CONFIG::EVENT_END_TIME[u]);
        row->SetEventDurationType(duration);
        // Hiding once is enough: CheckAndShowEventIndex leaves Expired rows untouched, so a
        // refresh does not bring them back.
        if (duration == EventDurationType::Expired) row->gameObject().SetActive(false);
    }
    if (KelvaranNotification* main = mainNotification.Get()) main->SetNotiType(NotificationType::Normal);
    for (const auto& badge : indexNotifications)
        if (KelvaranNotification* noti = badge.Get()) noti->SetNotiType(NotificationType::Normal);
}

void EventPopup::OpenPopup(bool playSound, bool playAnim) {
    UIManager::Instance().IsLoading(true, 0.75f);
    // The answer may come after the popup is gone, so the callback holds a handle and tests it
    // instead of capturing this.
    Engine::Handle<EventPopup> self(this);
    Live::FetchServerTime([self, playSound, playAnim](bool success, const std::string&) {
        EventPopup* popup = self.Get();
        if (!popup) return;
        UIManager::Instance().IsLoading(false, 0.75f);
        if (!success) {
            Live::ShowNetworkCheck();
            return;
        }
        // The qualified name calls the base version; a plain OpenPopup would enter this override
        // again and start another fetch.
        popup->KelvaranPopup::OpenPopup(playSound, playAnim);
        popup->CheckAndShowAllEventIndices();
    });
}

void EventPopup::CheckAndShowAllEventIndices() {
    for (int32_t i = 0; i < kEventCount; ++i) CheckAndShowEventIndex(i);
}

void EventPopup::CheckAndShowEventIndex(int32_t idx) {
    if (idx < 0 || idx >= kEventCount) return;
    EventIndex* row = eventIndices[static_cast<size_t>(idx)].Get();
    if (!row) return;
    const std::string serverTime = Live::LastServerTime();
    const auto now = StoredTime::ReadKst(serverTime);
    // Shows the row only while now is strictly before the end, so the time passed to SetIndex is
    // above zero. An unreadable server time or end hides the row, and the test order keeps both
    // optionals from being read while empty.
    auto showUntil = [&](std::optional<DateTime> end) {
        const bool shown = now && end && *now < *end;
        row->gameObject().SetActive(shown);
        if (shown) row->SetIndex(*end - *now);
    };
    const auto u = static_cast<size_t>(idx);
    switch (row->eventDurationType) {
        case EventDurationType::NoDuration:
            row->gameObject().SetActive(true);
            row->SetIndex({});
            break;
        case EventDurationType::LimitedDuration: {
            // An unknown creation time ends the window, as the launch event's own popup does.
            const auto& myInDate = LiveServices::Current().myInDate;
            auto created = StoredTime::ReadKst(myInDate ? myInDate() : std::string());
            std::optional<DateTime> end;
            // Counted from the exact creation time, not from midnight: with 30 days, an account
            // created on 1 March at 10:00 loses the row on 31 March at 10:00.
            if (created) end = *created + std::chrono::days(CORE_CONFIG::EVENT_DURATION[u]);
            showUntil(end);
            break;
        }
        case EventDurationType::FixedDate:
            // Without a start time the end alone decides. The routine event has a start too, so
            // RoutineEventManager decides whether it shows, and the end time read here only
            // supplies the time left.
            if (CORE_CONFIG::EVENT_START_TIME[u] == KstCalendar::kInvalidTime) {
                showUntil(StoredTime::ReadKst(CORE_CONFIG::EVENT_END_TIME[u]));
            } else if (static_cast<EventType>(idx) == EventType::RoutineEvent) {
                const bool inTime = RoutineEventManager::IsEventInTime(serverTime);
                row->gameObject().SetActive(inTime);
                const auto end = StoredTime::ReadKst(CORE_CONFIG::EVENT_END_TIME[u]);
                if (inTime && now && end) row->SetIndex(*end - *now);
            }
            break;
        case EventDurationType::Expired:
            break;
    }
}

// Recomputed from the row badges on each call rather than counted, so repeated on or off calls
// cannot make it drift. An empty handle counts as unlit.
void EventPopup::UpdateMainNotification() {
    const bool any = std::any_of(indexNotifications.begin(), indexNotifications.end(),
                                 [](const auto& badge) { return badge.Get() && badge.Get()->isOn(); });
    if (KelvaranNotification* main = mainNotification.Get()) {
        if (any)
            main->Show(NotificationType::Normal);
        else
            main->Hide();
    }
    // The side drawer's badge follows, lit or not.
    if (updateDrawerNoti) updateDrawerNoti();
}

void EventPopup::SetEventNotification(EventType type, bool on) {
    // A negative value turns into a very large size_t, so the one upper bound check below rejects
    // it as well.
    const auto idx = static_cast<size_t>(type);
    if (idx >= indexNotifications.size()) return;
    if (KelvaranNotification* badge = indexNotifications[idx].Get()) {
        if (on)
            badge->Show(NotificationType::Normal);
        else
            badge->Hide();
    }
    // Comes after the switch above, since it reads the badges' current state.
    UpdateMainNotification();
}

}  // namespace Kelvaran::Core
