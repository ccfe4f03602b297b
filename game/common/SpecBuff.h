#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/common/BuffType.h"
#include "game/common/SpecBuffCalcType.h"
#include "game/tools/BigDecimal.h"

namespace Kelvaran::Core {

// One stat modifier: the family, the stat within it, for skill stats the idle skill it applies to,
// the amount and how it combines. Registered in the stat hub under its source's key.
struct SpecBuff {
    BuffType buffType = BuffType::CharacterStat;
    int32_t enumIdx = 0;
    int32_t targetIdx = 0;
    BigDecimal buffValue;
    SpecBuffCalcType calcType = SpecBuffCalcType::Add;

    // The member value of a stat name in its family's enumeration (both synergy families use
    // SynergyAttribute, both skill families SkillStatType); nothing for an unknown name or family.
    static std::optional<int32_t> GetEnumIdx(BuffType buffType, std::string_view statName);
    // The member name; the empty text for a value outside the family or an unknown family.
    static std::string_view GetEnumStr(BuffType buffType, int32_t enumIdx);

    friend bool operator==(const SpecBuff& a, const SpecBuff& b) {
        return a.buffType == b.buffType && a.enumIdx == b.enumIdx && a.targetIdx == b.targetIdx &&
               BigDecimal::Compare(a.buffValue, b.buffValue) == 0 && a.calcType == b.calcType;
    }
};

}  // namespace Kelvaran::Core
