#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "game/gear/SoulWeapon.h"
#include "game/gear/SoulWeaponDetailIndex.h"
#include "game/gear/SoulWeaponIcon.h"

namespace Kelvaran::Core {

class SoulWeaponSelectionPopup;

// One offer of a soul-fire summon: the weapon's description, whether some hero can wear it, the
// soul powder that declining gives, and once tapped a confirm area to keep it or cancel.
class SoulWeaponSelectionIndex : public SoulWeaponDetailIndex {
public:
    Engine::Handle<SoulWeaponIcon> chooseButtonSoulWeaponIcon;
    int32_t selectionPos = 0;
    std::vector<Engine::Handle<Engine::TweenAnimation>> appearAnims;
    Engine::Handle<Engine::GameObject> selectedObj;
    Engine::Handle<Engine::Text> disassembleAmountText;
    Engine::Handle<Engine::Text> canEquipTitleText;
    Engine::Handle<Engine::GameObject> handPointerObj;
    int32_t disassembleAmount = 0;
    bool isCanEquip = false;
    SoulWeaponSelectionPopup* selectionPopup = nullptr;

    static SoulWeaponSelectionIndex& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                           Engine::Vector2 size, SoulWeaponSelectionPopup& popup);

    using SoulWeaponDetailIndex::SetIndex;
    virtual void SetSelectionPos(int32_t pos) { selectionPos = pos; }
    // Shows the offer, unselected, with the powder every row carries (the best rarity of the three).
    virtual void SetIndex(const SoulWeapon& newSoulWeapon, int32_t currentDisassembleAmount);
    virtual void PlayAppearAnim();
    // The authored appear animation's sound.
    virtual void PlayAppearEffect();
    virtual void OnClickSelectionIndex();
    virtual void OnClickDisassemble();
    virtual void OnClickCancelSelection();
    virtual void SetSelected(bool value);
    virtual void OnClickConfirmButton();

    bool isSelected() const;
};

}  // namespace Kelvaran::Core
