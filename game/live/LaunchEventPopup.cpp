#include "game/live/LaunchEventPopup.h"

#include <chrono>

#include "engine/UIFactory.h"
#include "game/frame/CORE_CONFIG.h"

namespace Kelvaran::Core {

LaunchEventPopup& LaunchEventPopup::Build(Engine::Transform& parent) {
    Engine::GameObject& host = Engine::UIFactory::Stretched(parent, "LaunchEventPopup");
    LaunchEventPopup& popup = host.AddComponent<LaunchEventPopup>();
    popup.BuildFrame({1000, 1300});
    return popup;
}

std::optional<DateTime> LaunchEventPopup::GetEventWindowEnd() const {
    auto created = StoredTime::ReadKst(accountCreationTime);
    if (!created) return DateTime::min();  // no window: nothing lies before it
    const int32_t days = CORE_CONFIG::EVENT_DURATION[static_cast<size_t>(EventType::LaunchEvent)];
    return *created + std::chrono::days{days};
}

}  // namespace Kelvaran::Core
