/*
 * Builds a fixed-size tile with a reward icon above a text label, and fills it in. Build attaches
 * the component and stores handles to both children; the setters resolve those handles at each
 * call and skip a child whose handle gives null.
 */
#include "game/heroes/RequirementIndex.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"

namespace Kelvaran::Core {

RequirementIndex& RequirementIndex::Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                          Engine::Vector2 offset) {
    using Engine::UIFactory;
    Engine::GameObject& root = UIFactory::Box(parent, name, anchor, kSize, offset);
    RequirementIndex& index = root.AddComponent<RequirementIndex>();
    // The icon along the top, the text along the foot, apart.
    index.rewardIcon = &RewardIcon::Build(root.transform(), "RewardIcon", {0.5f, 1.0f}, {100, 100});
    index.requirementText = &UIFactory::AddText(UIFactory::Box(root.transform(), "RequirementText", {0.5f, 0.0f}, {kSize.x, 36}), "", 22);
    return index;
}

void RequirementIndex::SetRequirementIndex(const Reward& reward, const std::string& text) {
    SetRewardIcon(reward);
    if (Engine::Text* label = requirementText.Get()) label->text = text;
}

void RequirementIndex::SetRewardIcon(const Reward& reward) {
    if (RewardIcon* icon = rewardIcon.Get()) icon->SetRewardIcon(reward);
}

// The colour given here stays on the label when SetRequirementIndex later changes the text, since
// that call sets the text alone.
void RequirementIndex::SetText(const std::string& text, Engine::Color color) {
    if (Engine::Text* label = requirementText.Get()) {
        label->text = text;
        label->color = color;
    }
}

}  // namespace Kelvaran::Core
