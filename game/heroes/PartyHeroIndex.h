#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/heroes/PartyHeroStatus.h"
#include "game/holdings/SynergyIcon.h"
#include "game/ui/KelvaranNotification.h"
#include "game/ui/UICharacter.h"

namespace Kelvaran::Core {

class CharacterSelectPopup;

// One party slot of the roster (0 the leader, 1 and 2 the followers): its hero with the slot's wing,
// element, class and level, or its empty or locked state. Heroes are placed, moved and removed here;
// the wings stay with the slot, and follow a hero that moves inside the party.
class PartyHeroIndex : public Engine::Component {
public:
    static constexpr int32_t kPlaceSound = 23;
    static constexpr int32_t kRemoveSound = 24;

    int32_t partyIdx = 0;
    PartyHeroStatus currentStatus = PartyHeroStatus::Empty;
    int32_t currentHeroIdx = 0;
    CharacterSelectPopup* roster = nullptr;

    Engine::Handle<UICharacter> uiCharacter;
    Engine::Handle<Engine::Button> uiCharacterButton, addGuideButton, removeButton;
    Engine::Handle<SynergyIcon> elemSynergyIcon, classSynergyIcon;
    Engine::Handle<Engine::Text> heroLevelText, lockedText;
    Engine::Handle<Engine::GameObject> lockedObj, addGuideObj, addButtonObj, removeButtonObj;
    Engine::Handle<KelvaranNotification> kelvaranNotification;

    static PartyHeroIndex& Build(Engine::Transform& parent, CharacterSelectPopup& roster, int32_t slot, Engine::Vector2 anchor);

    void SetPartyIdx(int32_t idx) { partyIdx = idx; }
    void OnClickLockedObj();
    void OnClickUICharacter();
    // Join mode: the roster's focused hero takes this slot.
    void OnClickAddObj();
    void OnClickRemoveButton();
    void SetIndex(int32_t heroIdx);
    void UpdateLevel();
    void SetStatus(PartyHeroStatus status);
    void EnableAddMode(bool value, bool isSelf);
    void OnClickAddGuide();
    // Places the hero; prevHeroIdx is the hero the slot held (0 when empty).
    void AddHeroInner(int32_t heroIdx, int32_t prevHeroIdx);
};

}  // namespace Kelvaran::Core
