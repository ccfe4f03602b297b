/*
 * Runs the basic and active skill docks: builds their widgets, folds and unfolds them, tracks
 * cooldowns and reports what is equipped. BuildHud creates the canvases and entries, then Start
 * collects the entries and notes the folded sorting orders; most later calls go through those
 * lists. The entries hold the equipped skills, while this class holds the cooldown end times,
 * bans, damage factors and which dock is unfolded. Removing skills reapplies the synergies, and
 * whole-dock changes also raise a dock event.
 */
#include "game/heroes/KelvaranSkillDockManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/combat/KelvaranPlayerSkillCaster.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/heroes/HeroesLinks.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/holdings/PropertyPopup.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/NumberFormat.h"
#include "game/tools/EventRegister.h"
#include "game/ui/InfoPopup.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/XPopupButton.h"

namespace Kelvaran::Core {

namespace {

using Engine::UIFactory;

constexpr int32_t kSlotsPerDock = KelvaranSkillDockManager::kSetCount * KelvaranSkillDockManager::kSlotCount;
// The orders used while folded. Start records them from the canvases, and folding puts the
// recorded ones back.
constexpr int32_t kBasicDockOrder = 11;
constexpr int32_t kActiveDockOrder = 12;
// Above the popups, so the unfolded docks take taps over the property popup's equip overlay.
constexpr int32_t kShadowDimmingOrder = 60;

void Write(const Engine::Handle<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->text = text;
}

void Show(const Engine::Handle<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Looked up on each use; null while the link is empty or there is no such popup, so callers test
// it.
PropertyPopup* Property() { return HeroesLinks::Find(&HeroesLinks::propertyPopup); }

// Guards the fixed per-set arrays, which are indexed without further checks once a set number has
// passed.
bool IsSet(int32_t set) { return set >= 0 && set < KelvaranSkillDockManager::kSetCount; }

// The two docks stand side by side on the HUD, the basic sets on the left half and the active sets
// on the right, each shrunk to its half; the unfolded one moves to the middle and grows.
// A set's button is this wide, and the sets stand this far apart in the dock's own units (the
// sets keep their pivots at their anchors, so the dock is the pitches plus one button wide).
constexpr float kSetWidth = 150.0f;
constexpr float kSetPitch = 160.0f;
// With four sets this is 150 + 160 x 4 = 790 units wide, before the dock's scale is applied.
constexpr Engine::Vector2 kDockSize{kSetWidth + kSetPitch * KelvaranSkillDockManager::kSetCount, 200};
constexpr float kDockHeight = 0.185f;
constexpr float kFoldedDockScale = 0.8f;
constexpr float kUnfoldedDockScale = 1.2f;

float FoldedDockX(SkillType skillType) { return skillType == SkillType::BasicSkill ? 0.25f : 0.75f; }

// How far a set's column lies from the screen's middle while its dock is unfolded there.
constexpr float kUnfoldedSetPitch = kSetPitch * kUnfoldedDockScale;
// Centers the columns around zero. With four sets the pitch of 160 x 1.2 = 192 puts them at -288,
// -96, 96 and 288.
float UnfoldedSetOffset(int32_t set) {
    return (static_cast<float>(set) - 0.5f * static_cast<float>(KelvaranSkillDockManager::kSetCount - 1)) * kUnfoldedSetPitch;
}

void PlaceDock(Engine::Canvas& canvas, float x, float scale) {
    Engine::RectTransform& rect = Engine::RectTransform::Of(canvas.gameObject());
    // Equal anchors pin the dock to a point, so changing x moves it without stretching it.
    rect.anchorMin = rect.anchorMax = {x, kDockHeight};
    canvas.transform().localScale = {scale, scale};
}

Engine::Canvas& DockCanvasObject(Engine::Transform& parent, const char* name, int32_t order, float x,
                                 Engine::Handle<Engine::CanvasGroup>& group) {
    Engine::GameObject& object = UIFactory::Box(parent, name, {x, kDockHeight}, kDockSize);
    Engine::RectTransform::Of(object).pivot = {0.5f, 0.5f};
    object.transform().localScale = {kFoldedDockScale, kFoldedDockScale};
    Engine::Canvas& canvas = object.AddComponent<Engine::Canvas>();
    // Without the override the canvas would follow its parent's order, and raising the dock above
    // the dimming would have no effect.
    canvas.overrideSorting = true;
    canvas.sortingOrder = order;
    group = &object.AddComponent<Engine::CanvasGroup>();
    group->alpha = KelvaranSkillDockManager::kFoldedOpacity;
    return canvas;
}

}  // namespace

void KelvaranSkillDockManager::OnCreate() {
    WFSingleton<KelvaranSkillDockManager>::OnCreate();
    // Subscribes to data events, which reach OnWFEvent; that is how locked slots learn about stage
    // progress.
    Wrenfold::Tools::EventRegister::WFEventStartListening<DataEvent>(this);
}

// Creates both docks and the hidden unfolded view. It has to run before Start, which finds the
// entries by searching under these canvases.
void KelvaranSkillDockManager::BuildHud(Engine::Transform& parent) {
    Engine::Canvas& basic = DockCanvasObject(parent, "BasicSkillDockCanvas", kBasicDockOrder, FoldedDockX(SkillType::BasicSkill),
                                             basicSkillDockCanvasGroup);
    Engine::Canvas& active = DockCanvasObject(parent, "ActiveSkillDockCanvas", kActiveDockOrder, FoldedDockX(SkillType::ActiveSkill),
                                              activeSkillDockCanvasGroup);
    basicSkillDockCanvas = &basic;
    activeSkillDockCanvas = &active;
    // Sets are created in ascending order because Start numbers them by the order in which it
    // finds them.
    for (int32_t set = 0; set < kSetCount; ++set) {
        const Engine::Vector2 anchor{0.125f + 0.25f * static_cast<float>(set), 0.5f};
        SkillDockEntry::Build(basic.transform(), SkillType::BasicSkill, fmt::format("BasicSet{}", set), anchor);
        SkillDockEntry::Build(active.transform(), SkillType::ActiveSkill, fmt::format("ActiveSet{}", set), anchor);
    }

    Engine::GameObject& unfolded = UIFactory::Stretched(parent, "SkillUnfoldedWrapper");
    Engine::Canvas& shadow = unfolded.AddComponent<Engine::Canvas>();
    shadow.overrideSorting = true;
    shadow.sortingOrder = kShadowDimmingOrder;
    shadowDimmingCanvas = &shadow;
    // The backdrop takes no taps: the property popup's overlay stays usable beneath it.
    UIFactory::AddImage(unfolded, "Dimming", Engine::Color{0, 0, 0, 0.6f}, false);
    skillUnfoldedWrapper = &unfolded;
    // Kind 0 is the basic dock and 1 the active one, matching how EnterUnfoldedView picks which
    // title and info box to show.
    for (size_t kind = 0; kind < 2; ++kind) {
        const char* name = kind == 0 ? "BasicSkill" : "ActiveSkill";
        Engine::GameObject& title = UIFactory::Box(unfolded.transform(), std::string("Title") + name, {0.5f, 0.655f}, {800, 60});
        UIFactory::AddText(title, KelvaranTools::GetLocalizedString("General", kind == 0 ? "BASIC_SKILL" : "ACTIVE_SKILL"), 40);
        skillUnfoldTitleObjs[kind] = &title;
        skillUnfoldInfoObjs[kind] = &UIFactory::Box(unfolded.transform(), std::string("Info") + name, {0.5f, 0.625f}, {800, 40});
    }
    UIFactory::MakeButton(unfolded.transform(), "RemoveAllButton", {0.85f, 0.655f}, {200, 70}, {},
                          KelvaranTools::GetLocalizedString("General", "REMOVE_ALL"), [this] { OnClickRemoveAllButton(); });
    for (int32_t set = 0; set < kSetCount; ++set) {
        // Each set's labels stand in its column of the unfolded dock, above its slots.
        const Engine::Vector2 offset{UnfoldedSetOffset(set), 0};
        // Twelve units narrower than the column pitch, so neighboring labels keep a gap: 192 - 12
        // = 180.
        const Engine::Vector2 size{kUnfoldedSetPitch - 12.0f, 36};
        skillUnfoldSkillSetTexts[set] = &UIFactory::AddText(
            UIFactory::Box(unfolded.transform(), fmt::format("SkillSetText{}", set), {0.5f, 0.595f}, size, offset), "", 26);
        skillUnfoldSkillSetCooldownTexts[set] = &UIFactory::AddText(
            UIFactory::Box(unfolded.transform(), fmt::format("SkillSetCooldownText{}", set), {0.5f, 0.575f}, size, offset), "", 24);
        Engine::Button& delta = UIFactory::MakeButton(unfolded.transform(), fmt::format("SkillSetDamageDeltaText{}", set), {0.5f, 0.555f},
                                                      size, offset, "", [this] { OnClickSkillSetDeltaText(); });
        // The label sits directly under the button, and UpdateAllUnfoldSkillSetDamageDeltaTexts
        // reaches the button as the label's parent. Putting another object between them would make
        // it hide the wrong one.
        skillUnfoldSkillSetDamageDeltaTexts[set] = &UIFactory::AddText(UIFactory::Stretched(delta.transform(), "Label"), "", 24);
        delta.gameObject().SetActive(false);
    }
    unfolded.SetActive(false);
}

void KelvaranSkillDockManager::Start() {
    // These are the orders folding returns to, so they must be read while both docks are still
    // folded. A missing canvas records 0.
    _originalBasicSortingOrder = basicSkillDockCanvas ? basicSkillDockCanvas->sortingOrder : 0;
    _originalCastingSortingOrder = activeSkillDockCanvas ? activeSkillDockCanvas->sortingOrder : 0;
    // Clears the list before filling it, so a second Start does not double the entries. Inactive
    // entries are included, and a missing canvas leaves the list empty.
    const auto collect = [](const Engine::Handle<Engine::Canvas>& canvas, std::vector<Engine::Handle<SkillDockEntry>>& entries) {
        entries.clear();
        if (!canvas) return;
        int32_t set = 0;
        for (SkillDockEntry* entry : canvas->gameObject().GetComponentsInChildren<SkillDockEntry>(true)) {
            // The set number comes from the search order, overwriting what the entry held, so it
            // matches the entry's position in the list.
            entry->skillSetNum = set++;
            entries.emplace_back(entry);
        }
    };
    collect(basicSkillDockCanvas, basicSkillDockEntries);
    collect(activeSkillDockCanvas, activeSkillDockEntries);
    for (SkillType type : {SkillType::BasicSkill, SkillType::ActiveSkill})
        for (const auto& entry : Entries(type))
            if (SkillDockEntry* e = entry.Get()) {
                e->UpdateAllUnlockObjs();
                e->RefreshSkillDockMainEntryUI();
            }
}

const std::vector<Engine::Handle<SkillDockEntry>>& KelvaranSkillDockManager::Entries(SkillType skillType) const {
    return skillType == SkillType::BasicSkill ? basicSkillDockEntries : activeSkillDockEntries;
}

// Null for a set number out of range, before Start has filled the lists, or once the entry is
// gone. Callers treat that as a set with nothing equipped.
SkillDockEntry* KelvaranSkillDockManager::Entry(SkillType skillType, int32_t set) const {
    const auto& entries = Entries(skillType);
    return set >= 0 && static_cast<size_t>(set) < entries.size() ? entries[static_cast<size_t>(set)].Get() : nullptr;
}

void KelvaranSkillDockManager::OnWFEvent(const DataEvent& dataEvent) {
    // Only a new best stage can change what is unlocked here, so other events are dropped before
    // touching the entries.
    if (dataEvent.dataEventType != DataEventType::ModifyBestStage) return;
    for (SkillType type : {SkillType::BasicSkill, SkillType::ActiveSkill})
        for (const auto& entry : Entries(type))
            if (SkillDockEntry* e = entry.Get()) {
                e->UpdateAllUnlockObjs();
                e->UpdateLockedStatus();
                e->UpdateEmptyNotificationEffect();
            }
}

void KelvaranSkillDockManager::PushToUIStack() { UIManager::Instance().PushToUIStack(*this); }

// Handles the back action. In the property popup's equip mode the popup is told to close it,
// because the popup and the dock share that mode; otherwise the unfolded dock is simply left. With
// neither open, nothing happens.
void KelvaranSkillDockManager::OnPopUIStack() {
    PropertyPopup* property = Property();
    if (property && property->isOpen() && property->isEquipMode()) {
        property->CloseEquipSkill();
    } else if (unfoldedState != -1) {
        ExitUnfoldedView();
    }
}

void KelvaranSkillDockManager::OnClickRemoveAllButton() {
    if (unfoldedState == -1) return;
    // While a dock is unfolded the state holds its SkillType as a number, and -1 means none, so
    // the cast is valid only after the check above.
    const SkillType type = static_cast<SkillType>(unfoldedState);
    // Removal comes before both label updates, as they read the sets as they stand.
    RemoveAllSkills(type);
    UpdateAllUnfoldSkillSetCooldownTexts(type);
    UpdateAllUnfoldSkillSetDamageDeltaTexts(type);
    KelvaranAudioManager::Instance().PlayUiSound(kRemoveAllSound);
}

// Returns the first set that holds the skill, or -1. IsSkillEquipped builds on that sign.
int32_t KelvaranSkillDockManager::GetEquippedSkillSetNum(SkillType skillType, int32_t skillIdx) const {
    for (int32_t set = 0; set < kSetCount; ++set)
        if (const SkillDockEntry* entry = Entry(skillType, set); entry && entry->IsSkillEquipped(skillIdx)) return set;
    return -1;
}

// Refreshes the damage factor of each set from the strongest class synergy. The labels read the
// stored factors and do not recompute them.
void KelvaranSkillDockManager::ReCalculateSkillSetDamageDelta() {
    const SynergyAttribute m = KelvaranSynergyManager::Instance().maxSynergyClass;
    if (m != SynergyAttribute::Sorcerer && m != SynergyAttribute::Warlock && m != SynergyAttribute::Witch) {
        // A factor of 1.0 means no bonus. Filling the whole array clears what an earlier class
        // left behind.
        skillSetDamageDelta.fill(1.0);
        return;
    }
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    for (SkillType type : {SkillType::BasicSkill, SkillType::ActiveSkill}) {
        // Both docks share one array, with basic sets from entry 1 and active sets from entry 5,
        // so active set 2 is entry 7. The label code uses the same offsets, so change them
        // together.
        const size_t first = type == SkillType::BasicSkill ? 1 : 5;
        for (int32_t set = 0; set < kSetCount; ++set) {
            double delta = 1.0;
            for (int32_t idx : GetEquippedSkillIndices(type, set)) {
                const std::vector<SynergyAttribute> attributes = assets.GetIdleSkillInfo(type, idx).attributes;
                // The second attribute is the one compared with the class, so a skill with fewer
                // than two adds nothing. Bonuses add up rather than multiply: two matching skills
                // give 1 + 2 x the delta.
                if (attributes.size() > 1 && attributes[1] == m) delta += CORE_CONFIG::MAX_SYNERGY_SKILL_SET_DELTA;
            }
            skillSetDamageDelta[first + static_cast<size_t>(set)] = delta;
        }
    }
}

void KelvaranSkillDockManager::RemoveAllSkills(SkillType skillType) {
    // Slots are emptied with the trigger flag off, so that the synergies are reapplied once and
    // one event is raised for the whole dock at the end.
    for (const auto& entry : Entries(skillType))
        if (SkillDockEntry* e = entry.Get())
            for (int32_t slot = 0; slot < kSlotCount; ++slot) e->RemoveSkill(slot, false);
    KelvaranSynergyManager::Instance().ReApplySynergy();
    RaiseDockEvent(skillType);
}

// A ban blocks the set whatever its cooldown says, until it is lifted or the cooldown list is
// reset. Basic sets have no ban.
void KelvaranSkillDockManager::BanActiveSkillSlot(int32_t set) {
    if (IsSet(set)) bannedActiveSkillSlot[static_cast<size_t>(set)] = 1;
}

void KelvaranSkillDockManager::UnBanActiveSkillSlot(int32_t set) {
    if (IsSet(set)) bannedActiveSkillSlot[static_cast<size_t>(set)] = 0;
}

bool KelvaranSkillDockManager::CanUseBasicSkill(int32_t set) const {
    // The list stores the time at which a set becomes ready, not the seconds left, so nothing has
    // to be counted down. An entry of 0 is ready at once.
    return IsSet(set) && skillDockCooldownList[0][static_cast<size_t>(set)] <= Engine::Time::time();
}

bool KelvaranSkillDockManager::CanUseActiveSkill(int32_t set) const {
    return IsSet(set) && bannedActiveSkillSlot[static_cast<size_t>(set)] == 0 &&
           skillDockCooldownList[1][static_cast<size_t>(set)] <= Engine::Time::time();
}

std::vector<int32_t> KelvaranSkillDockManager::AvailableActiveSkillNums() const {
    std::vector<int32_t> sets;
    // A set must have at least one skill as well as being ready, since an empty set has no
    // cooldown to block it and would otherwise be offered.
    for (int32_t set = 0; set < kSetCount; ++set)
        if (!GetEquippedSkillIndices(SkillType::ActiveSkill, set).empty() && CanUseActiveSkill(set)) sets.push_back(set);
    return sets;
}

// Starts a set's cooldown for both the rules and the display. Used at time 100 with a cooldown of
// 8, the set is ready again from 108.
void KelvaranSkillDockManager::TriggerCooldown(SkillType skillType, int32_t set, float cooldown) {
    if (!IsSet(set)) return;
    skillDockCooldownList[Kind(skillType)][static_cast<size_t>(set)] = Engine::Time::time() + cooldown;
    // Only draws the countdown. Readiness depends on the stored time, so a set without widgets
    // still cools down correctly.
    StartSkillIconCooldownRoutine(skillType, set, cooldown);
}

float KelvaranSkillDockManager::GetCurrentSkillSetCooldown(SkillType skillType, int32_t set) const {
    const std::vector<int32_t> indices = GetEquippedSkillIndices(skillType, set);
    // Negative marks an empty set, which the cooldown label shows as "-"; zero is a real cooldown.
    if (indices.empty()) return -1.0f;
    std::vector<KelvaranSkill> skills;
    // Skills the rebuild could not define are missing from the end of this list, so the bounds
    // test below leaves them out of the calculation.
    const auto& definitions = idleKelvaranSkills[Kind(skillType)];
    for (int32_t idx : indices)
        if (idx >= 0 && static_cast<size_t>(idx) < definitions.size()) skills.push_back(definitions[static_cast<size_t>(idx)]);
    return KelvaranPlayerSkillCaster::SetCooldown(skillType, skills);
}

// Keeps the empty slots as zeros, so positions survive saving. A set without an entry stays all
// zeros, which keeps the result at full size.
KelvaranSkillDockManager::DockPreset KelvaranSkillDockManager::GetSkillDockPresetList(SkillType skillType) const {
    DockPreset preset = GetEmptySkillDockPreset();
    for (int32_t set = 0; set < kSetCount; ++set)
        if (const SkillDockEntry* entry = Entry(skillType, set)) preset[static_cast<size_t>(set)] = entry->GetEquippedSkillList(true);
    return preset;
}

// Result 0 lists the basic skills and 1 the active ones, set after set and without the set
// boundaries.
std::vector<std::vector<int32_t>> KelvaranSkillDockManager::GetEquippedSkillList() const {
    std::vector<std::vector<int32_t>> lists(2);
    for (SkillType type : {SkillType::BasicSkill, SkillType::ActiveSkill})
        for (int32_t set = 0; set < kSetCount; ++set)
            for (int32_t idx : GetEquippedSkillIndices(type, set)) lists[Kind(type)].push_back(idx);
    return lists;
}

// Leaves out the empty slots, so an index in the result is not a slot number. Use
// GetSkillDockPresetList where the position matters.
std::vector<int32_t> KelvaranSkillDockManager::GetEquippedSkillIndices(SkillType skillType, int32_t set) const {
    const SkillDockEntry* entry = Entry(skillType, set);
    return entry ? entry->GetEquippedSkillList(false) : std::vector<int32_t>{};
}

// Joins the sets in order, the layout that ConvertFlattenTo2D turns back into sets.
std::vector<int32_t> KelvaranSkillDockManager::GetSkillDockPresetListFlatten(SkillType skillType) const {
    std::vector<int32_t> flatten;
    for (const auto& set : GetSkillDockPresetList(skillType)) flatten.insert(flatten.end(), set.begin(), set.end());
    return flatten;
}

void KelvaranSkillDockManager::RemoveSkill(SkillType skillType, int32_t skillIdx, bool isTrigger) {
    // Zero stands for an empty slot, so without this test removing skill 0 would call the removal
    // on every empty slot. Otherwise each slot holding the skill is cleared, not just the first.
    if (skillIdx != 0)
        for (const auto& entry : Entries(skillType))
            if (SkillDockEntry* e = entry.Get())
                for (int32_t slot = 0; slot < kSlotCount; ++slot)
                    if (e->GetEquippedSkillList(true)[static_cast<size_t>(slot)] == skillIdx) e->RemoveSkill(slot, isTrigger);
    KelvaranSynergyManager::Instance().ReApplySynergy();
}

bool KelvaranSkillDockManager::IsSkillEquipped(SkillType skillType, int32_t skillIdx) const {
    return GetEquippedSkillSetNum(skillType, skillIdx) >= 0;
}

// Returns both docks to the folded, ready state. Folding comes first, so the entries are reset
// while folded, and the skill definitions are then rebuilt from the assets.
void KelvaranSkillDockManager::Reset() {
    FoldAllSkillDockEntries();
    for (SkillType type : {SkillType::BasicSkill, SkillType::ActiveSkill})
        for (const auto& entry : Entries(type))
            if (SkillDockEntry* e = entry.Get()) e->ResetSkillDockEntry();
    unfoldedState = -1;
    RebuildIdleKelvaranSkills();
    ResetCooldownList();
}

void KelvaranSkillDockManager::ResetCooldownList() {
    // Time 0 has already passed, so every set counts as ready.
    for (auto& kind : skillDockCooldownList) kind.fill(0.0);
    for (SkillType type : {SkillType::BasicSkill, SkillType::ActiveSkill})
        for (const auto& entry : Entries(type))
            if (SkillDockEntry* e = entry.Get()) {
                if (Engine::Image* cooldown = e->cooldownImage.Get()) cooldown->gameObject().SetActive(false);
                Show(e->focusedImage, false);
            }
    // Stops the countdowns as well, since a running one would show its dimming again on the next
    // frame.
    InitSkillCooldownRoutines();
    ResetBannedActiveSkillSlotList();
}

void KelvaranSkillDockManager::EnterUnfoldedView(SkillType skillType) {
    // Entering the equip mode from the open view stands on the stack once, as leaving it removes one.
    const bool wasOpen = isUnfoldedViewOpen;
    Show(skillUnfoldedWrapper, true);
    isUnfoldedViewOpen = true;
    // Raises and enlarges the dock and records it in unfoldedState, which the back action and the
    // remove-all button check.
    UnfoldSkillDockEntries(skillType);
    for (size_t kind = 0; kind < 2; ++kind) {
        Show(skillUnfoldTitleObjs[kind], kind == Kind(skillType));
        Show(skillUnfoldInfoObjs[kind], kind == Kind(skillType));
    }
    for (int32_t set = 0; set < kSetCount; ++set)
        Write(skillUnfoldSkillSetTexts[static_cast<size_t>(set)], KelvaranTools::GetLocalizedString("General", "SKILL_SET_N", set + 1));
    UpdateAllUnfoldSkillSetCooldownTexts(skillType);
    UpdateAllUnfoldSkillSetDamageDeltaTexts(skillType);
    SetDockOpacity(1.0f);
    // ExitUnfoldedView removes this manager from the stack once, so it must not be pushed again
    // while the view is already open.
    if (!wasOpen) PushToUIStack();
}

void KelvaranSkillDockManager::OnClickSkillSetDeltaText() {
    const SynergyAttribute m = KelvaranSynergyManager::Instance().maxSynergyClass;
    // There is no single class to explain in this case, so the tap does nothing.
    if (m == SynergyAttribute::All) return;
    const std::string name =
        KelvaranTools::GetLocalizedString("SynergyTitle", fmt::format("SYNERGY_NAME_{:03}", Wrenfold::Tools::ToInt(m)));
    const std::string title = KelvaranTools::GetLocalizedString("General", "CLASS_MAX_SYNERGY_INFO_POPUP_TITLE", name);
    const std::string key = "CLASS_MAX_SYNERGY_INFO_COMMENT_" + std::string(Wrenfold::Tools::EnumName(m));
    // The same three classes as in ReCalculateSkillSetDamageDelta; their text takes the bonus as a
    // number. Adding 0.5 before the cast rounds to the nearest whole percent, so a delta of 0.15
    // shows 15 even if the product lands just below it.
    const bool setBonus = m == SynergyAttribute::Sorcerer || m == SynergyAttribute::Warlock || m == SynergyAttribute::Witch;
    const std::string text = setBonus ? KelvaranTools::GetLocalizedString(
                                            "General", key, NumberFormat::Grouped(static_cast<int64_t>(
                                                                CORE_CONFIG::MAX_SYNERGY_SKILL_SET_DELTA * 100 + 0.5)))
                                      : KelvaranTools::GetLocalizedString("General", key);
    if (InfoPopup* info = UIManager::SharedPopup(&UIManagerServices::infoPopup))
        info->ShowInfoPopup(title, text, Engine::TextAlignment::Center);
}

void KelvaranSkillDockManager::UpdateAllUnfoldSkillSetCooldownTexts(SkillType skillType) {
    for (int32_t set = 0; set < kSetCount; ++set)
        if (skillUnfoldSkillSetCooldownTexts[static_cast<size_t>(set)]) UpdateUnfoldSkillSetCooldownText(skillType, set);
}

void KelvaranSkillDockManager::UpdateAllUnfoldSkillSetDamageDeltaTexts(SkillType skillType) {
    for (int32_t set = 0; set < kSetCount; ++set) {
        // Offsets 1 and 5 match those used when the factors were stored.
        const double d = skillSetDamageDelta[static_cast<size_t>(set) + (skillType == SkillType::BasicSkill ? 1 : 5)];
        Engine::Text* label = skillUnfoldSkillSetDamageDeltaTexts[static_cast<size_t>(set)].Get();
        if (!label) continue;
        Engine::GameObject& button = label->transform().parent()->gameObject();
        // Without a bonus the whole button is hidden, so it cannot be tapped either. A factor of
        // 1.5 shows as +50 percent.
        button.SetActive(d > 1.0);
        if (d > 1.0)
            label->text = "+" + KelvaranTools::GetLocalizedString("General", "PERCENT_N", NumberFormat::Grouped((d - 1.0) * 100.0));
    }
}

void KelvaranSkillDockManager::UpdateUnfoldSkillSetCooldownText(SkillType skillType, int32_t set) {
    if (!IsSet(set)) return;
    // A set with skills shows up to two decimals and drops trailing zeros, so 7.5 stays 7.5 and 8
    // has no decimal point.
    const float c = GetCurrentSkillSetCooldown(skillType, set);
    Write(skillUnfoldSkillSetCooldownTexts[static_cast<size_t>(set)],
          c >= 0.0f ? KelvaranTools::GetLocalizedString("General", "SECONDS_SHORT_N", *NumberFormat::Format(static_cast<double>(c), "0.##"))
                    : std::string("-"));
}

void KelvaranSkillDockManager::ExitUnfoldedView() {
    // Makes repeated calls harmless: the view is closed and taken off the stack only if it was
    // open.
    if (!isUnfoldedViewOpen) return;
    Show(skillUnfoldedWrapper, false);
    isUnfoldedViewOpen = false;
    FoldAllSkillDockEntries();
    SetDockOpacity(kFoldedOpacity);
    UIManager::Instance().RemoveFromUIStack(*this);
}

// Opens the dock for choosing a slot, also when the other dock is unfolded.
void KelvaranSkillDockManager::EnterEquipMode(SkillType skillType) {
    const SkillType other = skillType == SkillType::BasicSkill ? SkillType::ActiveSkill : SkillType::BasicSkill;
    // Must precede the unfolding below. Folding resets the sorting order of both canvases and sets
    // unfoldedState to -1, which would undo the new dock's state if done afterwards.
    if (unfoldedState == static_cast<int32_t>(other)) FoldSkillDockEntries(other);
    EnterUnfoldedView(skillType);
    for (const auto& entry : Entries(skillType))
        if (SkillDockEntry* e = entry.Get()) e->EnterEquipMode();
}

void KelvaranSkillDockManager::ExitEquipMode(SkillType skillType) {
    ExitUnfoldedView();
    // Leaving the view already shrinks both docks, but does nothing if the view was not open; this
    // call covers that case.
    ScaleDownSkillDock(skillType);
    for (const auto& entry : Entries(skillType))
        if (SkillDockEntry* e = entry.Get()) e->ExitEquipMode();
}

void KelvaranSkillDockManager::ScaleUpSkillDock(SkillType skillType) {
    if (Engine::Canvas* canvas = DockCanvas(skillType)) PlaceDock(*canvas, 0.5f, kUnfoldedDockScale);
}

void KelvaranSkillDockManager::ScaleDownSkillDock(SkillType skillType) {
    if (Engine::Canvas* canvas = DockCanvas(skillType)) PlaceDock(*canvas, FoldedDockX(skillType), kFoldedDockScale);
}

// Lifts the dock above the dimming so that it stays bright and takes taps. Without the shadow
// canvas the order is left alone, while the rest still happens.
void KelvaranSkillDockManager::UnfoldSkillDockEntries(SkillType skillType) {
    if (const Engine::Canvas* shadow = shadowDimmingCanvas.Get())
        SetCanvasGroupSortingLayer(skillType, shadow->sortingOrder + kUnfoldedAboveShadow);
    ScaleUpSkillDock(skillType);
    for (const auto& entry : Entries(skillType))
        if (SkillDockEntry* e = entry.Get()) e->Unfold();
    unfoldedState = static_cast<int32_t>(skillType);
}

void KelvaranSkillDockManager::FoldAllSkillDockEntries() {
    FoldSkillDockEntries(SkillType::BasicSkill);
    FoldSkillDockEntries(SkillType::ActiveSkill);
}

void KelvaranSkillDockManager::FoldSkillDockEntries(SkillType skillType) {
    // Affects both canvases, whichever dock is folded, and uses the orders noted in Start.
    ResetCanvasGroupSortingOrder();
    ScaleDownSkillDock(skillType);
    for (const auto& entry : Entries(skillType))
        if (SkillDockEntry* e = entry.Get()) e->Fold();
    unfoldedState = -1;
}

Engine::Canvas* KelvaranSkillDockManager::DockCanvas(SkillType skillType) const {
    return (skillType == SkillType::BasicSkill ? basicSkillDockCanvas : activeSkillDockCanvas).Get();
}

void KelvaranSkillDockManager::SetCanvasGroupSortingLayer(SkillType skillType, int32_t order) {
    if (Engine::Canvas* canvas = DockCanvas(skillType)) canvas->sortingOrder = order;
}

void KelvaranSkillDockManager::ResetCanvasGroupSortingOrder() {
    if (Engine::Canvas* canvas = basicSkillDockCanvas.Get()) canvas->sortingOrder = _originalBasicSortingOrder;
    if (Engine::Canvas* canvas = activeSkillDockCanvas.Get()) canvas->sortingOrder = _originalCastingSortingOrder;
}

void KelvaranSkillDockManager::SetDockOpacity(float alpha) {
    if (Engine::CanvasGroup* group = basicSkillDockCanvasGroup.Get()) group->alpha = alpha;
    if (Engine::CanvasGroup* group = activeSkillDockCanvasGroup.Get()) group->alpha = alpha;
}

void KelvaranSkillDockManager::InitWithSavedData(SkillType skillType, const DockPreset& data, bool isTrigger) {
    // Works on a copy, since the saved data is const and may have to be replaced as a whole.
    DockPreset equipped = data;
    // One bad index or a wrong size discards the entire dock, so a damaged save is not loaded in
    // part.
    if (!IsValidDockPreset(data)) {
        KelvaranTools::LogError(fmt::format("Skill dock {}: the saved sets are damaged, the dock starts empty",
                                            Wrenfold::Tools::EnumName(skillType)));
        equipped = GetEmptySkillDockPreset();
    }
    for (int32_t set = 0; set < kSetCount; ++set)
        if (SkillDockEntry* entry = Entry(skillType, set)) entry->EquipAllSkillDockEntry(equipped[static_cast<size_t>(set)]);
    // Lets the caller load quietly, for instance when the data being loaded is already what is
    // stored.
    if (isTrigger) RaiseDockEvent(skillType);
}

void KelvaranSkillDockManager::StartSkillIconCooldownRoutine(SkillType skillType, int32_t set, float cooldown) {
    if (!IsSet(set)) return;
    Engine::RoutineId& routine = _skillCooldownRoutines[Kind(skillType)][static_cast<size_t>(set)];
    // A set has at most one countdown. Without this stop the old one would keep writing to the
    // same image and label with its own end time.
    if (routine != 0) StopRoutine(routine);
    routine = StartRoutine(SkillIconCooldownRoutine(skillType, set, cooldown));
}

void KelvaranSkillDockManager::StopSkillIconCooldownRoutine(SkillType skillType, int32_t set) {
    if (!IsSet(set)) return;
    Engine::RoutineId& routine = _skillCooldownRoutines[Kind(skillType)][static_cast<size_t>(set)];
    if (routine != 0) StopRoutine(routine);
    routine = 0;
    // The stopped routine can no longer hide its dimming, so it is hidden here.
    if (SkillDockEntry* entry = Entry(skillType, set))
        if (Engine::Image* image = entry->cooldownImage.Get()) image->gameObject().SetActive(false);
}

void KelvaranSkillDockManager::InitSkillCooldownRoutines() {
    for (auto& kind : _skillCooldownRoutines)
        for (Engine::RoutineId& routine : kind) {
            if (routine != 0) StopRoutine(routine);
            routine = 0;
        }
}

namespace {

// The seconds left as the label shows them (tenths), kept so that the label is formatted again only
// when they change, not every frame.
struct ShownCooldown {
    // Negative means no count is remembered. Seconds left are above zero when written, so their
    // tenths never equal it and the next plain value is formatted.
    double tenths = -1.0;
    std::string text;
};

void WriteSeconds(Engine::Text& label, double remaining, ShownCooldown& shown) {
    const double tenths = remaining * 10.0;
    // With 3.43 seconds left, the tenths are 34.3 and the nearest is 34, clearly away from an
    // edge, so the text is "3.4". At 34.5 the distance is 0.5, and the formatter decides which way
    // it goes.
    const double nearest = std::round(tenths);
    // Away from a rounding edge the shown tenths are plainly the nearest; at one, format again.
    const bool plain = std::fabs(tenths - nearest) < 0.499;
    if (plain && nearest != shown.tenths) {
        // Plainly the nearest tenths: written from the whole count of them, which is what "0.0" gives.
        const auto count = static_cast<std::int64_t>(nearest);
        // Whole-number division and remainder split the tenths: 34 becomes 3 and 4, and 7 becomes
        // "0.7".
        shown.text = fmt::format("{}.{}", count / 10, count % 10);
        shown.tenths = nearest;
    } else if (!plain) {
        shown.text = NumberFormat::Format(remaining, "0.0").value_or("");
        // Forgets the count, so the next plain value replaces the text even if it equals the one
        // before the edge.
        shown.tenths = -1.0;
    }
    // Assigns only on a change, so the label is not touched on frames that show the same text.
    if (label.text != shown.text) label.text = shown.text;
}

// One frame of a set's countdown: the dimming shrinks as the cooldown passes and the seconds left
// show. False once it is over (the dimming hidden) or the widgets are gone. Kept out of the
// routine so that no temporary lives across its waits.
bool ShowCooldown(const Engine::Handle<Engine::Image>& image, const Engine::Handle<Engine::Text>& text, double passed,
                  float cooldown, ShownCooldown& shown) {
    Engine::Image* dimming = image.Get();
    if (!dimming) return false;
    const double remaining = cooldown - passed;
    if (remaining <= 0.0) {
        // Hides the image at the end of the countdown, since the routine ends on the false
        // returned here.
        dimming->gameObject().SetActive(false);
        return false;
    }
    const double ratio = cooldown > 0.0f ? passed / cooldown : 1.0;
    // After 2 of 8 seconds the ratio is 0.25 and the fill 0.75. A negative ratio gives a full
    // image, and the cap at 1 keeps the fill from going below zero.
    dimming->setFillAmount(ratio < 0.0 ? 1.0f : static_cast<float>(1.0 - std::min(1.0, ratio)));
    dimming->gameObject().SetActive(true);
    if (Engine::Text* label = text.Get()) WriteSeconds(*label, remaining, shown);
    return true;
}

}  // namespace

Engine::Routine KelvaranSkillDockManager::SkillIconCooldownRoutine(SkillType skillType, int32_t set, float cooldown) {
    SkillDockEntry* entry = Entry(skillType, set);
    // Handles: the scene may take the entry away while the routine waits.
    Engine::Handle<Engine::Image> image;
    Engine::Handle<Engine::Text> text;
    // Without an entry both handles stay empty, so the first frame check fails and the routine
    // ends without waiting.
    if (entry) {
        image = entry->cooldownImage;
        text = entry->cooldownText;
    }
    // Time is measured from this start rather than summed per frame, so uneven frames add no
    // error.
    const double start = Engine::Time::time();
    ShownCooldown shown;
    while (ShowCooldown(image, text, Engine::Time::time() - start, cooldown, shown)) co_await Engine::EndOfFrame();
}

// Rebuilds the skill definitions from the assets, each tagged with its dock index and dealing
// type. GetCurrentSkillSetCooldown works from these copies.
void KelvaranSkillDockManager::RebuildIdleKelvaranSkills() {
    const auto& assets = KelvaranAssetManager::Instance();
    for (SkillType type : {SkillType::BasicSkill, SkillType::ActiveSkill}) {
        auto& skills = idleKelvaranSkills[Kind(type)];
        // A placeholder at position 0 lets skill index 1 sit at position 1, and also clears the
        // previous list.
        skills.assign(1, KelvaranSkill{});
        try {
            for (int32_t idx = 1; idx <= CORE_CONFIG::SKILL_MAX_KINDS; ++idx) {
                KelvaranSkill skill = assets.GetSkill(assets.GetIdleSkillInfo(type, idx).mappedSkillIndex);
                skill.referenceIdx = idx;
                skill.dealingType = type == SkillType::BasicSkill ? DealingType::BasicSkill : DealingType::ActiveSkill;
                skill.kelvaranIdleSkillType =
                    type == SkillType::BasicSkill ? KelvaranIdleSkillType::Basic : KelvaranIdleSkillType::Active;
                skills.push_back(std::move(skill));
            }
        } catch (const std::out_of_range& missing) {
            KelvaranTools::LogError(fmt::format("Skill dock {}: {}", Wrenfold::Tools::EnumName(type), missing.what()));
        }
    }
}

KelvaranSkillDockManager::DockPreset KelvaranSkillDockManager::GetEmptySkillDockPreset() {
    return DockPreset(kSetCount, std::vector<int32_t>(kSlotCount, 0));
}

KelvaranSkillDockManager::DockPreset KelvaranSkillDockManager::GetFirstInitBasicSkillDockPreset() {
    return GetEmptySkillDockPreset();
}

std::optional<KelvaranSkillDockManager::DockPreset> KelvaranSkillDockManager::ConvertFlattenTo2D(
    const std::vector<int32_t>& flatten) {
    // A wrong length gives no result at all, because slots could not be assigned to sets reliably.
    if (flatten.size() != static_cast<size_t>(kSlotsPerDock)) return std::nullopt;
    DockPreset preset = GetEmptySkillDockPreset();
    // Entries run set by set. With three slots per set, entry 7 goes to set 7 / 3 = 2, slot 7 % 3
    // = 1.
    for (int32_t i = 0; i < kSlotsPerDock; ++i) preset[i / kSlotCount][i % kSlotCount] = flatten[static_cast<size_t>(i)];
    return preset;
}

// Accepts exactly the expected number of sets and slots, with values from 0, an empty slot, up to
// and including the largest skill index.
bool KelvaranSkillDockManager::IsValidDockPreset(const DockPreset& preset) {
    if (preset.size() != static_cast<size_t>(kSetCount)) return false;
    return std::all_of(preset.begin(), preset.end(), [](const std::vector<int32_t>& set) {
        return set.size() == static_cast<size_t>(kSlotCount) && std::all_of(set.begin(), set.end(), [](int32_t idx) {
                   return idx >= 0 && idx <= CORE_CONFIG::SKILL_MAX_KINDS;
               });
    });
}

// Each dock has its own event, so listeners can handle just the one that changed. It carries no
// data; listeners read the new sets from this manager.
void KelvaranSkillDockManager::RaiseDockEvent(SkillType skillType) {
    DataEvent::Trigger(skillType == SkillType::BasicSkill ? DataEventType::ModifySkillDockPresetBasic
                                                          : DataEventType::ModifySkillDockPresetActive,
                       "");
}

void KelvaranSkillDockManager::OpenPropertyPopup(bool noAnim) {
    // By its footer button, so that the main screen open before gives way; a scene built without
    // the footer opens the screen by itself.
    XPopupButton* footer = XPopupButton::Find(XPopupType::Property);
    if (!footer) {
        if (PropertyPopup* property = Property()) property->OpenPopup(noAnim);
        return;
    }
    // Set before opening, as the footer opens the popup itself and the choice cannot be passed
    // along in the call.
    if (noAnim) footer->SetForceNoAnim(true);
    XPopupButton::OpenThroughFooter(XPopupType::Property);
}

}  // namespace Kelvaran::Core
