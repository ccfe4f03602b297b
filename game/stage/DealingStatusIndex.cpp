/*
 * Builds and fills one row of the damage meter. Build creates it hidden, InitDealingStatusIndex
 * then ties it to a source, and the meter adds to dealingAmount directly. That changes nothing on
 * screen until UpdateShow writes the amount out. Hiding a row again is left to the meter's reset.
 */
#include "game/stage/DealingStatusIndex.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/common/SkillType.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/SynergyAttribute.h"
#include "game/stage/DealingStatusManager.h"
#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

namespace {

using Engine::UIFactory;

constexpr Engine::Vector2 kRowSize{DealingStatusManager::kPanelWidth, 30.0f};
// The amount stands right of the icon (26 wide, 4 in), wide enough that the amounts of every row
// read at one size; only a very long one is set smaller.
constexpr float kIconInset = 4.0f;
constexpr Engine::Vector2 kAmountSize{44.0f, 26.0f};
constexpr float kAmountTextSize = 12.0f;
constexpr float kAmountTextSizeMin = 8.0f;

// Gives the sprite name for a source, or an empty one if the type is none of the four or the asset
// manager does not exist yet. Hero 7, for example, gives "HR_007".
std::string IconOf(DealingType type, int32_t idx) {
    switch (type) {
        case DealingType::BasicSkill:
        case DealingType::ActiveSkill: {
            // Converted by number, so the two skill kinds must have the same values in DealingType
            // and SkillType.
            const auto skill = static_cast<SkillType>(static_cast<int32_t>(type));
            if (!KelvaranAssetManager::HasInstance()) return {};
            return fmt::format("skill_icons{}", KelvaranAssetManager::Instance().GetIdleSkillInfo(skill, idx).mappedSkillIndex);
        }
        case DealingType::HeroSpecial:
            return fmt::format("HR_{:03}", idx);
        case DealingType::MaxElemSkill:
            return fmt::format("max_synergy_icon_{}", Wrenfold::Tools::EnumName(static_cast<SynergyAttribute>(idx)));
    }
    return {};
}

}  // namespace

void DealingStatusIndex::OnClickIndex() {
    // Passes the source the row holds at the time of the tap, and does nothing while no handler is
    // set.
    if (onClick) onClick(dealingType, referenceIdx);
}

void DealingStatusIndex::InitDealingStatusIndex(DealingType type, int32_t idx) {
    dealingType = type;
    referenceIdx = idx;
    if (Engine::Image* icon = iconImage.Get()) icon->spriteName = IconOf(type, idx);
}

void DealingStatusIndex::UpdateShow() {
    // A row at zero is neither shown nor hidden here, so calling this on every row reveals just
    // those that have dealt damage.
    if (!(dealingAmount > BigDecimal::Zero())) return;
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    if (Engine::Text* text = dealingAmountText.Get()) text->text = dealingAmount.ToStringCompressed();
}

DealingStatusIndex& DealingStatusIndex::Build(Engine::Transform& parent, int32_t sceneRow) {
    Engine::GameObject& object = UIFactory::Box(parent, fmt::format("DealingStatusIndex{:03}", sceneRow), {0.5f, 1.0f}, kRowSize);
    DealingStatusIndex& row = object.AddComponent<DealingStatusIndex>();
    Engine::Button& button = UIFactory::MakeButton(object.transform(), "IconButton", {0.0f, 0.5f}, {26, 26}, {kIconInset, 0}, "",
                                                   [&row] { row.OnClickIndex(); });
    // The tappable button's own image serves as the icon, so InitDealingStatusIndex changes the
    // picture on the button itself.
    row.iconImage = button.gameObject().GetComponent<Engine::Image>();
    Engine::GameObject& amount = UIFactory::Box(object.transform(), "DealingAmountText", {1.0f, 0.5f}, kAmountSize, {-2, 0});
    Engine::Text& amountText = UIFactory::AddText(amount, "", kAmountTextSize, Engine::TextAlignment::Right);
    // Shrinks a long amount from size 12 down to 8 at the least, instead of letting it outgrow its
    // box.
    amountText.autoSizing = true;
    amountText.fontSizeMin = kAmountTextSizeMin;
    row.dealingAmountText = &amountText;
    // Being inactive, the row is found only by a search that includes inactive children, as the
    // meter's OnCreate does.
    object.SetActive(false);
    return row;
}

}  // namespace Kelvaran::Core
