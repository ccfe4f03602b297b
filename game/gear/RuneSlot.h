#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kelvaran::Core {

class KelvaranRunePopup;

// One of the six rune equip slots: the rune and its level, a cover until the best stage opens the
// slot, and in mount mode an add button that puts the rune being placed here.
class RuneSlot : public Engine::Component {
public:
    int32_t slotIdx = 0;
    int32_t runeIdx = 0;  // 0: empty
    Engine::Handle<Engine::Image> runeImage;
    Engine::Handle<Engine::Text> levelText;
    Engine::Handle<Engine::GameObject> lockedObj;
    Engine::Handle<Engine::GameObject> addButtonObj;
    KelvaranRunePopup* runePopup = nullptr;

    static RuneSlot& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                           Engine::Vector2 size, KelvaranRunePopup& popup);

    virtual void OnClickRuneSlotIcon();
    virtual void OnClickAddButton();
    virtual void OnClickLockedObj();
    virtual void EnableLock(bool value);
    virtual void SetRuneSlotNumber(int32_t pos) { slotIdx = pos; }
    // The rune of this slot's record; 0 or below shows an empty slot.
    virtual void SetRune(int32_t idx);
    virtual void UpdateLevelText();
    // The add button shows on an open slot whose rune (an empty slot counts as tier 1) is below
    // tier 6: a tier-6 rune is never replaced.
    virtual void EnableAddMode(bool value);

    bool isLocked() const;
};

}  // namespace Kelvaran::Core
