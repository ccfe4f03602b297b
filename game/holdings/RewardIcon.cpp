/*
 * Turns a reward into what its icon shows. SetRewardIcon first works out the whole state in plain
 * fields and then pushes it into whichever widgets exist, so an icon without widgets still holds a
 * correct state. Build makes those widgets and routes the tap to OnClickRewardIcon, which reads
 * the reward stored by the last SetRewardIcon.
 */
#include "game/holdings/RewardIcon.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/data/RewardTextForms.h"

namespace Kelvaran::Core {

using Wrenfold::Tools::EnumName;

std::string RewardIcon::GetRewardIconName(const Reward& reward) {
    const auto typeValue = static_cast<int32_t>(reward.rewardType);
    const std::string& extra = reward.extraInfo;
    switch (reward.rewardType) {
        case RewardType::Gem: return "GEM";
        case RewardType::QuestionMark: return "Icon_QuestionMark";
        case RewardType::RandomProperty:
        case RewardType::Hero: return extra;
        case RewardType::Package:
        case RewardType::Etc: {
            // The extra serves as the icon name when the linked check knows it; with no check
            // linked, or an unknown name, the icon falls back to "PRD".
            const auto& hasIcon = HoldingsLinks::Current().hasIcon;
            return hasIcon && hasIcon(extra) ? extra : "PRD";
        }
        case RewardType::MonthlyPassTicket: return "MonthlyPassTicket";
        case RewardType::GoldPack: return "GoldPack_" + extra;
        case RewardType::HonorBox: return "HonorBox_" + extra;
        case RewardType::Buff: return "Buff_" + extra;
        case RewardType::DungeonKey: return "DungeonKey_" + extra;
        case RewardType::HonorMedal:
        case RewardType::TraitPoint:
        case RewardType::MemoryOfHero:
        case RewardType::FarmingChest:
        case RewardType::SoulFire:
        case RewardType::SoulPowder:
        case RewardType::DarkMemory: return "Item_" + std::string(EnumName(reward.rewardType));
        case RewardType::Gold:
        case RewardType::Diamond:
        case RewardType::DarkStone:
        case RewardType::HeroCrystal:
        case RewardType::RelicFragment:
        case RewardType::Feather:
        case RewardType::RuneSummonStone:
        case RewardType::RunePowder:
        // The same offset of 16 turns a currency reward into its MonetaryType in RewardManager. A
        // kind of value 19 gives "MON_003", so renumbering the reward kinds changes the pictures.
        case RewardType::DarkCube: return fmt::format("MON_{:03}", typeValue - 16);
        case RewardType::AdCount: return "AdCount";
        case RewardType::Rune: return KelvaranAssetManager::GetRuneIconName(std::string_view(extra)).value_or("PRD");
        case RewardType::SkillPack:
        case RewardType::Routine: return "PRD";
        default: return {};
    }
}

RewardIcon& RewardIcon::Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                              Engine::Vector2 size, Engine::Vector2 offset) {
    using Engine::UIFactory;
    Engine::Button& button = UIFactory::MakeButton(parent, name, anchor, size, offset, "", {});
    Engine::GameObject& root = button.gameObject();
    RewardIcon& icon = root.AddComponent<RewardIcon>();
    Engine::GameObject& wrapper = UIFactory::Box(root.transform(), "RewardIconWrapper", {0.5f, 0.5f}, size);
    icon.rewardIconWrapperWidget = &wrapper;
    icon.rewardIconImageWidget = &UIFactory::AddImage(wrapper, "", Engine::Color{1, 1, 1, 1}, false);
    icon.propertyIcon = &PropertyIcon::Build(root.transform(), "PropertyIcon", {0.5f, 0.5f}, size);
    // Starts hidden, as does the amount band below; SetRewardIcon switches them on when the reward
    // calls for them.
    icon.propertyIcon.Get()->gameObject().SetActive(false);
    Engine::GameObject& band = UIFactory::Box(root.transform(), "RewardAmountBand", {0.5f, 0.1f}, {size.x * 0.9f, size.y * 0.24f});
    UIFactory::AddImage(band, "Dimming", Engine::Color{0.06f, 0.08f, 0.12f, 0.9f}, false);
    band.SetActive(false);
    icon.rewardAmountBand = &band;
    Engine::GameObject& amount = UIFactory::Box(root.transform(), "RewardAmountText", {0.5f, 0.1f}, {size.x, size.y * 0.3f});
    icon.rewardAmountLabel = &UIFactory::AddText(amount, "", size.y * 0.2f);
    // The listener keeps a plain reference to the icon, which works because the icon is a
    // component of the button's own object.
    button.onClick.AddListener([&icon] { icon.OnClickRewardIcon(); });
    return icon;
}

RewardIcon& RewardIcon::BuildShowing(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                     Engine::Vector2 size, Engine::Vector2 offset) {
    RewardIcon& icon = Build(parent, name, anchor, size, offset);
    if (auto* image = icon.gameObject().GetComponent<Engine::Image>()) image->raycastTarget = false;
    return icon;
}

void RewardIcon::SetRewardIcon(const Reward& reward) {
    currentReward = reward;
    isEmpty = false;
    const auto typeValue = static_cast<int32_t>(reward.rewardType);
    // Relies on the collectible kinds lying next to each other in the enum, from SkillBasic to
    // Wing. A kind inserted between them would be drawn as a property icon.
    const bool collectible = typeValue >= static_cast<int32_t>(RewardType::SkillBasic) &&
                             typeValue <= static_cast<int32_t>(RewardType::Wing);
    rewardIconWrapperObj = !collectible;
    propertyIconShown = collectible;
    if (collectible) {
        const auto [kind, idx] = KelvaranPropertyManager::GetPropertyTypeAndIdx(reward.extraInfo);
        propertyType = kind;
        propertyIdx = idx;
        // Icons are reused for other rewards, so the last plain picture's name must not linger
        // behind a collectible.
        rewardIconImage.clear();
    } else {
        rewardIconImage = GetRewardIconName(reward);
    }
    if (collectible || reward.rewardType == RewardType::Hero) {
        // A property index of 0 means the extra names no property, which marks the icon empty and
        // makes its tap do nothing. The other kinds stay tappable.
        isEmpty = KelvaranPropertyManager::GetPropertyIdx(reward.extraInfo) == 0;
    }
    // No amount stands for the kind alone (a title's, a fee's or a medal's icon): it shows no "0". A hero shows its name.
    const bool kindOnly = reward.rewardCount == 0 && reward.rewardType != RewardType::Hero;
    rewardAmountText = kindOnly ? std::string() : RewardTextForms::GetRewardAmountText(reward);
    if (Engine::GameObject* wrapper = rewardIconWrapperWidget.Get()) wrapper->SetActive(rewardIconWrapperObj);
    if (Engine::Image* image = rewardIconImageWidget.Get()) image->spriteName = rewardIconImage;
    if (Engine::Text* label = rewardAmountLabel.Get()) {
        label->text = rewardAmountText;
        label->gameObject().SetActive(!rewardAmountText.empty());
    }
    // The band follows the text: with no amount to write, an empty dark strip would lie over the
    // picture.
    if (Engine::GameObject* band = rewardAmountBand.Get()) band->SetActive(!rewardAmountText.empty());
    if (PropertyIcon* icon = propertyIcon.Get()) {
        icon->gameObject().SetActive(propertyIconShown);
        // Type and index keep their earlier values for a plain reward, so they are used just when
        // the property icon is shown.
        if (propertyIconShown) icon->SetIcon(propertyType, propertyIdx, false, false);
    }
}

void RewardIcon::OnClickRewardIcon() {
    if (isEmpty) return;
    if (auto& open = HoldingsLinks::Current().openItemInfo) open(currentReward.rewardType, currentReward.extraInfo);
}

}  // namespace Kelvaran::Core
