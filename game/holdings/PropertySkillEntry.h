#pragma once

#include "game/holdings/PropertyEntry.h"
#include "game/common/SkillType.h"
#include "game/holdings/SynergyIcon.h"

namespace Kelvaran::Core {

// A skill's cell: equipped while the skill dock holds it; it also shows the skill's element and class.
class PropertySkillEntry : public PropertyEntry {
public:
    Engine::Handle<SynergyIcon> elementIcon, classIcon;

    void InitPropertyEntry(PropertyType propertyType, int32_t propertyIdx) override;
    SkillType skillType() const;
    void Equip() override;
    void Remove() override;
    bool IsEquipped() const override;
};

}  // namespace Kelvaran::Core
