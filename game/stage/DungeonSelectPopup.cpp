/*
 * Drives a popup that lists the dungeon kinds, shows one kind in detail, and starts, sweeps or
 * skips its levels for a key or a watched ad. The static builders make the widget tree and store
 * handles on the popup; OnCreate then collects the rows, whose position in the list stands for the
 * kind. Opening a detail sets the current kind, battle type and difficulty, which the arrows,
 * footer and entry handlers all read. Player actions pass through a confirmation or ad callback,
 * spend an entry where needed, act, and then refresh the footer, rows and badge. DungeonManager
 * holds the levels and entry counts, and the optional hooks in services_ supply ads, logging,
 * syncing and the other popups.
 */
#include "game/stage/DungeonSelectPopup.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UIFactory.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/KstCalendar.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/RewardManager.h"
#include "game/data/RewardTextForms.h"
#include "game/stage/BattleManager.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/tools/BattleEvent.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/EnumNames.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsRemainingTime.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/IconButton.h"
#include "game/ui/InfoPopup.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/NetworkCheckPopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

namespace {

using Engine::UIFactory;
using Engine::Vector2;
using ClearType = KelvaranLogger::DungeonClearType;

constexpr const char* kGeneral = "General";
constexpr float kListWidth = 940.0f;
constexpr float kRowSpacing = 10.0f;
// The list hangs from under the room or detail; the footer, shown with the detail, takes the
// bottom of the panel, and without it the list reaches down to the panel's foot.
constexpr float kListTop = 0.601f;
// In the 1700-high frame the list's top edge lies near 0.601 * 1700 = 1022. A height of 960 ends
// about 62 above the foot, while 640 ends about 382 above it, clear of the footer box, which
// reaches 0.07 * 1700 + 110 = 229.
constexpr float kListHeightAboveFooter = 640.0f, kListHeightAlone = 960.0f;

// The kind doubles as the index into each per-kind list here. A negative value turns into a huge
// index, which the bound check in EntryOf rejects.
size_t Kind(DungeonType dungeonType) { return static_cast<size_t>(Wrenfold::Tools::ToInt(dungeonType)); }

// A list shorter than the number of kinds reads as 0 for the kinds it lacks, so counts or levels
// that aren't filled in yet look like no entries and no cleared level.
int32_t EntryOf(const std::vector<int32_t>& list, DungeonType dungeonType) {
    const size_t kind = Kind(dungeonType);
    return kind < list.size() ? list[kind] : 0;
}

// These small setters do nothing when the handle gives no object, so callers needn't check each
// widget first.
void SetShown(const Engine::Handle<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Handles to components switch the object that carries them. For a handle to a GameObject the
// plain overload above wins, since a non-template is preferred on an equal match.
template <class C>
void SetShown(const Engine::Handle<C>& component, bool shown) {
    if (C* c = component.Get()) c->gameObject().SetActive(shown);
}

void SetText(const Engine::Handle<Engine::Text>& text, std::string value) {
    if (Engine::Text* t = text.Get()) t->text = std::move(value);
}

void SetInteractable(const Engine::Handle<Engine::Button>& button, bool value) {
    if (Engine::Button* b = button.Get()) b->interactable = value;
}

// A footer button: shown or hidden, interactable or not, its label white or red.
void SetFooterButton(const Engine::Handle<Engine::Button>& button, bool shown, bool interactable, bool labelAlwaysWhite = false) {
    Engine::Button* b = button.Get();
    if (!b) return;
    b->gameObject().SetActive(shown);
    b->interactable = interactable;
    // The label is found by its child name, so a button whose label child is called something else
    // keeps its old colour. Visibility and interactability are set before this and don't depend on
    // it.
    if (Engine::Transform* label = b->transform().Find("Label"))
        if (auto* text = label->gameObject().GetComponent<Engine::Text>())
            text->color = interactable || labelAlwaysWhite ? COLOR_PRESET::KELVARAN_WHITE : COLOR_PRESET::KELVARAN_PASTEL_RED;
}

// Only the count decides the colour: 0 / 3 is red, 1 / 3 is white. The maximum is shown but not
// enforced, so a count above it is printed as it is.
void SetCountText(const Engine::Handle<Engine::Text>& text, int32_t count, int32_t max) {
    Engine::Text* t = text.Get();
    if (!t) return;
    t->text = fmt::format("{} / {}", count, max);
    t->color = count > 0 ? COLOR_PRESET::KELVARAN_WHITE : COLOR_PRESET::KELVARAN_PASTEL_RED;
}

void Sound(int index) { KelvaranAudioManager::Instance().PlayUiSound(index); }

void ErrorToast(std::string_view key) {
    UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString(kGeneral, key), ToastType::ERROR);
}

// The amount is 0 because only the picture is wanted; the kind's number travels as text in the
// third argument, so each kind can have its own key.
Reward KeyIcon(DungeonType dungeonType) {
    return Reward(RewardType::DungeonKey, 0, std::to_string(Wrenfold::Tools::ToInt(dungeonType)));
}

// The enumerator's name goes into object names, the art's sprite name, the BATTLE_TYPE_ text key
// and the ad log. Renaming an enumerator therefore needs matching assets and texts.
std::string KindName(DungeonType dungeonType) { return std::string(Wrenfold::Tools::EnumName(dungeonType)); }

int32_t BestStage() { return KelvaranPlayerManager::Instance().bestStage; }

// The room and the detail share the place between the close button and the list of rows.
constexpr Vector2 kHeadAnchor{0.5f, 0.858f}, kHeadSize{940, 500};

// The room a footer button's fee mark takes at its left end.
constexpr float kFeeMarkWidth = 80.0f;

// A footer action button with its fee: the kind's key, or the ad mark.
Engine::Button& FooterButton(Engine::Transform& footer, LocalizedLabelSet& labels, const std::string& name,
                             const std::string& labelKey, float x, bool isAd, std::function<void()> onClick,
                             std::vector<Engine::Handle<RewardIcon>>& feeIcons) {
    Engine::Button& button = UIFactory::MakeButton(footer, name, {x, 0.4f}, {300, 130}, {}, "", std::move(onClick));
    labels.AddButtonLabel(button, labelKey);
    // The label keeps right of the fee's mark.
    if (Engine::Transform* label = button.transform().Find("Label")) {
        Engine::RectTransform& rect = Engine::RectTransform::Of(label->gameObject());
        // Taking 80 off the width and moving the label 40 to the right leaves its right edge where
        // it was, given a centred pivot, and pulls in the left edge by the full 80.
        rect.sizeDelta.x -= kFeeMarkWidth;
        rect.anchoredPosition.x += kFeeMarkWidth / 2.0f;
    }
    if (isAd) {
        UIFactory::AddImage(UIFactory::Box(button.transform(), "AdMark", {0.12f, 0.5f}, {56, 56}), "icon_ad",
                            Engine::Color{1, 1, 1, 1}, false);
    } else {
        RewardIcon& fee = RewardIcon::Build(button.transform(), "FeeIcon", {0.12f, 0.5f}, {56, 56});
        // The icon lies over the button, so it is taken out of raycasts and doesn't become a
        // pointer target of its own.
        if (auto* image = fee.gameObject().GetComponent<Engine::Image>()) image->raycastTarget = false;
        // Key icons are collected because their picture depends on the kind; OpenDungeonDetail
        // repaints the whole collection. The ad mark is the same for all kinds and isn't
        // collected.
        feeIcons.emplace_back(&fee);
    }
    return button;
}

// Builds the view shown while no kind is open. The room stays active here while the detail and
// footer are built switched off, which is the state CloseDungeonDetail restores. The click
// handlers hold the popup by reference, so the buttons must not outlive it.
void BuildOverview(DungeonSelectPopup& popup, Engine::Transform& panel) {
    Engine::GameObject& room = UIFactory::Box(panel, "BasicRoom", kHeadAnchor, kHeadSize);
    UIFactory::AddImage(room, "DungeonRoom", Engine::Color{1, 1, 1, 1}, false);
    popup.basicRoomObj = &room;
    // The figures stand at 0.3, 0.5 and 0.7 of the room's width. Their order in uiCharacters is
    // the party slot that RefreshCharacterAnim uses to pick the hero and wings.
    for (int32_t slot = 0; slot < 3; ++slot) {
        Engine::GameObject& figure = UIFactory::Box(room.transform(), "PartyFigure" + std::to_string(slot),
                                                    {0.3f + 0.2f * static_cast<float>(slot), 0.55f}, {160, 160});
        popup.uiCharacters.emplace_back(&UICharacter::Build(figure.transform(), "UICharacter"));
    }
    Engine::GameObject& reset = UIFactory::Box(room.transform(), "RemainingTime", {0.5f, 0.9f}, {800, 60});
    popup.remainingTimeText = &UIFactory::AddText(reset, "", 32);
    Engine::Button& training = UIFactory::MakeButton(room.transform(), "StartTrainingButton", {0.5f, 0.15f}, {360, 110}, {}, "",
                                                     [&popup] { popup.OnClickStartTrainingMode(); });
    popup.labels.AddButtonLabel(training, "TRAINING");
    popup.startTrainingButton = &training;
}

void BuildDetail(DungeonSelectPopup& popup, Engine::Transform& panel) {
    Engine::GameObject& detail = UIFactory::Box(panel, "DungeonDetail", kHeadAnchor, kHeadSize);
    popup.dungeonTypesWrapperObj = &detail;
    // One picture is made for each kind, in kind order, and all start hidden. OpenDungeonDetail
    // compares positions in dungeonTypeObjs with the kind, so this order must be kept.
    for (int32_t kind = 0; kind < DungeonManager::kDungeonCount; ++kind) {
        const std::string name = KindName(static_cast<DungeonType>(kind));
        Engine::GameObject& art = UIFactory::Stretched(detail.transform(), "Dungeon" + name);
        UIFactory::AddImage(art, "dungeon_" + name, Engine::Color{1, 1, 1, 1}, false);
        art.SetActive(false);
        popup.dungeonTypeObjs.emplace_back(&art);
    }
    Engine::GameObject& title = UIFactory::Box(detail.transform(), "DungeonTypeTitle", {0.5f, 0.92f}, {700, 70});
    popup.dungeonTypeTitleText = &UIFactory::AddText(title, "", 42);
    popup.dungeonTitleRewardIcon = &RewardIcon::Build(detail.transform(), "DungeonTitleRewardIcon", {0.1f, 0.92f}, {80, 80});
    popup.difficultyLeftButton = &IconButton::Build(detail.transform(), "DifficultyLeftButton", {0.15f, 0.62f}, {110, 110}, {},
                                                    "Icon_ArrowLeft", [&popup] { popup.OnClickLeftArrow(); });
    popup.difficultyRightButton = &IconButton::Build(detail.transform(), "DifficultyRightButton", {0.85f, 0.62f}, {110, 110}, {},
                                                     "Icon_ArrowRight", [&popup] { popup.OnClickRightArrow(); });
    // A dark plate under the number keeps it readable on the pale arches as on the dark ones.
    UIFactory::AddImage(UIFactory::Box(detail.transform(), "DifficultyPlate", {0.5f, 0.62f}, {150, 84}), "Panel",
                        Engine::Color{0.1f, 0.11f, 0.18f, 0.92f}, false);
    popup.dungeonDifficultyText = &UIFactory::AddText(UIFactory::Box(detail.transform(), "DifficultyText", {0.5f, 0.62f}, {300, 90}), "", 56);
    Engine::GameObject& recommended = UIFactory::Box(detail.transform(), "RecommendedStage", {0.5f, 0.45f}, {700, 60});
    popup.dungeonRecommendedStageObj = &recommended;
    popup.dungeonRecommendedStageText = &UIFactory::AddText(recommended, "", 32);
    popup.dungeonRewardIcon = &RewardIcon::Build(detail.transform(), "DungeonRewardIcon", {0.35f, 0.22f}, {120, 120});
    popup.dungeonRewardAmountText = &UIFactory::AddText(UIFactory::Box(detail.transform(), "RewardAmount", {0.55f, 0.22f}, {260, 70}), "", 40);
    Engine::GameObject& bonus = UIFactory::Box(detail.transform(), "FirstClearBonus", {0.82f, 0.22f}, {160, 160});
    // The bonus's name under its icon, clear of it and of the level arrow above.
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(bonus.transform(), "Label", {0.5f, 0.0f}, {200, 36}), "", 24), "FIRST_CLEAR_BONUS");
    popup.firstClearBonusObj = &bonus;
    popup.firstClearBonusRewardIcon = &RewardIcon::Build(bonus.transform(), "FirstClearBonusRewardIcon", {0.5f, 0.62f}, {100, 100});
    popup.dungeonSkipFrameEffect = &UpgradeFrameEffect::Build(detail.transform(), "DungeonSkipFrameEffect");
    // The detail's own active flag is what IsDetailShown reads, so leaving it on here would make a
    // fresh popup report an open detail.
    detail.SetActive(false);
}

// Six action buttons share two places: four at 0.2 for sweep and skip, two at 0.8 for enter. They
// overlap by design, and UpdateFooter has to leave one visible at each place.
void BuildFooter(DungeonSelectPopup& popup, Engine::Transform& panel) {
    Engine::GameObject& footer = UIFactory::Box(panel, "Footer", {0.5f, 0.07f}, {940, 220});
    popup.footerObj = &footer;
    Engine::Transform& f = footer.transform();
    // The fees above the buttons, each over its own button.
    Engine::GameObject& keys = UIFactory::Box(f, "Keys", {0.2f, 1.0f}, {300, 50});
    RewardIcon& keyIcon = RewardIcon::Build(keys.transform(), "KeyIcon", {0.15f, 0.5f}, {50, 50});
    // The key beside the count changes with the kind just like the fee marks, so it joins the same
    // collection and is repainted with them.
    popup.dungeonFeeRewardIcons.emplace_back(&keyIcon);
    popup.dungeonKeyText = &UIFactory::AddText(UIFactory::Box(keys.transform(), "KeyText", {0.6f, 0.5f}, {200, 50}), "", 30);
    Engine::Button& ads = UIFactory::MakeButton(f, "AdRemainingCount", {0.8f, 1.0f}, {300, 50}, {}, "",
                                                [&popup] { popup.OnClickAdRemainingCount(); });
    UIFactory::AddImage(UIFactory::Box(ads.transform(), "AdIcon", {0.15f, 0.5f}, {44, 44}), "icon_ad", Engine::Color{1, 1, 1, 1}, false);
    popup.adRemainingCountText = &UIFactory::AddText(UIFactory::Box(ads.transform(), "Text", {0.6f, 0.5f}, {200, 50}), "", 30);

    std::vector<Engine::Handle<RewardIcon>>& fees = popup.dungeonFeeRewardIcons;
    LocalizedLabelSet& labels = popup.labels;
    popup.sweepButton = &FooterButton(f, labels, "SweepButton", "DUNGEON_SWEEP", 0.2f, false, [&popup] { popup.OnClickSweepButton(); }, fees);
    popup.skipButton = &FooterButton(f, labels, "SkipButton", "SKIP", 0.2f, false, [&popup] { popup.OnClickSkipButton(); }, fees);
    popup.adSweepButton = &FooterButton(f, labels, "AdSweepButton", "DUNGEON_SWEEP", 0.2f, true, [&popup] { popup.OnClickAdSweepButton(); }, fees);
    popup.adSkipButton = &FooterButton(f, labels, "AdSkipButton", "SKIP", 0.2f, true, [&popup] { popup.OnClickAdSkipButton(); }, fees);
    popup.enterButton = &FooterButton(f, labels, "EnterButton", "ENTER", 0.8f, false, [&popup] { popup.OnClickStartButton(); }, fees);
    popup.adEnterButton = &FooterButton(f, labels, "AdEnterButton", "ENTER", 0.8f, true, [&popup] { popup.OnClickAdStartButton(); }, fees);
    footer.SetActive(false);
}

void BuildRows(DungeonSelectPopup& popup, Engine::Transform& panel) {
    Engine::GameObject& list = UIFactory::Box(panel, "DungeonList", {0.5f, kListTop}, {kListWidth, kListHeightAlone});
    // With the pivot on the top edge, SetListHeight moves only the lower edge. A centred pivot
    // would make the list grow up over the room or detail as well.
    Engine::RectTransform::Of(list).pivot = {0.5f, 1.0f};
    Engine::ScrollRect& scroll =
        UIFactory::MakeScrollList(list, "Content", kRowSpacing, Engine::ScrollList::Centred(kListWidth, DungeonSelectIndex::kWidth, kRowSpacing / 2.0f));
    popup.dungeonSelectIndicesScrollRect = &scroll;
    // OnCreate looks for the rows under this object, so rows must be built as its descendants.
    popup.dungeonSelectIndicesWrapper = &scroll.content->gameObject();
    // The rows in DungeonType order: row i is the kind i.
    for (int32_t kind = 0; kind < DungeonManager::kDungeonCount; ++kind)
        DungeonSelectIndex::Build(scroll.content->transform(), static_cast<DungeonType>(kind), popup.labels);
}

}  // namespace

DungeonSelectPopup& DungeonSelectPopup::Build(Engine::Transform& parent) {
    Engine::GameObject& host = UIFactory::Stretched(parent, "DungeonSelectPopup");
    // Built switched off, so its creation step finds its rows.
    host.SetActive(false);
    DungeonSelectPopup& popup = host.AddComponent<DungeonSelectPopup>();
    // The frame has to exist first, as the title, close button and all four sections are placed in
    // the panel it returns.
    Engine::Transform& panel = popup.BuildFrame({980, 1700});
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(panel, "TitleText", {0.5f, 1.0f}, {600, 90}, {0, -50}), "", 46),
                     "DUNGEON_TITLE");
    PopupCloseButton::Build(panel, {1.0f, 1.0f}, {100, 100}, {-60, -60}, [&popup] { popup.ClosePopup(); });
    BuildOverview(popup, panel);
    BuildDetail(popup, panel);
    BuildRows(popup, panel);
    BuildFooter(popup, panel);
    // Switching the host on comes last, once rows, detail and footer have their handles stored,
    // because the creation step walks the finished tree.
    host.SetActive(true);
    return popup;
}

void DungeonSelectPopup::BuildMainNotification(Engine::Transform& hud) {
    // Where the HUD's dungeon button stands.
    Engine::GameObject& holder = UIFactory::Box(hud, "DungeonButtonBadgeHolder", {0.0f, 0.0f}, {160, 160}, {110, 430});
    // The badge hangs on the HUD and not on the popup's host, so it can show while the popup is
    // closed. It is built separately from Build, which is why its users test the handle first.
    mainNotification = &KelvaranNotification::Build(holder.transform(), "DungeonButtonBadge");
}

void DungeonSelectPopup::OnCreate() {
    KelvaranPopup::OnCreate();
    // Clearing first keeps the positions right should this run on a list that already has rows: an
    // appended second set would leave the old handles at the indices the kinds use.
    _dungeonSelectIndices.clear();
    if (Engine::GameObject* wrapper = dungeonSelectIndicesWrapper.Get()) {
        // The rows must come back in the order BuildRows made them, as GetDungeonSelectIndex and
        // the focus loop take position i to be kind i. Each row also gets a pointer back to this
        // popup.
        for (DungeonSelectIndex* row : wrapper->GetComponentsInChildren<DungeonSelectIndex>(true)) {
            row->SetDungeonSelectPopup(this);
            _dungeonSelectIndices.emplace_back(row);
        }
    }
    if (KelvaranNotification* badge = mainNotification.Get()) badge->SetNotiType(NotificationType::Normal);
    // The listener is registered with this popup's own address, so OnDestroy has to withdraw it;
    // otherwise a later event would reach a destroyed object.
    Wrenfold::Tools::EventRegister::WFEventStartListening<DataEvent>(this);
}

void DungeonSelectPopup::OnDestroy() { Wrenfold::Tools::EventRegister::WFEventStopListening<DataEvent>(this); }

void DungeonSelectPopup::OnWFEvent(const DataEvent& dataEvent) {
    // A party change while the popup is closed can be ignored, because opening it calls
    // RefreshCharacterAnim again.
    if (dataEvent.dataEventType == DataEventType::CharacterChanged && isOpen()) RefreshCharacterAnim();
}

// Going back works one step at a time: an open detail returns to the room, and only the next step
// closes the popup.
void DungeonSelectPopup::OnPopUIStack() {
    if (IsDetailShown()) {
        CloseDungeonDetail(true);
    } else {
        ClosePopup();
    }
}

void DungeonSelectPopup::OpenPopupWithNoSound() {
    // The base class opens the popup first and the shared refresh follows. OpenPopup does the same
    // with the base's other opening call, so anything both need belongs in OpenPopupInnerProcess.
    KelvaranPopup::OpenPopupWithNoSound();
    OpenPopupInnerProcess();
}

void DungeonSelectPopup::OpenPopup() {
    KelvaranPopup::OpenPopup();
    OpenPopupInnerProcess();
}

bool DungeonSelectPopup::IsDetailShown() const {
    const Engine::GameObject* detail = dungeonTypesWrapperObj.Get();
    return detail && detail->activeSelf();
}

DungeonSelectIndex* DungeonSelectPopup::GetDungeonSelectIndex(DungeonType dungeonType) {
    // The result is null for an undefined kind, for one beyond the collected rows and for a row
    // that no longer exists, so callers must test it.
    const size_t kind = Kind(dungeonType);
    return Wrenfold::Tools::IsDefined(dungeonType) && kind < _dungeonSelectIndices.size() ? _dungeonSelectIndices[kind].Get()
                                                                                           : nullptr;
}

int32_t DungeonSelectPopup::Keys(DungeonType dungeonType) const {
    return EntryOf(DungeonManager::Instance().dungeonRemainingCounts, dungeonType);
}

int32_t DungeonSelectPopup::AdEntries(DungeonType dungeonType) const {
    return EntryOf(DungeonManager::Instance().dungeonAdRemainingCounts, dungeonType);
}

Reward DungeonSelectPopup::CurrentReward(int32_t difficulty) const {
    // The kind is read at the time of the call, and DUNGEON_REWARD_TYPES is indexed without a
    // bound check, so currentDungeonType must hold a defined kind. The difficulty counts from 0.
    return Reward(DungeonManager::DUNGEON_REWARD_TYPES[Kind(currentDungeonType)],
                  DungeonManager::Instance().GetCurrentDungeonReward(currentDungeonType, difficulty));
}

int32_t DungeonSelectPopup::FindFirstNotiIndex() const {
    // Key badges are searched through the whole list before ad badges. With an ad badge on row 0
    // and a key badge on row 3 the answer is 3; with no badge at all it is 0, the top of the list.
    for (size_t i = 0; i < _dungeonSelectIndices.size(); ++i)
        if (const DungeonSelectIndex* row = _dungeonSelectIndices[i].Get(); row && row->isKeyBadgeShown()) return static_cast<int32_t>(i);
    for (size_t i = 0; i < _dungeonSelectIndices.size(); ++i)
        if (const DungeonSelectIndex* row = _dungeonSelectIndices[i].Get(); row && row->isAdBadgeShown()) return static_cast<int32_t>(i);
    return 0;
}

void DungeonSelectPopup::OnClickAdRemainingCount() {
    if (InfoPopup* info = services_.infoPopup)
        info->ShowInfoPopup(KelvaranTools::GetLocalizedString(kGeneral, "DUNGEON_AD_REMAINING_COUNT_TITLE"),
                            KelvaranTools::GetLocalizedString(kGeneral, "DUNGEON_AD_REMAINING_COUNT_COMMENT"),
                            Engine::TextAlignment::Center);
}

void DungeonSelectPopup::UpdateNotifications() {
    // The HUD badge is worked out from what the rows show at this moment, so rows must be
    // refreshed before this is called. A single key badge outranks any number of ad badges.
    KelvaranNotification* badge = mainNotification.Get();
    if (!badge) return;
    const auto any = [this](auto shown) {
        return std::any_of(_dungeonSelectIndices.begin(), _dungeonSelectIndices.end(), [&](const auto& row) {
            const DungeonSelectIndex* r = row.Get();
            return r && shown(*r);
        });
    };
    if (any([](const DungeonSelectIndex& r) { return r.isKeyBadgeShown(); })) {
        badge->Show(NotificationType::Normal);
    } else if (any([](const DungeonSelectIndex& r) { return r.isAdBadgeShown(); })) {
        badge->Show(NotificationType::Ad);
    } else {
        badge->Hide();
    }
}

bool DungeonSelectPopup::IsEntryBlocked(bool checkBattleStatus) const {
    UIManager& ui = UIManager::Instance();
    // A running fade blocks entry whatever the argument says, since a second fade would cut across
    // a change of battle already on its way. The argument adds the refusal while a battle stands
    // at its ended state.
    if (ui.isFading() || ui.isInGameFading()) return true;
    return checkBattleStatus && BattleManager::Instance().currentBattleStatus == BattleStatus::BattleEnded;
}

void DungeonSelectPopup::AskConfirm(std::string_view key, std::function<void()> onConfirm) {
    // Without a confirmation popup the action is dropped and logged, not carried out unasked, so
    // no key or ad entry is spent without the player's consent.
    ConfirmPopup* confirm = services_.confirmPopup;
    if (!confirm) {
        KelvaranTools::LogError("Dungeon select: no confirmation popup for " + std::string(key));
        return;
    }
    confirm->ShowConfirmPopup(KelvaranTools::GetLocalizedString(kGeneral, key), std::move(onConfirm), {}, false, false,
                              Engine::TextAlignment::Center);
}

void DungeonSelectPopup::ShowNetworkFailure() {
    if (NetworkCheckPopup* network = services_.networkCheckPopup) network->ShowNetworkCheck({});
}

void DungeonSelectPopup::PlayAdThen(std::function<void()> onWatched) {
    // The ad's answer may come long after the click, when this popup is already gone. A weak
    // pointer to _life lets the callback find that out without keeping anything alive.
    std::weak_ptr<const int> alive = _life;
    auto answer = [this, alive, onWatched = std::move(onWatched)](bool watched) {
        // This test must stay ahead of everything else in the callback: both the failure message
        // and onWatched use the popup.
        if (alive.expired()) return;
        if (!watched) {
            ShowNetworkFailure();
            return;
        }
        onWatched();
    };
    if (!services_.playRewardedAd) {
        KelvaranTools::LogError("Dungeon select: no rewarded ad to play");
        // A missing ad service takes the same road as an ad that wasn't watched, so the player
        // sees the network popup and onWatched isn't run.
        answer(false);
        return;
    }
    services_.playRewardedAd(std::move(answer));
}

void DungeonSelectPopup::OnClickStartTrainingMode() {
    AskConfirm("CONFIRM_START_TRAINING", [this] {
        // The check runs when the player confirms and not when the button is pressed, because a
        // fade or a battle's end may have begun while the question was on screen.
        if (IsEntryBlocked(true)) {
            ErrorToast("CANNOT_ENTER_NOW");
            return;
        }
        // The button goes off before the fade starts, so the same start can't be asked for twice.
        // It isn't switched on again here; SetStartTrainingButtonInteractable is there for that.
        SetInteractable(startTrainingButton, false);
        BattleEvent::Trigger(BattleEventType::EndBattle, "");
        Sound(kEnterSound);
        // Closing the popup and starting the battle happen in the fade-out's callback, so the
        // switch takes place behind the faded screen. FadeIn must end the chain, or the screen
        // would be left dark.
        UIManager::Instance().FadeOut([this] {
            CloseDungeonDetail(true);
            ClosePopup();
            BattleManager::Instance().StartBattle(BattleType::Training, 1, kEnterPreDelay);
            UIManager::Instance().FadeIn();
        });
    });
}

void DungeonSelectPopup::SetStartTrainingButtonInteractable(bool value) { SetInteractable(startTrainingButton, value); }

float DungeonSelectPopup::RowScrollPosition(int32_t index) {
    // Position 1 is the top and 0 the bottom. In a list of five rows, row 1 gives 1 - 1/4 = 0.75
    // and row 4 gives 0. Indices outside the list are clamped to an end; the division needs more
    // than one kind.
    const float last = static_cast<float>(DungeonManager::kDungeonCount - 1);
    return std::clamp(1.0f - static_cast<float>(index) / last, 0.0f, 1.0f);
}

void DungeonSelectPopup::SetScrollVerticalNormalizedPosition(DungeonType dungeonType) {
    if (Engine::ScrollRect* scroll = dungeonSelectIndicesScrollRect.Get())
        scroll->setVerticalNormalizedPosition(RowScrollPosition(Wrenfold::Tools::ToInt(dungeonType)));
}

void DungeonSelectPopup::OnClickDungeonSelectButton() {
    // Without the tutorial hook the count is taken as 0, so the button is treated as it would be
    // for a player who has finished no tutorial.
    const int32_t tutorials = services_.basicTutorialCount ? services_.basicTutorialCount() : 0;
    if (tutorials < CORE_CONFIG::DUNGEON_BUTTON_AVAILABLE_TUTORIAL) {
        ErrorToast("CANNOT_USE_YET");
        return;
    }
    BattleManager& battle = BattleManager::Instance();
    if (battle.currentBattleType == BattleType::Stage) {
        OpenPopup();
        return;
    }
    // Outside a stage battle the same HUD button acts as the quit button, but only when that
    // button could be pressed itself. Otherwise the click does nothing.
    const Engine::Button* quit = battle.hud.quitButton.Get();
    if (quit && quit->interactable) battle.OnClickQuitButton();
}

void DungeonSelectPopup::Reset() {
    // What is switched off here comes back through the normal refresh: SetDifficulty sets the two
    // arrows again, and UpdateFooter the enter and sweep buttons.
    SetInteractable(sweepButton, false);
    SetInteractable(enterButton, false);
    SetInteractable(difficultyLeftButton, false);
    SetInteractable(difficultyRightButton, false);
    if (Engine::ScrollRect* scroll = dungeonSelectIndicesScrollRect.Get()) scroll->setVerticalNormalizedPosition(1.0f);
}

void DungeonSelectPopup::OnClickRightArrow() {
    // The new difficulty has to be set before UpdateFooter, which decides between sweep and skip
    // from currentDifficulty. A step past either end is absorbed by the clamp in SetDifficulty.
    SetDifficulty(currentDungeonType, currentDifficulty + 1);
    Sound(kRowSound);
    UpdateFooter();
}

void DungeonSelectPopup::OnClickLeftArrow() {
    SetDifficulty(currentDungeonType, currentDifficulty - 1);
    Sound(kRowSound);
    UpdateFooter();
}

void DungeonSelectPopup::SetDifficulty(DungeonType dungeonType, int32_t difficulty) {
    if (!Wrenfold::Tools::IsDefined(dungeonType)) return;
    // This is the highest open level, counted from 0, and also the number of levels cleared. A
    // value of 3 means difficulties 0 to 2 are cleared and 3 is open, which the player sees as
    // levels 1 to 4.
    const int32_t highest = EntryOf(DungeonManager::Instance().dungeonLevels, dungeonType);
    // The arrows reach only the open levels; a level asked for outside them takes the nearest.
    currentDifficulty = std::clamp(difficulty, 0, std::max(0, highest));
    // With a highest level of 3, asking for 5 gives 3: the left arrow works, the right one
    // doesn't, and the text shows 4. At 0 the left arrow goes off instead.
    SetInteractable(difficultyLeftButton, currentDifficulty > 0);
    SetInteractable(difficultyRightButton, currentDifficulty < highest);
    SetText(dungeonDifficultyText, std::to_string(currentDifficulty + 1));
    SetText(dungeonTypeTitleText, fmt::format("{} {}", KelvaranTools::GetLocalizedString(kGeneral, "BATTLE_TYPE_" + KindName(dungeonType)),
                                              currentDifficulty + 1));
    const int32_t enemyLevel = KelvaranLevelManager::GetEnemyLevelByDifficulty(dungeonType, currentDifficulty);
    // The hint appears only when the player's best stage is below the enemies' level, the same
    // comparison that makes the start buttons ask for confirmation. On equal numbers there is no
    // hint.
    const bool recommended = BestStage() < enemyLevel;
    SetShown(dungeonRecommendedStageObj, recommended);
    if (recommended) SetText(dungeonRecommendedStageText, KelvaranTools::GetLocalizedString(kGeneral, "RECOMMENDED_STAGE", enemyLevel));
    // The bonus is offered only for Tomb and only on the highest open level, the one not cleared
    // yet. Stepping back to an earlier level hides it.
    const bool bonus = dungeonType == DungeonType::Tomb && currentDifficulty == highest;
    SetShown(firstClearBonusObj, bonus);
    if (bonus)
        if (RewardIcon* icon = firstClearBonusRewardIcon.Get()) icon->SetRewardIcon(GetRuneSummonStoneFirstClearBonusReward(currentDifficulty));
    // The reward is built from the kind passed in and not through CurrentReward, which would use
    // currentDungeonType whatever the argument was.
    const Reward reward(DungeonManager::DUNGEON_REWARD_TYPES[Kind(dungeonType)],
                        DungeonManager::Instance().GetCurrentDungeonReward(dungeonType, currentDifficulty));
    SetText(dungeonRewardAmountText, RewardTextForms::GetRewardAmountText(reward));
}

void DungeonSelectPopup::RefreshCharacterAnim() {
    // With no party recorded, an empty list is used and all figures are hidden. A hero number of 0
    // likewise marks an empty slot, and a slot beyond the wings list gets wings 0.
    const std::vector<int32_t> party = KelvaranPlayerManager::Instance().joinedCharacterNameTypes.value_or(std::vector<int32_t>{});
    const std::vector<int32_t>& wings = KelvaranPropertyManager::Instance().equippedWings;
    for (size_t slot = 0; slot < uiCharacters.size(); ++slot) {
        UICharacter* figure = uiCharacters[slot].Get();
        if (!figure) continue;
        const int32_t hero = slot < party.size() ? party[slot] : 0;
        figure->gameObject().SetActive(hero > 0);
        if (hero > 0) figure->SetCharacterGeneral(hero, slot < wings.size() ? wings[slot] : 0, false);
    }
}

void DungeonSelectPopup::OpenPopupInnerProcess() {
    CloseDungeonDetail(true);
    // The rows are refreshed before the scroll target is chosen, as FindFirstNotiIndex reads their
    // badges. Closing the detail comes first, so the popup opens on the room even if a detail was
    // left open.
    UpdateAllDungeonSelectIndices();
    UpdateRemainingTime();
    RefreshCharacterAnim();
    MoveScrollTo(FindFirstNotiIndex());
}

void DungeonSelectPopup::UpdateRemainingTime() {
    const std::string last = services_.myLastServerTime ? services_.myLastServerTime() : std::string();
    const std::optional<DateTime> now = KstCalendar::TryParseDateStringToKst(last);
    // A missing hook or an unreadable time blanks the text, since a countdown from a guessed time
    // would mislead the player.
    if (!now) {
        SetText(remainingTimeText, "");
        return;
    }
    // Cutting the time down to whole days gives midnight, and the difference is the time since
    // then. At 21:30 that is 21.5 hours, leaving 2 hours 30 minutes; at midnight exactly a full 24
    // hours remain. The text is set once per call and doesn't tick on its own.
    const auto timeOfDay = *now - std::chrono::floor<std::chrono::days>(*now);
    SetText(remainingTimeText, KelvaranTools::GetLocalizedString(kGeneral, "DUNGEON_RESET_IN",
                                                                 KelvaranTools::GetLocalizedRemainingTimeString(std::chrono::hours(24) - timeOfDay)));
}

void DungeonSelectPopup::UpdateAllDungeonSelectIndices() {
    for (const auto& row : _dungeonSelectIndices)
        if (DungeonSelectIndex* r = row.Get()) r->UpdateDungeonSelectIndex();
    // The badge is updated after the loop, because it is summed up from the badges the rows have
    // just set.
    UpdateNotifications();
}

void DungeonSelectPopup::UpdateDungeonSelectIndex(DungeonType dungeonType) {
    if (DungeonSelectIndex* row = GetDungeonSelectIndex(dungeonType)) row->UpdateDungeonSelectIndex();
    // This runs even when the kind has no row, so the HUD badge still matches the rows that do
    // exist.
    UpdateNotifications();
}

void DungeonSelectPopup::UpdateLockedDungeonSelectIndices() {
    // Rows already open are left alone; only those still locked are asked to look again at their
    // state.
    for (const auto& row : _dungeonSelectIndices)
        if (DungeonSelectIndex* r = row.Get(); r && r->isLocked()) r->UpdateDungeonSelectIndex();
    UpdateNotifications();
}

void DungeonSelectPopup::OnClickStartButton() {
    if (IsEntryBlocked(true)) {
        ErrorToast("CANNOT_ENTER_NOW");
        return;
    }
    // A best stage of 40 against enemies of level 55 asks first and then starts with isHardStart
    // true. At 55 or above the run starts at once with false.
    if (BestStage() < KelvaranLevelManager::GetEnemyLevelByDifficulty(currentDungeonType, currentDifficulty)) {
        AskConfirm("NOT_RECOMMENDED_DIFFICULTY", [this] { EnterWithKey(true); });
        return;
    }
    EnterWithKey(false);
}

void DungeonSelectPopup::EnterWithKey(bool isHardStart) {
    // Without a usable entry the call ends here, before the running battle is stopped or isAdStart
    // is touched.
    if (!DungeonManager::Instance().CheckDungeonCount(currentDungeonType)) return;
    isAdStart = false;
    EnterDungeon(isHardStart);
    if (services_.syncData) services_.syncData();
    if (services_.uploadToServer) services_.uploadToServer();
}

// The ad path is refused while a battle is ending, as the key path is: a run started then would be
// overrun by the pending start of the next stage, and the ad watched for nothing.
void DungeonSelectPopup::OnClickAdStartButton() {
    if (IsEntryBlocked(true)) {
        ErrorToast("CANNOT_ENTER_NOW");
        return;
    }
    if (BestStage() < KelvaranLevelManager::GetEnemyLevelByDifficulty(currentDungeonType, currentDifficulty)) {
        AskConfirm("NOT_RECOMMENDED_DIFFICULTY", [this] { EnterWithAd(); });
        return;
    }
    EnterWithAd();
}

void DungeonSelectPopup::EnterWithAd() {
    // The kind is fixed before the ad begins, so the entry check and the log afterwards refer to
    // the dungeon the ad was watched for.
    const DungeonType kind = currentDungeonType;
    PlayAdThen([this, kind] {
        // The ad entry is checked after the ad, as the count may have changed while it ran. Only a
        // start that passes this check is logged as a watched ad.
        if (!DungeonManager::Instance().CheckDungeonAdCount(kind)) return;
        isAdStart = true;
        EnterDungeon(false);
        if (services_.sendAdWatchedLog) services_.sendAdWatchedLog("Dungeon", KindName(kind), "Enter");
    });
}

void DungeonSelectPopup::EnterDungeon(bool isHardStart) {
    // The running battle is told to end before the screen fades, and the new one starts only in
    // the fade's callback. isUserHardStarted is set ahead of that, so it is in place when the
    // battle begins.
    BattleEvent::Trigger(BattleEventType::EndBattle, "");
    isUserHardStarted = isHardStart;
    Sound(kEnterSound);
    UIManager::Instance().FadeOut([this] {
        // The detail and popup close without sounds here, as the enter sound has already played.
        // Closing the detail leaves currentBattleType and currentDifficulty alone, so StartBattle
        // below can still use them.
        CloseDungeonDetail(false);
        ClosePopupWithNoSound();
        DungeonManager::Instance().EnableAutoDungeon(false);
        BattleManager::Instance().StartBattle(currentBattleType, currentDifficulty, kEnterPreDelay);
        UIManager::Instance().FadeIn();
    });
}

void DungeonSelectPopup::AddEventDarkCubes(std::vector<Reward>& rewards) const {
    // The list is left as it was both when the hook isn't set and when it returns no amount, so
    // callers can call this without knowing whether an event is on.
    if (!services_.getEventDarkCubes) return;
    if (const std::optional<mpz_class> cubes = services_.getEventDarkCubes(kEventDarkCubeBase))
        rewards.emplace_back(RewardType::DarkCube, *cubes);
}

void DungeonSelectPopup::SendClearLog(ClearType clearType, int32_t difficulty, bool isAd, const Reward& reward,
                                      const std::string& heldBefore, int32_t entryBefore) {
    // Call this after the reward has been granted: heldAfter and entryAfter are read here and now.
    // The earlier values must be passed in, since they can't be recovered by then, and so must the
    // difficulty, because a skip moves currentDifficulty on.
    if (!services_.sendDungeonClearLog) return;
    services_.sendDungeonClearLog(DungeonClearLog{.dungeonType = currentDungeonType,
                                                  .difficulty = difficulty,
                                                  .isAd = isAd,
                                                  .clearType = clearType,
                                                  .heldBefore = heldBefore,
                                                  .rewardCountText = reward.rewardCount.get_str(),
                                                  .heldAfter = RewardManager::GetRewardCurrentValueForLog(reward),
                                                  .entryBefore = entryBefore,
                                                  .entryAfter = isAd ? AdEntries(currentDungeonType) : Keys(currentDungeonType)});
}

// Every sweep and skip below tests that it can be made before it spends a key or an ad entry, so a
// refusal never costs an entry (or an ad watched for nothing).
void DungeonSelectPopup::OnClickSweepButton() {
    AskConfirm("DUNGEON_SWEEP_INFO", [this] {
        if (!CanDungeonSweep()) {
            ErrorToast("CANNOT_DUNGEON_SWEEP");
            return;
        }
        // The count is read before CheckAndUseDungeonCount takes a key, so the log can show both
        // sides of the spending. The held amount below is likewise read before SweepDungeon grants
        // anything.
        const int32_t keysBefore = Keys(currentDungeonType);
        if (!DungeonManager::Instance().CheckAndUseDungeonCount(currentDungeonType, ChangeSourceType::DungeonSweep)) {
            ErrorToast("CANNOT_DUNGEON_SWEEP");
            return;
        }
        // CanDungeonSweep has ensured a level of at least 1, so level - 1 is a valid difficulty.
        // It is the same one SweepDungeon pays out, which keeps the logged reward in step with it.
        const int32_t level = EntryOf(DungeonManager::Instance().dungeonLevels, currentDungeonType);
        const Reward reward = CurrentReward(level - 1);
        const std::string heldBefore = RewardManager::GetRewardCurrentValueForLog(reward);
        SweepDungeon();
        SendClearLog(ClearType::Sweep, level, false, reward, heldBefore, keysBefore);
    });
}

void DungeonSelectPopup::OnClickAdSweepButton() {
    AskConfirm("DUNGEON_SWEEP_INFO", [this] {
        if (!CanDungeonSweep()) {
            ErrorToast("CANNOT_DUNGEON_SWEEP");
            return;
        }
        const DungeonType kind = currentDungeonType;
        // The count before spending is read ahead of the ad and carried into the callback for the
        // log.
        const int32_t prevDungeonRemainingCount = AdEntries(kind);
        PlayAdThen([this, kind, prevDungeonRemainingCount] {
            // The ad entry is taken only once the ad has been watched, so breaking it off costs
            // nothing. If the entry can't be taken then, nothing is granted or logged.
            if (!DungeonManager::Instance().CheckAndUseDungeonAdCount(kind, ChangeSourceType::DungeonSweep)) return;
            const int32_t level = EntryOf(DungeonManager::Instance().dungeonLevels, kind);
            const Reward reward = CurrentReward(level - 1);
            const std::string heldBefore = RewardManager::GetRewardCurrentValueForLog(reward);
            SweepDungeon();
            SendClearLog(ClearType::Sweep, level, true, reward, heldBefore, prevDungeonRemainingCount);
            if (services_.sendAdWatchedLog) services_.sendAdWatchedLog("Dungeon", KindName(kind), "Sweep");
        });
    });
}

void DungeonSelectPopup::SweepDungeon() {
    // A sweep pays for the highest cleared level, whichever level is on show. With four levels
    // cleared and difficulty 2 on screen, it pays for difficulty 3.
    const int32_t highestCleared = EntryOf(DungeonManager::Instance().dungeonLevels, currentDungeonType) - 1;
    // With nothing cleared the subtraction gives -1, which isn't a difficulty, so this stops
    // before a reward is looked up.
    if (highestCleared < 0) {
        KelvaranTools::LogError("Dungeon sweep: no level of " + KindName(currentDungeonType) + " is cleared yet");
        return;
    }
    std::vector<Reward> rewards{CurrentReward(highestCleared)};
    AddEventDarkCubes(rewards);
    RewardManager& grants = RewardManager::Instance();
    grants.GetReward(rewards, ChangeSourceType::DungeonSweep, true);
    grants.ShowRewardsPopup(rewards, true);
    // The entry was spent by the caller, so the footer may now have to change from key to ad
    // buttons, and the rows and badge may have to change too.
    UpdateFooter();
    UpdateAllDungeonSelectIndices();
}

std::string DungeonSelectPopup::SkipConfirmKey() const {
    // This picks only the wording of the question. SkipDungeon asks for the booster again when it
    // pays, so its state at that moment sets the amount.
    return services_.isBoosterOn && services_.isBoosterOn() ? "DUNGEON_SKIP_INFO_BOOSTER" : "DUNGEON_SKIP_INFO";
}

void DungeonSelectPopup::OnClickSkipButton() {
    AskConfirm(SkipConfirmKey(), [this] {
        if (!CanDungeonSkip(currentDungeonType, currentDifficulty)) {
            ErrorToast("CANNOT_DUNGEON_SKIP");
            return;
        }
        const int32_t keysBefore = Keys(currentDungeonType);
        if (!DungeonManager::Instance().CheckAndUseDungeonCount(currentDungeonType, ChangeSourceType::DungeonSkip)) {
            ErrorToast("CANNOT_DUNGEON_SKIP");
            return;
        }
        // The level is copied before SkipDungeon runs, because that reopens the detail on the next
        // level and changes currentDifficulty. Reading it afterwards would log the wrong level.
        const int32_t level = currentDifficulty;
        const Reward reward = CurrentReward(level);
        const std::string heldBefore = RewardManager::GetRewardCurrentValueForLog(reward);
        SkipDungeon();
        SendClearLog(ClearType::Skip, level, false, reward, heldBefore, keysBefore);
    });
}

void DungeonSelectPopup::OnClickAdSkipButton() {
    AskConfirm(SkipConfirmKey(), [this] {
        if (!CanDungeonSkip(currentDungeonType, currentDifficulty)) {
            ErrorToast("CANNOT_DUNGEON_SKIP");
            return;
        }
        const DungeonType kind = currentDungeonType;
        // Kind and level are both copied before the ad, so the reward looked up and the log
        // written afterwards belong to the level the player confirmed.
        const int32_t level = currentDifficulty;
        const int32_t prevDungeonRemainingCount = AdEntries(kind);
        PlayAdThen([this, kind, level, prevDungeonRemainingCount] {
            if (!DungeonManager::Instance().CheckAndUseDungeonAdCount(kind, ChangeSourceType::DungeonSkip)) return;
            const Reward reward = CurrentReward(level);
            const std::string heldBefore = RewardManager::GetRewardCurrentValueForLog(reward);
            SkipDungeon();
            SendClearLog(ClearType::Skip, level, true, reward, heldBefore, prevDungeonRemainingCount);
            if (services_.sendAdWatchedLog) services_.sendAdWatchedLog("Dungeon", KindName(kind), "Skip");
        });
    });
}

void DungeonSelectPopup::SkipDungeon() {
    const DungeonType kind = currentDungeonType;
    const int32_t level = currentDifficulty;
    // The callers have tested this already, but time may have passed in between, for instance
    // while an ad ran. The test here protects the level change and the grant below.
    if (!CanDungeonSkip(kind, level)) {
        ErrorToast("CANNOT_DUNGEON_SKIP");
        return;
    }
    DungeonManager& dungeons = DungeonManager::Instance();
    const bool booster = services_.isBoosterOn && services_.isBoosterOn();
    // 80 per cent, truncated: exactly four fifths in whole numbers.
    const mpz_class full = dungeons.GetCurrentDungeonReward(kind, level);
    // Multiplying before dividing loses only the final fraction: 7 gives 28 / 5 = 5, and 100 gives
    // 80. The big integers have no fixed width, so the product can't overflow. With the booster
    // the full amount is paid.
    const mpz_class paid = booster ? full : mpz_class(full * 4 / 5);
    std::vector<Reward> rewards{Reward(DungeonManager::DUNGEON_REWARD_TYPES[Kind(kind)], paid)};
    // A skip counts as the first clear of the level, so Tomb's bonus is added here just as the
    // detail announces it.
    if (kind == DungeonType::Tomb) rewards.push_back(GetRuneSummonStoneFirstClearBonusReward(level));
    AddEventDarkCubes(rewards);
    // The new level must be stored before the detail is opened again below, since
    // OpenDungeonDetail reads it to choose the difficulty. After skipping level 3 the detail comes
    // up on 4.
    dungeons.SetDungeonLevel(kind, level + 1, true);
    RewardManager& grants = RewardManager::Instance();
    grants.GetReward(rewards, ChangeSourceType::DungeonSkip, true);
    grants.ShowRewardsPopup(rewards, true);
    OpenDungeonDetail(kind);
    UpdateDungeonSelectIndex(kind);
    // By now currentDifficulty is the newly opened level, set by OpenDungeonDetail, and no longer
    // the one just skipped, which is still in level.
    dungeons.ShowConditionalProduct(kind, currentDifficulty);
    if (UpgradeFrameEffect* effect = dungeonSkipFrameEffect.Get()) effect->PlayFrameAnim();
}

void DungeonSelectPopup::OpenDungeonDetail(DungeonType dungeonType) {
    if (!Wrenfold::Tools::IsDefined(dungeonType)) return;
    const int32_t highest = EntryOf(DungeonManager::Instance().dungeonLevels, dungeonType);
    // A detail opens on the highest open level, the one where the next progress is made. An
    // undefined kind has already returned above, leaving the previous detail untouched.
    currentDifficulty = highest;
    SetShown(dungeonTypesWrapperObj, true);
    SetShown(footerObj, true);
    SetShown(basicRoomObj, false);
    // The height has to change before the row is brought into view, as KeepRowInView measures the
    // window from it. The other way round, a low row could end up hidden by the shortening.
    SetListHeight(kListHeightAboveFooter);
    KeepRowInView(dungeonType);
    // Kind and battle type are set before UpdateFooter below, which takes its counts and its sweep
    // and skip tests from currentDungeonType.
    currentDungeonType = dungeonType;
    currentBattleType = DungeonManager::GetBattleType(dungeonType);
    const RewardType currency = DungeonManager::DUNGEON_REWARD_TYPES[Kind(dungeonType)];
    if (Engine::Text* title = dungeonTypeTitleText.Get()) title->color = COLOR_PRESET::GetColorByRewardType(currency);
    if (RewardIcon* icon = dungeonTitleRewardIcon.Get()) icon->SetRewardIcon(Reward(currency, 0));
    if (RewardIcon* icon = dungeonRewardIcon.Get()) icon->SetRewardIcon(Reward(currency, 0));
    for (const auto& fee : dungeonFeeRewardIcons)
        if (RewardIcon* icon = fee.Get()) icon->SetRewardIcon(KeyIcon(dungeonType));
    // This sets the difficulty texts, arrows, hint and bonus. UpdateFooter comes after it because
    // it needs the difficulty settled.
    SetDifficulty(dungeonType, highest);
    UpdateFooter();
    for (size_t i = 0; i < _dungeonSelectIndices.size(); ++i)
        if (DungeonSelectIndex* row = _dungeonSelectIndices[i].Get()) row->SetFocused(i == Kind(dungeonType));
    for (size_t i = 0; i < dungeonTypeObjs.size(); ++i) SetShown(dungeonTypeObjs[i], i == Kind(dungeonType));
}

void DungeonSelectPopup::SetListHeight(float height) {
    if (Engine::ScrollRect* scroll = dungeonSelectIndicesScrollRect.Get())
        Engine::RectTransform::Of(scroll->gameObject()).sizeDelta.y = height;
}

void DungeonSelectPopup::KeepRowInView(DungeonType dungeonType) {
    Engine::ScrollRect* scroll = dungeonSelectIndicesScrollRect.Get();
    if (!scroll || !scroll->content) return;
    // The list scrolls the least that shows the whole row, its spacing included.
    const float top = static_cast<float>(Kind(dungeonType)) * (DungeonSelectIndex::kHeight + kRowSpacing);
    const float bottom = top + DungeonSelectIndex::kHeight + kRowSpacing;
    const float view = Engine::RectTransform::Of(scroll->gameObject()).sizeDelta.y;
    // Any scrolling still under way is stopped first, or it would carry the list away from the
    // position set below.
    scroll->StopMovement();
    float& offset = scroll->content->anchoredPosition.y;
    // If a row with its spacing took 200 units, kind 4 would span 800 to 1000. In a window of 640,
    // an offset below 360 rises to 360, one above 800 falls to 800, and one in between stays. The
    // window must be at least one row high, as std::clamp needs its lower bound no greater than
    // the upper.
    offset = std::clamp(offset, bottom - view, top);
}

// Puts back the room, the tall list and unfocused rows. It can be called when no detail is open,
// as opening the popup does. The current kind and difficulty keep their values.
void DungeonSelectPopup::CloseDungeonDetail(bool playSound) {
    SetShown(dungeonTypesWrapperObj, false);
    SetShown(footerObj, false);
    SetShown(basicRoomObj, true);
    SetListHeight(kListHeightAlone);
    UpdateRemainingTime();
    for (const auto& row : _dungeonSelectIndices)
        if (DungeonSelectIndex* r = row.Get()) r->SetFocused(false);
    if (playSound) Sound(kRowSound);
}

bool DungeonSelectPopup::CanDungeonSweep() const {
    // Sweeping needs a cleared level. On difficulty 0 it is refused even if higher levels are
    // cleared, so with a highest level of 3 it works on difficulties 1 to 3 but not on 0.
    return EntryOf(DungeonManager::Instance().dungeonLevels, currentDungeonType) >= currentDifficulty && currentDifficulty > 0;
}

bool DungeonSelectPopup::CanDungeonSkip(DungeonType dungeonType, int32_t difficulty) {
    // Only the highest open level can be skipped, so levels can't be jumped over or skipped again.
    // The player's best stage must also exceed the enemies' level by at least kSkipStageMargin.
    return difficulty == EntryOf(DungeonManager::Instance().dungeonLevels, dungeonType) &&
           BestStage() >= KelvaranLevelManager::GetEnemyLevelByDifficulty(dungeonType, difficulty) + kSkipStageMargin;
}

void DungeonSelectPopup::UpdateFooter() {
    const int32_t keys = Keys(currentDungeonType);
    const int32_t ads = AdEntries(currentDungeonType);
    const bool skip = CanDungeonSkip(currentDungeonType, currentDifficulty);
    const bool sweep = CanDungeonSweep();
    SetCountText(adRemainingCountText, ads, CORE_CONFIG::DUNGEON_AD_TRY_MAX_COUNT);
    SetCountText(dungeonKeyText, keys, DungeonManager::Instance().GetCurrentDungeonMaxCount(currentDungeonType));
    // Having a key decides between two sets of three buttons, and whether skipping is possible
    // decides between sweep and skip within the set. So one button shows at each footer place.
    // With no keys, one ad entry and a first level that can't be skipped, ad enter works and ad
    // sweep shows but is disabled.
    const bool withKeys = keys > 0;
    SetFooterButton(enterButton, withKeys, true, true);
    SetFooterButton(sweepButton, withKeys && !skip, sweep);
    SetFooterButton(skipButton, withKeys && skip, true);
    SetFooterButton(adEnterButton, !withKeys, ads > 0);
    SetFooterButton(adSweepButton, !withKeys && !skip, ads > 0 && sweep);
    SetFooterButton(adSkipButton, !withKeys && skip, ads > 0);
}

void DungeonSelectPopup::UpdateDailyReset() {
    // A closed popup needs no update, as opening it refreshes the time and rows, and opening a
    // detail refreshes the footer.
    if (!isOpen()) return;
    if (const Engine::GameObject* footer = footerObj.Get(); footer && footer->activeSelf()) UpdateFooter();
    UpdateRemainingTime();
    UpdateAllDungeonSelectIndices();
}

void DungeonSelectPopup::SetMainNotificationAlpha(float alpha) {
    // The colour is written whole, so any tint the image had is replaced by white at the given
    // alpha.
    if (KelvaranNotification* badge = mainNotification.Get())
        if (Engine::Image* image = badge->notificationImage.Get()) image->color = Engine::Color{1, 1, 1, alpha};
}

void DungeonSelectPopup::MoveScrollTo(int32_t index) { StartScrollRoutine(RowScrollPosition(index)); }

void DungeonSelectPopup::StopScrollRoutine() { _scrollAnimation.Stop(*this); }

// The target is a normalized position from 1 at the top to 0 at the bottom, not a row index;
// MoveScrollTo does the conversion.
void DungeonSelectPopup::StartScrollRoutine(float target) { _scrollAnimation.Start(*this, dungeonSelectIndicesScrollRect, target); }

Reward DungeonSelectPopup::GetRuneSummonStoneFirstClearBonusReward(int32_t difficulty) {
    const float half = static_cast<float>(difficulty) * 0.5f;
    // Half the difficulty, rounded up, and at least one stone: difficulties 0, 1 and 2 give 1,
    // while 3 and 4 give 2. The lower limit matters only for 0, where the half would round to
    // nothing.
    const auto stones = std::max(1, static_cast<int32_t>(std::ceil(half)));
    return Reward(RewardType::RuneSummonStone, stones);
}

}  // namespace Kelvaran::Core
