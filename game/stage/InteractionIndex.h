#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/stage/NPCType.h"

namespace Kelvaran::Core {

// One interaction button of a lobby figure: its icon, its text and what a tap opens.
class InteractionIndex : public Engine::Component {
public:
    // The screens a button opens, shared by every button; DungeonWiring connects them. An empty
    // link opens nothing.
    struct Links {
        std::function<void()> openHeroRoster;     // KelvaranPopupManager.characterSelectPopup, OpenPopup
        std::function<void()> openDungeonSelect;  // KelvaranPopupManager.dungeonSelectPopup, OpenPopup

        template <class F>
        void VisitLinks(F&& f) const {
            f("openHeroRoster", openHeroRoster);
            f("openDungeonSelect", openDungeonSelect);
        }
    };
    static inline Links links;

    Engine::Handle<Engine::Image> profileImage;
    Engine::Handle<Engine::Text> interactionText;
    std::vector<Engine::Handle<Engine::TweenAnimation>> showAnims;

    NPCType npcType() const { return _npcType; }
    int32_t interactionId() const { return _interactionId; }
    bool hasAction() const { return static_cast<bool>(_clickAction); }

    virtual void OnClickInteractionIndex();
    // The kind's icon; for interaction 0 also its text and what it opens (other ids: no action).
    virtual void SetInteractionIndex(NPCType npc, int32_t interactionId);
    // Shown: its show animations play from the start.
    void OnEnable() override;

private:
    NPCType _npcType = NPCType::None;
    int32_t _interactionId = 0;
    std::function<void()> _clickAction;
};

}  // namespace Kelvaran::Core
