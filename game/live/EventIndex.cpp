/*
 * Builds one event row and fills in its title and time. Build creates the widgets and keeps
 * handles to them, and SetIndex later writes through those handles, skipping ones that are empty.
 * The event type and duration type must be set before SetIndex, because it takes the title key
 * from the first and the layout from the second. A tap goes out through onEnter with the row's
 * event type, so the row itself knows nothing of the popups.
 */
#include "game/live/EventIndex.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsRemainingTime.h"

namespace Kelvaran::Core {

EventIndex& EventIndex::Build(Engine::Transform& parent, const std::string& name, LocalizedLabelSet& labels) {
    using Engine::UIFactory;
    Engine::GameObject& row = UIFactory::Box(parent, name, {0.5f, 0.5f}, kSize);
    UIFactory::AddImage(row, "EventIndexBackground");
    EventIndex& index = row.AddComponent<EventIndex>();
    // Title and time keep left of the enter button; a title worded longer is set smaller.
    index.titleText = &UIFactory::AddText(UIFactory::Box(row.transform(), "TitleText", {0.0f, 0.65f}, {520, 60}, {30, 0}), "", 36);
    index.titleText->autoSizing = true;
    Engine::GameObject& time = UIFactory::Box(row.transform(), "Time", {0.0f, 0.3f}, {520, 50}, {30, 0});
    index.timeObj = &time;
    index.timeText = &UIFactory::AddText(time, "", 28);
    labels.AddButtonLabel(UIFactory::MakeButton(row.transform(), "EnterButton", {0.85f, 0.5f}, {200, 110}, {}, "",
                                                [&index] { index.OnClickEnterButton(); }),
                          "ENTER");
    index.notification = &KelvaranNotification::Build(row.transform(), "Notification");
    return index;
}

void EventIndex::SetIndex(std::chrono::nanoseconds remainingTimeSpan) {
    // Without a time below it the title keeps to the row's middle.
    if (Engine::Text* title = titleText.Get()) {
        // Both anchors and the pivot move together, so the title keeps its height and only shifts.
        // On a row 180 high, 0.65 puts the pivot at 117 from the bottom and 0.5 puts it at 90.
        Engine::RectTransform& rect = Engine::RectTransform::Of(title->gameObject());
        rect.anchorMin.y = rect.anchorMax.y = rect.pivot.y = eventDurationType == EventDurationType::NoDuration ? 0.5f : 0.65f;
    }
    if (eventDurationType == EventDurationType::NoDuration) {
        if (Engine::GameObject* time = timeObj.Get()) time->SetActive(false);
    } else if (eventDurationType == EventDurationType::LimitedDuration ||
               eventDurationType == EventDurationType::FixedDate) {
        // Switched on again explicitly, since an earlier call with NoDuration may have hidden it.
        if (Engine::GameObject* time = timeObj.Get()) time->SetActive(true);
        if (Engine::Text* text = timeText.Get())
            text->text = KelvaranTools::GetLocalizedRemainingTimeString(remainingTimeSpan);
    }
    if (Engine::Text* text = titleText.Get())
        text->text = KelvaranTools::GetLocalizedString("General", "EVENT_" + std::string(Wrenfold::Tools::EnumName(eventType)));
}

void EventIndex::OnClickEnterButton() {
    // An unset onEnter makes the tap do nothing; calling an empty std::function would throw.
    if (onEnter) onEnter(eventType);
}

}  // namespace Kelvaran::Core
