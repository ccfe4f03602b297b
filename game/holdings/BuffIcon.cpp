/*
 * Builds the three ad-buff icons and connects them to the code that times the buffs.
 * BuildAdBuffIcons creates the widgets and stores a callback in HoldingsLinks; later calls to that
 * callback show or hide an icon and pass its fill and label to UpdateBuffIcon.
 */
#include "game/holdings/BuffIcon.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

std::array<BuffIcon*, 3> BuffIcon::BuildAdBuffIcons(Engine::Transform& parent, HoldingsLinks& links) {
    using Engine::UIFactory;
    Engine::GameObject& wrapper = UIFactory::Box(parent, "BuffIconsWrapper", {0.1f, 0.8f}, {330, 110});
    std::array<BuffIcon*, 3> icons{};
    for (size_t i = 0; i < icons.size(); ++i) {
        // Offsets are 55, 165 and 275, so the 100-wide icons sit 10 apart.
        Engine::GameObject& root =
            UIFactory::Box(wrapper.transform(), fmt::format("BuffIcon{}", i), {0.0f, 0.5f}, {100, 100}, {55.0f + 110.0f * static_cast<float>(i), 0});
        BuffIcon& icon = root.AddComponent<BuffIcon>();
        icon.rewardIcon = &RewardIcon::Build(root.transform(), "RewardIcon", {0.5f, 0.5f}, {100, 100});
        Engine::Image& fill = UIFactory::AddImage(UIFactory::Box(root.transform(), "Fill", {0.5f, 0.5f}, {100, 100}), "Dimming",
                                                  Engine::Color{0, 0, 0, 0.5f}, false);
        fill.type = Engine::Image::Type::Filled;
        icon.fillImage = &fill;
        icon.remainedTimeText = &UIFactory::AddText(UIFactory::Box(root.transform(), "RemainedTimeText", {0.5f, 0.1f}, {100, 30}), "", 22);
        // The loop index doubles as the AdBuffType, which the callback relies on when it looks an
        // icon up by type.
        icon.SetIcon(static_cast<AdBuffType>(i));
        root.SetActive(false);
        icons[i] = &icon;
    }
    // The callback keeps handles rather than the raw pointers, so it can find an icon gone and do
    // nothing. Building again replaces the earlier callback.
    links.adBuffIcon = [handles = std::array<Engine::Handle<BuffIcon>, 3>{icons[0], icons[1], icons[2]}](
                           AdBuffType type, bool shown, float fill, const std::string& label) {
        const auto i = static_cast<size_t>(type);
        // A negative type turns into a huge size_t, so this one comparison rejects values on both
        // sides of the range.
        BuffIcon* icon = i < handles.size() ? handles[i].Get() : nullptr;
        if (!icon) return;
        icon->gameObject().SetActive(shown);
        if (shown) icon->UpdateBuffIcon(fill, label);
    };
    return icons;
}

void BuffIcon::SetIcon(AdBuffType type) {
    if (RewardIcon* icon = rewardIcon.Get()) {
        // The buff travels as a reward of amount 1 identified by its enum name, such as "Gold".
        icon->SetRewardIcon(Reward(RewardType::Buff, 1, std::string(Wrenfold::Tools::EnumName(type))));
    }
}

void BuffIcon::UpdateBuffIcon(float ratio, const std::string& timeText) {
    if (Engine::Image* fill = fillImage.Get()) fill->setFillAmount(ratio);
    if (Engine::Text* text = remainedTimeText.Get()) text->text = timeText;
}

}  // namespace Kelvaran::Core
