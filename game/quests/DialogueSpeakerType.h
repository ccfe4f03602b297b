#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Kelvaran::Core {

// Who speaks a tutorial dialogue line. NoSpeaker leaves the profile as the last line had it.
enum class DialogueSpeakerType : int32_t {
    NoSpeaker = 0,
    Default = 1,
    Player = 2,
    MysteriousMan = 3,
};

inline constexpr std::array<std::string_view, 4> kDialogueSpeakerTypeNames = {"NoSpeaker", "Default", "Player", "MysteriousMan"};

constexpr std::span<const std::string_view> EnumNameTable(DialogueSpeakerType) { return kDialogueSpeakerTypeNames; }

}  // namespace Kelvaran::Core
