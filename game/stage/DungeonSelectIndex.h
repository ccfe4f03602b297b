#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/DungeonType.h"
#include "game/holdings/RewardIcon.h"
#include "game/ui/KelvaranNotification.h"
#include "game/ui/LocalizedLabelSet.h"

namespace Kelvaran::Core {

class DungeonSelectPopup;

// One dungeon row of the selection list: the kind's currency and key, keys and ad entries left,
// the lock by best stage with its unlock stage, the focus frame and the two badges.
class DungeonSelectIndex : public Engine::Component {
public:
    DungeonType dungeonType = DungeonType::Mine;
    Engine::Handle<RewardIcon> titleRewardIcon;
    Engine::Handle<RewardIcon> feeRewardIcon;
    Engine::Handle<Engine::Text> feeCountText;  // "<keys> / 3"
    Engine::Handle<Engine::Text> adCountText;   // "<ad entries> / 2"
    Engine::Handle<Engine::GameObject> contentsObj;
    Engine::Handle<Engine::GameObject> lockedObj;
    Engine::Handle<Engine::Text> lockedText;
    Engine::Handle<Engine::Image> focusedImage;
    Engine::Handle<KelvaranNotification> notification;
    Engine::Handle<KelvaranNotification> adNotification;

    static constexpr float kWidth = 900.0f;
    static constexpr float kHeight = 150.0f;

    // The row of a kind, a row of the list `parent`; its title joins the screen's labels.
    static DungeonSelectIndex& Build(Engine::Transform& parent, DungeonType dungeonType, LocalizedLabelSet& labels);

    void OnCreate() override;
    virtual void SetFocused(bool value);
    // Texts, lock and badges: a locked row shows no badge; an open row with keys the key badge,
    // else the ad badge while ad entries are left.
    virtual void UpdateDungeonSelectIndex();
    // "NEED_STAGE" with the unlock stage, or the Sanctuary's condition.
    virtual void OnClickLockedObj();
    virtual void SetDungeonSelectPopup(DungeonSelectPopup* popup);
    // Opens this kind's detail, or closes it when it already shows this kind.
    virtual void OnClickIndex();

    bool isLocked() const;
    bool isKeyBadgeShown() const;
    bool isAdBadgeShown() const;

private:
    Engine::Handle<DungeonSelectPopup> _dungeonSelectPopup;
};

}  // namespace Kelvaran::Core
