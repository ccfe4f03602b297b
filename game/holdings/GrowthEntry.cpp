/*
 * Runs one row of the growth list: pricing, buying, locking and the auto-growth toggle.
 * SetGrowthEntry loads a stat's spec, SetGrowthEntryUI turns it and the saved level into plain
 * display fields, and Present copies those fields into the widgets. A held press calls
 * OnClickGrowthButton for single levels and ends in OnPointerUpGrowthButton, which commits them,
 * while OnClickTotalGrowthButton buys and commits in one go. The before-press battle power and
 * health link the two halves of a held purchase: while they are set, a commit is still due.
 */
#include "game/holdings/GrowthEntry.h"

#include <cmath>

#include <fmt/format.h>

#include "game/common/MonetaryType.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/holdings/GrowthPopup.h"
#include "game/common/COLOR_PRESET.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranGrowthManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsText.h"
#include "game/ui/IconButton.h"

namespace Kelvaran::Core {

using Wrenfold::Tools::EventRegister;

namespace {
// The last n priced by the linear formula; from 21 on the price comes from the gold-by-level
// curve.
constexpr int32_t kContinuousPriceLevels = 20;
// The auto-growth toggle's width and the gap after it, at the row's left edge.
constexpr float kToggleRoom = 80.0f;

// The later stats' icons stand on darker tiers, two stats to a tier.
size_t IconFrameTier(int32_t idx) {
    // Tested from the highest down, so the first match decides: 5 gives tier 1, 7 gives 2, 9 gives
    // 3 and 12 gives 4. The result indexes the dark tier colours directly.
    if (idx >= 10) return 4;
    if (idx >= 8) return 3;
    if (idx >= 6) return 2;
    return 1;
}

mpz_class HeldGold() { return KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::Gold); }

void ShowUpgradeDone(bool sound) {
    const HoldingsLinks& links = HoldingsLinks::Current();
    if (links.showInfoToast) links.showInfoToast(KelvaranTools::GetLocalizedString("General", "UPGRADE_COMPLETE"));
    if (sound && links.playUiSound) links.playUiSound(GrowthPopup::kUpgradeSound);
}
}  // namespace

// With base level 0, multiplier 1.5 and level 3, n is 3 and the price is 3 x 1.5 x 100 = 450. With
// base level 10 and level 11, n is 21 and the curve is used. An empty result means there is no
// price, and the callers then refuse the sale.
std::optional<mpz_class> GrowthEntry::GetCurrentPrice(int32_t baseLevel, double priceMultiplier, int32_t level) {
    const int32_t n = baseLevel + level;
    if (n <= kContinuousPriceLevels) {
        const double price = static_cast<double>(n) * priceMultiplier * 100.0;
        // GMP cannot turn infinity or NaN into an integer, so such a price has to be stopped
        // before the conversion.
        if (!std::isfinite(price)) return std::nullopt;
        return mpz_class(std::trunc(price));
    }
    const auto& goldByLevel = HoldingsLinks::Current().goldByLevel;
    if (!goldByLevel) {
        KelvaranTools::LogError("Growth price above level 20 needs the gold-by-level curve, which is not linked");
        return std::nullopt;
    }
    // The fraction is dropped here, so 2.7 counts as 2. A multiplier below 1 gives a price of 0,
    // which the buying code treats as not for sale.
    const mpz_class whole(static_cast<long>(std::trunc(priceMultiplier)));
    return whole * 20 * goldByLevel(n);
}

// Read from the growth manager on each call rather than cached, so a level just set there is seen
// by the next price or limit check.
int32_t GrowthEntry::currentLevel() const { return KelvaranGrowthManager::Instance().GetGrowthLevel(growthIdx); }

std::optional<mpz_class> GrowthEntry::GetCurrentPrice() const {
    // The level passed is the one being bought, hence the + 1: at level 4 this prices level 5.
    return GetCurrentPrice(continueBaseLevel, growthSpec.priceMultiplier, currentLevel() + 1);
}

GrowthEntry& GrowthEntry::Build(Engine::Transform& parent, int32_t position) {
    using Engine::UIFactory;
    // The list's layout puts the row in its place.
    Engine::GameObject& row = UIFactory::Box(parent, fmt::format("GrowthEntry{}", position), {0.5f, 1.0f}, {kWidth, 150});
    GrowthEntry& entry = row.AddComponent<GrowthEntry>();
    UIFactory::AddImage(row, "QuestRowBackground", Engine::Color{1, 1, 1, 1}, false);
    entry.frameEffect = &UpgradeFrameEffect::Build(row.transform(), "UpgradeFrameEffect");
    // Boxes are placed by their left or right edge, so the row reads left to right: auto-growth toggle,
    // icon, name and level, then the buttons (or what unlocks the stat) against the right edge.
    auto label = [&](Engine::Transform& under, const char* name, Engine::Vector2 anchor, Engine::Vector2 size,
                     Engine::Vector2 offset, float font, Engine::TextAlignment alignment) {
        Engine::GameObject& box = UIFactory::Box(under, name, anchor, size, offset);
        Engine::Text& text = UIFactory::AddText(box, "", font, alignment);
        text.autoSizing = true;
        return Engine::Handle<Engine::Text>(&text);
    };
    constexpr float kTextLeft = 230.0f;
    constexpr float kTextWidth = 320.0f;
    constexpr float kRightArea = 360.0f;
    constexpr float kRightMargin = -20.0f;
    // Name, icon and level stay on a locked row; its contents (value and buttons) give way to the lock.
    Engine::GameObject& leading = UIFactory::Stretched(row.transform(), "Leading");
    Engine::GameObject& iconFrame = UIFactory::Box(leading.transform(), "IconFrame", {0.0f, 0.5f}, {120, 120}, {95, 0});
    entry.iconFrameImage = &UIFactory::AddImage(iconFrame, "kelvaran_square", Engine::Color{1, 1, 1, 1}, false);
    entry.iconImage = &UIFactory::AddImage(UIFactory::Box(iconFrame.transform(), "Icon", {0.5f, 0.5f}, {96, 96}), "",
                                           Engine::Color{1, 1, 1, 1}, false);
    entry.nameLabel = label(leading.transform(), "NameText", {0.0f, 0.75f}, {kTextWidth, 46}, {kTextLeft, 0}, 34,
                            Engine::TextAlignment::Left);
    entry.levelLabel = label(leading.transform(), "LevelText", {0.0f, 0.45f}, {kTextWidth, 38}, {kTextLeft, 0}, 28,
                             Engine::TextAlignment::Left);
    Engine::GameObject& contents = UIFactory::Stretched(row.transform(), "Contents");
    entry.contentsObject = &contents;
    Engine::GameObject& statLeading = UIFactory::Stretched(contents.transform(), "Leading");
    entry.statValueLabel = label(statLeading.transform(), "StatValueText", {0.0f, 0.18f}, {kTextWidth, 38}, {kTextLeft, 0},
                                 28, Engine::TextAlignment::Left);
    // Present moves these two together. The stat value needs its own holder because it sits under
    // the contents, which are hidden on a locked row, while the name, icon and level stay visible.
    entry.leadingObjects = {&leading, &statLeading};
    Engine::Button& buyMax = UIFactory::MakeButton(contents.transform(), "BuyMaxButton", {1.0f, 0.5f}, {150, 110},
                                                   {kRightMargin, 0}, KelvaranTools::GetLocalizedString("General", "MAX"),
                                                   [&entry] { entry.OnClickTotalGrowthButton(); });
    entry.buyMaxButton = &buyMax;
    Engine::GameObject& buy = UIFactory::Box(contents.transform(), "BuyButton", {1.0f, 0.5f}, {200, 110},
                                             {kRightMargin - 160.0f, 0});
    UIFactory::AddImage(buy, "Button_Upgrade");
    entry.buyButton = &buy.AddComponent<CustomButton>();
    entry.priceLabel = label(buy.transform(), "PriceText", {0.5f, 0.5f}, {180, 50}, {}, 30, Engine::TextAlignment::Center);
    Engine::GameObject& maxLevel = UIFactory::Box(contents.transform(), "MaxLevelObj", {1.0f, 0.5f}, {kRightArea, 110},
                                                  {kRightMargin, 0});
    entry.maxLevelLabel = Engine::Handle<Engine::Text>(&UIFactory::AddText(maxLevel, "", 32));
    entry.maxLevelObject = &maxLevel;
    Engine::GameObject& locked = UIFactory::Box(row.transform(), "LockedObj", {1.0f, 0.5f}, {kRightArea, 110},
                                                {kRightMargin, 0});
    UIFactory::AddImage(UIFactory::Box(locked.transform(), "LockIcon", {0.0f, 0.5f}, {56, 56}), "LockIcon",
                        Engine::Color{1, 1, 1, 1}, false);
    entry.lockedLabel = label(locked.transform(), "LockedText", {1.0f, 0.5f}, {kRightArea - 66.0f, 100}, {}, 28,
                              Engine::TextAlignment::Center);
    entry.lockedObject = &locked;
    Engine::GameObject& toggles = UIFactory::Box(row.transform(), "AutoUpgradeWrapper", {0.0f, 0.5f}, {70, 70}, {15, 0});
    entry.autoUpgradeWrapperObject = &toggles;
    // Both toggle buttons share one spot and Present shows the one that matches the current state.
    // Pressing the visible one switches to the other.
    entry.includedObject = &IconButton::Build(toggles.transform(), "Included", {0.5f, 0.5f}, {70, 70}, {}, "AutoGrowthIncluded",
                                                  [&entry] { entry.OnClickAutoUpgradeIncludedButton(); })
                                .gameObject();
    entry.excludedObject = &IconButton::Build(toggles.transform(), "Excluded", {0.5f, 0.5f}, {70, 70}, {}, "AutoGrowthExcluded",
                                                  [&entry] { entry.OnClickAutoUpgradeExcludedButton(); })
                                .gameObject();
    // No stat is loaded yet, so this writes the defaults: buy buttons hidden, contents visible,
    // lock hidden.
    entry.Present();
    return entry;
}

void GrowthEntry::OnCreate() {
    // The hold-to-buy button buys while pressed and commits on release.
    if (CustomButton* button = buyButton.Get()) {
        // OnPressed can fire many times in one hold, and OnPointerUp closes the hold with a single
        // commit.
        button->OnPressed = [this] { OnClickGrowthButton(); };
        button->OnPointerUp = [this] { OnPointerUpGrowthButton(); };
    }
}

// Widgets follow the fields, so change a field first and then call this. It can be repeated freely
// because it sets values outright and accumulates nothing.
void GrowthEntry::Present() {
    // The price turns pastel red when the next level cannot be bought.
    const Engine::Color buttonColour = buyInteractable ? COLOR_PRESET::KELVARAN_WHITE : COLOR_PRESET::KELVARAN_PASTEL_RED;
    auto write = [](const Engine::Handle<Engine::Text>& label, const std::string& text) {
        if (Engine::Text* t = label.Get()) t->text = text;
    };
    auto show = [](const Engine::Handle<Engine::GameObject>& object, bool shown) {
        if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
    };
    write(nameLabel, nameText);
    write(levelLabel, levelText);
    write(statValueLabel, statValueText);
    write(maxLevelLabel, maxLevelText);
    write(priceLabel, priceText);
    write(lockedLabel, lockedText);
    if (Engine::Text* price = priceLabel.Get()) price->color = buttonColour;
    if (CustomButton* button = buyButton.Get()) {
        button->gameObject().SetActive(buyButtonsShown);
        button->SetInteractable(buyInteractable);
    }
    if (Engine::Button* button = buyMaxButton.Get()) {
        button->gameObject().SetActive(buyButtonsShown);
        button->interactable = buyMaxInteractable;
    }
    show(maxLevelObject, maxLevelObj);
    show(contentsObject, contentsObj);
    show(lockedObject, lockedObj);
    show(autoUpgradeWrapperObject, autoUpgradeWrapper);
    // The x position is absolute: 0 with the toggle shown, -80 with it hidden, which closes the
    // gap at the left edge.
    for (const auto& leading : leadingObjects)
        if (Engine::GameObject* o = leading.Get()) Engine::RectTransform::Of(*o).anchoredPosition.x = autoUpgradeWrapper ? 0.0f : -kToggleRoom;
    show(includedObject, includedMarker);
    show(excludedObject, excludedMarker);
}

bool GrowthEntry::IsEnabled() const {
    // Index 0 means the stat has no prerequisite and is open from the start.
    if (growthSpec.preReqIdx == 0) return true;
    return KelvaranGrowthManager::Instance().GetGrowthLevel(growthSpec.preReqIdx) >= growthSpec.preReqLevel;
}

bool GrowthEntry::IsUpgradable() const { return IsUpgradable(HeldGold()); }

bool GrowthEntry::IsUpgradable(const mpz_class& currentGold) const {
    // GetCurrentPrice does not know the level limit, so the limit has to be checked here before
    // asking for a price.
    if (growthIdx <= 0 || !IsEnabled() || currentLevel() >= growthSpec.maxLevel) return false;
    const auto price = GetCurrentPrice();
    // A level priced at nothing would be free: the data is wrong, so it is not sold.
    return price && *price > 0 && currentGold >= *price;
}

void GrowthEntry::OnEnable() {
    EventRegister::WFEventStartListening<DataEvent>(this);
    EventRegister::WFEventStartListening<MonetaryDataEvent>(this);
    // Levels may have changed while the row was disabled, so a loaded row is recomputed. A row
    // without a stat has nothing to compute yet.
    if (growthIdx > 0) SetGrowthEntryUI();
    ResetBeforeBP();
}

void GrowthEntry::OnDisable() {
    // A press in progress is committed before the row goes away.
    if (hasPendingPurchase()) OnPointerUpGrowthButton();
    EventRegister::WFEventStopListening<DataEvent>(this);
    EventRegister::WFEventStopListening<MonetaryDataEvent>(this);
}

void GrowthEntry::OnApplicationPause(bool paused) {
    // Pause and focus loss may both arrive for one interruption. The first commit clears the
    // pending values, so the second finds nothing to do.
    if (paused && hasPendingPurchase()) OnPointerUpGrowthButton();
}

void GrowthEntry::OnApplicationFocus(bool focused) {
    if (!focused && hasPendingPurchase()) OnPointerUpGrowthButton();
}

void GrowthEntry::OnWFEvent(const DataEvent&) {}

void GrowthEntry::OnWFEvent(const MonetaryDataEvent& monetaryDataEvent) {
    // Other monetary events are ignored, and a stat at its maximum has no next price to compare
    // with the gold.
    if (monetaryDataEvent.monetaryDataEventType != MonetaryDataEventType::ModifyMonetary ||
        monetaryDataEvent.extraInfo != "0" || growthIdx <= 0 || currentLevel() >= growthSpec.maxLevel) {
        return;
    }
    // A change in gold affects what can be afforded, not the level, value or price, so the texts
    // are not rebuilt.
    UpdateButtons(HeldGold());
}

void GrowthEntry::SetGrowthEntry(int32_t idx) {
    if (idx == 0) return;
    const auto& specOf = HoldingsLinks::Current().growthSpec;
    const std::optional<GrowthSpec> spec = specOf ? specOf(idx) : std::nullopt;
    // Checked before any field is changed, so a failed lookup leaves the row on its previous stat.
    if (!spec) {
        KelvaranTools::LogError(fmt::format("Growth entry {} has no spec", idx));
        return;
    }
    growthIdx = idx;
    growthSpec = *spec;
    // The id serves as both the icon's sprite name and the key of the localized stat name.
    _growthId = KelvaranGrowthManager::GetGrowthIdByIdx(GrowthCategory::Growth, idx);
    // A stat that unlocks at level 10 of another carries on from there in price: its level 1 is
    // priced as n = 11, not n = 1.
    continueBaseLevel = growthSpec.preReqIdx >= 1 ? growthSpec.preReqLevel : 0;
    maxLevelText = KelvaranTools::GetLocalizedString("General", "MAX_LEVEL") + " " + std::to_string(growthSpec.maxLevel);
    if (Engine::Image* icon = iconImage.Get()) icon->spriteName = _growthId;
    if (Engine::Image* frame = iconFrameImage.Get()) frame->color = COLOR_PRESET::KELVARAN_COLOR_TIER_DARK[IconFrameTier(idx)];
    SetGrowthEntryUI();
}

void GrowthEntry::UpdateButtons(const mpz_class& gold) {
    const auto price = GetCurrentPrice();
    // A missing price, a price of 0 and too little gold all disable the button. The level limit is
    // left to the callers, which check it first.
    buyInteractable = IsEnabled() && price && *price > 0 && gold >= *price;
    // Buying the maximum needs at least one affordable level, which is the same condition as
    // buying one.
    buyMaxInteractable = buyInteractable;
    Present();
}

void GrowthEntry::SetGrowthEntryUI() {
    if (growthIdx <= 0) return;
    const int32_t level = currentLevel();
    nameText = KelvaranTools::GetLocalizedString("PropertyName", _growthId);
    levelText = KelvaranTools::GetLocalizedString("General", "LEVEL_N", level);
    // The per-level value is scaled by the multiplier's power and then by the level: multiplier
    // 1.1, value 5 and level 2 give 1.21 x 5 x 2 = 12.1. Level 0 gives 0.
    const double amount = std::pow(growthSpec.specMultiplier, level) * growthSpec.spec.buffValue.ToDouble() * level;
    statValueText = KelvaranSpecManager::GetOptionValueText(growthSpec.spec.buffType, growthSpec.spec.enumIdx, amount,
                                                            false, true, SpecBuffCalcType::Add);
    const bool belowMax = level < growthSpec.maxLevel;
    // At the maximum the old price and button states are left in place, since the buttons are
    // hidden just below.
    if (belowMax) {
        const auto price = GetCurrentPrice();
        priceText = price ? KelvaranTools::GetCompressedStr(*price) : std::string();
        UpdateButtons(HeldGold());
    }
    buyButtonsShown = belowMax;
    maxLevelObj = !belowMax;
    UpdateLockedStatus();
    // UpdateButtons has already presented once with the old visibility flags, so the finished
    // state has to be written again here.
    Present();
}

void GrowthEntry::UpdateLockedStatus() {
    const bool locked = growthSpec.preReqIdx > 0 &&
                        KelvaranGrowthManager::Instance().GetGrowthLevel(growthSpec.preReqIdx) < growthSpec.preReqLevel;
    lockedObj = locked;
    contentsObj = !locked;
    // The old lock text may stay in its field because the lock object is hidden.
    if (!locked) {
        Present();
        return;
    }
    const std::string prerequisite = KelvaranTools::GetLocalizedString(
        "PropertyName", KelvaranGrowthManager::GetGrowthIdByIdx(GrowthCategory::Growth, growthSpec.preReqIdx));
    lockedText = KelvaranTools::GetNoNewLineString(
        KelvaranTools::GetLocalizedString("General", "PREREQ_NEED_LEVEL", prerequisite, growthSpec.preReqLevel));
    Present();
}

// The two values are set and cleared as a pair. The release code tests the battle power alone and
// then reads both, so clearing just one would break it.
void GrowthEntry::ResetBeforeBP() {
    _beforeBP.reset();
    _beforeHP.reset();
}

void GrowthEntry::OnClickGrowthButton() {
    const int32_t level = currentLevel();
    // Repeated presses come from one hold, so the limit, lock and gold are checked again for each
    // level rather than trusting the button's state.
    if (growthIdx <= 0 || level >= growthSpec.maxLevel || !IsEnabled()) return;
    const auto price = GetCurrentPrice();
    if (!price || *price <= 0 || HeldGold() < *price) return;
    // Taken at the first level of a hold, before gold or level changes, and kept for the later
    // ones. A hold that buys five levels therefore reports one gap covering all five.
    if (!_beforeBP) {
        const KelvaranSpecManager& hub = KelvaranSpecManager::Instance();
        _beforeBP = hub.battlePower;
        _beforeHP = hub.maxHealth();
    }
    KelvaranPropertyManager::Instance().UseMonetary(MonetaryType::Gold, *price, ChangeSourceType::UpgradeGrowth);
    // The false flags mark a level still to be committed; the release sends the same level again
    // with both flags true.
    KelvaranGrowthManager::Instance().SetGrowthLevel(growthIdx, level + 1, false, false);
    if (UpgradeFrameEffect* flash = frameEffect.Get()) flash->PlayFrameAnim();
    SetGrowthEntryUI();
}

void GrowthEntry::ShowGapsAndHealth(const BigDecimal& beforeBP, const BigDecimal& beforeHP,
                                    std::optional<double> healthRatio) {
    const HoldingsLinks& links = HoldingsLinks::Current();
    const KelvaranSpecManager& hub = KelvaranSpecManager::Instance();
    if (BigDecimal::Compare(beforeBP, hub.battlePower) != 0 && links.showBattlePowerGap) {
        links.showBattlePowerGap(beforeBP, hub.battlePower);
    }
    const BigDecimal afterHP = hub.maxHealth();
    // Health is restored only when the maximum really changed, and only if the caller could supply
    // a ratio.
    if (BigDecimal::Compare(beforeHP, afterHP) != 0) {
        if (links.showMaxHealthGap) links.showMaxHealthGap(beforeHP, afterHP);
        if (healthRatio && links.restorePlayerHealthRatio) links.restorePlayerHealthRatio(*healthRatio);
    }
}

void GrowthEntry::OnPointerUpGrowthButton() {
    if (growthIdx <= 0) return;
    const HoldingsLinks& links = HoldingsLinks::Current();
    // The level is already reached at this point. It is sent again unchanged so that the true
    // flags commit what the hold bought.
    KelvaranGrowthManager::Instance().SetGrowthLevel(growthIdx, currentLevel(), true, true);
    if (_beforeBP) {
        const std::optional<double> ratio = links.playerHealthRatio ? links.playerHealthRatio() : std::nullopt;
        ShowGapsAndHealth(*_beforeBP, *_beforeHP, ratio);
        // Clearing the pair ends the pending purchase, so a later disable, pause or focus loss
        // does not commit it again.
        ResetBeforeBP();
    }
    // False keeps the toast silent, because the upgrade sound is played at the end of this method.
    ShowUpgradeDone(false);
    if (links.syncData) links.syncData();
    if (popup) {
        popup->UpdateMonetaryText();
        popup->UpdateSpecTexts();
        popup->UpdateGrowthNotification();
        // A stat that has just reached its maximum may change which rows the list shows.
        if (currentLevel() >= growthSpec.maxLevel) popup->UpdateVisibilityGrowthEntries();
    }
    if (links.playUiSound) links.playUiSound(GrowthPopup::kUpgradeSound);
}

void GrowthEntry::OnClickTotalGrowthButton() {
    const int32_t level = currentLevel();
    if (growthIdx <= 0 || level >= growthSpec.maxLevel || !IsEnabled()) return;
    const mpz_class gold = HeldGold();
    mpz_class total = 0;
    int32_t reached = level;
    // Adds up levels until the next one no longer fits. From level 0 with base 0, multiplier 1 and
    // 650 gold, the prices 100, 200 and 300 make 600; the next 400 would make 1000, so it stops at
    // level 3.
    for (int32_t next = level + 1; next <= growthSpec.maxLevel; ++next) {
        const auto price = GetCurrentPrice(continueBaseLevel, growthSpec.priceMultiplier, next);
        if (!price || *price <= 0 || total + *price > gold) break;
        total += *price;
        reached = next;
    }
    // A total of 0 means not even the next level could be bought, so nothing is spent or saved.
    if (total <= 0) return;
    const HoldingsLinks& links = HoldingsLinks::Current();
    KelvaranPropertyManager::Instance().UseMonetary(MonetaryType::Gold, total, ChangeSourceType::UpgradeGrowth);
    const KelvaranSpecManager& hub = KelvaranSpecManager::Instance();
    // Copied before the level is set, because the hub's own values may change with it and the gap
    // needs the old ones.
    const BigDecimal beforeBP = hub.battlePower;
    const BigDecimal beforeHP = hub.maxHealth();
    // Also read before the level changes, so the ratio is measured against the old maximum health.
    const std::optional<double> ratio = links.playerHealthRatio ? links.playerHealthRatio() : std::nullopt;
    KelvaranGrowthManager::Instance().SetGrowthLevel(growthIdx, reached, true, true);
    // The toast, gaps and flash are skipped when the growth tab is not showing. Syncing and the
    // popup's texts below do not depend on it.
    if (popup && popup->isGrowthTabShown()) {
        ShowGapsAndHealth(beforeBP, beforeHP, ratio);
        ShowUpgradeDone(true);
        if (UpgradeFrameEffect* flash = frameEffect.Get()) flash->PlayFrameAnim();
        if (reached >= growthSpec.maxLevel) popup->UpdateVisibilityGrowthEntries();
    }
    if (links.syncData) links.syncData();
    if (popup) {
        popup->UpdateMonetaryText();
        popup->UpdateSpecTexts();
        popup->UpdateGrowthNotification();
    }
    SetGrowthEntryUI();
}

void GrowthEntry::ShowAutoUpgradeWrapper(bool value) {
    // Besides showing the toggle, this shifts the icon and texts through Present.
    autoUpgradeWrapper = value;
    Present();
}

void GrowthEntry::EnableAutoUpgrade(bool value, bool isTrigger) {
    isAutoUpgrade = value;
    includedMarker = value;
    excludedMarker = !value;
    Present();
    // The popup receives the choice as 1 or 0 before the data is synced. The isTrigger flag is
    // passed on untouched.
    if (popup) popup->SetAutoUpgradeStatus(growthIdx, value ? 1 : 0, isTrigger);
    if (auto& sync = HoldingsLinks::Current().syncData) sync();
    if (popup) popup->UpdateAutoUpgradeTogglePulse();
}

void GrowthEntry::OnClickAutoUpgradeIncludedButton() {
    if (auto& sound = HoldingsLinks::Current().playUiSound) sound(GrowthPopup::kExcludeSound);
    // The handler is named after the marker being pressed, so pressing "included" takes the stat
    // out of auto growth.
    EnableAutoUpgrade(false, true);
}

void GrowthEntry::OnClickAutoUpgradeExcludedButton() {
    if (auto& sound = HoldingsLinks::Current().playUiSound) sound(GrowthPopup::kIncludeSound);
    // The reverse case: pressing "excluded" puts the stat back into auto growth.
    EnableAutoUpgrade(true, true);
}

}  // namespace Kelvaran::Core
