/*
 * Numbers the HUD wrappers from 0 without gaps and ties each number to its name by position.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Kelvaran::Core {

// The HUD wrappers, shown and hidden as a whole by the UI manager.
enum class InterfaceWrapperType : int32_t {
    PlayerHealthBar = 0,
    FooterMain = 1,
    FooterExtra = 2,
    SkillDock = 3,
    Dungeon = 4,
    Menu = 5,
    Progress = 6,
    DPS = 7,
    GuideQuest = 8,
    AutoMove = 9,
    AutoSkill = 10,
    Preset = 11,
    Collection = 12,
    Event = 13,
    FarmingChest = 14,
    GradePackage = 15,
    Rune = 16,
    Ranking = 17,
    SideIconButtonsToggle = 18,
    SoulWeaponInventory = 19,
    Settings = 20,
    ConditionalProduct = 21,
};

// One more than the last value, 21, so a wrapper added at the end raises it too.
inline constexpr int32_t kInterfaceWrapperCount = 22;

// The order has to follow the enum: entry 18 is SideIconButtonsToggle, value 18. A name left out
// would leave an empty entry at the end.
inline constexpr std::array<std::string_view, kInterfaceWrapperCount> kInterfaceWrapperTypeNames = {
    "PlayerHealthBar", "FooterMain", "FooterExtra", "SkillDock", "Dungeon", "Menu", "Progress", "DPS",
    "GuideQuest", "AutoMove", "AutoSkill", "Preset", "Collection", "Event", "FarmingChest", "GradePackage",
    "Rune", "Ranking", "SideIconButtonsToggle", "SoulWeaponInventory", "Settings", "ConditionalProduct",
};
// The argument's value is unused; its type alone picks this overload.
constexpr std::span<const std::string_view> EnumNameTable(InterfaceWrapperType) { return kInterfaceWrapperTypeNames; }

}  // namespace Kelvaran::Core
