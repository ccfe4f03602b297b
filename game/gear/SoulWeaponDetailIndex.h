#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/gear/SoulWeapon.h"
#include "game/gear/SoulWeaponIcon.h"
#include "game/holdings/SynergyIcon.h"

namespace Kelvaran::Core {

class InfoPopup;

// The information popup the rarity button of every soul-weapon description opens; set by the
// scene's gear wiring.
struct SoulWeaponDetailIndexLinks {
    InfoPopup* infoPopup = nullptr;

    template <class F>
    void VisitLinks(F&& f) const {
        f("infoPopup", infoPopup);
    }
};

// The full description of one soul weapon: name, tier, rarity, who can wear it and its modifiers.
class SoulWeaponDetailIndex : public Engine::Component {
public:
    Engine::Handle<SoulWeaponIcon> soulWeaponIcon;
    Engine::Handle<Engine::Text> titleText;
    Engine::Handle<Engine::Text> tierText;
    Engine::Handle<Engine::Text> rarityText;
    Engine::Handle<Engine::Text> joinSpecText;     // the equip modifiers, one per line
    Engine::Handle<Engine::Text> passiveSpecText;  // the passive modifier
    Engine::Handle<SynergyIcon> conditionSynergyIconElem;
    Engine::Handle<Engine::GameObject> conditionAndObj;
    Engine::Handle<SynergyIcon> conditionSynergyIconClass;
    SoulWeapon soulWeapon;

    static inline SoulWeaponDetailIndexLinks links;

    static SoulWeaponDetailIndex& Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                        Engine::Vector2 size);

    virtual void OnClickRarity();
    // Shows the weapon; an empty one changes nothing but the record kept.
    virtual void SetIndex(const SoulWeapon& newSoulWeapon);
    // The modifier texts again (after a level change).
    virtual void UpdateIndex();

    // The localised name, or "SOUL_WEAPON" and the number when the name is missing.
    static std::string GetSoulWeaponTitle(const SoulWeapon& weapon);

protected:
    // The row's widgets under root, which holds this component.
    void BuildWidgets(Engine::GameObject& root, Engine::Vector2 size);
};

}  // namespace Kelvaran::Core
