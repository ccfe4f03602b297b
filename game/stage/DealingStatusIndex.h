#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/common/DealingType.h"
#include "game/tools/BigDecimal.h"

namespace Engine {
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Kelvaran::Core {

// One row of the damage meter: one damage source (a skill, a hero's special or an element's
// max-synergy skill) with its icon and the damage it dealt since the last reset. Hidden until its
// source has dealt something.
class DealingStatusIndex : public Engine::Component {
public:
    Engine::Handle<Engine::Image> iconImage;
    Engine::Handle<Engine::Text> dealingAmountText;
    DealingType dealingType = DealingType::BasicSkill;
    int32_t referenceIdx = 0;
    BigDecimal dealingAmount = BigDecimal::Zero();
    // The row's tap: the source's detail screen (the damage meter passes it on).
    std::function<void(DealingType, int32_t referenceIdx)> onClick;

    virtual void OnClickIndex();
    // Takes its source and shows the source's icon.
    virtual void InitDealingStatusIndex(DealingType type, int32_t idx);
    // Shown with its compressed amount once the amount is above zero; otherwise left as it is.
    virtual void UpdateShow();

    // A hidden row with its icon and amount text, under `parent`.
    static DealingStatusIndex& Build(Engine::Transform& parent, int32_t sceneRow);
};

}  // namespace Kelvaran::Core
