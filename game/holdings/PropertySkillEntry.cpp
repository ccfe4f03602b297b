/*
 * Drives a skill's cell through the linked skill hooks rather than the property holdings. Without
 * a linked check the skill counts as not equipped, and without a linked remover the slot stays as
 * it was, though the sync and the notices still run.
 */
#include "game/holdings/PropertySkillEntry.h"

#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/PropertyPopup.h"
#include "game/holdings/SynergyNotices.h"

namespace Kelvaran::Core {

SkillType PropertySkillEntry::skillType() const {
    return _propertyType == PropertyType::BasicSkill ? SkillType::BasicSkill : SkillType::ActiveSkill;
}

void PropertySkillEntry::InitPropertyEntry(PropertyType propertyType, int32_t propertyIdx) {
    PropertyEntry::InitPropertyEntry(propertyType, propertyIdx);
    // Cells may be initialised again for another skill, so the two icons are built on the first
    // call and reused afterwards.
    if (!elementIcon.Get()) {
        using Engine::UIFactory;
        elementIcon = &UIFactory::Box(transform(), "ElementIcon", {0.15f, 0.3f}, {40, 40}).AddComponent<SynergyIcon>();
        classIcon = &UIFactory::Box(transform(), "ClassIcon", {0.85f, 0.3f}, {40, 40}).AddComponent<SynergyIcon>();
    }
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    // Guards the lookup: index 0, negative indices and those at or past the count return here,
    // leaving the icons untouched. With a count of 10, indices 1 to 9 pass.
    if (propertyIdx <= 0 || propertyIdx >= assets.GetIdleSkillCount(skillType())) return;
    const auto attributes = assets.GetIdleSkillInfo(skillType(), propertyIdx).attributes;
    if (attributes.size() > 0) elementIcon.Get()->SetSynergyIcon(attributes[0]);
    if (attributes.size() > 1) classIcon.Get()->SetSynergyIcon(attributes[1]);
}

bool PropertySkillEntry::IsEquipped() const {
    const auto& equipped = HoldingsLinks::Current().isSkillEquipped;
    return equipped && equipped(skillType(), _propertyIdx);
}

void PropertySkillEntry::Equip() {
    if (popup) popup->DisplayEquipSkill(skillType(), _propertyIdx);
}

void PropertySkillEntry::Remove() {
    const SynergyNotices notices;
    if (auto& remove = HoldingsLinks::Current().removeSkill) remove(skillType(), _propertyIdx);
    if (auto& sync = HoldingsLinks::Current().syncData) sync();
    notices.Show();
}

}  // namespace Kelvaran::Core
