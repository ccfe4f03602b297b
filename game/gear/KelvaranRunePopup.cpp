/*
 * Builds and drives the rune screen: a grid of rune kinds, a row of slots, a detail panel for one
 * kind and a reroll panel over it. Build creates the widgets once and keeps handles to them;
 * OpenPopup refreshes them from the managers. OpenRuneDetail sets the runeDetail fields that the
 * detail and reroll handlers work on, so it must run before them. Equipping passes through mount
 * mode, in which a slot is chosen for currentMountingRuneIdx. Changes go to KelvaranRuneManager
 * first and the widgets are redrawn from it, while the saves and uploads requested here go through
 * callbacks in services.
 */
#include "game/gear/KelvaranRunePopup.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/MonetaryType.h"
#include "game/gear/GearUi.h"
#include "game/gear/KelvaranRuneManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/stage/CameraManager.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/NumberFormat.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/ButtonLook.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

namespace {

using Engine::UIFactory;
using GearUi::PlayUiSound;
using GearUi::SetShown;
using GearUi::SetText;

// Name under which the delayed upload is both scheduled and cancelled. The two calls in
// OnPointerUpRuneDetailUpgradeButton must use the same name, or a new release would not replace
// the upload still waiting.
constexpr const char* kServerSyncInvoke = "ServerSync";

// From the foot up, each a gap apart: merge-all, the grid of the rune kinds (a tier to a line, all in
// view; a longer grid scrolls), the six slots, the holdings; the panel as tall as they are.
constexpr Engine::Vector2 kCellSize{140, 140};
// Six cells of 140 with five gaps of 24 come to 840 + 120 = 960, the full width of the grid view.
// A change to the cell size, the spacing or the kinds per tier has to keep that sum within the
// view.
constexpr float kCellSpacing = 24.0f;
constexpr float kTiers = CORE_CONFIG::MAX_RUNE_KINDS / CORE_CONFIG::RUNE_KINDS_PER_TIER;
constexpr Engine::Vector2 kGridView{960, kTiers * kCellSize.y + (kTiers - 1) * kCellSpacing};
constexpr Engine::Vector2 kMergeAllSize{320, 90};
constexpr float kSlotsHeight = 170.0f, kHoldingsHeight = 80.0f, kEdge = 30.0f, kGap = 24.0f;
// The Y constants are centres measured from the panel's foot, each built on the one before, so a
// change to one height moves all that lies above it. Here 30 + 90 / 2 = 75. The grid then starts
// at 75 + 45 + 24 = 144, and with a grid 960 tall its centre is at 624.
constexpr float kMergeAllY = kEdge + kMergeAllSize.y / 2;
constexpr float kGridY = kMergeAllY + kMergeAllSize.y / 2 + kGap + kGridView.y / 2;
constexpr float kSlotsY = kGridY + kGridView.y / 2 + kGap + kSlotsHeight / 2;
constexpr float kHoldingsY = kSlotsY + kSlotsHeight / 2 + kGap + kHoldingsHeight / 2;
constexpr Engine::Vector2 kPanelSize{1000, kHoldingsY + kHoldingsHeight / 2 + kEdge};
// The detail of one kind over the grid, from just above merge-all up over the slots' lower part.
constexpr Engine::Vector2 kDetailSize{920, 1120};
// The 4 leaves a sliver between merge-all, which ends at 120, and the detail's foot at 124. With a
// height of 1120 the detail reaches up to 1244.
constexpr float kDetailY = kMergeAllY + kMergeAllSize.y / 2 + 4.0f + kDetailSize.y / 2;
// The anchor that centres a box `height` tall at `y` above the foot (a box's pivot is its anchor).
constexpr float At(float y, float height) { return (y - height / 2) / (kPanelSize.y - height); }

// The manager is fetched anew on each use and no copy of its state is kept here, so handlers that
// run one after another see each other's changes.
KelvaranRuneManager& Runes() { return KelvaranRuneManager::Instance(); }

// The amount is a GMP integer of unlimited size, so comparing it with a price or formatting it
// can't overflow.
mpz_class RunePowderHeld() { return KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::RunePowder); }

std::string Localized(std::string_view key) { return KelvaranTools::GetLocalizedString("General", key); }

void InfoToast(std::string_view key) {
    if (UIManager::HasInstance()) UIManager::Instance().ShowToast(Localized(key), ToastType::INFO);
}

// Runs onConfirm only when the player agrees; declining has no callback. With no confirm popup at
// hand the function returns without running it, so the guarded action is dropped and not done
// unasked. Because the callback may run well after this call returns, callers capture what it
// needs by value.
void AskConfirm(std::string_view key, std::function<void()> onConfirm) {
    ConfirmPopup* confirm = UIManager::SharedPopup(&UIManagerServices::confirmPopup);
    if (!confirm) return;
    confirm->ShowConfirmPopup(Localized(key), std::move(onConfirm), {}, false, false, Engine::TextAlignment::Center);
}

void SetLoading(bool value) {
    if (UIManager::HasInstance()) UIManager::Instance().IsLoading(value, KelvaranRunePopup::kLoadingAlpha);
}

// Sets whether the button can be pressed and how it looks in one step, so the two can't drift
// apart. A null button is ignored, which lets callers pass the result of Get() straight in.
void SetButtonEnabled(Engine::Button* button, bool value) {
    if (!button) return;
    button->interactable = value;
    ButtonLook::Paint(button->gameObject().GetComponent<Engine::Image>(), button->gameObject().GetComponentInChildren<Engine::Text>(true),
                      value);
}

// The text starts empty; the refreshers and OpenRuneDetail fill it in later through the returned
// handle.
Engine::Handle<Engine::Text> TextBox(Engine::Transform& parent, const char* name, Engine::Vector2 anchor,
                                     Engine::Vector2 size, float font) {
    return &UIFactory::AddText(UIFactory::Box(parent, name, anchor, size), "", font);
}

// Makes a button without a handler: the caller must set OnPressed and OnPointerUp itself. The
// label sits at 0.65 of the height, above the middle, which leaves the lower part free for the
// price line that the upgrade button adds at 0.25.
CustomButton& HoldButton(Engine::Transform& parent, const char* name, Engine::Vector2 anchor, Engine::Vector2 size,
                         LocalizedLabelSet& labels, const char* labelKey) {
    Engine::GameObject& object = UIFactory::Box(parent, name, anchor, size);
    Engine::Image& image = UIFactory::AddImage(object, "Button_Hold");
    CustomButton& button = object.AddComponent<CustomButton>();
    ButtonLook::TintWhenUnusable(button, image);
    labels.Add(UIFactory::AddText(UIFactory::Box(object.transform(), "Label", {0.5f, 0.65f}, {size.x, 40}), "", 30),
               labelKey);
    return button;
}

// Attaches an opening animation that grows the object from 0.9 to full size in 0.2 seconds, with
// OutBack carrying it slightly past 1.0 before it settles. The caller keeps the returned animation
// and calls Restart each time the panel is shown.
Engine::TweenAnimation& PopIn(Engine::GameObject& object) {
    auto scale = Engine::Tweens::Scale(object.transform(), 1.0f, 0.2f);
    scale->From(Engine::Vector2{0.9f, 0.9f});
    scale->SetEase(Engine::Ease::OutBack).SetUpdate(true);
    Engine::TweenAnimation& anim = object.AddComponent<Engine::TweenAnimation>();
    anim.SetTween(scale);
    return anim;
}

}  // namespace

// ---- building ----

KelvaranRunePopup& KelvaranRunePopup::Build(Engine::Transform& parent) {
    // The build order matters, since later siblings lie above earlier ones: grid and merge-all,
    // then the dimming, then the slots and the close button, and last the detail and the reroll
    // panel. Moving the slots ahead of the dimming would put them under it and make them
    // unreachable in mount mode.
    Engine::GameObject& host = UIFactory::Stretched(parent, "KelvaranRunePopup");
    KelvaranRunePopup& popup = host.AddComponent<KelvaranRunePopup>();
    Engine::Transform& panel = popup.BuildFrame(kPanelSize);

    // The two holdings, each count beside its icon, then the summon button, clear of the close button.
    constexpr Engine::Vector2 kHoldingIcon{60, 60}, kHoldingCount{180, 50};
    constexpr Engine::Vector2 kPowderAt{0.06f, At(kHoldingsY, kHoldingIcon.y)}, kStoneAt{0.34f, At(kHoldingsY, kHoldingIcon.y)};
    RewardIcon::Build(panel, "RunePowderIcon", kPowderAt, kHoldingIcon).SetRewardIcon(Reward(RewardType::RunePowder, 0));
    popup.runePowderText = GearUi::CountBesideIcon(panel, "RunePowderText", kPowderAt, kHoldingIcon, kHoldingCount, 30);
    RewardIcon::Build(panel, "RuneSummonStoneIcon", kStoneAt, kHoldingIcon).SetRewardIcon(Reward(RewardType::RuneSummonStone, 0));
    popup.runeSummonStoneText = GearUi::CountBesideIcon(panel, "RuneSummonStoneText", kStoneAt, kHoldingIcon, kHoldingCount, 30);
    popup.labels.AddButtonLabel(UIFactory::MakeButton(panel, "SummonButton", {0.74f, At(kHoldingsY, kHoldingsHeight)},
                                                      {200, kHoldingsHeight}, {}, "",
                                                      [&popup] { popup.OnClickSummonButton(); }),
                                "SUMMON");

    // The grid of the 36 kinds, a tier to a line, in a list that scrolls; cell i shows rune i.
    Engine::GameObject& grid = Engine::ScrollList::Build(panel, "RuneSelectIndicesWrapper", {0.5f, At(kGridY, kGridView.y)}, kGridView,
                                                         kCellSpacing, {}, CORE_CONFIG::RUNE_KINDS_PER_TIER);
    // Rune indices start at 1, since 0 stands for an empty slot. Entry 0 of runeSelectIndices is
    // therefore never filled, and loops over the whole array have to cope with its empty handle.
    for (int32_t idx = 1; idx <= kKindCount; ++idx) {
        RuneSelectIndex& cell = RuneSelectIndex::Build(grid.transform(), fmt::format("RuneSelectIndex{}", idx), {0.5f, 0.5f},
                                                       kCellSize, popup);
        cell.InitIndex(idx);
        popup.runeSelectIndices[static_cast<size_t>(idx)] = &cell;
    }
    Engine::Button& mergeAll = UIFactory::MakeButton(panel, "MergeAllButton", {0.5f, At(kMergeAllY, kMergeAllSize.y)}, kMergeAllSize, {}, "",
                                                     [&popup] { popup.OnClickMergeAllButton(); });
    popup.labels.AddButtonLabel(mergeAll, "MERGE_ALL");
    popup.mainMergeAllButton = &mergeAll;

    // Mount mode dims everything but the slots, which lie above it.
    Engine::Button& dimming = UIFactory::MakeButton(panel, "MountDimming", {0.5f, 0.5f}, kPanelSize, {}, "",
                                                    [&popup] { popup.DisplayMountRuneDimming(false); });
    if (Engine::Image* image = dimming.gameObject().GetComponent<Engine::Image>()) image->color = Engine::Color{0, 0, 0, 0.7f};
    // Starts hidden because its active flag is the mount mode state that isMountMode reads; left
    // active, the popup would begin in mount mode.
    dimming.gameObject().SetActive(false);
    popup.mountDimmingObj = &dimming.gameObject();
    Engine::GameObject& slots = UIFactory::Box(panel, "RuneSlotsWrapper", {0.5f, At(kSlotsY, kSlotsHeight)}, {960, kSlotsHeight});
    for (int32_t pos = 0; pos < kSlotCount; ++pos) {
        // Spreads the slots from edge to edge, as a box's pivot is its anchor. With six slots,
        // slot 2 gets x = 2 / 5 = 0.4, so its left edge is at 0.4 * (960 - 140) = 328, the same as
        // that of the third cell in a grid line: 2 * (140 + 24). At least two slots are needed, or
        // the divisor is zero.
        const float x = static_cast<float>(pos) / static_cast<float>(kSlotCount - 1);
        RuneSlot& slot = RuneSlot::Build(slots.transform(), fmt::format("RuneSlot{}", pos), {x, 0.5f}, {140, 150}, popup);
        slot.SetRuneSlotNumber(pos);
        popup.runeSlots[static_cast<size_t>(pos)] = &slot;
    }
    PopupCloseButton::Build(panel, {1.0f, 1.0f}, {90, 90}, {-20, -20}, [&popup] { popup.ClosePopup(); });

    popup.BuildDetail(panel);
    popup.BuildRerollResult(panel);
    return popup;
}

// Builds the detail once for all kinds, with the widgets of every state in place; OpenRuneDetail
// then picks which of them show. Some share a spot on purpose: the equip button and the lower
// buttons, and within those the upgrade button and the MAX_LEVEL box.
void KelvaranRunePopup::BuildDetail(Engine::Transform& panel) {
    KelvaranRunePopup& popup = *this;
    Engine::GameObject& detail = UIFactory::Box(panel, "RuneDetail", {0.5f, At(kDetailY, kDetailSize.y)}, kDetailSize);
    UIFactory::AddImage(detail, "RuneDetailFrame");
    runeDetailWrapperObj = &detail;
    runeDetailCanvasGroup = &detail.AddComponent<Engine::CanvasGroup>();
    runeDetailOpenAnim = &PopIn(detail);
    Engine::Transform& d = detail.transform();

    Engine::GameObject& icon = UIFactory::Box(d, "RuneDetailIcon", {0.18f, 0.87f}, {170, 170});
    runeDetailIconImage = &UIFactory::AddImage(icon, "", Engine::Color{1, 1, 1, 1}, false);
    runeDetailTierText = TextBox(d, "TierText", {0.62f, 0.93f}, {560, 50}, 30);
    runeDetailNameText = TextBox(d, "NameText", {0.62f, 0.87f}, {560, 56}, 38);
    runeDetailLevelText = TextBox(d, "LevelText", {0.62f, 0.81f}, {560, 46}, 30);
    runeDetailCountText = TextBox(d, "CountText", {0.62f, 0.76f}, {560, 46}, 30);
    const GearUi::Gauge gauge = GearUi::BuildGauge(d, "MergeGauge", {0.5f, 0.7f}, {760, 30});
    runeDetailGaugeFillImage = &gauge.fill;
    runeDetailEffectTitleText = TextBox(d, "EffectTitleText", {0.5f, 0.63f}, {800, 46}, 30);
    runeDetailEffectText = TextBox(d, "EffectText", {0.5f, 0.57f}, {800, 46}, 30);

    Engine::GameObject& options = UIFactory::Box(d, "AdditionalOptionsWrapper", {0.5f, 0.38f}, {820, 330});
    runeDetailOptionsWrapperObj = &options;
    runeDetailOptionFeeIcon = &RewardIcon::Build(options.transform(), "FeeIcon", {0.95f, 0.95f}, {50, 50});
    for (int32_t pos = 0; pos < CORE_CONFIG::MAX_RUNE_OPTIONS; ++pos) {
        // Rows go downwards from 0.78 in steps of 0.3, so row 1 is at 0.48 and row 2 at 0.18. A
        // fourth row would come out at -0.12, outside the wrapper, so more options need a smaller
        // step.
        const float y = 0.78f - 0.3f * static_cast<float>(pos);
        RuneOptionIndex& row = RuneOptionIndex::Build(options.transform(), fmt::format("RuneOptionIndex{}", pos), {0.5f, y},
                                                      {800, 90}, popup, true);
        row.InitIndex(pos);
        runeOptionIndices[static_cast<size_t>(pos)] = &row;
    }

    CustomButton& mergeOne = HoldButton(d, "MergeOneButton", {0.28f, 0.14f}, {280, 90}, labels, "MERGE");
    // The work of a merge hold is split: a press merges and redraws the detail, while the release
    // does the toast, the main merge button and the data event, which are wanted once per hold.
    mergeOne.OnPressed = [&popup] { popup.OnClickRuneDetailMergeOneButton(); };
    mergeOne.OnPointerUp = [&popup] { popup.OnPointerUpRuneDetailMergeOneButton(); };
    runeDetailMergeOneButton = &mergeOne;
    Engine::Button& mergeAll = UIFactory::MakeButton(d, "MergeAllButton", {0.72f, 0.14f}, {280, 90}, {}, "",
                                                     [&popup] { popup.OnClickRuneDetailMergeAllButton(); });
    labels.AddButtonLabel(mergeAll, "MERGE_ALL");
    runeDetailMergeAllButton = &mergeAll;
    Engine::Button& equip = UIFactory::MakeButton(d, "EquipButton", {0.5f, 0.05f}, {320, 90}, {}, "",
                                                  [&popup] { popup.OnClickRuneDetailEquipButton(); });
    labels.AddButtonLabel(equip, "EQUIP");
    runeDetailEquipButton = &equip;

    // Occupies the same place as the equip button. OpenRuneDetail shows this group for an equipped
    // rune and the equip button for any other, never both.
    Engine::GameObject& lower = UIFactory::Box(d, "LowerButtons", {0.5f, 0.05f}, {900, 100});
    runeDetailLowerButtonsObj = &lower;
    Engine::Button& remove = UIFactory::MakeButton(lower.transform(), "RemoveButton", {0.2f, 0.5f}, {260, 90}, {}, "",
                                                   [&popup] { popup.OnClickRuneDetailRemoveButton(); });
    labels.AddButtonLabel(remove, "REMOVE");
    runeDetailRemoveButtonObj = &remove.gameObject();
    CustomButton& upgrade = HoldButton(lower.transform(), "UpgradeButton", {0.68f, 0.5f}, {420, 90}, labels, "UPGRADE");
    upgrade.OnPressed = [&popup] { popup.OnClickRuneDetailUpgradeButton(); };
    upgrade.OnPointerUp = [&popup] { popup.OnPointerUpRuneDetailUpgradeButton(); };
    runeDetailUpgradeButton = &upgrade;
    runeDetailUpgradePriceText = TextBox(upgrade.transform(), "PriceText", {0.55f, 0.25f}, {340, 36}, 24);
    RewardIcon::Build(upgrade.transform(), "PowderIcon", {0.1f, 0.25f}, {36, 36}).SetRewardIcon(Reward(RewardType::RunePowder, 0));
    Engine::GameObject& maxLevel = UIFactory::Box(lower.transform(), "MaxLevelObj", {0.68f, 0.5f}, {420, 90});
    labels.Add(UIFactory::AddText(maxLevel, "", 32), "MAX_LEVEL");
    maxLevel.SetActive(false);
    runeDetailMaxLevelObj = &maxLevel;

    UIFactory::MakeButton(d, "CloseDetailButton", {1.0f, 1.0f}, {80, 80}, {-20, -20}, "",
                          [&popup] { popup.CloseRuneDetail(); });
    // Hidden only after everything in it is built and its handles are stored; isDetailOpen reads
    // this flag.
    detail.SetActive(false);
}

// Builds the panel that sets the current option beside the newly rolled one. The row for the new
// option is more than a display: until the player applies it, the rolled type and tier are held
// only in that row, and OnClickRerollResultApplyButton reads them back from it.
void KelvaranRunePopup::BuildRerollResult(Engine::Transform& panel) {
    KelvaranRunePopup& popup = *this;
    Engine::GameObject& result = UIFactory::Box(panel, "RerollResult", {0.5f, At(kGridY, 720)}, {880, 720});
    UIFactory::AddImage(result, "RerollResultFrame");
    rerollResultWrapperObj = &result;
    rerollResultOpenAnim = &PopIn(result);
    Engine::Transform& r = result.transform();
    rerollResultCurrentOption = &RuneOptionIndex::Build(r, "CurrentOption", {0.5f, 0.78f}, {800, 90}, popup, false);
    rerollResultNewOption = &RuneOptionIndex::Build(r, "NewOption", {0.5f, 0.58f}, {800, 90}, popup, false);
    rerollResultCountIcon = &RewardIcon::Build(r, "CountIcon", {0.4f, 0.4f}, {56, 56});
    rerollResultCountText = TextBox(r, "CountText", {0.56f, 0.4f}, {200, 46}, 30);
    Engine::Button& reroll = UIFactory::MakeButton(r, "RerollButton", {0.2f, 0.12f}, {240, 90}, {}, "",
                                                   [&popup] { popup.OnClickRerollResultRerollButton(); });
    labels.AddButtonLabel(reroll, "REROLL");
    rerollResultRerollButton = &reroll;
    rerollResultFeeIcon = &RewardIcon::Build(reroll.transform(), "FeeIcon", {0.85f, 0.8f}, {40, 40});
    labels.AddButtonLabel(UIFactory::MakeButton(r, "ApplyButton", {0.5f, 0.12f}, {240, 90}, {}, "",
                                                [&popup] { popup.OnClickRerollResultApplyButton(); }),
                          "APPLY");
    labels.AddButtonLabel(UIFactory::MakeButton(r, "CancelButton", {0.8f, 0.12f}, {240, 90}, {}, "",
                                                [&popup] { popup.OnClickRerollResultCancelButton(); }),
                          "CANCEL");
    result.SetActive(false);
}

// ---- state ----

bool KelvaranRunePopup::isMountMode() const {
    // The state is the dimming object's own active flag, with no separate bool to keep in step.
    // The detail and reroll checks below work the same way, and a widget that is gone counts as
    // closed.
    const Engine::GameObject* dimming = mountDimmingObj.Get();
    return dimming && dimming->activeSelf();
}

bool KelvaranRunePopup::isDetailOpen() const {
    const Engine::GameObject* detail = runeDetailWrapperObj.Get();
    return detail && detail->activeSelf();
}

bool KelvaranRunePopup::isRerollResultOpen() const {
    const Engine::GameObject* result = rerollResultWrapperObj.Get();
    return result && result->activeSelf();
}

// Gives the slot holding the detail's rune, or a negative number when that rune is not equipped.
// Callers must check the sign before using it as an array index.
int32_t KelvaranRunePopup::DetailSlot() const { return Runes().GetEquippedRunePos(runeDetailRuneIdx); }

// Runs syncData before the upload. Either callback may be unset, in which case its step is
// skipped.
void KelvaranRunePopup::SaveAndUpload() {
    if (services.syncData) services.syncData();
    if (services.uploadToServer) services.uploadToServer();
}

// ---- opening and closing ----

void KelvaranRunePopup::OpenPopup(bool playSound, bool playAnim) {
    KelvaranPopup::OpenPopup(playSound, playAnim);
    // Hidden directly and not through CloseRuneDetail, so a detail left over from the last time
    // goes without a closing sound.
    SetShown(runeDetailWrapperObj, false);
    // The refreshers below read everything anew, since runes, powder, stones and the best stage
    // can all change while the popup is closed.
    UpdateAllRuneSlots();
    UpdateAllRuneSelectIndices();
    UpdateMainMergeButton();
    UpdateRunePowderText();
    UpdateRuneSummonStoneText();
    if (CameraManager::HasInstance()) CameraManager::Instance().DisableMainCamera();
}

void KelvaranRunePopup::ClosePopup(bool playSound) {
    // Without this check, a second close would enable the main camera again and repeat the base
    // close for a popup that is not open.
    if (!isOpen()) return;
    // An upgrade hold still under way is finished as if released, so that its spec, save and
    // upload are not lost. Mount mode is ended next; otherwise the dimming would still be up at
    // the next opening, as OpenPopup does not clear it.
    if (isUpgradeHoldNoted()) OnPointerUpRuneDetailUpgradeButton();
    if (isMountMode()) DisplayMountRuneDimming(false);
    KelvaranPopup::ClosePopup(playSound);
    if (CameraManager::HasInstance()) CameraManager::Instance().EnableMainCamera();
}

void KelvaranRunePopup::OnPopUIStack() {
    if (isDetailOpen()) {
        CloseRuneDetail();
    } else if (isRerollResultOpen()) {
        CloseRerollResult(true);
    } else {
        ClosePopup();
    }
}

void KelvaranRunePopup::OnWFEvent(const GeneralEvent& generalEvent) {
    // Leaving the app mid-hold ends the hold as a release does, so the levels paid for are saved.
    if (generalEvent.generalEventType == GeneralEventType::ApplicationPaused && isUpgradeHoldNoted()) {
        OnPointerUpRuneDetailUpgradeButton();
    }
    KelvaranPopup::OnWFEvent(generalEvent);
}

// ---- refreshers ----

void KelvaranRunePopup::UpdateRuneSelectIndex(int32_t idx) {
    // Out-of-range indices are ignored on purpose. The merge handlers pass the index one tier up
    // without checking it, and past the last tier there is no such cell.
    if (idx < 1 || idx > kKindCount) return;
    if (RuneSelectIndex* cell = runeSelectIndices[static_cast<size_t>(idx)].Get()) cell->UpdateUI();
}

// Clears every mark first and then sets those found in the slots, so a rune that was just removed
// or replaced loses its mark without anyone having to tell this method which one it was.
void KelvaranRunePopup::RefreshRuneSelectIndicesEquippedStatus() {
    for (auto& handle : runeSelectIndices) {
        if (RuneSelectIndex* cell = handle.Get()) cell->SetEquipped(false);
    }
    for (const EquippedRuneInfo& info : Runes().equippedRuneInfos) {
        // Empty slots carry index 0 and are skipped here.
        if (info.runeIdx < 1 || info.runeIdx > kKindCount) continue;
        if (RuneSelectIndex* cell = runeSelectIndices[static_cast<size_t>(info.runeIdx)].Get()) cell->SetEquipped(true);
    }
}

void KelvaranRunePopup::UpdateAllRuneSelectIndices() {
    RefreshRuneSelectIndicesEquippedStatus();
    for (int32_t idx = 1; idx <= kKindCount; ++idx) UpdateRuneSelectIndex(idx);
}

void KelvaranRunePopup::UpdateAllRuneSlots() {
    // With no getBestStage callback the stage counts as 0, so only slots that are open at stage 0
    // appear unlocked.
    const int32_t bestStage = services.getBestStage ? services.getBestStage() : 0;
    const KelvaranRuneManager& runes = Runes();
    for (int32_t pos = 0; pos < kSlotCount; ++pos) {
        RuneSlot* slot = runeSlots[static_cast<size_t>(pos)].Get();
        if (!slot) continue;
        slot->SetRune(runes.equippedRuneInfos[static_cast<size_t>(pos)].runeIdx);
        slot->EnableLock(!KelvaranRuneManager::IsRuneSlotUnlocked(pos, bestStage));
    }
}

void KelvaranRunePopup::UpdateRunePowderText() { SetText(runePowderText, KelvaranTools::GetCompressedStr(RunePowderHeld())); }

void KelvaranRunePopup::UpdateRuneSummonStoneText() {
    SetText(runeSummonStoneText,
            KelvaranTools::GetCompressedStr(KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::RuneSummonStone)));
}

// Needs calling after whatever changes a rune count, since it is the only place here that decides
// whether the main merge-all button can be pressed.
void KelvaranRunePopup::UpdateMainMergeButton() { SetButtonEnabled(mainMergeAllButton.Get(), Runes().CanMergeAtLeastOne()); }

// ---- the detail panel ----

void KelvaranRunePopup::ShowDetailCountAndMergeButtons() {
    // The count covers spare runes only: equipping takes one off it and rerolling spends from it.
    // An equipped rune can therefore show 0 here.
    const int32_t count = Runes().GetRuneCount(runeDetailRuneIdx);
    // From MAX_RUNE_TIER_BY_MERGE upwards a rune can't be merged further, so both merge buttons
    // disappear and the text drops the needed number. Below that tier, 12 spares with a need of 5
    // would read "12 / 5".
    const bool mergesUp = runeDetailRuneTier < CORE_CONFIG::MAX_RUNE_TIER_BY_MERGE;
    const bool canMerge = count >= CORE_CONFIG::NEED_RUNES_FOR_MERGE;
    if (CustomButton* mergeOne = runeDetailMergeOneButton.Get()) {
        mergeOne->gameObject().SetActive(mergesUp);
        mergeOne->SetInteractable(canMerge);
    }
    if (Engine::Button* mergeAll = runeDetailMergeAllButton.Get()) {
        mergeAll->gameObject().SetActive(mergesUp);
        SetButtonEnabled(mergeAll, canMerge);
    }
    SetText(runeDetailCountText, mergesUp ? fmt::format("{} / {}", NumberFormat::Grouped(static_cast<int64_t>(count)),
                                                        CORE_CONFIG::NEED_RUNES_FOR_MERGE)
                                          : NumberFormat::Grouped(static_cast<int64_t>(count)));
    SetButtonEnabled(runeDetailEquipButton.Get(), count > 0);
}

void KelvaranRunePopup::OpenRuneDetail(int32_t idx) {
    if (idx < 1 || idx > kKindCount) return;
    Engine::GameObject* detail = runeDetailWrapperObj.Get();
    if (!detail) return;
    // The detail has to be active for its animation and layout, yet its rows are not in place. It
    // is therefore switched on at alpha 0 and stays invisible until the layout routine raises the
    // alpha.
    detail->SetActive(true);
    if (Engine::CanvasGroup* group = runeDetailCanvasGroup.Get()) group->alpha = 0.0f;
    if (Engine::TweenAnimation* anim = runeDetailOpenAnim.Get()) anim->Restart();
    PlayUiSound(OPEN_SOUND);

    // These four fields must be set before the calls below, because
    // ShowDetailCountAndMergeButtons, UpdateRuneDetailUpgradeButton and
    // UpdateAllRuneDetailOptionIndices read them and not the idx argument. They keep their values
    // after the detail closes.
    runeDetailRuneIdx = idx;
    runeDetailRuneID = KelvaranRuneManager::GetRuneID(idx);
    runeDetailRuneTier = KelvaranRuneManager::GetRuneTier(idx);
    runeDetailRuneTypeInt = KelvaranRuneManager::GetRuneTypeInt(idx);
    const Engine::Color tierColor = GearUi::TierColor(COLOR_PRESET::KELVARAN_COLOR_TIER, runeDetailRuneTier);
    SetText(runeDetailTierText,
            KelvaranTools::GetLocalizedString("General", "TIER_TEXT_Rune", Localized("TIER_" + std::to_string(runeDetailRuneTier))),
            tierColor);
    SetText(runeDetailNameText, KelvaranTools::GetLocalizedString("PropertyName", runeDetailRuneID), tierColor);
    ShowDetailCountAndMergeButtons();

    const EquippedRuneInfo info = Runes().GetEquippedRuneInfo(idx);
    const bool equipped = !info.IsEmpty();
    const int32_t count = Runes().GetRuneCount(idx);
    Engine::Image* fill = runeDetailGaugeFillImage.Get();
    if (equipped) {
        SetText(runeDetailEffectTitleText, Localized("RUNE_EQUIP_INFO_WHEN_EQUIPPED"));
        SetText(runeDetailLevelText, KelvaranTools::GetLocalizedString("General", "LEVEL_N", info.runeLevel));
        if (fill) {
            // An equipped rune gets a full bar in a neutral colour; the bar stands for merge
            // progress only while the rune is unequipped.
            fill->setFillAmount(1.0f);
            fill->color = COLOR_PRESET::KELVARAN_COLOR_BLACK[2];
        }
        SetShown(runeDetailRemoveButtonObj, true);
        SetShown(runeDetailLowerButtonsObj, true);
        if (Engine::Button* equip = runeDetailEquipButton.Get()) equip->gameObject().SetActive(false);
        const bool atMax = info.runeLevel >= CORE_CONFIG::EQUIPPED_RUNE_MAX_LEVEL;
        if (CustomButton* upgrade = runeDetailUpgradeButton.Get()) upgrade->gameObject().SetActive(!atMax);
        SetShown(runeDetailMaxLevelObj, atMax);
        UpdateRuneDetailUpgradeButton();
        ResetBeforeBP();
    } else {
        SetText(runeDetailEffectTitleText, Localized("RUNE_EQUIP_INFO_WHEN_UNEQUIPPED"));
        SetText(runeDetailLevelText, "");
        if (fill) {
            // The cast makes this a fractional division, and min caps it at a full bar. With a
            // need of 5, 3 spares fill 0.6 and 12 spares fill 1.0 instead of 2.4.
            fill->setFillAmount(std::min(1.0f, static_cast<float>(count) / CORE_CONFIG::NEED_RUNES_FOR_MERGE));
            const bool mergeable = runeDetailRuneTier < CORE_CONFIG::MAX_RUNE_TIER_BY_MERGE &&
                                   count >= CORE_CONFIG::NEED_RUNES_FOR_MERGE;
            fill->color = mergeable ? COLOR_PRESET::KELVARAN_COLOR_POISON[1] : COLOR_PRESET::KELVARAN_COLOR_WATER[2];
        }
        if (Engine::Button* equip = runeDetailEquipButton.Get()) equip->gameObject().SetActive(true);
        SetShown(runeDetailRemoveButtonObj, false);
        SetShown(runeDetailLowerButtonsObj, false);
    }
    // An unequipped rune has no level of its own, so the effect is given for level 1, the level at
    // which EquipRuneRoutine would place it.
    SetText(runeDetailEffectText, KelvaranSpecManager::GetSpecString(KelvaranRuneManager::GetRuneBaseSpecByLevel(
                                      idx, equipped ? info.runeLevel : 1)));
    if (Engine::Image* icon = runeDetailIconImage.Get()) {
        icon->spriteName = KelvaranAssetManager::GetRuneIconName(runeDetailRuneTier, runeDetailRuneTypeInt);
    }
    // Options belong to the one tier where merging ends. The test is for equality, so a rune above
    // that tier would get no option rows either.
    const bool hasOptions = runeDetailRuneTier == CORE_CONFIG::MAX_RUNE_TIER_BY_MERGE;
    SetShown(runeDetailOptionsWrapperObj, hasOptions);
    if (hasOptions) {
        if (RewardIcon* fee = runeDetailOptionFeeIcon.Get()) fee->SetRewardIcon(Reward(RewardType::Rune, 0, runeDetailRuneID));
        UpdateAllRuneDetailOptionIndices();
    }
    StartSetRuneDetailVerticalLayout();
}

// Opening another rune before the last layout has finished would leave two routines switching the
// same panel on and off, so the running one is stopped first.
void KelvaranRunePopup::StartSetRuneDetailVerticalLayout() {
    if (_layoutRoutine) StopRoutine(_layoutRoutine);
    _layoutRoutine = StartRoutine(SetRuneDetailVerticalLayoutRoutine());
}

// The detail's rows change in height with the rune shown; it is laid out twice, hidden, before it
// fades in, with the loading overlay over the screen meanwhile.
Engine::Routine KelvaranRunePopup::SetRuneDetailVerticalLayoutRoutine() {
    SetLoading(true);
    // Each pass waits for the end of a frame, hides the panel, waits again and shows it, so the
    // two passes span four frame ends. Hiding and showing must fall in different frames for the
    // layout to be redone in between.
    for (int pass = 0; pass < 2; ++pass) {
        co_await Engine::EndOfFrame();
        SetShown(runeDetailWrapperObj, false);
        co_await Engine::EndOfFrame();
        SetShown(runeDetailWrapperObj, true);
    }
    SetLoading(false);
    if (Engine::CanvasGroup* group = runeDetailCanvasGroup.Get()) group->alpha = 1.0f;
    if (Engine::TweenAnimation* anim = runeDetailOpenAnim.Get()) anim->Restart();
    // Zero means that no layout is running. Without this, the next CloseRuneDetail would try to
    // stop a routine that has already ended.
    _layoutRoutine = 0;
}

void KelvaranRunePopup::CloseRuneDetail(bool playSound) {
    // A layout still running must be stopped before the panel is hidden, since its next step would
    // show the panel again. The stopped routine never reaches its own SetLoading(false), so the
    // overlay has to be lifted here or it would stay over the screen.
    if (_layoutRoutine) {
        StopRoutine(_layoutRoutine);
        _layoutRoutine = 0;
        SetLoading(false);
    }
    // Ends the hold while runeDetailRuneIdx still names the rune that was being upgraded, because
    // the release handler finds the slot through it.
    if (isUpgradeHoldNoted()) OnPointerUpRuneDetailUpgradeButton();
    SetShown(runeDetailWrapperObj, false);
    if (playSound) PlayUiSound(CLOSE_SOUND);
}

void KelvaranRunePopup::UpdateRuneDetailUpgradeButton() {
    const EquippedRuneInfo info = Runes().GetEquippedRuneInfo(runeDetailRuneIdx);
    CustomButton* button = runeDetailUpgradeButton.Get();
    // Returns before a price is worked out, as there is no further level to buy. When the top
    // level is reached during a hold, the button stays in place but unusable, with the MAX_LEVEL
    // box shown at the same spot; OpenRuneDetail hides the button the next time.
    if (info.runeLevel >= CORE_CONFIG::EQUIPPED_RUNE_MAX_LEVEL) {
        SetShown(runeDetailMaxLevelObj, true);
        if (button) button->SetInteractable(false);
        return;
    }
    SetShown(runeDetailMaxLevelObj, false);
    const mpz_class price = KelvaranRuneManager::GetUpgradePrice(info.runeLevel);
    const mpz_class held = RunePowderHeld();
    // Exactly enough powder counts as affordable. With 500 held and a price of 300 the text reads
    // "500/300" in white; with 200 held it turns pink and the button can't be used.
    const bool affordable = price <= held;
    if (button) button->SetInteractable(affordable);
    SetText(runeDetailUpgradePriceText,
            KelvaranTools::GetCompressedStr(held) + "/" + KelvaranTools::GetCompressedStr(price),
            affordable ? COLOR_PRESET::KELVARAN_WHITE : COLOR_PRESET::KELVARAN_COLOR_PINK[3]);
}

// Redraws just the two texts that change with each level, so an upgrade during a hold avoids a
// full OpenRuneDetail, which would hide the panel and lay it out again.
void KelvaranRunePopup::UpdateUIOnUpgrade() {
    const EquippedRuneInfo info = Runes().GetEquippedRuneInfo(runeDetailRuneIdx);
    SetText(runeDetailLevelText, KelvaranTools::GetLocalizedString("General", "LEVEL_N", info.runeLevel));
    SetText(runeDetailEffectText, KelvaranSpecManager::GetSpecString(
                                      KelvaranRuneManager::GetRuneBaseSpecByLevel(runeDetailRuneIdx, info.runeLevel)));
}

// ---- merging ----

void KelvaranRunePopup::OnClickMergeAllButton() {
    Runes().MergeAllPossibleRunes();
    PlayUiSound(kRuneSound);
    UpdateAllRuneSelectIndices();
    UpdateMainMergeButton();
    InfoToast("RUNE_MERGED");
}

void KelvaranRunePopup::OnClickRuneDetailMergeAllButton() {
    const int32_t count = Runes().GetRuneCount(runeDetailRuneIdx);
    if (count < CORE_CONFIG::NEED_RUNES_FOR_MERGE) return;
    // Whole-number division gives the number of merges: 17 spares with a need of 5 make 3 merges,
    // and the 2 left over are too few for another.
    Runes().MergeOneRune(runeDetailRuneTier, runeDetailRuneIdx, count / CORE_CONFIG::NEED_RUNES_FOR_MERGE, false);
    UpdateRuneSelectIndex(runeDetailRuneIdx);
    // The cell of the merged result lies one tier further on. With six kinds to a tier, merging
    // rune 3 changes the count of rune 9, so both cells are redrawn.
    UpdateRuneSelectIndex(runeDetailRuneIdx + CORE_CONFIG::RUNE_KINDS_PER_TIER);
    ShowDetailCountAndMergeButtons();
    PlayUiSound(kRuneSound);
    UpdateMainMergeButton();
    DataEvent::Trigger(DataEventType::ModifyRuneCounts);
}

// Handles a single merge. The count is checked again each time because a hold can use up the
// spares, and the press that finds too few does nothing.
void KelvaranRunePopup::OnClickRuneDetailMergeOneButton() {
    if (Runes().GetRuneCount(runeDetailRuneIdx) < CORE_CONFIG::NEED_RUNES_FOR_MERGE) return;
    Runes().MergeOneRune(runeDetailRuneTier, runeDetailRuneIdx, 1, false);
    UpdateRuneSelectIndex(runeDetailRuneIdx);
    UpdateRuneSelectIndex(runeDetailRuneIdx + CORE_CONFIG::RUNE_KINDS_PER_TIER);
    ShowDetailCountAndMergeButtons();
    PlayUiSound(kRuneSound);
}

// The closing part of a merge hold, kept out of the press handler so that a long hold gives one
// toast and one ModifyRuneCounts event and not one for each merge.
void KelvaranRunePopup::OnPointerUpRuneDetailMergeOneButton() {
    InfoToast("RUNE_MERGED");
    UpdateMainMergeButton();
    DataEvent::Trigger(DataEventType::ModifyRuneCounts);
}

// ---- mount mode, equipping and removing ----

void KelvaranRunePopup::DisplayMountRuneDimming(bool value) { DisplayMountRuneDimming(runeDetailRuneIdx, value); }

// The idx argument matters only when mount mode is switched on; switching it off leaves
// currentMountingRuneIdx as it was. The detail is closed on entry because it covers the lower part
// of the slots, from which the player must now choose.
void KelvaranRunePopup::DisplayMountRuneDimming(int32_t idx, bool value) {
    SetShown(mountDimmingObj, value);
    if (value) {
        currentMountingRuneIdx = idx;
        CloseRuneDetail(true);
    }
    for (auto& handle : runeSlots) {
        RuneSlot* slot = handle.Get();
        if (!slot) continue;
        // A locked slot never offers itself as a target, even in mount mode, and leaving the mode
        // clears the offer on all slots.
        slot->EnableAddMode(value && !slot->isLocked());
    }
}

void KelvaranRunePopup::OnClickRuneDetailEquipButton() {
    // Two conditions hold for equipping: a spare rune to spend, and the kind not being in a slot
    // already, so a kind sits in at most one slot.
    if (Runes().GetRuneCount(runeDetailRuneIdx) <= 0 || Runes().IsEquippedRune(runeDetailRuneIdx)) return;
    DisplayMountRuneDimming(true);
}

void KelvaranRunePopup::PlaceMountingRune(int32_t slot) {
    if (slot < 0 || slot >= kSlotCount) return;
    const int32_t mounting = currentMountingRuneIdx;
    // The conditions of the equip button are tested again, since the count or the slots may have
    // changed after mount mode began. If they no longer hold, the mode simply ends.
    if (Runes().GetRuneCount(mounting) <= 0 || Runes().IsEquippedRune(mounting)) {
        DisplayMountRuneDimming(false);
        return;
    }
    // Taken before anything is changed, so that ShowGaps at the end can compare the stats before
    // and after the whole swap.
    const GearStatSnapshot before = services.stats.Take();
    const int32_t held = Runes().equippedRuneInfos[static_cast<size_t>(slot)].runeIdx;
    // Everything is captured by value, since place may run only once the player has confirmed,
    // after this method has returned. If the player declines, place never runs and mount mode
    // stays on for another choice.
    auto place = [this, mounting, slot, before, held] {
        // The old rune goes first, so its decomposition reward is paid and the slot is empty when
        // the new one arrives. This step skips SaveAndUpload because the equip that follows does
        // it once for both.
        if (held > 0) RemoveRuneRoutine(held, slot, false);
        EquipRuneRoutine(mounting, slot, true);
        OpenRuneDetail(mounting);
        DisplayMountRuneDimming(false);
        services.stats.ShowGaps(before);
    };
    if (held <= 0) {
        place();
        return;
    }
    AskConfirm("ASK_REMOVE_RUNE_WARNING", place);
}

void KelvaranRunePopup::ShowLockedSlotToast(int32_t slot) const {
    if (slot < 0 || slot >= kSlotCount || !services.showLockedStageToast) return;
    services.showLockedStageToast(CORE_CONFIG::RUNE_SLOT_UNLOCK_STAGE[static_cast<size_t>(slot)]);
}

// The slot is not checked here, so callers must pass a valid one. One spare is spent, and the rune
// enters at level 1 with a full set of MAX_RUNE_OPTIONS blank options, which gives each option
// position an entry for a reroll to replace later.
void KelvaranRunePopup::EquipRuneRoutine(int32_t idx, int32_t slot, bool serverSync) {
    KelvaranRuneManager& runes = Runes();
    runes.UseRuneCount(idx, 1, true);
    runes.EquipRune(slot, EquippedRuneInfo(idx, 1, std::vector<ItemOption>(CORE_CONFIG::MAX_RUNE_OPTIONS)), true);
    if (RuneSlot* runeSlot = runeSlots[static_cast<size_t>(slot)].Get()) runeSlot->SetRune(idx);
    RefreshRuneSelectIndicesEquippedStatus();
    UpdateRuneSelectIndex(idx);
    UpdateMainMergeButton();
    // Comes after EquipRune, because the spec is applied from what the slot now holds, and before
    // the save.
    runes.ApplyRuneSpec(slot);
    if (serverSync) SaveAndUpload();
}

void KelvaranRunePopup::RemoveRuneRoutine(int32_t idx, int32_t slot, bool serverSync) {
    KelvaranRuneManager& runes = Runes();
    if (runes.GetEquippedRunePos(idx) < 0 || slot < 0 || slot >= kSlotCount) return;
    // Has to come before RemoveRune: the reward depends on the rune's level, which is read from
    // the slot about to be emptied. The powder text is refreshed straight after it for the same
    // reward.
    runes.GetRuneDecompositionRewards(idx, runes.equippedRuneInfos[static_cast<size_t>(slot)].runeLevel);
    UpdateRunePowderText();
    runes.RemoveRune(slot, true);
    if (RuneSlot* runeSlot = runeSlots[static_cast<size_t>(slot)].Get()) runeSlot->SetRune(0);
    RefreshRuneSelectIndicesEquippedStatus();
    UpdateRuneSelectIndex(idx);
    UpdateMainMergeButton();
    runes.ApplyRuneSpec(slot);
    if (serverSync) SaveAndUpload();
}

void KelvaranRunePopup::OnClickRuneDetailRemoveButton() {
    const int32_t idx = runeDetailRuneIdx;
    AskConfirm("ON_CLICK_REMOVE_RUNE_INFO", [this, idx] {
        // The slot is looked up when the player confirms, not when the question is asked, so a
        // rune that has left its slot in the meantime is caught by the negative result.
        const int32_t slot = Runes().GetEquippedRunePos(idx);
        if (slot < 0) return;
        const GearStatSnapshot before = services.stats.Take();
        RemoveRuneRoutine(idx, slot, false);
        CloseRuneDetail(false);
        services.stats.ShowGaps(before);
    });
}

// ---- upgrading ----

void KelvaranRunePopup::OnClickRuneDetailUpgradeButton() {
    const int32_t slot = DetailSlot();
    if (slot < 0) return;
    const int32_t level = Runes().equippedRuneInfos[static_cast<size_t>(slot)].runeLevel;
    const mpz_class price = KelvaranRuneManager::GetUpgradePrice(level);
    // A hold can use up the powder or reach the top level between two presses, so both limits are
    // tested before any payment. Refreshing the button here makes it unusable at once.
    if (RunePowderHeld() < price || level >= CORE_CONFIG::EQUIPPED_RUNE_MAX_LEVEL) {
        UpdateRuneDetailUpgradeButton();
        return;
    }
    // Only the first paid level of a hold takes the snapshot. Later presses keep it, so the
    // release reports the gain over the whole hold: from level 3 to level 8, say, and not just
    // from 7 to 8.
    if (!_beforeHold) _beforeHold = services.stats.Take();
    KelvaranPropertyManager::Instance().UseMonetary(MonetaryType::RunePowder, price, ChangeSourceType::UpgradeRune);
    // The new level is stored at once, but its spec is applied only on release. The texts are
    // still right meanwhile, as UpdateUIOnUpgrade works them out from the level.
    Runes().UpgradeEquippedRune(slot, true);
    if (RuneSlot* runeSlot = runeSlots[static_cast<size_t>(slot)].Get()) runeSlot->UpdateLevelText();
    const int32_t newLevel = level + 1;
    const auto& opens = CORE_CONFIG::RUNE_LEVEL_FOR_UNLOCK_OPTION;
    // The option rows are redrawn only on reaching a level that opens another option, the first
    // entry being left out. If the list were 1, 10, 20, then reaching 10 would redraw them and
    // reaching 11 would not.
    if (std::find(opens.begin() + 1, opens.end(), newLevel) != opens.end()) UpdateAllRuneDetailOptionIndices();
    UpdateRuneDetailUpgradeButton();
    UpdateRunePowderText();
    UpdateUIOnUpgrade();
    PlayUiSound(kRuneSound);
}

void KelvaranRunePopup::OnPointerUpRuneDetailUpgradeButton() {
    // The health ratio is read before ApplyRuneSpec, since the new spec may change the health it
    // is measured against. It is empty when no callback is set.
    const std::optional<double> ratio = services.stats.playerHealthRatio ? services.stats.playerHealthRatio() : std::nullopt;
    const int32_t slot = DetailSlot();
    if (slot >= 0) Runes().ApplyRuneSpec(slot);
    DataEvent::Trigger(DataEventType::ModifyEquippedRunes);
    if (services.syncData) services.syncData();
    // The upload waits, and each release starts the wait afresh, so several holds in quick
    // succession end in one upload. syncData has already run by then and does not wait.
    CancelInvoke(kServerSyncInvoke);
    Invoke(kServerSyncInvoke, kServerSyncDelaySeconds, [this] { ServerSync(); });
    if (_beforeHold) services.stats.ShowUpgradeGaps(*_beforeHold, ratio);
    // Must follow ShowUpgradeGaps, which still needs the snapshot of this hold.
    ResetBeforeBP();
    InfoToast("UPGRADE_COMPLETE");
}

void KelvaranRunePopup::ServerSync() {
    if (services.uploadToServer) services.uploadToServer();
}

void KelvaranRunePopup::OnClickSummonButton() {
    if (services.openRuneSummonTab) services.openRuneSummonTab();
}

// ---- rune options ----

void KelvaranRunePopup::UpdateRuneDetailOptionIndex(int32_t pos, ItemOptionType type, int32_t tier) {
    if (pos < 0 || pos >= CORE_CONFIG::MAX_RUNE_OPTIONS) return;
    if (RuneOptionIndex* row = runeOptionIndices[static_cast<size_t>(pos)].Get()) row->UpdateIndex(type, tier, false);
}

void KelvaranRunePopup::UpdateAllRuneDetailOptionIndices() {
    // An unequipped rune yields an empty info here, so its rows are drawn with blank options.
    const EquippedRuneInfo info = Runes().GetEquippedRuneInfo(runeDetailRuneIdx);
    for (int32_t pos = 0; pos < CORE_CONFIG::MAX_RUNE_OPTIONS; ++pos) {
        RuneOptionIndex* row = runeOptionIndices[static_cast<size_t>(pos)].Get();
        if (!row) continue;
        row->SetLocked(info.runeLevel < CORE_CONFIG::RUNE_LEVEL_FOR_UNLOCK_OPTION[static_cast<size_t>(pos)]);
        // The stored list may be shorter than the number of rows, so a missing entry becomes a
        // blank option instead of a read past the end.
        const ItemOption option = pos < std::ssize(info.runeOptions) ? info.runeOptions[static_cast<size_t>(pos)] : ItemOption{};
        UpdateRuneDetailOptionIndex(pos, option.first, option.second);
    }
}

// The position must already be valid on entry, because DisplayRerollResult checks it only after
// the rune has been spent. With no spare left, nothing happens.
void KelvaranRunePopup::CheckAndUseRuneAndDisplayRerollResult(int32_t pos) {
    KelvaranRuneManager& runes = Runes();
    if (runes.GetRuneCount(runeDetailRuneIdx) <= 0) return;
    runes.UseRuneCount(runeDetailRuneIdx, 1, true);
    // Runs before the new option is rolled and shown, so the spent rune is already handed to the
    // save when the player sees the result.
    if (services.syncData) services.syncData();
    // Read after the spending, so with 4 spares the panel shows 3.
    const std::string count = NumberFormat::Grouped(static_cast<int64_t>(runes.GetRuneCount(runeDetailRuneIdx)));
    ShowDetailCountAndMergeButtons();
    SetText(rerollResultCountText, count);
    UpdateRuneSelectIndex(runeDetailRuneIdx);
    DisplayRerollResult(pos);
}

void KelvaranRunePopup::DisplayRerollResult(int32_t pos) {
    if (pos < 0 || pos >= CORE_CONFIG::MAX_RUNE_OPTIONS) return;
    const Reward shown(RewardType::Rune, 0, runeDetailRuneID);
    if (RewardIcon* fee = rerollResultFeeIcon.Get()) fee->SetRewardIcon(shown);
    if (RewardIcon* count = rerollResultCountIcon.Get()) count->SetRewardIcon(shown);
    // Remembered for the reroll and apply buttons, which are pressed later and are given no
    // position of their own.
    currentRerollOptionIndexPos = pos;
    // Type and tier are drawn separately. Nothing is stored in the rune yet; the equipped option
    // stays in force until the player applies the new one.
    const ItemOptionType type = RuneOptionIndex::GetRandomOptionType();
    const int32_t tier = RuneOptionIndex::GetRandomOptionTier();
    const EquippedRuneInfo info = Runes().GetEquippedRuneInfo(runeDetailRuneIdx);
    const ItemOption current = pos < std::ssize(info.runeOptions) ? info.runeOptions[static_cast<size_t>(pos)] : ItemOption{};
    if (RuneOptionIndex* row = rerollResultCurrentOption.Get()) row->UpdateIndex(current.first, current.second, true);
    if (RuneOptionIndex* row = rerollResultNewOption.Get()) row->UpdateIndex(type, tier, true);
    SetButtonEnabled(rerollResultRerollButton.Get(), Runes().GetRuneCount(runeDetailRuneIdx) > 0);
    SetShown(rerollResultWrapperObj, true);
    if (Engine::TweenAnimation* anim = rerollResultOpenAnim.Get()) anim->Restart();
    PlayUiSound(kRuneSound);
}

void KelvaranRunePopup::OnClickRerollResultRerollButton() {
    const RuneOptionIndex* current = rerollResultCurrentOption.Get();
    const RuneOptionIndex* shown = rerollResultNewOption.Get();
    const int32_t pos = currentRerollOptionIndexPos;
    bool ask = false;
    // Another reroll discards the option on show, so the player is asked first when that option
    // looks like a gain over an existing one. A current tier of 0 means there is no option to
    // compare with.
    if (current && shown && current->currentRuneOptionTier > 0) {
        // For the same type, a higher tier is enough: tier 3 over tier 2 asks, tier 2 over tier 2
        // does not. Tiers of different types aren't compared, so there the new option's own grade
        // decides, from S upwards.
        const bool sameTypeHigher = shown->CurrentItemOptionType == current->CurrentItemOptionType &&
                                    shown->currentRuneOptionTier > current->currentRuneOptionTier;
        const bool otherTypeHighGrade = shown->CurrentItemOptionType != current->CurrentItemOptionType &&
                                        RuneOptionIndex::GetOptionTierGrade(shown->currentRuneOptionTier) >= RuneOptionTierGrade::S;
        ask = sameTypeHigher || otherTypeHighGrade;
    }
    if (ask) {
        AskConfirm("ASK_HIGH_GRADE_REROLL_CONFIRM", [this, pos] { CheckAndUseRuneAndDisplayRerollResult(pos); });
        return;
    }
    CheckAndUseRuneAndDisplayRerollResult(pos);
}

// Works only for an equipped rune, as options live in the slot. The order counts: snapshot,
// change, ApplyRuneSpec, then ShowGaps; with the spec applied any later, the comparison would find
// no difference.
void KelvaranRunePopup::OnClickRerollResultApplyButton() {
    const RuneOptionIndex* shown = rerollResultNewOption.Get();
    const int32_t slot = DetailSlot();
    if (!shown || slot < 0) return;
    const GearStatSnapshot before = services.stats.Take();
    const ItemOption option{shown->CurrentItemOptionType, shown->currentRuneOptionTier};
    Runes().ChangeRuneOption(slot, currentRerollOptionIndexPos, option, true);
    Runes().ApplyRuneSpec(slot);
    SaveAndUpload();
    services.stats.ShowGaps(before);
    InfoToast("RUNE_OPTION_CHANGED_INFO");
    UpdateRuneDetailOptionIndex(currentRerollOptionIndexPos, option.first, option.second);
    PlayUiSound(CONFIRM_SOUND);
    CloseRerollResult(false);
}

// The current option stays, but the runes spent on rolls are gone. They were passed to syncData
// when spent and not uploaded, so the upload is made here.
void KelvaranRunePopup::OnClickRerollResultCancelButton() {
    CloseRerollResult(true);
    SaveAndUpload();
}

// Only hides the panel. The rolled option stays in its row until the next roll overwrites it, and
// the rune itself is not touched.
void KelvaranRunePopup::CloseRerollResult(bool playSound) {
    SetShown(rerollResultWrapperObj, false);
    if (playSound) PlayUiSound(CLOSE_SOUND);
}

}  // namespace Kelvaran::Core
