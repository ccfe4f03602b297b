/*
 * Lists the jobs of the slider popup and gives their names as text.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Kelvaran::Core {

enum class SliderPopupType : int32_t { BossRetryGauge = 0, ExchangeSoulPowder = 1, ChangeStage = 2 };

// Indexed by the enum's value, so the order must match the enumerators: 1 gives
// "ExchangeSoulPowder".
inline constexpr std::array<std::string_view, 3> kSliderPopupTypeNames = {"BossRetryGauge", "ExchangeSoulPowder",
                                                                         "ChangeStage"};
// The argument only selects the overload by its type; its value is not used.
constexpr std::span<const std::string_view> EnumNameTable(SliderPopupType) { return kSliderPopupTypeNames; }

}  // namespace Kelvaran::Core
