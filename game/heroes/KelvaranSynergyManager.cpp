/*
 * Keeps a count for each element and class, turns each count into a step with stat buffs, and runs
 * the special effects of a max synergy. AddSynergy and RemoveSynergy change only the counts;
 * ReApplySynergy then registers the step buffs with the stat hub, redraws the HUD strip and has
 * HeroManager settle the leader's max synergies. The max effects run as two coroutines, one for
 * the element and one for the class, each with its own hub key. BuildHud has to run before Start,
 * which collects the rows that the strip fills.
 */
#include "game/heroes/KelvaranSynergyManager.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIFactory.h"
#include "game/combat/KelvaranCharacterAttachmentManager.h"
#include "game/combat/KelvaranCharacterPlayer.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/heroes/HeroManager.h"
#include "game/heroes/HeroesLinks.h"
#include "game/heroes/KelvaranSkillDockManager.h"
#include "game/common/CharacterStatType.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/common/PlayerOnlyBuff.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {

constexpr double kScrollRefreshDelay = 0.001;

SpecBuff OneModifier(BuffType type, int32_t enumIdx, double value) {
    return SpecBuff{.buffType = type, .enumIdx = enumIdx, .targetIdx = 0, .buffValue = BigDecimal(value),
                    .calcType = SpecBuffCalcType::Multiply};
}

KelvaranSpecManager& Hub() { return KelvaranSpecManager::Instance(); }

}  // namespace

void KelvaranSynergyManager::OnCreate() {
    WFSingleton<KelvaranSynergyManager>::OnCreate();
    // All is counted too, so the real attributes are 1 to 18 and the loops over them start at 1.
    CORE_CONFIG::ATTRIBUTE_CNT = kAttributeCount;
    CORE_CONFIG::STAT_CNT = Wrenfold::Tools::EnumCount<CharacterStatType>();
}

void KelvaranSynergyManager::Start() {
    _synergyIndices.clear();
    // BuildHud leaves the rows inactive, so the search has to include inactive children; otherwise
    // the list would stay empty and the strip would show nothing. A wrapper that is not set yet
    // has the same result, without an error.
    if (Engine::GameObject* wrapper = synergyIndicesWrapper.Get())
        for (SynergyIndex* row : wrapper->GetComponentsInChildren<SynergyIndex>(true)) _synergyIndices.emplace_back(row);
}

std::string KelvaranSynergyManager::GetSynergyStepKey(SynergyAttribute attribute) {
    // Padded to two digits: 3 becomes SYN_03 and 12 becomes SYN_12.
    return fmt::format("SYN_{:02}", Wrenfold::Tools::ToInt(attribute));
}

std::string KelvaranSynergyManager::GetMaxSynergyBuffKey(bool isElem) {
    return isElem ? "MAX_SYNERGY_BUFF_ELEM" : "MAX_SYNERGY_BUFF_CLASS";
}

bool KelvaranSynergyManager::IsElement(SynergyAttribute attribute) {
    const int32_t value = Wrenfold::Tools::ToInt(attribute);
    // A false result does not mean a class, because All is false as well.
    // ReApplyMaxSynergyAttributes therefore pairs this test with HoldsMax, which turns All away.
    return value >= 1 && value <= kLastElement;
}

void KelvaranSynergyManager::BuildHud(Engine::Transform& parent) {
    using Engine::UIFactory;
    // Above the skill docks, between the dungeon's button and the max element skill; the icons past
    // its edges scroll in.
    Engine::GameObject& strip = UIFactory::Box(parent, "SynergyIndicesScrollRect", {0.5f, 0.25f}, {500, 110});
    Engine::RectTransform::Of(strip).pivot = {0.5f, 0.5f};
    strip.AddComponent<Engine::RectMask2D>();
    // The wrapper is 1800 wide behind a 500 wide mask, so about five of the 18 rows are in view.
    // Row 0 is centred at 0.5 / 18 of the width, 50 from the left, and row 17 at 1750; at 80 wide
    // they keep gaps of 20.
    Engine::GameObject& rows = UIFactory::Box(strip.transform(), "SynergyIndicesWrapper", {0.0f, 0.5f}, {100.0f * 18, 110});
    Engine::RectTransform::Of(rows).pivot = {0.0f, 0.5f};
    // One row for every attribute but All, so the sorted list cannot outgrow the strip.
    for (int32_t r = 0; r < KelvaranSynergyManager::kAttributeCount - 1; ++r)
        SynergyIndex::Build(rows.transform(), fmt::format("SynergyIndex{}", r), {(static_cast<float>(r) + 0.5f) / 18.0f, 0.5f}, {80, 100})
            .gameObject()
            .SetActive(false);
    Engine::ScrollRect& scroll = strip.AddComponent<Engine::ScrollRect>();
    scroll.content = &Engine::RectTransform::Of(rows);
    scroll.horizontal = true;
    scroll.vertical = false;
    synergyIndicesScrollRect = &scroll;
    synergyIndicesWrapper = &rows;
    Engine::GameObject& maxElem = UIFactory::Box(parent, "MaxElemSkill", {0.92f, 0.25f}, {110, 110});
    UIFactory::AddImage(maxElem, "MaxElemSkill", Engine::Color{1, 1, 1, 1}, false);
    Engine::Image& dimming = UIFactory::AddImage(UIFactory::Box(maxElem.transform(), "CooldownDimming", {0.5f, 0.5f}, {110, 110}), "Dimming",
                                                 Engine::Color{0, 0, 0, 0.6f}, false);
    // The fill amount only has an effect on a filled image. It starts at 0, which is no dimming.
    dimming.type = Engine::Image::Type::Filled;
    dimming.setFillAmount(0.0f);
    maxElemCooldownDimming = &dimming;
}

void KelvaranSynergyManager::UpdateMaxElemCooldownDimming(float ratio) {
    if (Engine::Image* dimming = maxElemCooldownDimming.Get()) dimming->setFillAmount(ratio);
}

// Null for a value outside the enum, which makes AddSynergy and RemoveSynergy ignore it instead of
// indexing past the list.
int32_t* KelvaranSynergyManager::Entry(SynergyAttribute attribute) {
    if (!Wrenfold::Tools::IsDefined(attribute)) return nullptr;
    return &_synergyCntList[static_cast<size_t>(Wrenfold::Tools::ToInt(attribute))];
}

// The step buffs, the strip and the max synergies follow only when ReApplySynergy runs, so several
// changes can share one call.
void KelvaranSynergyManager::AddSynergy(SynergyAttribute attribute, int32_t value) {
    if (int32_t* entry = Entry(attribute)) *entry += value;
}

void KelvaranSynergyManager::RemoveSynergy(SynergyAttribute attribute) {
    // Takes off exactly one, so undoing an AddSynergy of 3 takes three calls.
    if (int32_t* entry = Entry(attribute)) *entry -= 1;
}

void KelvaranSynergyManager::ResetSynergyCnt() { std::fill(_synergyCntList.begin(), _synergyCntList.end(), 0); }

// Only forgets which max synergies are held. Running routines and their hub buffs go on until they
// are stopped, which CheckAndStartMaxSynergyBuff does for a kind it finds set to All.
void KelvaranSynergyManager::ResetMaxSynergyAttributes() {
    maxSynergyElem = SynergyAttribute::All;
    maxSynergyClass = SynergyAttribute::All;
}

int32_t KelvaranSynergyManager::GetAttributeCount(SynergyAttribute attribute) const {
    if (!Wrenfold::Tools::IsDefined(attribute)) return 0;
    // The hub is read on each call, so the result can change without AddSynergy. With 3 in the
    // list and 1 from the hub it is 4.
    const int32_t fromHub = Hub().GetSynergyAttributeCountStat(attribute);
    return fromHub + _synergyCntList[static_cast<size_t>(Wrenfold::Tools::ToInt(attribute))];
}

std::vector<SynergyStep> KelvaranSynergyManager::GetSynergySteps(SynergyAttribute attribute) {
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    const int32_t value = Wrenfold::Tools::ToInt(attribute);
    // All and values beyond the table get an empty list, which callers treat as no step reached.
    if (value <= 0 || value >= assets.GetSynergyInfoCount()) return {};
    return assets.GetSynergyInfo(attribute).synergySteps;
}

int32_t KelvaranSynergyManager::GetReachedStep(const std::vector<SynergyStep>& steps, int32_t count) {
    // Walks down from the highest step, so the thresholds must ascend. With 2, 4 and 6, a count of
    // 5 fails 6, passes 4 and gives index 1; a count of 1 runs off the front and gives -1, as does
    // an empty list.
    auto i = static_cast<int32_t>(steps.size()) - 1;
    while (i >= 0 && count < steps[static_cast<size_t>(i)].activateCnt) --i;
    return i;
}

int32_t KelvaranSynergyManager::GetNextStepCount(const std::vector<SynergyStep>& steps, int32_t reachedStep) {
    if (steps.empty()) return 0;
    // Works for -1 too: with thresholds 2, 4 and 6 it picks index 0 and returns 2. Reached step 1
    // gives 6, and reached step 2 is held at index 2 and gives 6 again.
    const auto next = static_cast<size_t>(std::min<int32_t>(reachedStep + 1, static_cast<int32_t>(steps.size()) - 1));
    return steps[next].activateCnt;
}

Engine::Color KelvaranSynergyManager::GetStepColor(SynergyAttribute attribute, int32_t reachedStep) {
    const auto& palette = COLOR_PRESET::KELVARAN_COLOR_TIER_DARK;
    // With no step reached (-1) a class takes entry 1 and an element entry 2; at step 1 they take
    // 3 and 4. The clamp keeps higher steps on the last colour.
    const int32_t entry = reachedStep + 2 + (IsElement(attribute) ? 1 : 0);
    return palette[static_cast<size_t>(std::clamp<int32_t>(entry, 0, static_cast<int32_t>(palette.size()) - 1))];
}

void KelvaranSynergyManager::FillSynergyIndex(SynergyIndex& row, SynergyAttribute attribute, int32_t count) {
    const std::vector<SynergyStep> steps = GetSynergySteps(attribute);
    const int32_t step = GetReachedStep(steps, count);
    row.SetSynergyIndex(attribute, GetStepColor(attribute, step), count, GetNextStepCount(steps, step), step);
}

std::vector<std::pair<int32_t, int32_t>> KelvaranSynergyManager::GetSortedSynergyList() const {
    std::vector<std::pair<int32_t, int32_t>> inactive;
    std::vector<std::pair<int32_t, int32_t>> active;
    for (int32_t a = 1; a < kAttributeCount; ++a) {
        const auto attribute = static_cast<SynergyAttribute>(a);
        const int32_t count = GetAttributeCount(attribute);
        if (count == 0) continue;
        const std::vector<SynergyStep> steps = GetSynergySteps(attribute);
        const bool reached = !steps.empty() && count >= steps.front().activateCnt;
        (reached ? active : inactive).emplace_back(count, -a);
    }
    // Pairs sort by count, then by negated attribute. Attributes 3 and 7 with a count of 4 give
    // (4, -7) and (4, -3), so on a tie the lower attribute is read first from the end.
    std::sort(inactive.begin(), inactive.end());
    std::sort(active.begin(), active.end());
    // The active part goes behind the inactive one, so an active attribute with a count of 2 is
    // still read before an inactive one with 3.
    inactive.insert(inactive.end(), active.begin(), active.end());
    return inactive;
}

void KelvaranSynergyManager::ReApplySynergy() {
    for (int32_t a = 1; a < kAttributeCount; ++a) {
        const auto attribute = static_cast<SynergyAttribute>(a);
        const std::vector<SynergyStep> steps = GetSynergySteps(attribute);
        const int32_t step = GetReachedStep(steps, GetAttributeCount(attribute));
        const std::string key = GetSynergyStepKey(attribute);
        // Only the highest reached step is registered; the buffs of lower steps are not added to
        // it. Below the first threshold the key is removed, so a lost synergy leaves no buff
        // behind.
        if (step < 0) {
            Hub().RemoveBuff(key);
        } else {
            Hub().AddBuff(key, steps[static_cast<size_t>(step)].specBuffs);
        }
    }
    RefreshSynergyIndices();
    // Comes after the loop, so the max synergies are judged with the new step buffs already in the
    // hub, which GetAttributeCount reads.
    HeroManager::Instance().ReApplyLeaderMaxSynergy();
    HeroesLinks::Current().RecalculateRoutineBonus();
}

bool KelvaranSynergyManager::HoldsMax(SynergyAttribute attribute) {
    if (attribute == SynergyAttribute::All || !Wrenfold::Tools::IsDefined(attribute)) return false;
    const std::vector<SynergyStep> steps = GetSynergySteps(attribute);
    // The empty test guards back(). With a last threshold of 6, a count of 6 holds the max and 7
    // does not.
    return !steps.empty() && Instance().GetAttributeCount(attribute) == steps.back().activateCnt;
}

void KelvaranSynergyManager::ShowBadge(bool isElem, SynergyAttribute attribute) {
    HeroManager& heroes = HeroManager::Instance();
    Engine::GameObject* wrapper = (isElem ? heroes.elemMaxSynergyIconWrapper : heroes.classMaxSynergyIconWrapper).Get();
    // Switched for All as well, which is how a lost max synergy hides its badge. The icon keeps
    // its old content until the next one is shown.
    if (wrapper) wrapper->SetActive(attribute != SynergyAttribute::All);
    if (attribute == SynergyAttribute::All) return;
    if (SynergyIcon* icon = (isElem ? heroes.elemMaxSynergyIcon : heroes.classMaxSynergyIcon).Get()) {
        icon->SetSynergyIcon(attribute);
        icon->SetSynergyFrameColor(COLOR_PRESET::KELVARAN_COLOR_TIER_DARK.back());
    }
}

void KelvaranSynergyManager::ReApplyMaxSynergyAttributes(SynergyAttribute elemAttr, SynergyAttribute classAttr) {
    if (IsElement(elemAttr) && HoldsMax(elemAttr)) {
        // Set before the restart, because RestartMaxSynergyBuff takes the attribute from this
        // field.
        maxSynergyElem = elemAttr;
        RestartMaxSynergyBuff(true);
        ShowBadge(true, elemAttr);
    } else {
        maxSynergyElem = SynergyAttribute::All;
        StopMaxSynergyRoutine(true);
        // StopMaxSynergyRoutine removes the buff only when a routine id is stored; this covers the
        // case without one.
        Hub().RemoveBuff(GetMaxSynergyBuffKey(true));
        ShowBadge(true, SynergyAttribute::All);
    }
    if (!IsElement(classAttr) && HoldsMax(classAttr)) {
        maxSynergyClass = classAttr;
        RestartMaxSynergyBuff(false);
        ShowBadge(false, classAttr);
    } else {
        // Noted before the next line loses the old class. The field is cleared ahead of the
        // refresh and the stop so that both run with no class max in place.
        const bool wasHunter = maxSynergyClass == SynergyAttribute::Hunter;
        maxSynergyClass = SynergyAttribute::All;
        // Hunter specials fall back to one projectile at once.
        if (wasHunter) KelvaranPlayerManager::Instance().RefreshActiveHeroesSpecialSkillParams();
        StopMaxSynergyRoutine(false);
        Hub().RemoveBuff(GetMaxSynergyBuffKey(false));
        ShowBadge(false, SynergyAttribute::All);
    }
}

void KelvaranSynergyManager::RestartMaxSynergyBuff(bool isElem) {
    // The old routine has to end first: its id is about to be overwritten, and a Warrior ramp left
    // running would go on adding buffs under the shared key.
    StopMaxSynergyRoutine(isElem);
    const SynergyAttribute attribute = isElem ? maxSynergyElem : maxSynergyClass;
    const Engine::RoutineId routine = StartRoutine(MaxSynergyRoutine(attribute));
    (isElem ? _elemMaxSynergyRoutine : _classMaxSynergyRoutine) = routine;
    if (isElem) return;
    if (KelvaranCharacterPlayer* leader = KelvaranPlayerManager::CurrentLeader()) leader->PlayMaxSynergyAnims();
}

void KelvaranSynergyManager::StopMaxSynergyRoutine(bool isElem) {
    Engine::RoutineId& routine = isElem ? _elemMaxSynergyRoutine : _classMaxSynergyRoutine;
    // The id stays set when a routine finishes by itself, so this also removes the buff that a
    // finished routine left in the hub.
    if (routine != 0) {
        StopRoutine(routine);
        routine = 0;
        Hub().RemoveBuff(GetMaxSynergyBuffKey(isElem));
    }
    // Done for the class even when no routine was stored, so skill damage is worked out again
    // after the held class was set or cleared.
    if (!isElem) KelvaranSkillDockManager::Instance().ReCalculateSkillSetDamageDelta();
}

// The attribute is passed by value, so a suspended routine keeps its own copy when the held class
// changes. Buffs added here outlast the routine until StopMaxSynergyRoutine removes them.
Engine::Routine KelvaranSynergyManager::MaxSynergyRoutine(SynergyAttribute attribute) {
    if (!KelvaranPlayerManager::CurrentLeader()) {
        KelvaranTools::Log("NO LINKED CHARACTER!");
        co_return;
    }
    const std::string key = GetMaxSynergyBuffKey(IsElement(attribute));
    Hub().RemoveBuff(key);
    switch (attribute) {
        case SynergyAttribute::Warrior:
            // A ramp of one per cent a second, held at its top.
            for (int32_t i = 1; i <= CORE_CONFIG::MAX_SYNERGY_SPEC_WARRIOR_REPEAT; ++i) {
                // The value is the running total, not the increase: the third pass registers 3
                // times the delta. The first pass applies before any wait.
                Hub().AddBuff(key, {OneModifier(BuffType::PlayerOnlyBuff, Wrenfold::Tools::ToInt(PlayerOnlyBuff::PowerMultiplier),
                                                i * CORE_CONFIG::MAX_SYNERGY_SPEC_WARRIOR_DELTA)});
                co_await Engine::WaitForSeconds(CORE_CONFIG::MAX_SYNERGY_SPEC_WARRIOR_TERM);
            }
            break;
        case SynergyAttribute::Sage: {
            // The buff goes to the leader's first attribute, the one the party slots show as its
            // element. A leader without attributes gets none.
            const std::vector<SynergyAttribute> leader =
                HeroManager::GetHeroAttributes(KelvaranPlayerManager::Instance().GetLeader());
            if (!leader.empty())
                Hub().AddBuff(key, {OneModifier(BuffType::SynergyAttribute, Wrenfold::Tools::ToInt(leader[0]),
                                                CORE_CONFIG::MAX_SYNERGY_SPEC_SAGE_DELTA)});
            break;
        }
        case SynergyAttribute::Sorcerer:
        case SynergyAttribute::Warlock:
        case SynergyAttribute::Witch:
            // These three classes add no hub buff; the recalculation is their whole effect here.
            KelvaranSkillDockManager::Instance().ReCalculateSkillSetDamageDelta();
            break;
        case SynergyAttribute::Hunter:
            KelvaranPlayerManager::Instance().RefreshActiveHeroesSpecialSkillParams();
            break;
        case SynergyAttribute::Knight:
            Hub().AddBuff(key, {OneModifier(BuffType::PlayerOnlyBuff,
                                            Wrenfold::Tools::ToInt(PlayerOnlyBuff::DamagedInvincibleDuration),
                                            CORE_CONFIG::MAX_SYNERGY_SPEC_KNIGHT_DELTA)});
            break;
        default:
            // The elements fire their max-element skill and the Assassin doubles hits: both read
            // the max synergy where they act.
            break;
    }
    co_await Engine::NextFrame();
}

void KelvaranSynergyManager::CheckAndStartMaxSynergyBuff() {
    if (maxSynergyElem != SynergyAttribute::All)
        RestartMaxSynergyBuff(true);
    else
        StopMaxSynergyRoutine(true);
    if (maxSynergyClass == SynergyAttribute::All) {
        StopMaxSynergyRoutine(false);
        return;
    }
    RestartMaxSynergyBuff(false);
    // The armour is given here and not in the routine, because ReApplyMaxSynergyAttributes
    // restarts the routine as well.
    if (maxSynergyClass != SynergyAttribute::Knight) return;
    KelvaranCharacterPlayer* leader = KelvaranPlayerManager::CurrentLeader();
    KelvaranCharacterAttachmentManager* attachments = leader ? leader->characterAttachmentManager() : nullptr;
    if (!attachments) return;
    const BuffSpec superArmor{.buffType = BuffType::CharacterStat,
                              .enumIdx = Wrenfold::Tools::ToInt(CharacterStatType::SuperArmor),
                              .targetIdx = 0,
                              .buffDuration = CORE_CONFIG::KNIGHT_MAX_SYNERGY_SUPER_ARMOR_DURATION,
                              .buffValue = 1.0,
                              .isDebuff = false};
    // Goes to the leader's own attachments with a duration, not to the hub, so
    // StopMaxSynergyRoutine does not take it off.
    attachments->AddBuff(Buff(superArmor, static_cast<float>(Engine::Time::time()), std::string(kKnightBuffKey)));
}

void KelvaranSynergyManager::RefreshSynergyIndices() {
    // All rows are hidden first, so that a shorter list does not leave old rows showing.
    for (const auto& row : _synergyIndices)
        if (SynergyIndex* index = row.Get()) index->gameObject().SetActive(false);
    const std::vector<std::pair<int32_t, int32_t>> sorted = GetSortedSynergyList();
    size_t next = 0;
    for (auto pair = sorted.rbegin(); pair != sorted.rend() && next < _synergyIndices.size(); ++pair, ++next) {
        SynergyIndex* row = _synergyIndices[next].Get();
        if (!row) continue;
        row->gameObject().SetActive(true);
        // The second value was negated for sorting, so the sign is turned back here.
        FillSynergyIndex(*row, static_cast<SynergyAttribute>(-pair->second), pair->first);
    }
    InvokeRefreshScrollRectPosition();
}

void KelvaranSynergyManager::RefreshScrollRectPosition() {
    // 0 is the left end, where the first active synergy stands.
    if (Engine::ScrollRect* strip = synergyIndicesScrollRect.Get()) strip->setHorizontalNormalizedPosition(0.0f);
}

void KelvaranSynergyManager::InvokeRefreshScrollRectPosition() {
    Invoke("RefreshScrollRectPosition", kScrollRefreshDelay, [this] { RefreshScrollRectPosition(); });
}

}  // namespace Kelvaran::Core
