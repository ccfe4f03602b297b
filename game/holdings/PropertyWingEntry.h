#pragma once

#include "game/holdings/PropertyEntry.h"

namespace Kelvaran::Core {

// A wing's cell: equipped while a wing slot holds it; equipping opens the slot overlay.
class PropertyWingEntry : public PropertyEntry {
public:

    void Equip() override;
    void Remove() override;
    bool IsEquipped() const override;
};

}  // namespace Kelvaran::Core
