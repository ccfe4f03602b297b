/*
 * Holds the equipped and inventory soul weapons and turns changes to them into stat modifiers,
 * screen refreshes and data events. Both lists are plain vectors addressed by position: a hero's
 * number is its index in the equipped list, while an inventory index holds only until the next
 * removal. The player actions (equip, unequip, decompose) share one path: test the indices, change
 * the lists, call syncData, refresh the screens, then update the dots. Where an equipped weapon
 * changes, a stat snapshot is taken first, and the modifiers are applied again before the gaps are
 * shown. Summon counts map to a level through one table, which drives the gauge, the tier odds and
 * the offers.
 */
#include "game/gear/SoulWeaponManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/ui/ArrivalBounce.h"
#include "engine/ui/UIFactory.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/TextSplit.h"
#include "game/common/ItemType.h"
#include "game/common/PropertyType.h"
#include "game/gear/GearUi.h"
#include "game/gear/SoulWeaponDetailPopup.h"
#include "game/gear/SoulWeaponInventoryPopup.h"
#include "game/gear/SoulWeaponSelectionPopup.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/common/PlayerOnlyBuff.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {


void SoulWeaponManager::OnCreate() { WFSingleton<SoulWeaponManager>::OnCreate(); }

// The order of the list is kept and empty weapons are written too, so a weapon's place in the text
// is its index in the list.
std::string SoulWeaponManager::JoinSoulWeaponList(const std::vector<SoulWeapon>& weapons) {
    std::vector<std::string> parts;
    for (const auto& weapon : weapons) parts.push_back(weapon.GetFlattenedString());
    return fmt::format("{}", fmt::join(parts, ","));
}

std::optional<std::vector<SoulWeapon>> SoulWeaponManager::ParseSoulWeaponList(std::string_view text) {
    std::vector<SoulWeapon> weapons;
    for (std::string_view part : SplitText(text, ',')) {
        // An empty weapon still takes a place in the result. In the equipped list, dropping it
        // would move every later weapon onto a lower hero number.
        if (part == "_") {
            weapons.emplace_back();
            continue;
        }
        std::optional<SoulWeapon> weapon = SoulWeapon::ParseFlattenedString(part);
        // One unreadable part discards the parts already read, so a caller gets the whole list or
        // nothing and can keep its stored one.
        if (!weapon) return std::nullopt;
        weapons.push_back(std::move(*weapon));
    }
    return weapons;
}

std::vector<SoulWeapon> SoulWeaponManager::GetNewEmptySoulWeapons(int32_t count) {
    // The count is raised to 0 before the cast, since a negative number cast to size_t would
    // become a huge length.
    return std::vector<SoulWeapon>(static_cast<size_t>(std::max(0, count)));
}

std::string SoulWeaponManager::GetInventoryString() const { return JoinSoulWeaponList(inventorySoulWeapons); }

std::string SoulWeaponManager::GetEquippedString() const { return JoinSoulWeaponList(equippedSoulWeapons); }

namespace {
// Repairs the weapons in place. Empty ones are skipped and stay as they are.
void Clamp(std::vector<SoulWeapon>& list) {
    for (auto& weapon : list) {
        if (!weapon.IsEmpty()) weapon.ClampingSelf();
    }
}
}  // namespace

void SoulWeaponManager::SetEquippedSoulWeapons(std::vector<SoulWeapon> list, bool isTrigger) {
    Clamp(list);
    StoreEquippedSoulWeapons(std::move(list), isTrigger);
}

// Every replacement of the whole equipped list passes through here, which keeps its length at
// MAX_SOUL_WEAPON_EQUIPPED; the index tests elsewhere rely on that length. It repairs nothing, so
// the overload taking a list clamps before calling it.
void SoulWeaponManager::StoreEquippedSoulWeapons(std::vector<SoulWeapon> list, bool isTrigger) {
    const auto slots = static_cast<size_t>(CORE_CONFIG::MAX_SOUL_WEAPON_EQUIPPED);
    if (list.size() > slots) {
        KelvaranTools::LogWarning(fmt::format("Equipped soul weapons: {} slots cut to {}", list.size(), slots));
    }
    // A short list gains empty weapons at its end and a long one loses its last entries. The log
    // line comes first because the given length is gone after this.
    list.resize(slots);
    equippedSoulWeapons = std::move(list);
    // The event follows the store, so a listener that reads the slots sees the new ones.
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyEquippedSoulWeapons);
}

// The text is parsed completely before anything is stored; on a refusal the slots stay untouched
// and no event is raised.
bool SoulWeaponManager::SetEquippedSoulWeapons(std::string_view text, bool isTrigger) {
    std::optional<std::vector<SoulWeapon>> list = ParseSoulWeaponList(text);
    if (!list) {
        KelvaranTools::LogError("Equipped soul weapons not read; the stored slots are kept");
        return false;
    }
    StoreEquippedSoulWeapons(std::move(*list), isTrigger);
    return true;
}

void SoulWeaponManager::SetInventorySoulWeapons(std::vector<SoulWeapon> list, bool isTrigger) {
    Clamp(list);
    StoreInventorySoulWeapons(std::move(list), isTrigger);
}

// The length is not limited here. IsInventoryFull tests with >=, so a stored list longer than the
// limit counts as full.
void SoulWeaponManager::StoreInventorySoulWeapons(std::vector<SoulWeapon> list, bool isTrigger) {
    inventorySoulWeapons = std::move(list);
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyInventorySoulWeapons);
}

bool SoulWeaponManager::SetInventorySoulWeapons(std::string_view text, bool isTrigger) {
    // Starts as an empty list, not as nullopt, so a text without separators counts as a successful
    // read of an empty inventory. The text "_" alone therefore stores no weapon, while "_,_"
    // stores two empty ones.
    std::optional<std::vector<SoulWeapon>> list = std::vector<SoulWeapon>{};
    if (text.find(',') != std::string_view::npos || text.find('/') != std::string_view::npos) list = ParseSoulWeaponList(text);
    if (!list) {
        KelvaranTools::LogError("Inventory soul weapons not read; the stored inventory is kept");
        return false;
    }
    StoreInventorySoulWeapons(std::move(*list), isTrigger);
    return true;
}

SoulWeapon SoulWeaponManager::GetEquippedSoulWeapon(int32_t heroIdx) const {
    // Index 0 is a real slot in the vector but belongs to no hero, so it is answered like a number
    // out of range.
    if (heroIdx < 1 || heroIdx >= std::ssize(equippedSoulWeapons)) return SoulWeapon{};
    return equippedSoulWeapons[static_cast<size_t>(heroIdx)];
}

// Stores the weapon as given, without clamping, and overwrites what the slot held. A caller that
// wants to keep the old weapon must copy it first. Neither syncData nor the modifiers are touched.
bool SoulWeaponManager::SetEquippedSoulWeapon(int32_t heroIdx, SoulWeapon weapon, bool isTrigger) {
    if (heroIdx < 1 || heroIdx >= std::ssize(equippedSoulWeapons)) {
        KelvaranTools::LogError(fmt::format("SetEquippedSoulWeapon: no hero {}", heroIdx));
        return false;
    }
    equippedSoulWeapons[static_cast<size_t>(heroIdx)] = std::move(weapon);
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyEquippedSoulWeapons);
    return true;
}

void SoulWeaponManager::SetSoulWeaponSummonCount(int32_t value, bool isTrigger) {
    soulWeaponSummonCount = value;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifySoulWeaponSummonCount);
}

void SoulWeaponManager::SetSoulWeaponRerollCount(int32_t value, bool isTrigger) {
    soulWeaponRerollCount = value;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifySoulWeaponRerollCount);
}

void SoulWeaponManager::SetSoulWeaponAdRerollCount(int32_t value, bool isTrigger) {
    soulWeaponAdRerollCount = value;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifySoulWeaponAdRerollCount);
}

void SoulWeaponManager::ResetSoulWeaponRerollCount() {
    SetSoulWeaponRerollCount(CORE_CONFIG::SOUL_WEAPON_REROLL_COUNT, true);
}

void SoulWeaponManager::ResetSoulWeaponAdRerollCount() {
    SetSoulWeaponAdRerollCount(CORE_CONFIG::SOUL_WEAPON_AD_REROLL_COUNT, true);
}

// The count is tested before it is lowered, so spending cannot take it below zero: from 1 the
// first call returns true and leaves 0, the next returns false and raises no event.
bool SoulWeaponManager::UseSoulWeaponRerollCount() {
    if (soulWeaponRerollCount <= 0) return false;
    SetSoulWeaponRerollCount(soulWeaponRerollCount - 1, true);
    return true;
}

bool SoulWeaponManager::UseSoulWeaponAdRerollCount() {
    if (soulWeaponAdRerollCount <= 0) return false;
    SetSoulWeaponAdRerollCount(soulWeaponAdRerollCount - 1, true);
    return true;
}

// Rebuilds the total from all hero slots on each call instead of adjusting an old one, so it stays
// right after any change of a slot. With isRealApplySpec false the stat hub is left alone, and
// only the text and the returned value show the result.
SpecBuff SoulWeaponManager::UpdatePassiveSpecs(bool isRealApplySpec) {
    BigDecimal sum = BigDecimal::Zero();
    for (size_t hero = 1; hero < equippedSoulWeapons.size(); ++hero) {
        const SoulWeapon& weapon = equippedSoulWeapons[hero];
        if (!weapon.IsEmpty()) sum += weapon.GetPassiveSpecBuff().buffValue;
    }
    SpecBuff passive{BuffType::PlayerOnlyBuff, static_cast<int32_t>(PlayerOnlyBuff::PowerMultiplier), 0, sum,
                     SpecBuffCalcType::Multiply};
    if (isRealApplySpec && services.statHub.addBuff) services.statHub.addBuff(std::string(kPassiveKey), {passive});
    if (services.inventoryPopup) services.inventoryPopup->UpdateTotalEquipPassiveText(passive);
    return passive;
}

void SoulWeaponManager::ApplyJoinedHeroEquippedSoulWeaponSpec(int32_t equippedPos) {
    // Position 0 is let through on purpose of its lookup: getJoinedPos answers it with an empty
    // party position, and the empty slot 0 then clears that position's key.
    if (!services.getJoinedPos || equippedPos < 0 || equippedPos >= std::ssize(equippedSoulWeapons)) return;
    const int32_t partyPos = services.getJoinedPos(equippedPos);
    if (partyPos < 0) return;
    // The key carries the party position, not the hero number, so party position 2 uses
    // "EQUIPPED_SOUL_WEAPON_JOINED_EFFECT_2" whichever hero stands there.
    services.statHub.Apply(std::string(kJoinedEffectKey) + std::to_string(partyPos),
                       equippedSoulWeapons[static_cast<size_t>(equippedPos)].GetRealSpecBuffs());
}

// Both parts are needed after a change of slot: the joined effect counts only for a hero in the
// party, while the passive total counts every equipped weapon.
void SoulWeaponManager::ApplyEquippedSoulWeaponSpec(int32_t equippedPos) {
    ApplyJoinedHeroEquippedSoulWeaponSpec(equippedPos);
    UpdatePassiveSpecs(true);
}

void SoulWeaponManager::ApplyAllEquippedSpecBuffs() {
    // Starts at slot 0, so the key of an empty party position is cleared as well.
    for (int32_t pos = 0; pos < std::ssize(equippedSoulWeapons); ++pos) ApplyEquippedSoulWeaponSpec(pos);
}

std::optional<std::string> SoulWeaponManager::GetSoulFireText(int32_t soulFireCount) {
    if (soulFireCount <= 0) return std::nullopt;
    // The cap is tested with >=, so 999 shows as "999" and 1000 is the first count to show as
    // "999+".
    if (soulFireCount >= kSoulFireBadgeCap) return std::string("999+");
    return std::to_string(soulFireCount);
}

void SoulWeaponManager::UpdateSoulFireText(const Engine::Handle<Engine::GameObject>& textWrapper,
                                           const Engine::Handle<Engine::Text>& text) {
    const std::optional<std::string> badge = GetSoulFireText(KelvaranPropertyManager::Instance().GetItem(ItemType::SoulFire));
    GearUi::SetShown(textWrapper, badge.has_value());
    GearUi::SetText(text, badge.value_or(""));
}

// Entry table[level] is the count at which that level ends, and the table's size is the top level.
// If the table began 0, 10, 30, a count of 9 would give level 1 and a count of 10 level 2, because
// 10 < 10 fails and 10 < 30 holds.
int32_t SoulWeaponManager::GetSoulWeaponSummonLevel(int32_t summonCount) {
    const auto& table = CORE_CONFIG::CNT_FOR_NEXT_SOUL_WEAPON_SUMMON_LEVEL;
    for (size_t level = 1; level < table.size(); ++level) {
        if (summonCount < table[level]) return static_cast<int32_t>(level);
    }
    return static_cast<int32_t>(table.size());
}

SoulWeaponManager::SummonGauge SoulWeaponManager::GetSummonGauge(int32_t summonCount) {
    const auto& table = CORE_CONFIG::CNT_FOR_NEXT_SOUL_WEAPON_SUMMON_LEVEL;
    SummonGauge gauge;
    gauge.level = GetSoulWeaponSummonLevel(summonCount);
    // The top level has no next entry, so it must return here; reading table[level] below would
    // run past the end of the table.
    if (gauge.level >= static_cast<int32_t>(table.size())) {
        gauge.countText = "MAX";
        gauge.fill = 1.0f;
        gauge.isMax = true;
        return gauge;
    }
    // The gauge counts from the start of the level, not from zero. With a table beginning 0, 10,
    // 30, a count of 15 is level 2: from is 10, span is 20, the text is "5 / 20" and the fill
    // 0.25.
    const int32_t from = table[static_cast<size_t>(gauge.level - 1)];
    const int32_t span = table[static_cast<size_t>(gauge.level)] - from;
    gauge.countText = fmt::format("{} / {}", summonCount - from, span);
    gauge.fill = span > 0 ? static_cast<float>(summonCount - from) / static_cast<float>(span) : 1.0f;
    return gauge;
}

// Adds up the odds tier by tier until the sum reaches the draw. With odds of 0.6, 0.3 and 0.1, a
// draw of 0.75 passes tier 1 (0.6) and stops at tier 2 (0.9).
int32_t SoulWeaponManager::GetRandomTierBySummonLevel(int32_t soulWeaponSummonLevel) const {
    const float draw = Engine::Random::Value();
    float sum = 0.0f;
    for (int32_t tier = 1; tier <= CORE_CONFIG::SOUL_WEAPON_MAX_TIER; ++tier) {
        if (services.getSoulSummonProb) sum += services.getSoulSummonProb(soulWeaponSummonLevel, tier);
        if (draw <= sum) return tier;
    }
    // Reached when the odds add up to less than the draw, through rounding, a short table row or
    // getSoulSummonProb not being set.
    return 1;
}

// Only makes the weapon; it spends no soul fire, counts no summon and stores nothing, so those
// steps are left to the caller.
SoulWeapon SoulWeaponManager::GetNewRandomSoulWeapon(int32_t soulWeaponSummonLevel) const {
    constexpr int32_t kOptionTypes = 23;
    constexpr int32_t kKinds = 80;
    constexpr int32_t kGradeEnd = 100;
    const int32_t tier = GetRandomTierBySummonLevel(soulWeaponSummonLevel);
    std::vector<ItemOption> options;
    for (int32_t i = 0; i < SoulWeapon::GetSoulWeaponOptionCounts(tier); ++i) {
        // Range leaves out its upper end, hence the + 1 for numbers that start at 1. Each option
        // is drawn on its own, so one weapon can have the same type twice.
        const auto type = static_cast<ItemOptionType>(Engine::Random::Range(1, kOptionTypes + 1));
        options.emplace_back(type, Engine::Random::Range(0, kGradeEnd));
    }
    // The draws go into locals because C++ does not fix the order in which call arguments are
    // evaluated; drawn inside the constructor call, the same random sequence could give different
    // grades.
    const int32_t idx = Engine::Random::Range(1, kKinds + 1);
    const int32_t powerGrade = Engine::Random::Range(0, kGradeEnd);
    const int32_t elemGrade = Engine::Random::Range(0, kGradeEnd);
    const int32_t classGrade = Engine::Random::Range(0, kGradeEnd);
    return SoulWeapon(idx, tier, 1, powerGrade, elemGrade, classGrade, std::move(options), false);
}

void SoulWeaponManager::IncreaseSoulWeaponSummonCount(int32_t value) {
    const auto top = static_cast<int32_t>(CORE_CONFIG::CNT_FOR_NEXT_SOUL_WEAPON_SUMMON_LEVEL.size());
    const int32_t lastCount = CORE_CONFIG::CNT_FOR_NEXT_SOUL_WEAPON_SUMMON_LEVEL[static_cast<size_t>(top - 1)];
    constexpr int32_t kSummonsPerExtraLevel = 1000;
    constexpr int32_t kFirstOfferLevel = 10;
    const int32_t before = GetCurrentSummonLevel();
    // Must be taken before the count is raised, as it is compared with the value after it. It has
    // a meaning only at the top level, where the count is at least lastCount.
    const int32_t extraBefore = (soulWeaponSummonCount - lastCount) / kSummonsPerExtraLevel;
    SetSoulWeaponSummonCount(soulWeaponSummonCount + value, true);
    const int32_t after = GetCurrentSummonLevel();
    // One call enrols at most one offer, for the level it ends on: going from 8 to 11 enrols step
    // 2 and nothing for level 10.
    if (before < after && after >= kFirstOfferLevel) {
        if (services.enrollSummonLevelOffer) services.enrollSummonLevelOffer(after - (kFirstOfferLevel - 1));
    } else if (before == top && after == top) {
        // Integer division counts the full thousands past the last table entry. With a top level
        // of 31, going from 950 to 1050 past it changes the extra from 0 to 1 and enrols step 31 +
        // 1 - 9 = 23.
        const int32_t extraAfter = (soulWeaponSummonCount - lastCount) / kSummonsPerExtraLevel;
        if (extraBefore < extraAfter && services.enrollSummonLevelOffer) {
            services.enrollSummonLevelOffer(top + extraAfter - (kFirstOfferLevel - 1));
        }
    }
}

bool SoulWeaponManager::IsInventoryFull() const {
    return std::ssize(inventorySoulWeapons) >= CORE_CONFIG::MAX_SOUL_WEAPON_INVENTORY;
}

bool SoulWeaponManager::CanSummonSoulWeapon() const {
    return KelvaranPropertyManager::Instance().GetItem(ItemType::SoulFire) >= 1 && !IsInventoryFull();
}

void SoulWeaponManager::UpdateSoulFireText() {
    const int32_t soulFire = KelvaranPropertyManager::Instance().GetItem(ItemType::SoulFire);
    UpdateSoulFireText(soulFireCountTextObj, soulFireCountText);
    // A link that is not set counts as 0, here and for the best stage.
    const int32_t tutorials = services.getFinishedBasicTutorials ? services.getFinishedBasicTutorials() : 0;
    const int32_t bestStage = services.getBestStage ? services.getBestStage() : 0;
    const bool unlocked = tutorials >= CORE_CONFIG::SOUL_WEAPON_UNLOCK_TUTORIAL_IDX;
    // The guided tutorial shows the button as it passes the unlock step; a returning player finds it here.
    GearUi::SetShown(soulFireButtonWrapperObj, unlocked);
    GearUi::SetShown(soulFireHandObj, soulFire >= 1 && unlocked && bestStage >= kSoulFireHandFirstStage &&
                                          bestStage < CORE_CONFIG::SOUL_FIRE_HAND_HIDE_STAGE);
}

void SoulWeaponManager::OnSoulFireIconLanded() {
    // The animation may be gone or not built yet; the badge is refreshed in either case.
    if (Engine::TweenAnimation* anim = soulFireButtonAnim.Get()) anim->Restart();
    UpdateSoulFireText();
}

void SoulWeaponManager::BuildHudButton(Engine::Transform& hud) {
    using Engine::UIFactory;
    Engine::Button& button = UIFactory::MakeButton(hud, "SoulFireButton", {1.0f, 0.0f}, {150, 150}, {-100, 620}, "",
                                                   [this] { OnClickSoulFireButton(); });
    soulFireButtonWrapperObj = &button.gameObject();
    soulFireButtonFillImage = button.gameObject().GetComponent<Engine::Image>();
    if (Engine::Image* image = soulFireButtonFillImage.Get()) image->spriteName = "Item_SoulFire";
    soulFireButtonAnim = &AddArrivalBounce(button.gameObject());
    Engine::GameObject& badge = UIFactory::Box(button.transform(), "SoulFireCount", {0.85f, 0.85f}, {80, 40});
    UIFactory::AddImage(badge, "Badge", Engine::Color{1, 1, 1, 1}, false);
    soulFireCountText = &UIFactory::AddText(UIFactory::Stretched(badge.transform(), "Text"), "", 24);
    soulFireCountTextObj = &badge;
    Engine::GameObject& hand = UIFactory::Box(button.transform(), "SoulFireHand", {0.0f, 0.5f}, {90, 90}, {-60, 0});
    UIFactory::AddImage(hand, "PointingHand", Engine::Color{1, 1, 1, 1}, false);
    soulFireHandObj = &hand;
    hand.SetActive(false);
    // The button starts hidden, and the badge and hand under it with it. UpdateSoulFireText must
    // run before it can show, since that is where the unlock is tested.
    button.gameObject().SetActive(false);
}

void SoulWeaponManager::UpdateNotifications() {
    bool anyHero = false;
    bool heroOutsideParty = false;
    const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    SoulWeaponInventoryPopup* inventory = services.inventoryPopup;
    // Without the inventory screen the loop does not run at all, and both dots are then hidden
    // below.
    for (int32_t hero = 1; inventory && hero < CORE_CONFIG::MAX_SOUL_WEAPON_EQUIPPED; ++hero) {
        if (holdings.GetPropertyLevel(PropertyType::Hero, hero) <= 0 || !inventory->HeroRowOffersInventoryWeapon(hero)) continue;
        anyHero = true;
        // A hero counts as outside the party when the lookup is missing too. This flag is set only
        // along with anyHero, so the all-heroes dot never shows without the HUD dot.
        if (!services.getJoinedPos || services.getJoinedPos(hero) < 0) heroOutsideParty = true;
    }
    auto show = [](const Engine::Handle<KelvaranNotification>& handle, bool on) {
        if (KelvaranNotification* dot = handle.Get()) {
            if (on) {
                dot->Show(NotificationType::Normal);
            } else {
                dot->Hide();
            }
        }
    };
    show(inventoryButtonNotification, anyHero);
    show(inventoryPopupViewAllHeroesNotification, heroOutsideParty);
}

void SoulWeaponManager::OnClickSoulFireButton() {
    if (CanSummonSoulWeapon()) {
        if (services.selectionPopup) services.selectionPopup->StartSelection();
        return;
    }
    if (std::ssize(inventorySoulWeapons) == CORE_CONFIG::MAX_SOUL_WEAPON_INVENTORY && services.showErrorToast) {
        services.showErrorToast("INVENTORY_IS_FULL");
    }
    // Both obstacles to a summon, no soul fire and no room, end at the inventory screen.
    if (services.inventoryPopup) services.inventoryPopup->OpenPopup();
}

void SoulWeaponManager::EarnSoulWeapon(const SoulWeapon& newSoulWeapon) {
    // A weapon that finds no room is dropped without a message or a return value, so a caller that
    // must not lose it has to make or test room first.
    if (newSoulWeapon.IsEmpty() || std::ssize(inventorySoulWeapons) >= CORE_CONFIG::MAX_SOUL_WEAPON_INVENTORY) return;
    inventorySoulWeapons.push_back(newSoulWeapon);
    DataEvent::Trigger(DataEventType::ModifyInventorySoulWeapons);
}

void SoulWeaponManager::RemoveFromInventory(int32_t mappedPos, bool isTrigger) {
    if (!IsInventoryIndex(mappedPos)) {
        KelvaranTools::LogError(fmt::format("RemoveFromInventory: no inventory weapon {}", mappedPos));
        return;
    }
    // Later weapons move down by one: after removing index 2, the old index 3 is 2. Indices held
    // by the grid cells are stale until UpdateInventorySlots runs.
    inventorySoulWeapons.erase(inventorySoulWeapons.begin() + mappedPos);
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyInventorySoulWeapons);
}

void SoulWeaponManager::RemoveFromEquip(int32_t equippedPos, bool isTrigger) {
    if (!IsHeroIndex(equippedPos)) {
        KelvaranTools::LogError(fmt::format("RemoveFromEquip: no hero {}", equippedPos));
        return;
    }
    // The slot is emptied, not erased, because erasing would shift the weapons of all higher hero
    // numbers.
    equippedSoulWeapons[static_cast<size_t>(equippedPos)] = SoulWeapon{};
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyEquippedSoulWeapons);
}

void SoulWeaponManager::EquipSoulWeapon(int32_t mappedPos, int32_t targetEquipPos, bool isTrigger) {
    if (!IsInventoryIndex(mappedPos) || !IsHeroIndex(targetEquipPos)) {
        KelvaranTools::LogError(fmt::format("EquipSoulWeapon: inventory {} onto hero {}", mappedPos, targetEquipPos));
        return;
    }
    // Copies before the removal below, which would destroy the source. The weapon that was in the
    // slot is overwritten, so EquipSoulWeaponFromInventory saves it beforehand.
    equippedSoulWeapons[static_cast<size_t>(targetEquipPos)] = inventorySoulWeapons[static_cast<size_t>(mappedPos)];
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyEquippedSoulWeapons);
    RemoveFromInventory(mappedPos, isTrigger);
}

void SoulWeaponManager::CloseDetailPopup(bool playSound) {
    if (services.detailPopup) services.detailPopup->ClosePopup(playSound);
}

// Reads the lists as they are now, so it must run after the move is complete. A hero in the party
// is shown in two places, the party slot and its own row, and both are refreshed.
void SoulWeaponManager::RefreshInventoryAfterMove(int32_t equippedPos) {
    SoulWeaponInventoryPopup* inventory = services.inventoryPopup;
    if (!inventory) return;
    const int32_t partyPos = services.getJoinedPos ? services.getJoinedPos(equippedPos) : -1;
    if (partyPos >= 0) inventory->UpdateOneEquipSlot(partyPos);
    if (equippedPos >= 1 && equippedPos <= SoulWeaponInventoryPopup::kHeroCount) {
        if (SoulWeaponHeroIndex* row = inventory->soulWeaponHeroIndices[static_cast<size_t>(equippedPos)].Get()) {
            if (SoulWeaponEquipSlot* slot = row->soulWeaponEquipSlot.Get()) slot->SetSlot(GetEquippedSoulWeapon(equippedPos));
        }
    }
    inventory->UpdateInventorySlots();
    inventory->UpdateAllHeroEquipSlotInventoryAddButtonStatus();
}

void SoulWeaponManager::EquipSoulWeaponFromInventory(int32_t mappedPos, int32_t targetEquipPos) {
    if (!IsInventoryIndex(mappedPos) || !IsHeroIndex(targetEquipPos)) {
        KelvaranTools::LogError(
            fmt::format("EquipSoulWeaponFromInventory: inventory {} onto hero {}", mappedPos, targetEquipPos));
        return;
    }
    const GearStatSnapshot before = services.stats.Take();
    // A copy, not a reference, since the next line overwrites this slot.
    const SoulWeapon previous = equippedSoulWeapons[static_cast<size_t>(targetEquipPos)];
    EquipSoulWeapon(mappedPos, targetEquipPos, true);
    // The order matters with a full inventory: equipping has just freed one place, which the
    // replaced weapon takes at the end of the list. Earned first, it would be refused and lost.
    // For a hero without a weapon this does nothing.
    EarnSoulWeapon(previous);
    if (services.syncData) services.syncData();
    ApplyEquippedSoulWeaponSpec(targetEquipPos);
    RefreshInventoryAfterMove(targetEquipPos);
    CloseDetailPopup(true);
    if (services.inventoryPopup) services.inventoryPopup->ExitEquipMode();
    // Compares with the snapshot from the start, so the modifiers must have been applied again by
    // now.
    services.stats.ShowGaps(before);
    UpdateNotifications();
}

void SoulWeaponManager::UnEquipSoulWeaponFromEquip(int32_t equippedPos) {
    if (!IsHeroIndex(equippedPos) || equippedSoulWeapons[static_cast<size_t>(equippedPos)].IsEmpty()) return;
    const GearStatSnapshot before = services.stats.Take();
    // Tested before anything moves, because EarnSoulWeapon would drop the weapon silently and the
    // slot would then be emptied.
    if (IsInventoryFull()) {
        if (services.showErrorToast) services.showErrorToast("INVENTORY_IS_FULL");
        return;
    }
    // Goes before RemoveFromEquip: it reads the weapon straight from the slot, and an emptied slot
    // would add nothing.
    EarnSoulWeapon(equippedSoulWeapons[static_cast<size_t>(equippedPos)]);
    RemoveFromEquip(equippedPos, true);
    if (services.syncData) services.syncData();
    ApplyEquippedSoulWeaponSpec(equippedPos);
    RefreshInventoryAfterMove(equippedPos);
    CloseDetailPopup(true);
    services.stats.ShowGaps(before);
    UpdateNotifications();
}

// The tier that needs a question rises with the summon level, so common finds can be broken up
// quickly. At level 7, tier 4 asks and tier 3 does not; at level 1 nothing asks, and from level 20
// only tier 6 and above do.
bool SoulWeaponManager::IsAskDecompositionRarityWarning(int32_t tier) const {
    const int32_t level = GetCurrentSummonLevel();
    if (level <= 1) return false;
    if (level == 2) return tier >= 2;
    if (level <= 5) return tier >= 3;
    if (level <= 10) return tier >= 4;
    if (level <= 19) return tier >= 5;
    return tier >= 6;
}

void SoulWeaponManager::DecompositionFromInventory(int32_t mappedPos) {
    if (!IsInventoryIndex(mappedPos)) return;
    const int32_t tier = inventorySoulWeapons[static_cast<size_t>(mappedPos)].tier;
    // If askConfirm is not set, the decomposition goes ahead without a question.
    if (IsAskDecompositionRarityWarning(tier) && services.askConfirm) {
        // The action may run later, when the player confirms, so it carries the index by value and
        // the inner method tests the range again.
        services.askConfirm("ASK_DECOMP_SOUL_WEAPON_WARNING_ONE", [this, mappedPos] { DecompositionFromInventoryInner(mappedPos); });
        return;
    }
    DecompositionFromInventoryInner(mappedPos);
}

void SoulWeaponManager::DecompositionFromEquipped(int32_t equippedPos) {
    if (!IsHeroIndex(equippedPos)) return;
    const int32_t tier = equippedSoulWeapons[static_cast<size_t>(equippedPos)].tier;
    if (IsAskDecompositionRarityWarning(tier) && services.askConfirm) {
        services.askConfirm("ASK_DECOMP_SOUL_WEAPON_WARNING_ONE", [this, equippedPos] { DecompositionFromEquipInner(equippedPos); });
        return;
    }
    DecompositionFromEquipInner(equippedPos);
}

namespace {
// Soul powder is held as a 32-bit item count; a far-levelled weapon's amount is capped there.
int32_t PowderToEarn(int64_t amount) {
    // Clamped while still 64 bits wide; casting first could wrap. An amount of 3000000000 becomes
    // 2147483647, and a negative one becomes 0.
    return static_cast<int32_t>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int32_t>::max()));
}
}  // namespace

void SoulWeaponManager::DecompositionFromInventoryInner(int32_t mappedPos) {
    if (!IsInventoryIndex(mappedPos)) return;
    // The amount is read before the removal, after which the index names the next weapon or none.
    // No stat snapshot is needed here, as modifiers are built from equipped weapons only.
    const int32_t amount = PowderToEarn(inventorySoulWeapons[static_cast<size_t>(mappedPos)].GetDecompositionAmount());
    RemoveFromInventory(mappedPos, true);
    KelvaranPropertyManager::Instance().EarnItem(ItemType::SoulPowder, amount);
    if (services.syncData) services.syncData();
    if (SoulWeaponInventoryPopup* inventory = services.inventoryPopup) {
        inventory->UpdateInventorySlots();
        inventory->UpdateSoulPowderUI();
        inventory->UpdateAllHeroEquipSlotInventoryAddButtonStatus();
    }
    if (services.showSoulPowderReward) services.showSoulPowderReward(amount);
    CloseDetailPopup(true);
    UpdateNotifications();
}

void SoulWeaponManager::DecompositionFromEquipInner(int32_t equippedPos) {
    if (!IsHeroIndex(equippedPos) || equippedSoulWeapons[static_cast<size_t>(equippedPos)].IsEmpty()) return;
    const GearStatSnapshot before = services.stats.Take();
    const int32_t amount = PowderToEarn(equippedSoulWeapons[static_cast<size_t>(equippedPos)].GetDecompositionAmount());
    RemoveFromEquip(equippedPos, true);
    KelvaranPropertyManager::Instance().EarnItem(ItemType::SoulPowder, amount);
    if (services.syncData) services.syncData();
    // With the slot now empty, this takes the weapon's joined effect and its share of the passive
    // total out of the stats, before ShowGaps compares them.
    ApplyEquippedSoulWeaponSpec(equippedPos);
    RefreshInventoryAfterMove(equippedPos);
    if (services.inventoryPopup) services.inventoryPopup->UpdateSoulPowderUI();
    if (services.showSoulPowderReward) services.showSoulPowderReward(amount);
    CloseDetailPopup(false);
    services.stats.ShowGaps(before);
    UpdateNotifications();
}

// The pointer leads into the stored vector, so adding to, removing from or replacing that list can
// leave it dangling. Use it at once and do not keep it.
SoulWeapon* SoulWeaponManager::GetStoredSoulWeapon(bool isEquipped, int32_t pos) {
    SoulWeapon* weapon = nullptr;
    if (isEquipped && IsHeroIndex(pos)) weapon = &equippedSoulWeapons[static_cast<size_t>(pos)];
    if (!isEquipped && IsInventoryIndex(pos)) weapon = &inventorySoulWeapons[static_cast<size_t>(pos)];
    return weapon && !weapon->IsEmpty() ? weapon : nullptr;
}

// Raises the level in place and nothing more: it charges no cost and does not call syncData, and
// it sets no upper limit on the level.
bool SoulWeaponManager::UpgradeSoulWeapon(bool isEquipped, int32_t pos, bool applySpec, bool isTrigger) {
    SoulWeapon* weapon = GetStoredSoulWeapon(isEquipped, pos);
    if (!weapon) return false;
    ++weapon->level;
    // Runs after the level has gone up, so the modifiers use the new level. For an inventory
    // weapon applySpec has no effect.
    if (isEquipped && applySpec) ApplyEquippedSoulWeaponSpec(pos);
    DataEvent::TriggerIf(isTrigger,
                         isEquipped ? DataEventType::ModifyEquippedSoulWeapons : DataEventType::ModifyInventorySoulWeapons);
    return true;
}

}  // namespace Kelvaran::Core
