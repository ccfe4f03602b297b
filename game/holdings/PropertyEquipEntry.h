#pragma once

#include "game/holdings/PropertyEntry.h"

namespace Kelvaran::Core {

// A weapon's or armour's cell: equips at once into the one place of its kind.
class PropertyEquipEntry : public PropertyEntry {
public:

    void Equip() override;
    void Remove() override;
    bool IsEquipped() const override;
};

}  // namespace Kelvaran::Core
