#include "game/live/RatePopup.h"

#include <utility>

#include <fmt/format.h>

#include "engine/UIFactory.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

RatePopup& RatePopup::Build(Engine::Transform& parent) {
    Engine::GameObject& host = Engine::UIFactory::Stretched(parent, "RatePopup");
    RatePopup& popup = host.AddComponent<RatePopup>();
    popup.BuildFrame({900, 800});
    return popup;
}

void RatePopup::SetIsRatedUser(int32_t value, bool isTrigger) {
    isRatedUser = value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyIsRatedUser);
}

void RatePopup::SetRatedStatusBySource(std::vector<int32_t> list, bool isTrigger) {
    if (list.size() != static_cast<size_t>(kSourceCount)) {
        KelvaranTools::LogWarning(fmt::format("Rated status of {} sources made {}", list.size(), kSourceCount));
        list.resize(static_cast<size_t>(kSourceCount), 0);
    }
    ratedStatusBySource = std::move(list);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyRatedStatusBySource);
}

bool RatePopup::CheckAndShowRatePopup(RateSource rateSource) {
    const auto source = static_cast<int32_t>(rateSource);
    if (source < 0 || source >= kSourceCount) return false;
    if (isRatedUser > 0 || ratedStatusBySource[static_cast<size_t>(source)] > 0) return false;
    ratedStatusBySource[static_cast<size_t>(source)] = 1;
    DataEvent::Trigger(DataEventType::ModifyRatedStatusBySource);
    if (saveAndUpload) saveAndUpload();
    OpenPopup(true, true);
    return true;
}

}  // namespace Kelvaran::Core
