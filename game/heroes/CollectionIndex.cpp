/*
 * Builds one row of the collection book and keeps its texts, icons and button in step with the
 * entry it shows. A row is built once and then reused: SetIndex binds it to a type and a number,
 * and UpdateInnerValue redraws it from the popup's level list and the player's holdings. An
 * upgrade runs in two phases: a press raises the level without registering the modifier, and the
 * release registers it, shows the gains and syncs. The release compares with the battle power and
 * health noted at the press, so it relies on a press having come first.
 */
#include "game/heroes/CollectionIndex.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/heroes/CollectionPopup.h"
#include "game/heroes/HeroesLinks.h"
#include "game/heroes/HeroesUi.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/common/COLOR_PRESET.h"
#include "game/ui/ButtonLook.h"
#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

namespace {

using namespace HeroesUi;

std::string LevelText(int64_t level) { return KelvaranTools::GetLocalizedString("General", "LEVEL_N", level); }

}  // namespace

// Makes the row's objects once with empty texts; the entry's values come later through SetIndex.
// The row keeps a bare pointer to the popup and adds its button label to popup.labels, so the
// popup has to outlive the row.
CollectionIndex& CollectionIndex::Build(Engine::Transform& parent, CollectionPopup& popup, int32_t row, Engine::Vector2 anchor) {
    using Engine::UIFactory;
    Engine::GameObject& root = UIFactory::Box(parent, fmt::format("CollectionIndex{}", row), anchor, kSize);
    UIFactory::AddImage(root, "CollectionIndexBackground");
    CollectionIndex& index = root.AddComponent<CollectionIndex>();
    index._collectionPopup = &popup;
    Engine::Transform& t = root.transform();
    // Placed from the row's middle: on the left, from the top, the number and the title, the modifier,
    // then what the next level needs (six collectibles at most, or the hero figure); the button on the right.
    constexpr Engine::Vector2 kMiddle{0.5f, 0.5f};
    constexpr float kTextColumnX = -100.0f, kButtonX = 360.0f;
    constexpr Engine::Vector2 kRequirementSize{700, RequirementIndex::kSize.y};
    // Puts the foot of the strip 10 above the row's foot whatever the icon height: with a row 250
    // high the foot lies at -125 + 10 = -115, and half the strip's height is added to reach its
    // centre.
    constexpr float kRequirementY = -kSize.y / 2 + 10 + kRequirementSize.y / 2;
    index.collectionNumberText = &UIFactory::AddText(UIFactory::Box(t, "CollectionNumberText", kMiddle, {100, 40}, {-410, 90}), "", 26);
    index.titleText = &UIFactory::AddText(UIFactory::Box(t, "TitleText", kMiddle, {560, 44}, {kTextColumnX, 90}), "", 30);
    index.specText = &UIFactory::AddText(UIFactory::Box(t, "SpecText", kMiddle, {700, 36}, {kTextColumnX, 47}), "", 24);
    Engine::GameObject& icons = UIFactory::Box(t, "RequirementIndices", kMiddle, kRequirementSize, {kTextColumnX, kRequirementY});
    index.requirementIndicesWrapperObj = &icons;
    constexpr float kIconPitch = RequirementIndex::kSize.x + 6;
    // All the icons a row can show are made up front; UpdateInnerValue switches off those the
    // current entry does not need.
    for (int32_t k = 0; k < kRequirementIcons; ++k)
        index.requirementIndices.emplace_back(&RequirementIndex::Build(
            icons.transform(), fmt::format("RequirementIndex{}", k), kMiddle,
            UIFactory::RowOffset(static_cast<size_t>(k), static_cast<size_t>(kRequirementIcons), kIconPitch)));
    // Takes the same place as the icon strip. UpdateInnerValue shows exactly one of the two.
    Engine::GameObject& hero = UIFactory::Box(t, "HeroRequirement", kMiddle, kRequirementSize, {kTextColumnX, kRequirementY});
    index.heroRequirementWrapper = &hero;
    index.requirementSynergyIcon =
        &UIFactory::Box(hero.transform(), "RequirementSynergyIcon", kMiddle, {80, 80}, {-290, 0}).AddComponent<SynergyIcon>();
    index.heroRequirementTitleText = &UIFactory::AddText(UIFactory::Box(hero.transform(), "TitleText", kMiddle, {560, 40}, {50, 25}), "", 24);
    index.heroRequirementCountText = &UIFactory::AddText(UIFactory::Box(hero.transform(), "CountText", kMiddle, {560, 40}, {50, -25}), "", 24);
    constexpr Engine::Vector2 kButtonSize{180, 90};
    Engine::GameObject& button = UIFactory::Box(t, "UpgradeButton", kMiddle, kButtonSize, {kButtonX, 0});
    Engine::Image& picture = UIFactory::AddImage(button, "Button_Upgrade");
    CustomButton& press = button.AddComponent<CustomButton>();
    ButtonLook::TintWhenUnusable(press, picture);
    // Held down, the button can run the first callback many times before the second runs once.
    // That is why levels are raised in the first and the modifier is registered in the second.
    press.OnPressed = [&index] { index.OnPressedUpgradeButton(); };
    press.OnPointerUp = [&index] { index.OnPointerUpUpgradeButton(); };
    index.upgradeButton = &press;
    Engine::Text& label = popup.labels.Add(UIFactory::AddText(UIFactory::Stretched(button.transform(), "Label"), "", 28), "UPGRADE");
    label.autoSizing = true;  // a language that words it longer is set smaller
    index.upgradeButtonText = &label;
    index.upgradeFrameEffect = &UpgradeFrameEffect::Build(t, "UpgradeFrameEffect");
    // Has the button's own size and place, so at the largest level it covers the button instead of
    // moving the layout.
    index.upgradeButtonMaxObj = &UIFactory::Box(t, "UpgradeButtonMax", kMiddle, kButtonSize, {kButtonX, 0});
    UIFactory::AddText(*index.upgradeButtonMaxObj, "MAX", 30);
    index.achievedAllObj = &UIFactory::Box(t, "AchievedAll", kMiddle, kSize);
    UIFactory::AddImage(*index.achievedAllObj, "Dimming", Engine::Color{0, 0, 0, 0.35f}, false);
    UIFactory::AddImage(UIFactory::Box(index.achievedAllObj->transform(), "Seal", {0.62f, 0.5f}, {170, 170}), "AchievedAllMark",
                        Engine::Color{1, 1, 1, 0.85f}, false);
    index.upgradeButtonMaxObj->SetActive(false);
    index.achievedAllObj->SetActive(false);
    return index;
}

// The number counts from 1, since entry 0 of the table is unused. The info is copied into the row,
// and all three fields have to be set before UpdateInnerValue reads them.
void CollectionIndex::SetIndex(int32_t number, CollectionType type, const CollectionInfo& info) {
    collectionIdx = number;
    collectionType = type;
    collectionInfo = info;
    Write(collectionNumberText, "#" + std::to_string(number));
    UpdateInnerValue();
}

// Reads the button's state instead of testing the requirement again, so the answer is as fresh as
// the last UpdateInnerValue. The popup's scrolling, its quick badge check and its upgrade-all loop
// rely on it.
bool CollectionIndex::isUpgradable() const {
    const CustomButton* button = upgradeButton.Get();
    return button && button->interactable && IsShown(upgradeButton);
}

void CollectionIndex::UpdateInnerValue() {
    if (!_collectionPopup) return;
    const CollectionInfo& info = collectionInfo;
    const int32_t level = _collectionPopup->GetCollectionLevel(collectionType, collectionIdx);
    // At the largest level there is no next step, so the need of the last one is kept. With a
    // start of 10, a term of 5 and a largest level of 4, level 4 shows 10 + 5 * 3 = 25, not 30.
    const int64_t target = CollectionPopup::GetRequirementNeed(info, std::min(info.maxLevel - 1, level));
    Write(titleText, KelvaranTools::GetLocalizedString("GeneralTitle", info.id) + " " + LevelText(level));
    const std::string current = KelvaranSpecManager::GetSpecString(CollectionPopup::GetCollectionSpec(info, level));
    const SpecBuff next = CollectionPopup::GetCollectionSpec(info, std::min(info.maxLevel, level + 1));
    const bool atMax = level >= info.maxLevel;
    // The green figure in brackets is the whole modifier at the next level, not the difference
    // from the current one.
    Write(specText, atMax ? current
                          : current + " <color=#1ebc73>(" +
                                KelvaranSpecManager::GetOptionValueText(next.buffType, next.enumIdx, next.buffValue, false, true,
                                                                        SpecBuffCalcType::Multiply) +
                                ")</color>");

    // The first id decides for the whole entry. An entry without ids goes to the icon branch,
    // where every icon is then hidden.
    const bool heroRequirement = !info.requirementIds.empty() && info.requirementIds.front().starts_with("Hero");
    Show(heroRequirementWrapper, heroRequirement);
    Show(requirementIndicesWrapperObj, !heroRequirement);
    if (heroRequirement) {
        const CollectionPopup::HeroRequirement requirement = CollectionPopup::ParseHeroRequirement(info.requirementIds.front());
        const int64_t value = CollectionPopup::GetRequirementValue(collectionType, info);
        const std::string name = KelvaranTools::GetLocalizedString(
            "SynergyTitle", fmt::format("SYNERGY_NAME_{:03}", Wrenfold::Tools::ToInt(requirement.attribute)));
        // A summon pool requirement names no attribute, so its icon is hidden.
        ShowOwner(requirementSynergyIcon, requirement.kind != "SummonPool");
        if (SynergyIcon* icon = requirementSynergyIcon.Get()) icon->SetSynergyIcon(requirement.attribute);
        if (requirement.kind == "Level") {
            Write(heroRequirementTitleText, KelvaranTools::GetLocalizedString("General", "COLLECTION_HERO_TOTAL_LEVEL_ATTR", name));
            Write(heroRequirementCountText, LevelText(value) + " / " + LevelText(target));
        } else if (requirement.kind == "Count") {
            Write(heroRequirementTitleText, KelvaranTools::GetLocalizedString("General", "COLLECTION_HERO_COUNT_ATTR", name));
            Write(heroRequirementCountText, std::to_string(value) + " / " + std::to_string(target));
        } else {
            // Any kind other than Level and Count ends up here, including a requirement that could
            // not be read.
            Write(heroRequirementTitleText, KelvaranTools::GetLocalizedString("General", "COLLECTION_HERO_SUMMON_POOL_INFO", requirement.pool));
            Write(heroRequirementCountText, std::to_string(value) + " / " + std::to_string(target));
        }
        Paint(heroRequirementCountText, value < target ? COLOR_PRESET::KELVARAN_PASTEL_RED : COLOR_PRESET::KELVARAN_WHITE);
    } else {
        const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
        for (size_t r = 0; r < requirementIndices.size(); ++r) {
            RequirementIndex* icon = requirementIndices[r].Get();
            if (!icon) continue;
            // Set for spare icons too, before the loop skips them: the row may have shown an entry
            // with more collectibles, whose icons would otherwise stay.
            icon->gameObject().SetActive(r < info.requirementIds.size());
            if (r >= info.requirementIds.size()) continue;
            const std::string& id = info.requirementIds[r];
            const PropertyType kind = KelvaranPropertyManager::GetPropertyTypeAndIdx(id).first;
            // The amount is zero because the icon stands for a collectible to be held at a level,
            // not for a quantity.
            icon->SetRewardIcon(Reward(KelvaranPropertyManager::GetRewardType(kind), mpz_class(0), id));
            // Coloured by each collectible's own level, so the player sees which one holds the
            // upgrade back, although the requirement itself goes by the lowest.
            icon->SetText(LevelText(target),
                          holdings.GetPropertyLevel(id) < target ? COLOR_PRESET::KELVARAN_PASTEL_RED : COLOR_PRESET::KELVARAN_WHITE);
        }
    }

    // The same two conditions that UpgradeOneCollection checks, so an enabled button stands for a
    // press that will succeed as long as the row is up to date.
    const bool clickable = !atMax && CollectionPopup::IsRequirementMet(collectionType, info, level);
    if (CustomButton* button = upgradeButton.Get()) button->SetInteractable(clickable);
    Show(achievedAllObj, atMax);
    Show(upgradeButtonMaxObj, atMax);
    Paint(upgradeButtonText, ButtonLook::LabelColor(clickable));
}

void CollectionIndex::OnPressedUpgradeButton() {
    if (!_collectionPopup) return;
    const KelvaranSpecManager& hub = KelvaranSpecManager::Instance();
    // Noted again at every repeat of a held press. The presses register no modifier, so they do
    // not themselves move these figures, and the release can still compare with the state before
    // the hold.
    _beforeBP = hub.battlePower;
    _beforeHP = hub.maxHealth();
    // The false leaves the modifier unregistered until the release. A refused upgrade leaves the
    // row as it was, without the flash.
    if (!_collectionPopup->UpgradeOneCollection(collectionType, collectionIdx, false)) return;
    UpdateInnerValue();
    if (UpgradeFrameEffect* flash = upgradeFrameEffect.Get()) flash->PlayFrameAnim();
}

void CollectionIndex::OnPointerUpUpgradeButton() {
    if (!_collectionPopup) return;
    // Has to come before ShowGains, which reads the new totals from the spec manager.
    _collectionPopup->ApplyCollectionSpec(collectionType, collectionIdx);
    _collectionPopup->ShowGains(_beforeBP, _beforeHP);
    Toast("UPGRADE_COMPLETE", ToastType::INFO);
    // Has to come before the question below: IsTabNotified reads the badge that this call
    // refreshes. With something left to upgrade the list scrolls to it, otherwise the book moves
    // on to another tab with a badge.
    _collectionPopup->SimpleNotiCheck();
    if (_collectionPopup->IsTabNotified(_collectionPopup->currentFocusedTabType))
        _collectionPopup->UpdateScrollPosition(false);
    else
        _collectionPopup->MoveToNotifiedTab();
    HeroesLinks::Current().SyncData();
}

}  // namespace Kelvaran::Core
