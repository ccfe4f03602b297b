#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/data/UnlockInfo.h"
#include "game/holdings/SynergyIcon.h"
#include "game/holdings/RewardIcon.h"
#include "game/ui/EffectRotatingLines.h"
#include "game/ui/UICharacter.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The full-screen presentation of new heroes, collectibles and runes, one after another, in real
// time. A hero becomes owned (level 1, saved and uploaded) when its presentation starts. Callers
// wait until unlockDone.
class UnlockPopup : public KelvaranPopup {
public:
    static constexpr double kPoolTeaserSeconds = 0.75;
    static constexpr double kHeroTeaserSeconds = 2.5;
    static constexpr double kSettleSeconds = 0.5;
    static constexpr double kAutoCloseSeconds = 1.5;
    static constexpr int UNLOCK_HERO_SOUND = 9;
    static constexpr int UNLOCK_ITEM_SOUND = 10;

    Engine::Handle<Engine::GameObject> innerWrapperObj;
    Engine::Handle<Engine::Text> unlockTitleText;
    Engine::Handle<Engine::Text> unlockTitleTagText;
    Engine::Handle<Engine::GameObject> confirmButtonObj;
    Engine::Handle<Engine::GameObject> newHeroTeaserObj;
    Engine::Handle<Engine::GameObject> newHeroPoolTeaserObj;
    Engine::Handle<Engine::GameObject> newHeroCharacterObj;
    Engine::Handle<UICharacter> newHeroCharacter;
    Engine::Handle<Engine::Text> newHeroNameText;
    Engine::Handle<SynergyIcon> newHeroElemAttributeIcon, newHeroClassAttributeIcon;
    Engine::Handle<RewardIcon> newPropertyRewardIcon;
    Engine::Handle<EffectRotatingLines> effectRotatingLines;

    bool unlockDone = true;
    bool isConfirmClicked = false;
    bool isAutoClose = false;
    UnlockType currentUnlockType = UnlockType::Hero;
    int32_t currentUnlockIdx = 0;

    static UnlockPopup& Build(Engine::Transform& parent);

    // Starts the presentation of the list. A presentation still running is stopped; the heroes it
    // had not reached yet are made owned at once, so none is lost.
    void OpenUnlockPopup(const std::vector<UnlockInfo>& unlockInfos, bool isAutoClose);
    void OpenUnlockPopup(const UnlockInfo& unlockInfo, bool isAutoClose);
    void SetUnlockDone(bool value) { unlockDone = value; }
    void OnClickConfirmButton() { isConfirmClicked = true; }
    // A tap on the hero figure: the hero's information.
    void OnClickNewHeroCharacter();
    // The back key does nothing while the presentation runs.
    void OnPopUIStack() override {}

    // Hero h owned at level 1 with its stats, the heroes' summon flags and totals recomputed,
    // saved and uploaded; nothing when it is owned already.
    static void MakeHeroOwned(int32_t heroIdx);

private:
    Engine::Routine Present(std::vector<UnlockInfo> unlockInfos);
    void ShowCollectible(const UnlockInfo& info);
    // The element and class icons (hidden when the item has none).
    void ShowAttributes(const std::vector<SynergyAttribute>& attributes);

    Engine::RoutineId _presentation = 0;
    std::vector<UnlockInfo> _queue;
    size_t _next = 0;
};

}  // namespace Kelvaran::Core
