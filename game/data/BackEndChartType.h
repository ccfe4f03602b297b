/*
 * Numbers the backend charts and pairs each number with the text name used for it. The enum value
 * serves as the index into the name table, which EnumNameTable hands out for this enum type.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The backend charts the game reads; a chart's name is the member's name.
enum class BackEndChartType : int32_t {
    Localization_en = 0,
    Localization_ko = 1,
    Localization_ja = 2,
    Localization_zhs = 3,
    Localization_zht = 4,
    Localization_fr = 5,
    Localization_de = 6,
    Localization_th = 7,
    EnemyPower = 8,
    EnemyHealth = 9,
    EnemyGold = 10,
    SummonProb = 11,
    Mail = 12,
    Product = 13,
};

// Order and length must match the enum: SummonProb is 11, so its name sits at index 11.
inline constexpr std::array<std::string_view, 14> kBackEndChartTypeNames = {
    "Localization_en",
    "Localization_ko",
    "Localization_ja",
    "Localization_zhs",
    "Localization_zht",
    "Localization_fr",
    "Localization_de",
    "Localization_th",
    "EnemyPower",
    "EnemyHealth",
    "EnemyGold",
    "SummonProb",
    "Mail",
    "Product",
};

// The argument only picks the overload; its value is not read.
constexpr std::span<const std::string_view> EnumNameTable(BackEndChartType) { return kBackEndChartTypeNames; }

}  // namespace Kelvaran::Core
