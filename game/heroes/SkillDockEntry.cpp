/*
 * Runs one skill set of the dock: a main button showing the equipped skills, and a column of slots
 * that folds out above it. The skill index held by a slot's folded icon is the set's record, with
 * 0 for an empty slot; counts, lists, glow and main face are worked out from it. Equipping and
 * removing write that icon first, then adjust the synergies and redraw the face. Clicks from the
 * slots and the main button pass through the property popup, the dock manager or the leader's
 * skill caster, depending on whether the popup is open and in equip mode.
 */
#include "game/heroes/SkillDockEntry.h"

#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/combat/KelvaranCharacterPlayer.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/combat/KelvaranPlayerSkillCaster.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/heroes/HeroesLinks.h"
#include "game/heroes/KelvaranSkillDockManager.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/holdings/PropertyPopup.h"
#include "game/holdings/SynergyNotices.h"
#include "game/stage/BattleManager.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/DataEvent.h"
#include "game/ui/IconButton.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {

using Engine::UIFactory;

// May give null, so callers test the result before using the popup.
PropertyPopup* Property() { return HeroesLinks::Find(&HeroesLinks::propertyPopup); }

void Sound(int32_t index) { KelvaranAudioManager::Instance().PlayUiSound(index); }

void Show(const Engine::Handle<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Takes a handle to a component but switches its whole game object, so a hidden button takes its
// children, such as the plus sign, with it.
template <class T>
void ShowOwner(const Engine::Handle<T>& component, bool shown) {
    if (T* c = component.Get()) c->gameObject().SetActive(shown);
}

// Leaves the button visible and changes just whether it can be pressed.
template <class T>
void SetClickable(const Engine::Handle<T>& button, bool clickable) {
    if (T* b = button.Get()) b->interactable = clickable;
}

// The face's icon positions and frame suffixes by the number of skills shown.
struct FaceSlot {
    Engine::Vector2 position;
    const char* frame;
};
// The row is the number of skills shown less one, the column the place on the face. Two skills use
// row 1: "Half_Left" at x -6.6 and "Half_Right" at x -1.6. The columns a row does not need hold an
// empty frame name and are not read.
constexpr std::array<std::array<FaceSlot, 3>, 3> kFaceLayouts = {{
    {{{{0, 0}, "Whole"}, {{0, 0}, ""}, {{0, 0}, ""}}},
    {{{{-6.6f, 0}, "Half_Left"}, {{-1.6f, 0}, "Half_Right"}, {{0, 0}, ""}}},
    {{{{-6.6f, 3.5f}, "Three_0"}, {{-1.6f, 3.5f}, "Three_1"}, {{0, -6.5f}, "Three_2"}}},
}};

constexpr Engine::Color kSlotColumnColor{0.05f, 0.07f, 0.12f, 0.6f};
constexpr Engine::Color kEmptyFaceColor{0.2f, 0.23f, 0.32f, 1.0f};

}  // namespace

// Creates the whole widget tree and wires its clicks. It sets the skill type but not skillSetNum,
// which the unlock stages, the caster and the cooldown calls depend on. The slots' lock covers and
// the set's lock icon stay shown until the first update compares them with the best stage.
SkillDockEntry& SkillDockEntry::Build(Engine::Transform& parent, SkillType type, const std::string& name, Engine::Vector2 anchor) {
    const bool active = type == SkillType::ActiveSkill;
    const std::string shape = active ? "Hex" : "Circle";
    const std::string tile = active ? "hex_32x32" : "circle_32x32";
    Engine::GameObject& root = UIFactory::Box(parent, name, anchor, {150, 150});
    SkillDockEntry& entry = root.AddComponent<SkillDockEntry>();
    entry.skillType = type;

    // The slots rise above the set's button, clear of it, from the stem at its top.
    Engine::GameObject& folded = UIFactory::Box(root.transform(), "FoldedWrapper", {0.5f, 1.0f}, {150, 520}, {0, 10});
    // With its pivot at the foot, the column grows upward from a point 10 above the root's top
    // edge.
    Engine::RectTransform::Of(folded).pivot = {0.5f, 0.0f};
    // The column's shape stands dimmed behind the slots, so their tiles stand out on it.
    UIFactory::AddImage(folded, "SkillDockFoldedObjMask_" + shape, kSlotColumnColor, false);
    entry.foldedWrapperObj = &folded;
    entry.stemImage = &UIFactory::AddImage(UIFactory::Box(folded.transform(), "Stem", {0.5f, 0.0f}, {20, 80}), "Stem",
                                           Engine::Color{1, 1, 1, 0}, false);
    for (int32_t k = 0; k < kSlotCount; ++k) {
        // The anchors fall at 0.2, 0.5 and 0.8 of the 520 high column, that is at 104, 260 and
        // 416. Slots 140 high and 156 apart leave a gap of 16; a taller slot or a shorter column
        // uses that up.
        const Engine::Vector2 slotAnchor{0.5f, 0.2f + 0.3f * static_cast<float>(k)};
        Engine::GameObject& slot = UIFactory::Box(folded.transform(), fmt::format("Slot{}", k), slotAnchor, {140, 140});
        // Centred on its anchor, so the three slots keep apart.
        Engine::RectTransform::Of(slot).pivot = {0.5f, 0.5f};
        // The click handlers hold the component by reference and the slot number by value. The
        // component must therefore outlive its buttons' clicks, while the loop counter may go out
        // of scope.
        Engine::Button& inner = UIFactory::MakeButton(slot.transform(), "InnerButton", {0.5f, 0.5f}, {130, 130}, {}, "",
                                                      [&entry, k] { entry.OnClickSkillDockInnerEntrySkillIcon(k); });
        inner.gameObject().GetComponent<Engine::Image>()->spriteName = tile;
        entry.skillDockInnerButtons[k] = &inner;
        entry.foldedSkillIcons[k] = &PropertyIcon::Build(inner.transform(), "SkillIcon", {0.5f, 0.5f}, {120, 120});
        // A cross on the slot's corner takes the skill out.
        entry.removeButtons[k] = &IconButton::Build(slot.transform(), "RemoveButton", {0.9f, 0.9f}, {50, 50}, {}, "Icon_Close",
                                                    [&entry, k] { entry.OnClickRemoveButton(k); });
        entry.equipButtons[k] = &UIFactory::MakeButton(slot.transform(), "EquipButton", {0.5f, 0.5f}, {130, 130}, {}, "",
                                                       [&entry, k] { entry.OnClickEquipButton(k); });
        // In equip mode an empty slot shows that the skill goes there.
        UIFactory::AddImage(UIFactory::Box(entry.equipButtons[k]->transform(), "Add", {0.5f, 0.5f}, {64, 64}), "Icon_Add",
                            Engine::Color{1, 1, 1, 1}, false);
        entry.changeButtons[k] = &UIFactory::MakeButton(slot.transform(), "ChangeButton", {0.5f, 0.5f}, {130, 130}, {}, "",
                                                        [&entry, k] { entry.OnClickChangeButton(k); });
        entry.changeButtons[k]->gameObject().GetComponent<Engine::Image>()->spriteName = tile;
        // The lock cover is a button of its own, so pressing it tells the player which stage the
        // slot needs.
        Engine::Button& cover = UIFactory::MakeButton(slot.transform(), "UnlockObj", {0.5f, 0.5f}, {140, 140}, {}, "",
                                                      [&entry, k] { entry.OnClickUnlockStageText(k); });
        entry.unlockObjs[k] = &cover.gameObject();
        entry.unlockStageTexts[k] = &UIFactory::AddText(UIFactory::Box(cover.transform(), "StageText", {0.5f, 0.3f}, {130, 40}), "", 26);
        for (auto* button : {&entry.removeButtons[k], &entry.equipButtons[k], &entry.changeButtons[k]}) ShowOwner(*button, false);
    }
    folded.SetActive(false);

    Engine::Button& main = UIFactory::MakeButton(root.transform(), "MainButton", {0.5f, 0.5f}, {150, 150}, {}, "",
                                                 [&entry] { entry.OnClickSkillDockEntry(); });
    Engine::Image& face = *main.gameObject().GetComponent<Engine::Image>();
    face.spriteName = tile;
    // An empty set shows a dark face inside its frame; the skills it holds are drawn over it.
    face.color = kEmptyFaceColor;
    entry.mainButton = &main;
    entry.mainFrameImage = &UIFactory::AddImage(UIFactory::Box(main.transform(), "MainFrame", {0.5f, 0.5f}, {150, 150}),
                                                "SkillDockEntryFrame_" + shape + "_Whole", Engine::Color{1, 1, 1, 1}, false);
    for (int32_t j = 0; j < kSlotCount; ++j) {
        Engine::GameObject& holder = UIFactory::Box(main.transform(), fmt::format("EquippedSlot{}", j), {0.5f, 0.5f}, {130, 130});
        entry.equippedSlots[j] = &holder;
        entry.equippedSkillIcons[j] = &PropertyIcon::Build(holder.transform(), "SkillIcon", {0.5f, 0.5f}, {120, 120});
        entry.equippedFrameImages[j] = &UIFactory::AddImage(UIFactory::Box(holder.transform(), "Frame", {0.5f, 0.5f}, {130, 130}), "",
                                                            Engine::Color{1, 1, 1, 1}, false);
        holder.SetActive(false);
    }
    Engine::GameObject& glow = UIFactory::Box(root.transform(), "EmptyNotificationEffect", {0.5f, 0.5f}, {170, 170});
    UIFactory::AddImage(glow, "SkillDockEntryFrame_" + shape + "_Whole", COLOR_PRESET::KELVARAN_COLOR_FIRE[4], false);
    entry.emptyNotificationEffectWrapperImage = &glow;
    glow.SetActive(false);
    Engine::GameObject& cooldown = UIFactory::Box(root.transform(), "Cooldown", {0.5f, 0.5f}, {150, 150});
    entry.cooldownImage = &UIFactory::AddImage(cooldown, tile, Engine::Color{0, 0, 0, 0.6f}, false);
    entry.cooldownImage->type = Engine::Image::Type::Filled;
    entry.cooldownText = &UIFactory::AddText(UIFactory::Box(cooldown.transform(), "CooldownText", {0.5f, 0.5f}, {140, 50}), "", 30);
    cooldown.SetActive(false);
    Engine::GameObject& focus = UIFactory::Box(root.transform(), "Focused", {0.5f, 0.5f}, {160, 160});
    UIFactory::AddImage(focus, "SkillDockEntryFrame_" + shape + "_Whole", COLOR_PRESET::KELVARAN_WHITE, false);
    entry.focusedImage = &focus;
    focus.SetActive(false);
    Engine::GameObject& lock = UIFactory::Box(root.transform(), "LockedIcon", {0.5f, 0.5f}, {80, 80});
    UIFactory::AddImage(lock, "lock", Engine::Color{1, 1, 1, 1}, false);
    entry.lockedIconObj = &lock;
    auto shake = Engine::Tweens::Rotate(root.transform(), 8.0f, 0.08f);
    // Four yoyo loops are two full swings there and back, so the button comes to rest at its
    // starting angle. An odd number would leave it tilted.
    shake->SetLoops(4, Engine::LoopType::Yoyo);
    Engine::TweenAnimation& waiting = root.AddComponent<Engine::TweenAnimation>();
    waiting.SetTween(shake);
    entry.waitingCooldownAnim = &waiting;
    return entry;
}

PropertyType SkillDockEntry::Kind() const {
    return skillType == SkillType::BasicSkill ? PropertyType::BasicSkill : PropertyType::ActiveSkill;
}

// An empty slot, a slot number out of range and a missing icon all give 0. RemoveSkill relies on
// this to stop before it indexes the button arrays.
int32_t SkillDockEntry::SlotSkill(int32_t slot) const {
    const PropertyIcon* icon = IsSlot(slot) ? foldedSkillIcons[static_cast<size_t>(slot)].Get() : nullptr;
    return icon ? icon->propertyIdx : 0;
}

// The table is indexed by kind, set number and slot without a range check, so the slot must
// already be known to be valid.
int32_t SkillDockEntry::SlotUnlockStage(int32_t slot) const {
    const auto kind = static_cast<size_t>(skillType == SkillType::BasicSkill ? 0 : 1);
    return CORE_CONFIG::SKILL_SLOT_UNLOCK_STAGE[kind][static_cast<size_t>(skillSetNum)][static_cast<size_t>(slot)];
}

// Reaching the stage is enough: with an unlock stage of 30, a best stage of 30 opens the slot and
// 29 does not.
bool SkillDockEntry::IsSlotUnlocked(int32_t slot) const {
    return KelvaranPlayerManager::Instance().bestStage >= SlotUnlockStage(slot);
}

// With blanks, the position in the list equals the slot number; without them the skills close up.
// Slots holding 0, 12 and 7 give {0, 12, 7} or {12, 7}.
std::vector<int32_t> SkillDockEntry::GetEquippedSkillList(bool containsBlank) const {
    std::vector<int32_t> list;
    for (int32_t k = 0; k < kSlotCount; ++k) {
        const int32_t idx = SlotSkill(k);
        if (idx != 0 || containsBlank) list.push_back(idx);
    }
    return list;
}

// Asking for index 0 answers whether a slot is empty, as empty slots compare equal to it.
bool SkillDockEntry::IsSkillEquipped(int32_t skillIdx) const {
    for (int32_t k = 0; k < kSlotCount; ++k)
        if (SlotSkill(k) == skillIdx) return true;
    return false;
}

// Recounts the equipped skills and shows the glow while fewer are equipped than slots are
// unlocked: one skill with two slots open glows, two do not. The glow is more than decoration,
// since equip mode reads it to decide whether the main button can take a skill.
void SkillDockEntry::UpdateEmptyNotificationEffect() {
    equippedCnt = static_cast<int32_t>(GetEquippedSkillList(false).size());
    int32_t unlocked = 0;
    for (int32_t k = 0; k < kSlotCount; ++k) unlocked += IsSlotUnlocked(k) ? 1 : 0;
    Show(emptyNotificationEffectWrapperImage, equippedCnt < unlocked);
}

bool SkillDockEntry::isEmptyGlowShown() const {
    const Engine::GameObject* glow = emptyNotificationEffectWrapperImage.Get();
    return glow && glow->activeSelf();
}

// Redraws the main face from the slots. Skills fill the face from its first place whatever slots
// they sit in, so one skill in slot 2 is drawn as "Whole".
void SkillDockEntry::RefreshSkillDockMainEntryUI() {
    const std::vector<int32_t> list = GetEquippedSkillList(false);
    // Must run before the loop: it refreshes equippedCnt, which has to match the list's length for
    // the indexing below to stay in range.
    UpdateEmptyNotificationEffect();
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    for (int32_t j = 0; j < kSlotCount; ++j) {
        PropertyIcon* icon = equippedSkillIcons[static_cast<size_t>(j)].Get();
        const bool shown = j < equippedCnt;
        if (icon) icon->SetIcon(Kind(), shown ? list[static_cast<size_t>(j)] : 0, true, false);
        Show(equippedSlots[static_cast<size_t>(j)], shown);
        if (!shown) continue;
        // The tier is clamped to 0 to 7 below before it picks a frame colour, so a tier of 9 takes
        // the last of those colours.
        const int32_t tier = assets.GetIdleSkillInfo(skillType, list[static_cast<size_t>(j)]).tier;
        if (Engine::Image* frame = equippedFrameImages[static_cast<size_t>(j)].Get())
            frame->color = COLOR_PRESET::KELVARAN_COLOR_TIER_DARK[static_cast<size_t>(std::clamp(tier, 0, 7))];
    }
    UpdateLockedStatus();
    // An empty set has no layout row; going on would index the table with -1.
    if (equippedCnt == 0) return;
    const std::string shape = skillType == SkillType::ActiveSkill ? "Hex" : "Circle";
    const auto& layout = kFaceLayouts[static_cast<size_t>(equippedCnt - 1)];
    for (int32_t j = 0; j < equippedCnt; ++j) {
        Engine::GameObject* holder = equippedSlots[static_cast<size_t>(j)].Get();
        if (!holder) continue;
        Engine::RectTransform& rect = Engine::RectTransform::Of(*holder);
        rect.anchoredPosition = layout[static_cast<size_t>(j)].position;
        holder->transform().localScale = {1, 1};
        if (Engine::Image* frame = equippedFrameImages[static_cast<size_t>(j)].Get())
            frame->spriteName = "SkillDockEntryFrame_" + shape + "_" + layout[static_cast<size_t>(j)].frame;
    }
    faceFrameSprite = "SkillDockEntryFrame_" + shape + "_" + layout[0].frame;
}

// The lock over the set follows slot 0 alone; later slots show their own covers in the column.
void SkillDockEntry::UpdateLockedStatus() {
    Show(lockedIconObj, KelvaranPlayerManager::Instance().bestStage < SlotUnlockStage(0));
}

// Writes the slot without touching synergies, the main face or the dock event. Callers must follow
// with RefreshSkillDockMainEntryUI, or the face and the glow keep showing the old skills.
void SkillDockEntry::SetSkillDockEntry(int32_t slot, int32_t skillIdx) {
    if (!IsSlot(slot)) return;
    if (PropertyIcon* icon = foldedSkillIcons[static_cast<size_t>(slot)].Get()) icon->SetIcon(Kind(), skillIdx, false, false);
    UpdateUnlockObj(slot);
    ShowOwner(equipButtons[static_cast<size_t>(slot)], false);
    ShowOwner(changeButtons[static_cast<size_t>(slot)], false);
}

void SkillDockEntry::UpdateUnlockObj(int32_t slot) {
    if (!IsSlot(slot)) return;
    const bool unlocked = IsSlotUnlocked(slot);
    Show(unlockObjs[static_cast<size_t>(slot)], !unlocked);
    if (Engine::Text* text = unlockStageTexts[static_cast<size_t>(slot)].Get(); text && !unlocked)
        text->text = std::to_string(SlotUnlockStage(slot));
}

void SkillDockEntry::UpdateAllUnlockObjs() {
    for (int32_t k = 0; k < kSlotCount; ++k) UpdateUnlockObj(k);
}

void SkillDockEntry::ShowRemoveButton(int32_t slot, bool shown) { ShowOwner(removeButtons[static_cast<size_t>(slot)], shown); }

// Puts a skill into a slot, or empties it when the index is 0; that case returns before synergies,
// the remove button and the event. Nothing is taken off for a skill already in the slot, so
// replacing one goes through RemoveSkill first, as EquipFromPropertyPopup does when changing.
void SkillDockEntry::EquipSkill(int32_t slot, int32_t skillIdx, bool isTrigger) {
    if (!IsSlot(slot)) return;
    SetSkillDockEntry(slot, skillIdx);
    if (PropertyPopup* property = Property()) property->UpdatePropertyEntry(Kind(), skillIdx);
    if (skillIdx == 0) {
        RefreshSkillDockMainEntryUI();
        return;
    }
    // The remove cross appears just while this skill type's view is folded out.
    ShowRemoveButton(slot, KelvaranSkillDockManager::Instance().unfoldedState == static_cast<int32_t>(skillType));
    KelvaranSynergyManager& synergy = KelvaranSynergyManager::Instance();
    for (SynergyAttribute attribute : KelvaranAssetManager::Instance().GetIdleSkillInfo(skillType, skillIdx).attributes)
        synergy.AddSynergy(attribute, 1);
    RefreshSkillDockMainEntryUI();
    if (isTrigger) KelvaranSkillDockManager::RaiseDockEvent(skillType);
}

// Empties a slot and undoes its synergies; a slot that holds nothing returns at once without an
// event.
void SkillDockEntry::RemoveSkill(int32_t slot, bool isTrigger) {
    const int32_t idx = SlotSkill(slot);
    if (idx == 0) return;
    // The list and the index above must be read before the slot is cleared, since the icon is the
    // one place they come from. The caster needs the old list next to the new one.
    const std::vector<int32_t> previous = GetEquippedSkillList(false);
    ShowRemoveButton(slot, false);
    SetSkillDockEntry(slot, 0);
    PropertyPopup* property = Property();
    if (property) property->UpdatePropertyEntry(Kind(), idx);
    KelvaranSynergyManager& synergy = KelvaranSynergyManager::Instance();
    for (SynergyAttribute attribute : KelvaranAssetManager::Instance().GetIdleSkillInfo(skillType, idx).attributes)
        synergy.RemoveSynergy(attribute);
    RefreshSkillDockMainEntryUI();
    if (property) property->UpdatePropertyDetailInfoUI();
    RestartBasicSetOnCaster(previous);
    if (isTrigger) KelvaranSkillDockManager::RaiseDockEvent(skillType);
}

// Basic sets are handed to the caster again after a change, with the old and new skills. Active
// sets are left out, and so is the case of no leader or no caster.
void SkillDockEntry::RestartBasicSetOnCaster(const std::vector<int32_t>& previous) const {
    if (skillType != SkillType::BasicSkill) return;
    KelvaranCharacterPlayer* leader = KelvaranPlayerManager::CurrentLeader();
    if (leader && leader->playerSkillCaster)
        leader->playerSkillCaster->StartBasicSkillSet(skillSetNum, previous, GetEquippedSkillList(false));
}

// Equips the skill offered by the popup, shared by the equip and change buttons. It does nothing
// when the popup offers another skill type or an index of 0 or less, so a hexagon skill cannot
// land in a circle set.
void SkillDockEntry::EquipFromPropertyPopup(int32_t slot, bool changing) {
    PropertyPopup* property = Property();
    if (!property || !IsSlot(slot) || property->displayedEquipSkillType != skillType || property->displayedEquipSkillIdx <= 0) return;
    const SynergyNotices notices;
    // Taken before the removal so that the last restart covers the whole swap. Changing 3 to 9 in
    // a basic set of {3, 5} first passes {3, 5} and {5} from RemoveSkill, then {3, 5} and {9, 5}.
    const std::vector<int32_t> previous = GetEquippedSkillList(false);
    // The removal is silent, so a swap raises one dock event, from the EquipSkill call below.
    if (changing) RemoveSkill(slot, false);
    EquipSkill(slot, property->displayedEquipSkillIdx, true);
    HeroesLinks::Current().SyncData();
    property->CloseEquipSkill();
    KelvaranSynergyManager::Instance().ReApplySynergy();
    property->UpdatePropertyDetailInfoUI();
    RestartBasicSetOnCaster(previous);
    Sound(kEquipSound);
    notices.Show();
}

void SkillDockEntry::OnClickEquipButton(int32_t slot) { EquipFromPropertyPopup(slot, false); }

void SkillDockEntry::OnClickChangeButton(int32_t slot) { EquipFromPropertyPopup(slot, true); }

void SkillDockEntry::OnClickRemoveButton(int32_t slot) {
    const SynergyNotices notices;
    RemoveSkill(slot, true);
    KelvaranSkillDockManager& dock = KelvaranSkillDockManager::Instance();
    dock.UpdateUnfoldSkillSetCooldownText(skillType, skillSetNum);
    dock.UpdateAllUnfoldSkillSetDamageDeltaTexts(skillType);
    KelvaranSynergyManager::Instance().ReApplySynergy();
    HeroesLinks::Current().SyncData();
    Sound(kRemoveSound);
    notices.Show();
}

void SkillDockEntry::OnClickUnlockStageText(int32_t slot) {
    if (IsSlot(slot)) UIManager::ShowLockedStageToast(SlotUnlockStage(slot));
}

// In equip mode a click fills a free slot. With the popup closed, an empty set opens the popup if
// it is basic or auto skill is on, and an active set without auto skill casts. The remaining
// cases, such as a filled basic set or an open popup, fold or unfold the column.
void SkillDockEntry::OnClickSkillDockEntry() {
    PropertyPopup* property = Property();
    KelvaranSkillDockManager& dock = KelvaranSkillDockManager::Instance();
    const bool popupOpen = property && property->isOpen();
    if (property && property->isEquipMode() && isEmptyGlowShown()) {
        // The lowest free unlocked slot takes the skill: slots {4, 0, 0} with two unlocked fill
        // slot 1.
        for (int32_t k = 0; k < kSlotCount; ++k) {
            if (IsSlotUnlocked(k) && SlotSkill(k) == 0) {
                OnClickEquipButton(k);
                return;
            }
        }
        return;
    }
    if (!popupOpen) {
        const bool empty = GetEquippedSkillList(false).empty();
        const bool autoSkill = BattleManager::Instance().isAutoSkillOn;
        if (empty && (autoSkill || skillType == SkillType::BasicSkill)) {
            // Kept before the popup calls, so that what they do to the fold state cannot change
            // the decision below.
            const bool wasUnfolded = !isFolded;
            if (property) {
                property->SetIsFirstOpen(false);
                KelvaranSkillDockManager::OpenPropertyPopup(false);
                property->ActivateTab(Kind(), true);
            }
            if (wasUnfolded) dock.ExitUnfoldedView();
            return;
        }
        // This branch returns whether or not the cast starts, so while the popup is closed and
        // auto skill is off an active set does not unfold from here.
        if (skillType == SkillType::ActiveSkill && !autoSkill) {
            KelvaranCharacterPlayer* leader = KelvaranPlayerManager::CurrentLeader();
            KelvaranPlayerSkillCaster* caster = leader ? leader->playerSkillCaster : nullptr;
            if (dock.CanUseActiveSkill(skillSetNum) && caster && caster->isEnabled) {
                caster->StartOneActiveSkillRoutine(skillSetNum);
            } else {
                Sound(kWaitingSound);
                if (Engine::TweenAnimation* shake = waitingCooldownAnim.Get()) shake->Restart();
            }
            return;
        }
    }
    if (property && (!popupOpen || property->currentFocusedTabType != Kind())) property->ActivateTab(Kind(), true);
    // Read before the view is closed, so a click on an unfolded set leaves it folded instead of
    // opening it again.
    const bool wasFolded = isFolded;
    dock.ExitUnfoldedView();
    if (wasFolded) {
        dock.EnterUnfoldedView(skillType);
        Sound(kUnfoldSound);
    } else {
        Sound(kFoldSound);
    }
}

// Shows the slot's skill in the property popup and folds the column. A locked slot shows the stage
// it needs instead.
void SkillDockEntry::OnClickSkillDockInnerEntrySkillIcon(int32_t slot) {
    if (!IsSlot(slot)) return;
    if (!IsSlotUnlocked(slot)) {
        OnClickUnlockStageText(slot);
        return;
    }
    PropertyPopup* property = Property();
    if (!property) return;
    property->SetIsFirstOpen(false);
    if (!property->isOpen()) KelvaranSkillDockManager::OpenPropertyPopup(true);
    property->ActivateTab(Kind(), true);
    const int32_t idx = SlotSkill(slot);
    // The detail is displayed again just when it is hidden or shows something else; an empty slot
    // passes index 0.
    if (!(property->isDetailShown() && property->currentDisplayingPropertyType == Kind() &&
          property->currentDisplayingPropertyIdx == idx))
        property->DisplayPropertyInfo(Kind(), idx);
    KelvaranSkillDockManager::Instance().ExitUnfoldedView();
    Sound(kFoldSound);
}

void SkillDockEntry::Unfold() {
    Show(foldedWrapperObj, true);
    if (Engine::Image* stem = stemImage.Get()) stem->color.a = 1.0f;
    for (int32_t k = 0; k < kSlotCount; ++k) ShowRemoveButton(k, SlotSkill(k) != 0);
    isFolded = false;
}

// Hiding the remove buttons here matters beyond the hidden column, as they keep their own shown
// state for the next time it opens.
void SkillDockEntry::Fold() {
    Show(foldedWrapperObj, false);
    if (Engine::Image* stem = stemImage.Get()) stem->color.a = 0.0f;
    isFolded = true;
    for (int32_t k = 0; k < kSlotCount; ++k) ShowRemoveButton(k, false);
}

// Clears the slots without removing synergies or raising an event; a caller that needs those
// undone must do so itself.
void SkillDockEntry::ResetSkillDockEntry() {
    for (int32_t k = 0; k < kSlotCount; ++k) SetSkillDockEntry(k, 0);
    RefreshSkillDockMainEntryUI();
}

// Fills the slots from the list in order; missing entries empty their slots and extra ones are
// ignored, so {8} gives 8, 0, 0. Slots are overwritten without RemoveSkill, and no dock event is
// raised.
void SkillDockEntry::EquipAllSkillDockEntry(const std::vector<int32_t>& skillIdxList) {
    for (int32_t k = 0; k < kSlotCount; ++k)
        EquipSkill(k, static_cast<size_t>(k) < skillIdxList.size() ? skillIdxList[static_cast<size_t>(k)] : 0, false);
    KelvaranSynergyManager::Instance().ReApplySynergy();
}

// Filled slots offer a change and empty unlocked ones an equip. With slots {4, 0, 0} and two
// unlocked, slot 0 gets the change button, slot 1 the equip button and slot 2 neither.
void SkillDockEntry::EnterEquipMode() {
    for (int32_t k = 0; k < kSlotCount; ++k) {
        const bool holds = SlotSkill(k) != 0;
        ShowOwner(changeButtons[static_cast<size_t>(k)], holds);
        ShowOwner(equipButtons[static_cast<size_t>(k)], !holds && IsSlotUnlocked(k));
        ShowRemoveButton(k, false);
        SetClickable(skillDockInnerButtons[static_cast<size_t>(k)], false);
    }
    // The glow stands for a free unlocked slot, so a full set cannot be pressed here and is
    // changed slot by slot.
    SetClickable(mainButton, isEmptyGlowShown());
}

// Undoes EnterEquipMode. The remove buttons return just for filled slots of the type now unfolded,
// because equip mode hid them without noting their earlier state.
void SkillDockEntry::ExitEquipMode() {
    const bool unfolded = KelvaranSkillDockManager::Instance().unfoldedState == static_cast<int32_t>(skillType);
    for (int32_t k = 0; k < kSlotCount; ++k) {
        ShowOwner(changeButtons[static_cast<size_t>(k)], false);
        ShowOwner(equipButtons[static_cast<size_t>(k)], false);
        ShowRemoveButton(k, SlotSkill(k) != 0 && unfolded);
        SetClickable(skillDockInnerButtons[static_cast<size_t>(k)], true);
    }
    SetClickable(mainButton, true);
}

}  // namespace Kelvaran::Core
