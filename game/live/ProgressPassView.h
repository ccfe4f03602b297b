#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Kelvaran::Core {

class ProgressPassManager;
class ProgressPassSectionIndex;
class ProgressPassRewardIndex;
struct ProgressPassClaim;

// The progress-pass tab of the mission window: the section list on the left, the goals of the
// focused section on the right, the purchase block while that section's pass is not bought, and one
// reward-all button per category.
class ProgressPassView : public Engine::Component {
public:
    static constexpr float kPurchaseBlockInset = 54.0f;

    ProgressPassManager* manager = nullptr;
    Engine::Handle<Engine::Text> progressPassTitleText;
    Engine::Handle<Engine::Text> progressPassCurrentText;
    std::vector<Engine::Handle<ProgressPassSectionIndex>> sectionIndices;
    std::vector<Engine::Handle<ProgressPassRewardIndex>> rewardIndices;
    std::array<Engine::Handle<Engine::GameObject>, 3> categoryObjs;
    std::array<Engine::Handle<Engine::Button>, 3> rewardAllButtons;
    // The sections and the goals scroll in these; the goal list's free space at its bottom and the
    // bottom shadow's height.
    Engine::Handle<Engine::ScrollRect> leftScrollRect;
    Engine::Handle<Engine::ScrollRect> rightScrollRect;
    float rewardListBottomInset = 0.0f;
    float bottomShadowY = 0.0f;
    Engine::Handle<Engine::GameObject> purchaseWrapperObj;
    Engine::Handle<Engine::Text> purchaseButtonTitleText;
    Engine::Handle<Engine::Text> purchaseButtonPriceText;
    Engine::Handle<Engine::Text> productValueText;
    Engine::Handle<Engine::Image> rewardTypeIconImage;
    Engine::Handle<Engine::Text> rewardAmountText;

    static ProgressPassView& Build(Engine::Transform& parent, ProgressPassManager& manager);

    void ShowSectionList(int32_t category, int32_t measure, bool playAnim);
    void SetSectionScroll(int32_t section, int32_t sections);
    void FocusSection(int32_t previous, int32_t next);
    void ShowRewardList(int32_t category, int32_t section, bool playAnim);
    void SetSectionBadges(const ProgressPassClaim& claim);
};

}  // namespace Kelvaran::Core
