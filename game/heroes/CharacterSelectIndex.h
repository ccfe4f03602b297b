#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/SynergyAttribute.h"
#include "game/holdings/SynergyIcon.h"

namespace Kelvaran::Core {

class CharacterSelectPopup;

// One hero's cell of the roster: portrait, element and class, level label in the tier's colour,
// the level-up mark, the party mark, and the add button of the slot-filling mode. Cell 0 holds no
// hero.
class CharacterSelectIndex : public Engine::Component {
public:
    static constexpr int32_t kNoLevelShown = -1;
    static constexpr Engine::Vector2 kSize{180.0f, 220.0f};

    int32_t characterNameType = 0;
    SynergyAttribute elementalAttribute = SynergyAttribute::All;
    SynergyAttribute classAttribute = SynergyAttribute::All;
    bool isSummonTypeHero = false;
    int32_t currentLevel = kNoLevelShown;

    Engine::Handle<Engine::Image> backgroundImage, profileIconImage;
    Engine::Handle<Engine::Text> levelText;
    Engine::Handle<Engine::GameObject> upgradableIconObj, equippedObj, equipFromEquipObj, equipFromEquipAddButtonObj;
    Engine::Handle<SynergyIcon> elementalIcon, classIcon;
    CharacterSelectPopup* roster = nullptr;

    static CharacterSelectIndex& Build(Engine::Transform& parent, int32_t cellIdx, CharacterSelectPopup& roster);

    // Slot-filling mode: this hero into the slot being filled.
    virtual void OnClickEquipFromEquipButton();
    virtual void EnterEquipMode(bool isAdd);
    virtual void ExitEquipMode();
    virtual void OnClickIndex();
    virtual void SetCharacterSelectIndex(int32_t heroIdx);
    virtual void UpdateLevelText();
    // The label is written again only when the level changed; the mark always follows the copies.
    virtual void UpdateUpgradableObj();
    virtual void SetBackgroundColor(int32_t heroIdx);
    virtual void SetJoined(bool value);

    bool isUpgradable() const;
};

}  // namespace Kelvaran::Core
