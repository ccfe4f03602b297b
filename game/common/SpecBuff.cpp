/*
 * Translates between a stat's name and its number within a buff family. Both directions switch on
 * the family to choose the enumeration, and they must choose the same one, or a name turned into a
 * number would come back as another name.
 */
#include "game/common/SpecBuff.h"

#include "game/common/SynergyAttribute.h"
#include "game/common/CharacterStatType.h"
#include "game/common/PlayerOnlyBuff.h"
#include "game/common/SkillStatType.h"

namespace Kelvaran::Core {

namespace {

using Wrenfold::Tools::EnumName;
using Wrenfold::Tools::ParseEnum;

template <class E>
std::optional<int32_t> IndexOf(std::string_view name) {
    if (auto member = ParseEnum<E>(name)) return static_cast<int32_t>(*member);
    return std::nullopt;
}

}  // namespace

std::optional<int32_t> SpecBuff::GetEnumIdx(BuffType buffType, std::string_view statName) {
    switch (buffType) {
        case BuffType::CharacterStat: return IndexOf<CharacterStatType>(statName);
        case BuffType::PlayerOnlyBuff: return IndexOf<PlayerOnlyBuff>(statName);
        // Both synergy families share one numbering, so "Iron" gives 2 for either; only the
        // buffType kept beside the index tells them apart.
        case BuffType::SynergyAttribute:
        case BuffType::SynergyAttributeCount: return IndexOf<SynergyAttribute>(statName);
        case BuffType::BasicSkillStat:
        case BuffType::ActiveSkillStat: return IndexOf<SkillStatType>(statName);
    }
    // Reached when buffType matches no case; a new family needs its case here and in GetEnumStr.
    return std::nullopt;
}

std::string_view SpecBuff::GetEnumStr(BuffType buffType, int32_t enumIdx) {
    switch (buffType) {
        case BuffType::CharacterStat: return EnumName(static_cast<CharacterStatType>(enumIdx));
        case BuffType::PlayerOnlyBuff: return EnumName(static_cast<PlayerOnlyBuff>(enumIdx));
        case BuffType::SynergyAttribute:
        case BuffType::SynergyAttributeCount: return EnumName(static_cast<SynergyAttribute>(enumIdx));
        case BuffType::BasicSkillStat:
        case BuffType::ActiveSkillStat: return EnumName(static_cast<SkillStatType>(enumIdx));
    }
    return {};
}

}  // namespace Kelvaran::Core
