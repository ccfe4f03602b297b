/*
 * Collects damage per source and refreshes its panel on a timer rather than on each hit.
 * BuildPanel must run before OnCreate, which maps the rows it finds to sources by their order.
 * After that AddDealingAmount only changes a row's number, while DealingStatusRoutine periodically
 * sums the rows, writes the texts, reveals rows and sorts them. Battle events and the reset button
 * clear the amounts and restart that routine. The folded or unfolded state is kept in plain
 * fields, which ApplyView copies to the widgets.
 */
#include "game/stage/DealingStatusManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/stage/DealingStatusIndex.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/IconButton.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

namespace {

using Engine::UIFactory;
using Engine::Vector2;

constexpr int kToggleSound = 16;
// The panel is laid out at this scale of its own size, so the small meter reads on the screen; its
// texts are drawn scaled with it.
constexpr float kPanelScale = 3.0f;
constexpr float kTextSize = 10.0f;
// The texts keep this clear of the panel's sides together.
constexpr float kTextMargin = 6.0f;
constexpr float kButtonSize = 16.0f;

// Like SetText below, does nothing for an empty handle, so the meter can count without its panel.
void SetShown(const Engine::Handle<Engine::GameObject>& handle, bool shown) {
    if (Engine::GameObject* object = handle.Get()) object->SetActive(shown);
}

void SetText(const Engine::Handle<Engine::Text>& handle, const std::string& text) {
    if (Engine::Text* label = handle.Get()) label->text = text;
}

// The "nothing dealt yet" line, in the language of the moment it is shown.
void ShowNoDamageLine(const Engine::Handle<Engine::GameObject>& handle, bool shown) {
    SetShown(handle, shown);
    if (Engine::Text* line = shown && handle.Get() ? handle.Get()->GetComponent<Engine::Text>() : nullptr)
        line->text = KelvaranTools::GetLocalizedString("General", "DAMAGE_METER_NONE");
}

std::string PerSecondText(const BigDecimal& amount) {
    return KelvaranTools::GetLocalizedString("General", "PER_SEC", amount.ToStringCompressed());
}

}  // namespace

void DealingStatusManager::OnCreate() {
    WFSingleton<DealingStatusManager>::OnCreate();
    _originalDealingStatusIndices.clear();
    // A filler at entry 0 lets source indices, which start at 1, be used directly as positions.
    for (auto& rows : _dealingStatusIndices) rows.assign(1, nullptr);
    if (Engine::GameObject* wrapper = dealingStatusIndicesWrapperObj.Get())
        for (DealingStatusIndex* row : wrapper->GetComponentsInChildren<DealingStatusIndex>(true))
            _originalDealingStatusIndices.emplace_back(row);
    // Scene rows in order: the basic skills, the active skills, the heroes, the elements.
    size_t sceneRow = 0;
    // The kind's position in kSourceCounts is its DealingType value, so the two orders must match.
    // Basic skills take scene rows 0 to 23, active skills 24 to 47, heroes 48 to 127 and elements
    // 128 to 137; hero 5 is therefore row 48 + 4 = 52. If there are fewer rows, the sources left
    // over get none and Row returns nullptr for them.
    for (size_t kind = 0; kind < kSourceCounts.size(); ++kind)
        for (int32_t idx = 1; idx <= kSourceCounts[kind] && sceneRow < _originalDealingStatusIndices.size(); ++idx, ++sceneRow) {
            DealingStatusIndex* row = _originalDealingStatusIndices[sceneRow].Get();
            row->InitDealingStatusIndex(static_cast<DealingType>(kind), idx);
            // Reads services at the time of the tap, so the link may be set after this step.
            row->onClick = [this](DealingType type, int32_t source) {
                if (services.openSourceDetail) services.openSourceDetail(type, source);
            };
            _dealingStatusIndices[kind].push_back(row);
        }
    ResetAllDealingAmount();
    CollapseView();
    // Listening starts last, once the rows that the event handlers touch are in place.
    Wrenfold::Tools::EventRegister::WFEventStartListening<BattleEvent>(this);
}

void DealingStatusManager::OnDestroy() { Wrenfold::Tools::EventRegister::WFEventStopListening<BattleEvent>(this); }

// Clearing and starting are separate events: InitBattle leaves a stopped, empty meter, and the
// clock runs only from StartBattle.
void DealingStatusManager::OnWFEvent(const BattleEvent& battleEvent) {
    if (battleEvent.battleEventType == BattleEventType::InitBattle) {
        StopDealingStatusRoutine();
        ResetAllDealingAmount();
    } else if (battleEvent.battleEventType == BattleEventType::StartBattle) {
        StartDealingStatusRoutine();
    }
}

DealingStatusIndex* DealingStatusManager::Row(DealingType dealingType, int32_t idx) const {
    const auto kind = static_cast<size_t>(dealingType);
    // The kind is checked before it is used as an index, and a negative one becomes a huge size_t
    // that fails the same test. Index 0 is refused because its entry is the filler.
    if (kind >= _dealingStatusIndices.size() || idx <= 0 || idx >= static_cast<int32_t>(_dealingStatusIndices[kind].size()))
        return nullptr;
    return _dealingStatusIndices[kind][static_cast<size_t>(idx)];
}

void DealingStatusManager::AddDealingAmount(DealingType dealingType, int32_t idx, const BigDecimal& dealingAmount) {
    // The row's text and visibility stay as they are until the routine's next refresh.
    if (DealingStatusIndex* row = Row(dealingType, idx)) row->dealingAmount = row->dealingAmount + dealingAmount;
}

void DealingStatusManager::ResetAllDealingAmount() {
    for (const auto& handle : _originalDealingStatusIndices)
        if (DealingStatusIndex* row = handle.Get()) {
            row->dealingAmount = BigDecimal::Zero();
            // Hidden here because UpdateShow never hides a row, so old amounts would otherwise
            // stay on screen.
            row->gameObject().SetActive(false);
        }
    SetText(dpsText, PerSecondText(BigDecimal::Zero()));
    SetText(timeElapsedText, ElapsedText(0));
    ShowNoDamageLine(noIndexObj, true);
}

BigDecimal DealingStatusManager::GetTotalDamage() const {
    BigDecimal total = BigDecimal::Zero();
    for (const auto& handle : _originalDealingStatusIndices)
        if (const DealingStatusIndex* row = handle.Get(); row && row->dealingAmount > BigDecimal::Zero())
            total = total + row->dealingAmount;
    return total;
}

BigDecimal DealingStatusManager::GetDealingAmount(DealingType dealingType, int32_t idx) const {
    const DealingStatusIndex* row = Row(dealingType, idx);
    return row ? row->dealingAmount : BigDecimal::Zero();
}

void DealingStatusManager::ShowAllValidDealingIndices() {
    for (const auto& handle : _originalDealingStatusIndices)
        if (DealingStatusIndex* row = handle.Get()) row->UpdateShow();
}

// Sorts positions rather than the rows themselves, so _originalDealingStatusIndices keeps its
// scene order and ties come out the same each time. With rows 3, 7 and 9 at 50, 200 and 50, the
// order becomes 7, 3, 9. Only active rows take part, so newly dealing ones must be revealed first.
void DealingStatusManager::SortIndices() {
    std::vector<std::pair<BigDecimal, size_t>> shown;  // (amount, scene row)
    for (size_t i = 0; i < _originalDealingStatusIndices.size(); ++i)
        if (const DealingStatusIndex* row = _originalDealingStatusIndices[i].Get(); row && row->gameObject().activeSelf())
            shown.emplace_back(row->dealingAmount, i);
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // Placing them from the first position upwards keeps later moves from disturbing rows already
    // set, and the hidden rows end up behind.
    for (size_t k = 0; k < shown.size(); ++k)
        _originalDealingStatusIndices[shown[k].second]->transform().SetSiblingIndex(static_cast<int>(k));
    if (Engine::GameObject* wrapper = dealingStatusIndicesWrapperObj.Get())
        if (auto* layout = wrapper->GetComponent<Engine::LayoutGroup>()) layout->SetLayoutVertical();
}

void DealingStatusManager::StartDealingStatusRoutine() {
    // Stopping first leaves a single refresh routine, however often this is called.
    StopDealingStatusRoutine();
    _dealingStatusRoutine = StartRoutine(DealingStatusRoutine());
}

void DealingStatusManager::StopDealingStatusRoutine() {
    if (_dealingStatusRoutine) StopRoutine(*_dealingStatusRoutine);
    _dealingStatusRoutine.reset();
}

void DealingStatusManager::OnClickResetButton() {
    ResetAllDealingAmount();
    // A new routine takes a new start time, so the elapsed time and the average restart together
    // with the amounts.
    StartDealingStatusRoutine();
}

std::string DealingStatusManager::ElapsedText(int64_t seconds) {
    const int64_t hours = seconds / 3600;
    // The minutes are the total minutes less those in the full hours: 3725 seconds give 1 hour, 62
    // - 60 = 2 minutes and 5 seconds, so "01:02:05". From 100 hours on, the first field grows
    // wider.
    return fmt::format("{:02}:{:02}:{:02}", hours, seconds / 60 - 60 * hours, seconds % 60);
}

Engine::Routine DealingStatusManager::DealingStatusRoutine() {
    // Game time: a paused battle does not count.
    const double start = Engine::Time::time();
    // Starts below zero so that second 0 also gets a refresh.
    int64_t previous = -1;
    for (;;) {
        co_await Engine::WaitForSeconds(kRefreshSeconds);
        const auto s = static_cast<int64_t>(std::floor(Engine::Time::time() - start));
        // Wakes four times a second but works once per whole second: wake-ups at 0.5 and 0.75
        // still floor to 0 and are skipped. The short wait keeps the shown time from lagging a
        // full second behind.
        if (s <= previous) continue;
        SetText(timeElapsedText, ElapsedText(s));
        const BigDecimal total = GetTotalDamage();
        // An average over the whole time, not the latest second: 900 damage after 4 seconds reads
        // 225. The lower bound of 1 avoids dividing by zero during second 0.
        SetText(dpsText, PerSecondText(total / BigDecimal(std::max<int64_t>(1, s))));
        ShowNoDamageLine(noIndexObj, !(total > BigDecimal::Zero()));
        // Must come before SortIndices, which passes over rows that are still hidden.
        ShowAllValidDealingIndices();
        SortIndices();
        previous = s;
    }
}

void DealingStatusManager::OnClickToggleView() {
    if (_isExpanded) {
        CollapseView();
    } else {
        ExpandView();
    }
    KelvaranAudioManager::Instance().PlayUiSound(kToggleSound);
}

// Leaves the scroll position alone, since CollapseView has already put it at the top.
void DealingStatusManager::ExpandView() {
    _isExpanded = true;
    panelSize = kExpandedSize;
    isFoldButtonShown = true;
    isUnfoldButtonShown = false;
    isScrollable = true;
    ApplyView();
}

void DealingStatusManager::CollapseView() {
    _isExpanded = false;
    panelSize = kCollapsedSize;
    isFoldButtonShown = false;
    isUnfoldButtonShown = true;
    // Back to the top before scrolling is locked, so the folded panel shows the highest sources
    // rather than wherever the list was left.
    verticalScrollPosition = 1.0f;
    isScrollable = false;
    ApplyView();
}

// The one place where the view fields reach the widgets; a change to them has no visible effect
// until this runs.
void DealingStatusManager::ApplyView() {
    if (Engine::RectTransform* view = viewRectTransform.Get()) view->sizeDelta = panelSize;
    SetShown(collapseButtonObj, isFoldButtonShown);
    SetShown(expandButtonObj, isUnfoldButtonShown);
    if (Engine::ScrollRect* scroll = scrollRect.Get()) {
        scroll->vertical = isScrollable;
        scroll->setVerticalNormalizedPosition(verticalScrollPosition);
    }
}

// The button handlers hold `meter` by reference, so it has to outlive the panel. The handles are
// filled here, while the texts and the view state get their first values in OnCreate.
void DealingStatusManager::BuildPanel(Engine::Transform& parent, DealingStatusManager& meter) {
    // Under the progress bar on the left of the battle screen; its top edge stays put as it unfolds.
    Engine::GameObject& panel = UIFactory::Box(parent, "DealingStatusPanel", {0.0f, 0.8f}, kCollapsedSize, {140, 0});
    Engine::RectTransform& view = Engine::RectTransform::Of(panel);
    view.pivot = Vector2{0.5f, 1.0f};
    panel.transform().localScale = Vector2{kPanelScale, kPanelScale};
    UIFactory::AddImage(panel, "Panel", Engine::Color{0, 0, 0, 0.5f}, false);
    meter.viewRectTransform = &view;

    Engine::GameObject& time = UIFactory::Box(panel.transform(), "TimeElapsedText", {0.5f, 1.0f}, {kPanelWidth - kTextMargin, 14}, {0, -8});
    meter.timeElapsedText = &UIFactory::AddText(time, ElapsedText(0), kTextSize);
    Engine::GameObject& dps = UIFactory::Box(panel.transform(), "DpsText", {0.5f, 1.0f}, {kPanelWidth - kTextMargin, 14}, {0, -22});
    // Stays empty until ResetAllDealingAmount writes the localized zero line.
    meter.dpsText = &UIFactory::AddText(dps, "", kTextSize);
    meter.dpsText->autoSizing = true;
    meter.dpsText->fontSizeMin = kTextSize * 0.7f;
    // The factory labels a button at a full-sized button's size.
    // The fold buttons show the drawers' chevrons: up folds, down unfolds.
    auto button = [&panel](const char* name, Vector2 anchor, Vector2 offset, const char* picture,
                           std::function<void()> onClick) -> Engine::GameObject& {
        return IconButton::Build(panel.transform(), name, anchor, {kButtonSize, kButtonSize}, offset, picture, std::move(onClick))
            .gameObject();
    };
    // The buttons' corners 2 points in from the panel's bottom corners.
    constexpr float inset = 2.0f;
    // Both fold buttons sit in the same corner, and ApplyView shows one of them at a time.
    meter.collapseButtonObj =
        &button("CollapseButton", {1.0f, 0.0f}, {-inset, inset}, "Icon_DrawerClose", [&meter] { meter.OnClickToggleView(); });
    meter.expandButtonObj =
        &button("ExpandButton", {1.0f, 0.0f}, {-inset, inset}, "Icon_DrawerOpen", [&meter] { meter.OnClickToggleView(); });
    button("ResetButton", {0.0f, 0.0f}, {inset, inset}, "Icon_Reset", [&meter] { meter.OnClickResetButton(); });

    // Unfolded, the panel is 200 high; the list starts 30 down and takes 150, leaving 20 at the
    // bottom for buttons that need 16 plus the inset of 2.
    Engine::GameObject& list = UIFactory::Box(panel.transform(), "DealingStatusList", {0.5f, 1.0f}, {kPanelWidth, 150}, {0, -30});
    Engine::RectTransform::Of(list).pivot = Vector2{0.5f, 1.0f};
    Engine::ScrollRect& scroll = list.AddComponent<Engine::ScrollRect>();
    Engine::GameObject& content = UIFactory::Box(list.transform(), "Content", {0.5f, 1.0f}, {kPanelWidth, 150});
    Engine::RectTransform& contentRect = Engine::RectTransform::Of(content);
    contentRect.pivot = Vector2{0.5f, 1.0f};
    scroll.content = &contentRect;
    content.AddComponent<Engine::LayoutGroup>().spacing = 2.0f;
    meter.scrollRect = &scroll;
    meter.dealingStatusIndicesWrapperObj = &content;
    // The creation order is the scene order that OnCreate maps to sources, and kRowCount has to
    // equal the sum of kSourceCounts: 24 + 24 + 80 + 10 = 138.
    for (int32_t row = 0; row < kRowCount; ++row) DealingStatusIndex::Build(content.transform(), row);

    // A child of the list, not of its content, so the layout group does not place it among the
    // rows.
    Engine::GameObject& none = UIFactory::Box(list.transform(), "NoIndexText", {0.5f, 1.0f}, {kPanelWidth - kTextMargin, 12}, {0, -6});
    // A little smaller, so it sits clear of the line above and the buttons below in every script.
    UIFactory::AddText(none, "", kTextSize - 1);
    meter.noIndexObj = &none;
}

}  // namespace Kelvaran::Core
