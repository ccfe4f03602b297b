#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Kelvaran::Core {

// Why every sound is muted. Sound comes back only when no reason holds any more, so an ad that
// ends while the power-save screen is up leaves the game silent. A game out of focus is not heard.
enum class SoundMuteReason : int32_t { RewardedAd = 0, PowerSave = 1, FocusLost = 2 };

inline constexpr std::array<std::string_view, 3> kSoundMuteReasonNames = {"RewardedAd", "PowerSave", "FocusLost"};
constexpr std::span<const std::string_view> EnumNameTable(SoundMuteReason) { return kSoundMuteReasonNames; }

}  // namespace Kelvaran::Core
