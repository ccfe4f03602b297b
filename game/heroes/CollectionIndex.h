#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/common/CollectionType.h"
#include "game/data/CollectionInfo.h"
#include "game/heroes/RequirementIndex.h"
#include "game/holdings/SynergyIcon.h"
#include "game/tools/BigDecimal.h"
#include "game/ui/CustomButton.h"
#include "game/ui/UpgradeFrameEffect.h"

namespace Kelvaran::Core {

class CollectionPopup;

// One row of the collection book: the entry's title and level, its modifier now and at the next
// level, what the next level needs (collectibles at a level, or a hero figure), and the upgrade
// button (held, it repeats; released, the modifier is registered and the gains shown).
class CollectionIndex : public Engine::Component {
public:
    static constexpr int32_t kRequirementIcons = 6;
    // A row's box; the book lays its rows kSize.y + kSpacing apart.
    static constexpr Engine::Vector2 kSize{940, 250};
    static constexpr float kSpacing = 10.0f;

    Engine::Handle<Engine::Text> collectionNumberText, titleText, specText, upgradeButtonText, heroRequirementTitleText,
        heroRequirementCountText;
    Engine::Handle<CustomButton> upgradeButton;
    Engine::Handle<Engine::GameObject> upgradeButtonMaxObj, achievedAllObj, requirementIndicesWrapperObj, heroRequirementWrapper;
    std::vector<Engine::Handle<RequirementIndex>> requirementIndices;
    Engine::Handle<UpgradeFrameEffect> upgradeFrameEffect;
    Engine::Handle<SynergyIcon> requirementSynergyIcon;
    CollectionType collectionType = CollectionType::Hero;
    int32_t collectionIdx = 0;
    CollectionInfo collectionInfo;
    BigDecimal _beforeBP, _beforeHP;
    CollectionPopup* _collectionPopup = nullptr;

    static CollectionIndex& Build(Engine::Transform& parent, CollectionPopup& popup, int32_t row, Engine::Vector2 anchor);

    void SetIndex(int32_t number, CollectionType type, const CollectionInfo& info);
    void UpdateInnerValue();
    void OnPressedUpgradeButton();
    void OnPointerUpUpgradeButton();
    bool isUpgradable() const;
};

}  // namespace Kelvaran::Core
