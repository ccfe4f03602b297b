/*
 * Reveals the results of a bulk upgrade row by row and closes with the totals before and after.
 * StartUpgradeResultRoutine stops a running reveal, makes sure enough rows exist, sizes the panel,
 * opens it and starts the coroutine that does the revealing. The skip button only sets a flag,
 * which the coroutine reads as it goes. Rows are kept between openings and refilled, and _routine
 * is nonzero while a reveal runs.
 */
#include "game/holdings/UpgradeResultPopup.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UIFactory.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/common/PlayerOnlyBuff.h"
#include "game/tools/KelvaranToolsLocalization.h"

namespace Kelvaran::Core {

namespace {

// The panel from its top: the title, the rows' list (as tall as its rows, up to the most it shows), then
// against the bottom edge the totals and the buttons.
constexpr float kPanelWidth = 920.0f;
constexpr float kListWidth = 880.0f;
constexpr float kListTop = 130.0f;
constexpr float kListMostHeight = 1000.0f;
constexpr float kRowSpacing = 10.0f;
constexpr float kTotalsHeight = 200.0f;
constexpr float kButtonsBottom = 40.0f;
constexpr float kButtonsHeight = 100.0f;
// The parts stack upwards from the bottom edge: the buttons span 40 to 140, the totals start at
// 160 and end at 360, and kBelowList comes to 380 with the last gap.
constexpr float kTotalsBottom = kButtonsBottom + kButtonsHeight + 20.0f;
constexpr float kBelowList = kTotalsBottom + kTotalsHeight + 20.0f;

// Each row takes its height of 130 plus a gap of 10, with one more gap at the edge: 3 rows need
// 430, 7 need 990, and 8 would need 1130 and are held at 1000, from where the list scrolls.
float ListHeight(size_t rows) {
    const float needed = static_cast<float>(rows) * (UpgradeResultIndex::kSize.y + kRowSpacing) + kRowSpacing;
    return std::min(needed, kListMostHeight);
}

// Stays silent when no sound function is linked.
void Sound(int32_t index) {
    if (auto& sound = HoldingsLinks::Current().playUiSound) sound(index);
}

void Show(const Engine::Handle<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

UpgradeResultPopup& UpgradeResultPopup::Build(Engine::Transform& parent) {
    return Engine::UIFactory::Stretched(parent, "UpgradeResultPopup").AddComponent<UpgradeResultPopup>();
}

void UpgradeResultPopup::OnCreate() {
    using Engine::UIFactory;
    KelvaranPopup::OnCreate();
    // The frame is built at its greatest height, 130 + 1000 + 380 = 1510, and FitToRows sets the
    // real height before each opening.
    Engine::Transform& panel = BuildFrame({kPanelWidth, kListTop + kListMostHeight + kBelowList});
    panelRect = &Engine::RectTransform::Of(panel.gameObject());
    UIFactory::AddText(UIFactory::Box(panel, "TitleText", {0.5f, 1.0f}, {kListWidth, 60}, {0, -40}),
                       KelvaranTools::GetLocalizedString("General", "UPGRADE_RESULTS"), 40)
        .autoSizing = true;
    Engine::GameObject& rows = Engine::ScrollList::Build(panel, "RowWrapper", {0.5f, 1.0f}, {kListWidth, kListMostHeight}, kRowSpacing,
                                                         Engine::ScrollList::Centred(kListWidth, UpgradeResultIndex::kSize.x, kRowSpacing));
    rowWrapper = &rows;
    scrollRect = Engine::ScrollList::ViewOf(rows);
    // The view's offset runs down from the panel's top edge, hence the minus sign; this leaves the
    // first 130 units to the title.
    Engine::RectTransform::Of(scrollRect.Get()->gameObject()).anchoredPosition = {0, -kListTop};
    Engine::GameObject& totals = UIFactory::Box(panel, "TotalTexts", {0.5f, 0.0f}, {kListWidth, kTotalsHeight}, {0, kTotalsBottom});
    totalTextsObj = &totals;
    totalTitleText = &UIFactory::AddText(UIFactory::Box(totals.transform(), "TotalTitleText", {0.5f, 0.8f}, {860, 50}), "", 34);
    totalTitleText.Get()->autoSizing = true;
    // The total before, an arrow, the total after, on one line about the arrow in the middle.
    constexpr float kArrowWidth = 60.0f, kSideWidth = (kListWidth - kArrowWidth) / 2.0f;
    // Each side gets (880 - 60) / 2 = 410 units. The left text is aligned right and the right text
    // left, so both stay close to the arrow whatever their length.
    prevTotalSpecText = &UIFactory::AddText(UIFactory::Box(totals.transform(), "PrevTotalSpecText", {0.0f, 0.3f}, {kSideWidth, 50}),
                                            "", 30, Engine::TextAlignment::Right);
    UIFactory::AddText(UIFactory::Box(totals.transform(), "Arrow", {0.5f, 0.3f}, {kArrowWidth, 50}), "\u25B6", 30);
    resultTotalSpecText = &UIFactory::AddText(UIFactory::Box(totals.transform(), "ResultTotalSpecText", {1.0f, 0.3f}, {kSideWidth, 50}),
                                              "", 30, Engine::TextAlignment::Left);
    for (Engine::Text* side : {prevTotalSpecText.Get(), resultTotalSpecText.Get()}) side->autoSizing = true;
    resultTotalSpecText.Get()->color = UpgradeResultIndex::kRaisedColour;
    auto fade = Engine::Tweens::Scale(totals.transform(), 1.0f, 0.25f);
    fade->From(Engine::Vector2{0.8f, 0.8f});
    fade->SetUpdate(true);
    auto& anim = totals.AddComponent<Engine::TweenAnimation>();
    anim.SetTween(fade);
    totalTextsAnim = &anim;
    closeButtonObj = &UIFactory::MakeButton(panel, "CloseButton", {0.5f, 0.0f}, {320, kButtonsHeight}, {0, kButtonsBottom},
                                            KelvaranTools::GetLocalizedString("General", "CONFIRM"), [this] { ClosePopup(); })
                          .gameObject();
    // Skip sits 300 to the right of the middle, while the close button is centred. The coroutine
    // shows one and hides the other, so a reveal cannot be confirmed away by its button before it
    // ends.
    skipObj = &UIFactory::MakeButton(panel, "SkipButton", {0.5f, 0.0f}, {200, kButtonsHeight}, {300, kButtonsBottom},
                                     KelvaranTools::GetLocalizedString("General", "SKIP"), [this] { OnClickSkipObj(); })
                   .gameObject();
}

// The view and the panel must change together: 3 rows give a list of 430 and a panel of 130 + 430
// + 380 = 940.
void UpgradeResultPopup::FitToRows(size_t rows) {
    const float list = ListHeight(rows);
    if (Engine::ScrollRect* view = scrollRect.Get()) Engine::RectTransform::Of(view->gameObject()).sizeDelta.y = list;
    if (Engine::RectTransform* panel = panelRect.Get()) panel->sizeDelta.y = kListTop + list + kBelowList;
}

// Returns row i, building the missing ones up to it first. Rows are not removed again, so a
// shorter result leaves spare ones that the coroutine has to hide.
UpgradeResultIndex& UpgradeResultPopup::Row(size_t i) {
    // Rows are made as the longest list so far needs them (80 for the heroes).
    while (_upgradeResultIndices.size() <= i) {
        const size_t n = _upgradeResultIndices.size();
        _upgradeResultIndices.push_back(&UpgradeResultIndex::Build(rowWrapper.Get()->transform(), fmt::format("UpgradeResultIndex{}", n)));
    }
    return *_upgradeResultIndices[i];
}

void UpgradeResultPopup::ShowNewestRow() {
    if (Engine::ScrollRect* list = scrollRect.Get()) Engine::ScrollList::ShowEnd(*list);
}

// The kind is stored first because the coroutine reads it for icons and totals. The old reveal has
// to stop before the new one starts, or two coroutines would write to the same rows.
void UpgradeResultPopup::StartUpgradeResultRoutine(PropertyType propertyType, const BigDecimal& prevTotalSpec,
                                                   const BigDecimal& resultTotalSpec, std::vector<UpgradeInfo> upgradeInfos) {
    _propertyType = propertyType;
    StopUpgradeResultRoutine();
    // Making the rows here, before the popup opens, keeps that work out of the reveal itself.
    for (size_t i = 0; i < upgradeInfos.size(); ++i) Row(i);
    FitToRows(upgradeInfos.size());
    OpenPopup();
    // The list is moved away in this call, so its size has to be read before it.
    _routine = StartRoutine(UpgradeResultRoutine(prevTotalSpec, resultTotalSpec, std::move(upgradeInfos)));
}

// Nothing is revealed here: the coroutine notices the flag when it next resumes and then runs
// through the rest. The button hides at once, so it cannot be pressed twice.
void UpgradeResultPopup::OnClickSkipObj() {
    _isSkip = true;
    Show(skipObj, false);
    Sound(kRevealSound);
}

// An id of 0 stands for no running reveal, which isRevealing relies on as well.
void UpgradeResultPopup::StopUpgradeResultRoutine() {
    if (_routine == 0) return;
    StopRoutine(_routine);
    _routine = 0;
}

void UpgradeResultPopup::EnableTotalSpecTexts(bool value) {
    Show(totalTextsObj, value);
    // The swell is restarted only on showing, so that it plays anew for every result.
    if (value) {
        if (Engine::TweenAnimation* a = totalTextsAnim.Get()) a->Restart();
    }
}

// For heroes the totals are plain integers with commas; for the six other kinds they are option
// values with the stat's name. A kind outside both leaves all three texts empty, which also clears
// what an earlier result had written.
void UpgradeResultPopup::SetTotalSpecText(const BigDecimal& prevTotalSpec, const BigDecimal& resultTotalSpec) {
    // Indexed by the number of the property type, so the order here must match the order of that
    // enum.
    static constexpr const char* kKindNames[6] = {"SKILL_BASIC", "SKILL_ACTIVE", "WEAPON", "ARMOR", "RELIC", "WING"};
    const auto kind = static_cast<int32_t>(_propertyType);
    std::string title, prev, result;
    if (_propertyType == PropertyType::Hero) {
        title = KelvaranTools::GetLocalizedString("General", "HEROES_TOTAL_LEVEL_TITLE");
        prev = prevTotalSpec.ToStringIntegerWithComma();
        result = resultTotalSpec.ToStringIntegerWithComma();
    } else if (kind >= 0 && kind < 6) {
        title = KelvaranTools::GetLocalizedString(
            "General", "HOLDING_EFFECT_X", KelvaranTools::GetLocalizedString("General", kKindNames[kind]));
        // Armor adds to health; the other kinds in this branch add to power.
        const auto stat = static_cast<int32_t>(_propertyType == PropertyType::Armor ? PlayerOnlyBuff::HealthMultiplier
                                                                                      : PlayerOnlyBuff::PowerMultiplier);
        auto value = [stat](const BigDecimal& total) {
            return KelvaranSpecManager::GetOptionValueText(BuffType::PlayerOnlyBuff, stat, total, false, true,
                                                           SpecBuffCalcType::Add);
        };
        // The stat's name stands only before the old total, as both totals read as one line across
        // the arrow.
        prev = KelvaranSpecManager::GetOptionNameText(BuffType::PlayerOnlyBuff, stat) + " " + value(prevTotalSpec);
        result = value(resultTotalSpec);
    }
    if (Engine::Text* text = totalTitleText.Get()) text->text = title;
    if (Engine::Text* text = prevTotalSpecText.Get()) text->text = prev;
    if (Engine::Text* text = resultTotalSpecText.Get()) text->text = result;
}

// The arguments are taken by value because the coroutine outlives the call that starts it;
// references to the caller's totals could dangle after the first wait.
Engine::Routine UpgradeResultPopup::UpgradeResultRoutine(BigDecimal prevTotalSpec, BigDecimal resultTotalSpec,
                                                         std::vector<UpgradeInfo> upgradeInfos) {
    _isSkip = false;
    SetTotalSpecText(prevTotalSpec, resultTotalSpec);
    Show(skipObj, true);
    Show(closeButtonObj, false);
    // All rows are hidden, not just those about to be used: after a result of 80 rows, one of 5
    // would otherwise still show 75 old ones.
    for (UpgradeResultIndex* row : _upgradeResultIndices) row->gameObject().SetActive(false);
    EnableTotalSpecTexts(false);
    // The previous reveal left the list scrolled to its end, so it is put back to the start.
    if (Engine::ScrollRect* list = scrollRect.Get()) list->setVerticalNormalizedPosition(1.0f);
    for (size_t i = 0; i < upgradeInfos.size(); ++i) {
        const auto [idx, prevLevel, newLevel] = upgradeInfos[i];
        UpgradeResultIndex& row = Row(i);
        // The row is made active before it is filled, as filling it also restarts its animation.
        row.gameObject().SetActive(true);
        row.SetIndex(_propertyType, idx, std::to_string(prevLevel), std::to_string(newLevel));
        // Once skip is set, the remaining rows are filled in one pass with no sound and no wait.
        // Pressed while row 20 waits, it brings rows 21 onwards together.
        if (_isSkip) {
            ShowNewestRow();
            continue;
        }
        // Sounds on rows 0, 2, 4 and so on, which halves the number of overlapping sounds in a
        // long list.
        if (i % 2 == 0) Sound(kRevealSound);
        // The wait hands control back, so that the row can appear and a press of skip can be
        // handled. It counts real time, so a paused game does not hold it up.
        co_await Engine::WaitForSecondsRealtime(0.001);
        ShowNewestRow();
    }
    // This wait is reached even with an empty list or after a skip, so StartUpgradeResultRoutine
    // has stored the routine's id before the last line clears it.
    co_await Engine::NextFrame();
    EnableTotalSpecTexts(true);
    // Rows filled just now would still be swelling beside the totals, so their animations are
    // taken to the end. Direct indexing is fine because the loop above went through Row for each
    // of these positions.
    if (_isSkip) {
        for (size_t i = 0; i < upgradeInfos.size(); ++i) _upgradeResultIndices[i]->SpeedUpAnimation();
    }
    Show(skipObj, false);
    Show(closeButtonObj, true);
    // Marks the reveal as finished, so a later stop does not act on an ended routine.
    _routine = 0;
}

}  // namespace Kelvaran::Core
