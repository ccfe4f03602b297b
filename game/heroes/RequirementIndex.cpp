#include "game/heroes/RequirementIndex.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"

namespace Kelvaran::Core {

RequirementIndex& RequirementIndex::Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor) {
    using Engine::UIFactory;
    Engine::GameObject& root = UIFactory::Box(parent, name, anchor, {110, 140});
    RequirementIndex& index = root.AddComponent<RequirementIndex>();
    index.rewardIcon = &RewardIcon::Build(root.transform(), "RewardIcon", {0.5f, 0.65f}, {100, 100});
    index.requirementText = &UIFactory::AddText(UIFactory::Box(root.transform(), "RequirementText", {0.5f, 0.1f}, {110, 36}), "", 22);
    return index;
}

void RequirementIndex::SetRequirementIndex(const Reward& reward, const std::string& text) {
    SetRewardIcon(reward);
    if (Engine::Text* label = requirementText.Get()) label->text = text;
}

void RequirementIndex::SetRewardIcon(const Reward& reward) {
    if (RewardIcon* icon = rewardIcon.Get()) icon->SetRewardIcon(reward);
}

void RequirementIndex::SetText(const std::string& text, Engine::Color color) {
    if (Engine::Text* label = requirementText.Get()) {
        label->text = text;
        label->color = color;
    }
}

}  // namespace Kelvaran::Core
