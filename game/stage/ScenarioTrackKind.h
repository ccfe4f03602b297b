#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The kinds of track an offer scenario's timeline is made of; a track's type name is the kind's
// name followed by "Track" (DialogueTrack ...).
enum class ScenarioTrackKind : int32_t {
    AnimationClip = 0,
    ConditionalProduct = 1,
    Dialogue = 2,
    Emotional = 3,
    Loop = 4,
    CameraFocus = 5,
};

inline constexpr std::array<std::string_view, 6> kScenarioTrackTypeNames = {
    "AnimationClipTrack", "ConditionalProductTrack", "DialogueTrack", "EmotionalTrack", "LoopTrack", "CameraFocusTrack"};

constexpr std::span<const std::string_view> EnumNameTable(ScenarioTrackKind) { return kScenarioTrackTypeNames; }

constexpr std::string_view ScenarioTrackTypeName(ScenarioTrackKind kind) { return Wrenfold::Tools::EnumName(kind); }

}  // namespace Kelvaran::Core
