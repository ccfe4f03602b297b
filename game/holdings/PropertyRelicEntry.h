#pragma once

#include "game/holdings/PropertyEntry.h"

namespace Kelvaran::Core {

// A relic's cell: equipped while a relic slot holds it; equipping opens the slot overlay.
class PropertyRelicEntry : public PropertyEntry {
public:

    void Equip() override;
    void Remove() override;
    bool IsEquipped() const override;
};

}  // namespace Kelvaran::Core
