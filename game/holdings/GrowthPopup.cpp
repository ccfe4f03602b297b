/*
 * Builds and drives the popup where growth rows are bought with gold and traits with trait points.
 * OnCreate makes the widgets and keeps handles to them; later methods change plain fields such as
 * texts and shown flags, and Present copies those fields to the widgets, so a changed field is not
 * seen until Present runs. BindEntries ties rows and trait nodes to their tables, and Start and
 * OpenPopup both call it because the tables can load late. Trait levels live in traitLevels and
 * take effect as buffs in KelvaranSpecManager. Callbacks from HoldingsLinks may be unset and are
 * tested before use.
 */
#include "game/holdings/GrowthPopup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/GameConfiguration.h"
#include "game/common/ItemType.h"
#include "game/common/SpecBuff.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranGrowthManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/XPopupButton.h"

namespace Kelvaran::Core {

namespace {

constexpr float kFocusPulseScale = 1.1f;
constexpr float kFocusPulseSeconds = 0.5f;

// Starts or stops the pulse on one trait node's focus mark. An index outside the list, an emptied
// handle or a mark without a tween is passed over, so callers may hand in an index whose node has
// not been built yet.
void PulseFocusMark(const std::vector<Engine::Handle<Engine::GameObject>>& marks, int32_t idx, bool pulsing) {
    if (idx < 0 || idx >= static_cast<int32_t>(marks.size())) return;
    Engine::GameObject* mark = marks[static_cast<size_t>(idx)].Get();
    Engine::TweenAnimation* pulse = mark ? mark->GetComponent<Engine::TweenAnimation>() : nullptr;
    if (!pulse) return;
    // Rewound, a mark lies still at its own size.
    if (pulsing) {
        pulse->Restart();
    } else {
        pulse->Rewind();
    }
}

// One place more than there are growth rows, because rows are numbered from 1. Index 0 stays
// unused in growthEntries and in autoUpgradeStatusList, so a row's number can serve directly as
// its index in both.
constexpr int32_t kEntryPositions = KelvaranGrowthManager::kGrowthCount + 1;
constexpr float kPanelHeight = 1800.0f;
// The growth rows' viewport: above the footer (which covers the panel's lowest 120) and below the tabs.
constexpr float kGrowthListBottom = 126.0f;
constexpr float kGrowthListHeight = 1344.0f;
constexpr float kGrowthListWidth = 960.0f;
// The trait detail lies above the footer; the trait tree scrolls between it and the tabs.
constexpr float kTraitDetailHeight = 300.0f;
// The detail box ends at 126 + 300 = 426, and 10 more are left as a gap, so the trait viewport
// starts at 436.
constexpr float kTraitListBottom = kGrowthListBottom + kTraitDetailHeight + 10.0f;
// Gives both lists the same top edge: the growth list ends at 126 + 1344 = 1470, so the trait list
// is 1470 - 436 = 1034 high.
constexpr float kTraitListHeight = kGrowthListBottom + kGrowthListHeight - kTraitListBottom;
// Where a box of this height lies with its bottom edge at `bottom` of the panel (a box's pivot is its anchor).
constexpr float AnchorForBottom(float bottom, float height) { return bottom / (kPanelHeight - height); }
constexpr const char* kServerSyncInvoke = "ServerSync";
// The cover of a locked control and its lock mark.
constexpr Engine::Color kLockedCoverColour = COLOR_PRESET::KELVARAN_COLOR_BLACK[2];
constexpr float kLockIconSize = 50.0f;
constexpr float kLockIconMargin = 16.0f;
// Wide enough for the lock's "opens at stage" in one line.
constexpr Engine::Vector2 kAutoGrowthButtonSize{390, 90};

KelvaranPropertyManager& Holdings() { return KelvaranPropertyManager::Instance(); }

// Takes a key of the "General" table, not finished text. With no toast callback linked the message
// is dropped and the caller carries on.
void InfoToast(std::string_view key) {
    if (auto& toast = HoldingsLinks::Current().showInfoToast) toast(KelvaranTools::GetLocalizedString("General", key));
}

void ErrorToast(std::string_view key) {
    if (auto& toast = HoldingsLinks::Current().showErrorToast) toast(KelvaranTools::GetLocalizedString("General", key));
}

// An unset callback counts as 0 finished tutorials. The trait lock and the trait notification both
// compare this count with TRAIT_OPEN_TUTORIAL.
int32_t BasicTutorialCount() {
    const auto& count = HoldingsLinks::Current().basicTutorialCount;
    return count ? count() : 0;
}

// Pads the index to three digits, so trait 7 becomes "TR_007". The same key names the trait's buff
// in the spec manager and its title in the localization table, so a change of format has to be
// carried through to both.
std::string TraitKey(int32_t idx) { return fmt::format("TR_{:03}", idx); }

}  // namespace

// Makes just the stretched host object and the component on it. The widgets themselves are made in
// OnCreate.
GrowthPopup& GrowthPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "GrowthPopup");
    GrowthPopup& popup = host.AddComponent<GrowthPopup>();
    return popup;
}

// Builds the whole widget tree once with empty texts and closes with Present, which fills it from
// the fields' starting values. The trait nodes are missing here, because they depend on the trait
// table and are made in BuildTraitNodes.
void GrowthPopup::OnCreate() {
    using Engine::UIFactory;
    KelvaranPopup::OnCreate();
    Engine::Transform& panel = BuildFrame({1000, kPanelHeight});
    auto text = [](Engine::Transform& under, const char* name, Engine::Vector2 anchor, Engine::Vector2 size, float font) {
        return Engine::Handle<Engine::Text>(&UIFactory::AddText(UIFactory::Box(under, name, anchor, size), "", font));
    };
    // The header: the held currency beside its picture, and under it battle power and health beside theirs.
    auto pictured = [&](Engine::Transform& under, const char* name, Engine::Vector2 anchor, Engine::Vector2 offset,
                        float width, float height, const std::string& sprite, float font) {
        // The picture is a square as high as the box, at its left end; the label takes the
        // remaining width less a gap of 10. For the currency that is 300 - 64 - 10 = 226.
        Engine::GameObject& box = UIFactory::Box(under, name, anchor, {width, height}, offset);
        Engine::Image& picture = UIFactory::AddImage(UIFactory::Box(box.transform(), "Icon", {0.0f, 0.5f}, {height, height}),
                                                     sprite, Engine::Color{1, 1, 1, 1}, false);
        Engine::Text& label = UIFactory::AddText(
            UIFactory::Box(box.transform(), "Text", {1.0f, 0.5f}, {width - height - 10.0f, height}), "", font,
            Engine::TextAlignment::Left);
        label.autoSizing = true;
        return std::pair{&picture, Engine::Handle<Engine::Text>(&label)};
    };
    auto [currencyIcon, currencyLabel] = pictured(panel, "Monetary", {1.0f, 0.96f}, {-50, 0}, 300, 64, "Gold", 34);
    monetaryIconImage = currencyIcon;
    monetaryLabel = currencyLabel;
    // Battle power and health share one anchor at the panel's middle and are shifted 220 to either
    // side. At 400 wide they cover -420 to -20 and 20 to 420, which leaves 40 between them.
    battlePowerLabel = pictured(panel, "BattlePower", {0.5f, 0.91f}, {-220, 0}, 400, 50, "TR_Power", 30).second;
    maxHealthLabel = pictured(panel, "MaxHealth", {0.5f, 0.91f}, {220, 0}, 400, 50, "TR_Health", 30).second;
    for (const GrowthCategory category : {GrowthCategory::Growth, GrowthCategory::Trait}) {
        const bool growth = category == GrowthCategory::Growth;
        Engine::Button& tab = labels.AddButtonLabel(UIFactory::MakeButton(panel, growth ? "GrowthTabButton" : "TraitTabButton",
                                                                          {growth ? 0.25f : 0.75f, 0.86f}, {300, 80}, {}, "",
                                                                          [this, category] { OnClickTabButton(static_cast<int32_t>(category)); }),
                                                    growth ? "GROWTH" : "TRAIT");
        Engine::GameObject& mark = UIFactory::Box(tab.transform(), "Focused", {0.5f, 0.0f}, {300, 8});
        UIFactory::AddImage(mark, "TabFocused", Engine::Color{1, 1, 1, 1}, false);
        // Stored under the category's number, since Present lights the mark whose index equals the
        // focused tab's number.
        tabFocusMarks[static_cast<size_t>(category)] = &mark;
    }
    // A locked control is covered by a greyed button with the lock mark and what it is or when it opens.
    auto lockCover = [](Engine::Transform& under, const char* name, Engine::Vector2 anchor, Engine::Vector2 size,
                        std::function<void()> onClick) -> Engine::Text& {
        Engine::Button& cover = UIFactory::MakeButton(under, name, anchor, size, {}, "", std::move(onClick));
        if (Engine::Image* frame = cover.gameObject().GetComponent<Engine::Image>()) frame->color = kLockedCoverColour;
        UIFactory::AddImage(UIFactory::Box(cover.transform(), "LockIcon", {0.0f, 0.5f}, {kLockIconSize, kLockIconSize},
                                           {kLockIconMargin, 0}),
                            "LockIcon", Engine::Color{1, 1, 1, 1}, false);
        // The text starts after the icon with a margin on both sides of it: 16 + 50 + 16 = 82. A
        // cover 300 wide thus leaves 300 - 82 - 16 = 202 for the text, which is set 16 in from the
        // right end.
        const float textLeft = kLockIconMargin * 2.0f + kLockIconSize;
        Engine::Text& label = UIFactory::AddText(
            UIFactory::Box(cover.transform(), "LockedText", {1.0f, 0.5f}, {size.x - textLeft - kLockIconMargin, size.y - 10.0f},
                           {-kLockIconMargin, 0}),
            "", 28);
        label.autoSizing = true;
        return label;
    };
    // Has the same anchor and size as the trait tab button and is made after it, so that while
    // shown it lies over the tab and takes the click in its place.
    Engine::Text& traitLockLabel = lockCover(panel, "TraitLockedObj", {0.75f, 0.86f}, {300, 80}, [this] { OnClickTraitLockedObj(); });
    labels.Add(traitLockLabel, "TRAIT");
    // lockCover returns the label, which sits in a box directly under the cover, so one step up is
    // the object to show and hide. Putting another box between the two would make this handle
    // point at the wrong object.
    traitTabLockObject = &traitLockLabel.transform().parent()->gameObject();

    // The rows scroll between the tabs and the footer, which covers the panel's bottom edge; shown rows
    // lie one below another in a content that grows with them.
    Engine::GameObject& growthTab = UIFactory::Box(panel, "GrowthWrapper", {0.5f, AnchorForBottom(kGrowthListBottom, kGrowthListHeight)},
                                                   {kGrowthListWidth, kGrowthListHeight});
    growthTabObject = &growthTab;
    // The left padding is half of what a row leaves free of the list's width, which centres the
    // rows.
    growthScrollRect = &UIFactory::MakeScrollList(
        growthTab, "Rows", 10.0f, {.left = (kGrowthListWidth - GrowthEntry::kWidth) / 2.0f, .top = 10.0f, .bottom = 10.0f});
    Engine::Transform& rows = growthScrollRect->content->transform();
    // Place 0 keeps its null. Loops over this list start at 1 and use the entries without a null
    // test, so a loop from 0 would follow an empty handle.
    growthEntries.assign(kEntryPositions, nullptr);
    for (int32_t n = 1; n < kEntryPositions; ++n) {
        GrowthEntry& entry = GrowthEntry::Build(rows, n);
        // Gives the row its way back to this popup.
        entry.popup = this;
        if (Engine::Button* buyMax = entry.buyMaxButton.Get()) labels.AddButtonLabel(*buyMax, "MAX");
        growthEntries[static_cast<size_t>(n)] = &entry;
    }
    // Beside the gold at the top: the footer bar covers the panel's bottom edge.
    Engine::GameObject& autoButtons = UIFactory::Box(panel, "AutoUpgradeButtons", {0.0f, 0.96f}, {500, 90}, {50, 0});
    autoUpgradeButtonsObject = &autoButtons;
    // This button is shown while automatic growth is on, and clicking it turns it off. Its
    // counterpart below takes the same spot while it is off; SetAutoUpgradeEnabled sets the two
    // flags to opposite values.
    autoUpgradeOnObject = &labels.AddButtonLabel(UIFactory::MakeButton(autoButtons.transform(), "AutoGrowthOn", {0.0f, 0.5f}, kAutoGrowthButtonSize, {},
                                                                       "", [this] { OnClickAutoUpgradeEnabled(); }),
                                                 "AUTO_GROWTH")
                               .gameObject();
    autoUpgradeOffObject = &labels.AddButtonLabel(UIFactory::MakeButton(autoButtons.transform(), "AutoGrowthOff", {0.0f, 0.5f}, kAutoGrowthButtonSize, {},
                                                                        "", [this] { OnClickAutoUpgradeDisabled(); }),
                                                  "AUTO_GROWTH")
                                .gameObject();
    UIFactory::MakeButton(autoButtons.transform(), "AutoGrowthInfo", {1.0f, 0.5f}, {90, 90}, {}, "?",
                          [this] { OnClickAutoUpgradeInfoButton(); });
    Engine::Text& autoLockLabel =
        lockCover(autoButtons.transform(), "AutoGrowthLocked", {0.0f, 0.5f}, kAutoGrowthButtonSize, [this] { OnClickAutoUpgradeLockedObj(); });
    // Kept apart from the cover because its text holds the needed stage and is written by Present,
    // unlike the trait cover's fixed "TRAIT" label.
    autoUpgradeLockedLabel = &autoLockLabel;
    autoUpgradeLockedObject = &autoLockLabel.transform().parent()->gameObject();

    // The trait tree scrolls in its own viewport; its nodes are placed by tier and column in a content
    // as tall as the tree (set as the nodes are built).
    Engine::GameObject& traitTab = UIFactory::Box(panel, "TraitWrapper", {0.5f, AnchorForBottom(kTraitListBottom, kTraitListHeight)},
                                                  {kGrowthListWidth, kTraitListHeight});
    traitTabObject = &traitTab;
    UIFactory::AddImage(traitTab, "", Engine::Color{0, 0, 0, 0});
    Engine::GameObject& tree = UIFactory::Box(traitTab.transform(), "TraitTree", {0.5f, 1.0f}, {});
    Engine::RectTransform& treeRect = Engine::RectTransform::Of(tree);
    // Both anchors lie on the viewport's top edge and span its width. The content is therefore as
    // wide as the viewport and hangs from its top, and sizeDelta.y alone is its height, which
    // BuildTraitNodes sets.
    treeRect.anchorMin = Engine::Vector2{0.0f, 1.0f};
    treeRect.anchorMax = Engine::Vector2{1.0f, 1.0f};
    traitScrollRect = &traitTab.AddComponent<Engine::ScrollRect>();
    traitScrollRect->content = &treeRect;
    traitTab.SetActive(false);
    Engine::GameObject& detail = UIFactory::Box(panel, "TraitDetail", {0.5f, AnchorForBottom(kGrowthListBottom, kTraitDetailHeight)},
                                                {960, kTraitDetailHeight});
    traitDetailObject = &detail;
    // Title, current effect and next effect one below another, the upgrade button under them.
    traitDetailTitleLabel = text(detail.transform(), "Title", {0.5f, 0.9f}, {900, 50}, 34);
    currentEffectLabel = text(detail.transform(), "CurrentEffect", {0.5f, 0.68f}, {900, 40}, 28);
    nextEffectLabel = text(detail.transform(), "NextEffect", {0.5f, 0.5f}, {900, 40}, 28);
    // The next level's effect reads apart from the current one.
    if (Engine::Text* next = nextEffectLabel.Get()) next->color = COLOR_PRESET::KELVARAN_COLOR_POISON[3];
    Engine::Button& upgrade = UIFactory::MakeButton(detail.transform(), "TraitUpgradeButton", {0.5f, 0.08f}, {260, 80},
                                                    {}, "", [this] { OnClickTraitUpgradeButton(); });
    traitUpgradeButtonWidget = &upgrade;
    // In the button's place: why a locked trait cannot be bought yet, or that a mastered one is done.
    constexpr float kNeedPrerequisiteWidth = 660.0f;
    // Shares its place with the upgrade button and the mastered text. ShowTraitDetail sets the
    // three flags so that at most one of them is shown; a new state has to keep to that or the
    // boxes will overlap.
    Engine::GameObject& needPrerequisite =
        UIFactory::Box(detail.transform(), "NeedPrerequisiteObj", {0.5f, 0.08f}, {kNeedPrerequisiteWidth, 80});
    UIFactory::AddImage(UIFactory::Box(needPrerequisite.transform(), "LockIcon", {0.0f, 0.5f}, {kLockIconSize, kLockIconSize}),
                        "LockIcon", Engine::Color{1, 1, 1, 1}, false);
    Engine::Text& needPrerequisiteLabel = UIFactory::AddText(
        UIFactory::Box(needPrerequisite.transform(), "Text", {1.0f, 0.5f}, {kNeedPrerequisiteWidth - kLockIconSize - kLockIconMargin, 80}), "", 30);
    needPrerequisiteLabel.autoSizing = true;
    labels.Add(needPrerequisiteLabel, "TRAIT_NEED_PREREQUISITE");
    needPrerequisiteObject = &needPrerequisite;
    Engine::GameObject& maxLevel = UIFactory::Box(detail.transform(), "MaxLevelObj", {0.5f, 0.08f}, {900, 80});
    Engine::Text& maxLevelLabel = UIFactory::AddText(maxLevel, "", 34);
    maxLevelLabel.color = COLOR_PRESET::KELVARAN_COLOR_POISON[3];
    labels.Add(maxLevelLabel, "MAX_LEVEL");
    traitMaxLevelObject = &maxLevel;
    traitFrameEffect = &UpgradeFrameEffect::Build(detail.transform(), "UpgradeFrameEffect");
    // The fee is written on the button's own object, not in a box under it, so it is hidden
    // together with the button.
    traitFeeLabel = Engine::Handle<Engine::Text>(&UIFactory::AddText(upgrade.gameObject(), "", 30));
    // What the fee is paid in.
    UIFactory::AddImage(UIFactory::Box(upgrade.transform(), "FeeIcon", {0.18f, 0.5f}, {56, 56}), "Item_TraitPoint",
                        Engine::Color{1, 1, 1, 1}, false);
    detail.SetActive(false);

    // Has to be at full length before the popup is used, because SetAutoUpgradeEnabled and
    // AutoUpgradeStep read it by row number without a range test.
    autoUpgradeStatusList = GetNewAutoUpgradeStatusList();
    // The trait table may still be empty at this moment, which gives an empty list; BindEntries
    // lengthens it with zeros once the table is there.
    traitLevels.assign(TraitInfos().size(), 0);
    Present();
}

// Copies the fields to the widgets and decides nothing about the game itself. Handles that are
// empty are skipped, so it can run before the trait nodes exist. It is called several times within
// one action, so it must stay repeatable: it sets values and does not add to them.
void GrowthPopup::Present() {
    auto write = [](const Engine::Handle<Engine::Text>& label, const std::string& value) {
        if (Engine::Text* t = label.Get()) t->text = value;
    };
    auto show = [](const Engine::Handle<Engine::GameObject>& object, bool shown) {
        if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
    };
    write(monetaryLabel, monetaryText);
    if (Engine::Image* icon = monetaryIconImage.Get())
        icon->spriteName = currentFocusedTabType == GrowthCategory::Growth ? "Gold" : "Item_TraitPoint";
    // The trait tab shows no battle power.
    for (const auto& [label, value] : {std::pair{&battlePowerLabel, &battlePowerText}, std::pair{&maxHealthLabel, &maxHealthText}})
        if (Engine::Text* t = label->Get()) {
            // The flag hides the box around picture and label, not the label alone, or the picture
            // would be left standing. It governs health as well as battle power.
            t->transform().parent()->gameObject().SetActive(battlePowerWrapper);
            t->text = *value;
        }
    for (size_t tab = 0; tab < tabFocusMarks.size(); ++tab) show(tabFocusMarks[tab], tab == static_cast<size_t>(currentFocusedTabType));
    show(growthTabObject, currentFocusedTabType == GrowthCategory::Growth);
    show(traitTabObject, currentFocusedTabType == GrowthCategory::Trait);
    show(traitTabLockObject, traitLockedObj);
    show(autoUpgradeButtonsObject, autoUpgradeButtonsShown);
    show(autoUpgradeOnObject, autoUpgradeOnButton);
    show(autoUpgradeOffObject, autoUpgradeOffButton);
    show(autoUpgradeLockedObject, autoUpgradeLockedObj);
    write(autoUpgradeLockedLabel, autoUpgradeLockedText);
    show(traitDetailObject, traitDetailShown);
    write(traitDetailTitleLabel, traitDetailTitle);
    write(currentEffectLabel, currentEffectText);
    // With no next level the label is emptied instead of hidden, so an old nextEffectText left in
    // the field does not show.
    write(nextEffectLabel, nextEffectObj ? "\u25B6 " + nextEffectText : std::string());
    write(traitFeeLabel, traitFeeText);
    show(traitMaxLevelObject, traitMaxLevelObj);
    show(needPrerequisiteObject, needPrerequisiteObj);
    if (Engine::Button* button = traitUpgradeButtonWidget.Get()) {
        button->gameObject().SetActive(traitUpgradeButton);
        button->interactable = traitUpgradeInteractable;
    }
    auto colourOf = [](TraitEntry::Colour colour) {
        return colour == TraitEntry::Colour::Mastered ? COLOR_PRESET::KELVARAN_COLOR_POISON[2]
               : colour == TraitEntry::Colour::Open   ? COLOR_PRESET::KELVARAN_COLOR_FIRE[4]
                                                      : COLOR_PRESET::KELVARAN_COLOR_BLACK[2];
    };
    // Node lists and traitEntries are matched by position. The second bound covers the time in
    // which BindEntries has replaced the entries but not yet rebuilt the nodes.
    for (size_t i = 0; i < traitNodeLabels.size() && i < traitEntries.size(); ++i) {
        const TraitEntry& entry = traitEntries[i];
        if (Engine::Text* label = traitNodeLabels[i].Get()) label->text = entry.progressText;
        if (Engine::Button* node = traitNodeButtons[i].Get())
            if (auto* image = node->gameObject().GetComponent<Engine::Image>()) image->color = colourOf(entry.frameColour);
        // The fill is anchored, and so pivoted, at the bar's left end, so scaling x shortens it
        // from the right. A progress of 0.4 leaves 124 * 0.4 = 49.6 of the bar filled.
        if (Engine::Transform* fill = traitNodeFills[i].Get()) fill->localScale.x = entry.progressFill;
        if (KelvaranNotification* badge = traitNodeBadges[i].Get()) badge->gameObject().SetActive(entry.badge);
        // Reads the detail box's active state, which was set further up in this same call. Moved
        // above that step, the mark would follow the state of the previous Present and linger
        // after the detail closes.
        if (Engine::GameObject* focus = traitNodeFocusMarks[i].Get())
            focus->SetActive(traitDetailObject && traitDetailObject->activeSelf() && entry.traitIdx == currentFocusedTraitIdx);
        // Lines are matched to lineColours by the order of the prerequisites, and one colour
        // paints the three pieces of a line.
        for (size_t line = 0; line < traitNodeLines[i].size() && line < entry.lineColours.size(); ++line)
            for (const auto& piece : traitNodeLines[i][line])
                if (Engine::Image* image = piece.Get()) image->color = colourOf(entry.lineColours[line]);
    }
    // The fee turns red when the points do not cover it; the button is made unclickable by the
    // same flag.
    if (Engine::Text* fee = traitFeeLabel.Get()) {
        fee->color = traitUpgradeInteractable ? COLOR_PRESET::KELVARAN_WHITE : COLOR_PRESET::KELVARAN_PASTEL_RED;
    }
}

// Fetches the table on first need and keeps it. An empty result is not taken as final: the next
// call asks again, so the callback may be linked or its data loaded later. Once filled, the list
// is not fetched anew, and references to it stay good.
const std::vector<TraitEntryInfo>& GrowthPopup::TraitInfos() {
    if (_traitInfos.empty()) {
        if (auto& infos = HoldingsLinks::Current().traitEntryInfos) _traitInfos = infos();
    }
    return _traitInfos;
}

void GrowthPopup::Start() { BindEntries(); }

// Safe to repeat: rows that already carry their number are left alone, and the trait part returns
// early once there is one entry per table row. Otherwise the entries are made anew, then the
// nodes, then their states, in that order, since the nodes are drawn from the entries.
void GrowthPopup::BindEntries() {
    // The tables may load after the screen's first frame: whatever is not bound yet is bound now.
    for (int32_t n = 1; n < static_cast<int32_t>(growthEntries.size()); ++n) {
        GrowthEntry& entry = *growthEntries[static_cast<size_t>(n)];
        if (entry.growthIdx != n) entry.SetGrowthEntry(n);
    }
    const auto& infos = TraitInfos();
    if (traitEntries.size() == infos.size() && !infos.empty()) return;
    // Lengthens but does not clear, so levels that were set before the entries existed are kept.
    if (traitLevels.size() < infos.size()) traitLevels.resize(infos.size(), 0);
    // The list has its full size before the first entry is set, because SetTraitEntry is handed
    // the whole of it. It also stops UpdateAllTraitEntries below from calling back into
    // BindEntries, which it does while the sizes differ.
    traitEntries.assign(infos.size(), TraitEntry{});
    for (int32_t i = 0; i < static_cast<int32_t>(infos.size()); ++i) traitEntries[static_cast<size_t>(i)].SetTraitEntry(i, infos, traitEntries);
    BuildTraitNodes();
    UpdateAllTraitEntries();
}

namespace {
constexpr Engine::Vector2 kTraitNodeSize{150, 150};
// Used as the thickness of a line and, in BuildTraitNodes, as the extra length that closes its
// corners.
constexpr float kTraitLineWidth = 10.0f;
// The height of one tier of the tree, and the room left below its lowest node.
constexpr float kTraitTierHeight = 200.0f;
constexpr float kTraitTreeMargin = 25.0f;
// The distance from one column's centres to the next; the widest tier is centred in the tree.
constexpr float kTraitColumnPitch = 180.0f;

// A box of the tree placed by its centre, `centre` off the tree's top left corner.
Engine::GameObject& TreeBox(Engine::Transform& parent, const std::string& name, Engine::Vector2 size, Engine::Vector2 centre) {
    return Engine::UIFactory::CentredBox(parent, name, {0.0f, 1.0f}, size, centre);
}
}  // namespace

// Clears the old nodes and lines and draws the tree from traitEntries in two passes: the first
// counts the nodes of each tier to find the widest, the second places them. Each node adds one
// item to each of the node lists, so they stay in step with traitEntries and Present can use one
// index for them.
void GrowthPopup::BuildTraitNodes() {
    using Engine::UIFactory;
    Engine::ScrollRect* scroll = traitScrollRect.Get();
    Engine::GameObject* tab = scroll && scroll->content ? &scroll->content->gameObject() : nullptr;
    if (!tab) return;
    for (auto& button : traitNodeButtons) {
        if (Engine::Button* b = button.Get()) Engine::Runtime::Current().Destroy(b->gameObject());
    }
    // The lines hang under an object of their own and would outlive the nodes if it were not
    // destroyed too.
    if (Engine::GameObject* lines = traitLinesObject.Get()) Engine::Runtime::Current().Destroy(*lines);
    traitNodeButtons.clear();
    traitNodeLabels.clear();
    traitNodeFills.clear();
    traitNodeBadges.clear();
    traitNodeFocusMarks.clear();
    traitNodeLines.clear();
    // The lines lie under the nodes.
    Engine::GameObject& lines = UIFactory::Stretched(tab->transform(), "TraitLines");
    lines.transform().SetAsFirstSibling();
    traitLinesObject = &lines;
    std::vector<int32_t> placedInTier;
    for (const TraitEntry& entry : traitEntries) {
        // A tier below 1 is counted as tier 1, here and in the placing pass. The two have to
        // agree, or the index into placedInTier would leave the list.
        const auto tier = static_cast<size_t>(std::max(1, entry.traitEntryInfo.traitTier));
        if (placedInTier.size() < tier) placedInTier.resize(tier, 0);
        ++placedInTier[tier - 1];
    }
    const int32_t columns = placedInTier.empty() ? 1 : *std::max_element(placedInTier.begin(), placedInTier.end());
    // Centres the widest tier. With 3 columns the first node starts at (960 - 150 - 360) / 2 =
    // 225, so the centres lie at 300, 480 and 660, and 480 is the middle of the tree. Narrower
    // tiers fill the same columns from the left.
    const float treeLeft = (kGrowthListWidth - kTraitNodeSize.x - kTraitColumnPitch * static_cast<float>(columns - 1)) * 0.5f;
    // The counts are used up by now; the same list serves next as the next free column of each
    // tier.
    std::fill(placedInTier.begin(), placedInTier.end(), 0);
    std::vector<Engine::Vector2> centres;
    // How far below the tree's top the lowest node ends.
    float depth = 0.0f;
    for (const TraitEntry& entry : traitEntries) {
        const int32_t tier = std::max(1, entry.traitEntryInfo.traitTier);
        const int32_t column = placedInTier[static_cast<size_t>(tier - 1)]++;
        const int32_t idx = entry.traitIdx;
        // y runs downward as negative values. Tier 1 has its centre at -(200 + 150) / 2 = -175 and
        // tier 2 at -375, so nodes 150 high leave 50 between tiers for the lines.
        const Engine::Vector2 centre{treeLeft + kTraitNodeSize.x * 0.5f + kTraitColumnPitch * static_cast<float>(column),
                                     -(kTraitTierHeight + kTraitNodeSize.y) * 0.5f - kTraitTierHeight * static_cast<float>(tier - 1)};
        centres.push_back(centre);
        // The centre is negative, so subtracting it adds its distance from the top: a node of tier
        // 3 at -575 gives 75 + 575 = 650.
        depth = std::max(depth, kTraitNodeSize.y * 0.5f - centre.y);
        // The lines run between the nodes' centres, so a node is placed by its centre too.
        Engine::GameObject& nodeObject = TreeBox(tab->transform(), fmt::format("TraitEntry{}", idx), kTraitNodeSize, centre);
        UIFactory::AddImage(nodeObject, "TraitNodeFrame");
        Engine::Button& node = nodeObject.AddComponent<Engine::Button>();
        // Captures the index by value, as the loop variable is gone by the time of a click.
        node.onClick.AddListener([this, idx] { OnClickTraitEntry(idx); });
        traitNodeButtons.emplace_back(&node);
        const SpecBuff& spec = entry.traitEntryInfo.specBuffPerLevel;
        const std::string icon = "TR_" + std::string(SpecBuff::GetEnumStr(spec.buffType, spec.enumIdx));
        // Icon, progress bar and progress text one above another, apart.
        UIFactory::AddImage(UIFactory::Box(node.transform(), "Icon", {0.5f, 0.68f}, {76, 76}),
                            KelvaranAssetManager::Instance().HasIcon(icon) ? icon : "TR_Power", Engine::Color{1, 1, 1, 1}, false);
        Engine::GameObject& bar = UIFactory::Box(node.transform(), "ProgressBar", {0.5f, 0.32f}, {124, 14});
        UIFactory::AddImage(bar, "BarBackground", Engine::Color{0.1f, 0.1f, 0.12f, 1.0f}, false);
        Engine::GameObject& fill = UIFactory::Box(bar.transform(), "Fill", {0.0f, 0.5f}, {124, 14});
        UIFactory::AddImage(fill, "BarFill", Engine::Color{1, 1, 1, 1}, false);
        traitNodeFills.emplace_back(&fill.transform());
        Engine::GameObject& progress = UIFactory::Box(node.transform(), "ProgressText", {0.5f, 0.1f}, {150, 40});
        traitNodeLabels.emplace_back(&UIFactory::AddText(progress, "", 24));
        KelvaranNotification& badge = KelvaranNotification::Build(node.transform(), "Notification");
        badge.SetNotiType(NotificationType::Normal);
        traitNodeBadges.emplace_back(&badge);
        Engine::GameObject& focus = UIFactory::Stretched(node.transform(), "Focus");
        UIFactory::AddImage(focus, "focus_frame", Engine::Color{1, 1, 1, 1}, false);
        // The focused node's mark pulses (1 to 1.1 and back) until another node takes the focus.
        auto pulse = Engine::Tweens::Scale(focus.transform(), kFocusPulseScale, kFocusPulseSeconds);
        pulse->SetLoops(-1, Engine::LoopType::Yoyo);
        pulse->SetUpdate(true);
        focus.AddComponent<Engine::TweenAnimation>().SetTween(pulse);
        focus.SetActive(false);
        traitNodeFocusMarks.emplace_back(&focus);
        // Up from the node, across to the prerequisite's column, up to the prerequisite.
        auto& pieces = traitNodeLines.emplace_back();
        for (int32_t pre : entry.traitEntryInfo.prerequisiteIndices) {
            // The list of centres ends with this node's own, so the largest index allowed is the
            // one before it. A prerequisite therefore has to stand earlier in the table than the
            // trait that needs it.
            if (pre < 0 || pre >= static_cast<int32_t>(centres.size()) - 1) {
                pieces.emplace_back();  // a broken row draws no line but keeps the others' order
                continue;
            }
            const Engine::Vector2 from = centre, to = centres[static_cast<size_t>(pre)];
            // The bend lies 25 above the node's top edge. For a tier 2 node at -375 that is -275,
            // halfway between its top at -300 and the bottom of tier 1 at -250.
            const float elbow = from.y + kTraitNodeSize.y * 0.5f + 25.0f;
            auto piece = [&lines](const std::string& name, Engine::Vector2 a, Engine::Vector2 b) {
                // Works for upright and level pieces alike, since one of the differences is 0. The
                // added 10 is the thickness on one axis and on the other lengthens the piece by 5
                // at both ends, so the pieces meet at the bend without a notch.
                const Engine::Vector2 size{std::abs(b.x - a.x) + kTraitLineWidth, std::abs(b.y - a.y) + kTraitLineWidth};
                Engine::GameObject& object = TreeBox(lines.transform(), name, size, (a + b) * 0.5f);
                return Engine::Handle<Engine::Image>(&UIFactory::AddImage(object, "TraitLine", Engine::Color{1, 1, 1, 1}, false));
            };
            const std::string name = fmt::format("TraitLine{}_{}", idx, pre);
            pieces.push_back({piece(name + "_Up", from, {from.x, elbow}), piece(name + "_Across", {from.x, elbow}, {to.x, elbow}),
                              piece(name + "_ToPrerequisite", {to.x, elbow}, to)});
        }
    }
    // The content must be as tall as the tree for the scroll range to reach the last tier: with 3
    // tiers, 650 + 25 = 675.
    Engine::RectTransform::Of(*tab).sizeDelta.y = depth + kTraitTreeMargin;
}

void GrowthPopup::OnPopUIStack() { XPopupButton::CloseFromBackKey(XPopupType::Growth, *this); }

// Binds first, because the tab shown next reads the entries. The popup opens on the trait tab when
// a trait can be bought, otherwise on growth, scrolled to the top.
void GrowthPopup::OpenPopup(bool noAnim) {
    BindEntries();
    KelvaranPopup::OpenPopup(true, !noAnim);
    ActivateTab(static_cast<int32_t>(traitNotification ? GrowthCategory::Trait : GrowthCategory::Growth), 1.0f);
    UpdateTraitLockedObj();
    UpdateAutoUpgradeTogglePulse();
}

void GrowthPopup::OnClickTabButton(int32_t category) {
    // A click on the open tab is ignored, so it does not throw the list back to the top.
    if (category == static_cast<int32_t>(currentFocusedTabType)) return;
    ActivateTab(category, 1.0f);
}

// Takes any number other than the trait category's as growth. The tab is switched before the
// updates, since the currency text, the automatic growth buttons and Present choose by
// currentFocusedTabType. A scroll position of 1 is the top of the list.
void GrowthPopup::ActivateTab(int32_t category, float verticalScrollRectPosition) {
    currentFocusedTabType = category == static_cast<int32_t>(GrowthCategory::Trait) ? GrowthCategory::Trait
                                                                                     : GrowthCategory::Growth;
    if (currentFocusedTabType == GrowthCategory::Growth) {
        battlePowerWrapper = true;
        UpdateVisibilityGrowthEntries();
        // The detail box lies over the lowest 300 of the growth list's area, so it has to go when
        // that list is shown.
        CloseTraitDetail();
        UpdateSpecTexts();
    } else {
        battlePowerWrapper = false;
        GoToLatestTraitIndex();
    }
    UpdateMonetaryText();
    UpdateAutoUpgradeButton();
    const auto& shownList = currentFocusedTabType == GrowthCategory::Growth ? growthScrollRect : traitScrollRect;
    if (Engine::ScrollRect* scroll = shownList.Get()) scroll->setVerticalNormalizedPosition(verticalScrollRectPosition);
    Present();
}

void GrowthPopup::UpdateMainNotification() { mainNotification = growthNotification || traitNotification; }

// While automatic growth runs, the notification stays off, as affordable rows are then being
// bought without the player. Otherwise one affordable row is enough, and the search ends there.
void GrowthPopup::UpdateGrowthNotification() {
    growthNotification = false;
    if (!isAutoUpgrading) {
        const mpz_class gold = Holdings().GetMonetary(MonetaryType::Gold);
        for (size_t n = 1; n < growthEntries.size(); ++n) {
            if (growthEntries[n]->IsUpgradable(gold)) {
                growthNotification = true;
                break;
            }
        }
    }
    UpdateMainNotification();
}

void GrowthPopup::UpdateMonetaryText() {
    // The held amount follows the open tab: gold for growth, trait points for traits. The points
    // are wrapped in mpz_class to go through the same shortening as the gold.
    monetaryText = currentFocusedTabType == GrowthCategory::Growth
                       ? KelvaranTools::GetCompressedStr(Holdings().GetMonetary(MonetaryType::Gold))
                       : KelvaranTools::GetCompressedStr(mpz_class(Holdings().GetItem(ItemType::TraitPoint)));
    Present();
}

void GrowthPopup::UpdateSpecTexts() {
    const KelvaranSpecManager& hub = KelvaranSpecManager::Instance();
    battlePowerText = hub.battlePower.ToStringCompressed();
    maxHealthText = hub.maxHealth().ToStringCompressed();
    Present();
}

// A row with a prerequisite appears when that row is enabled; a prerequisite of 0 or below, or one
// past the last row, hides nothing. Texts are refreshed for shown rows alone, so a row is brought
// up to date at the moment it appears.
void GrowthPopup::UpdateVisibilityGrowthEntries() {
    for (size_t n = 1; n < growthEntries.size(); ++n) {
        GrowthEntry& entry = *growthEntries[n];
        const int32_t pre = entry.growthSpec.preReqIdx;
        bool shown = true;
        if (pre > 0 && pre < static_cast<int32_t>(growthEntries.size())) shown = growthEntries[static_cast<size_t>(pre)]->IsEnabled();
        entry.gameObject().SetActive(shown);
        if (shown) entry.SetGrowthEntryUI();
    }
}

void GrowthPopup::UpdateAutoUpgradeButton() {
    autoUpgradeButtonsShown = currentFocusedTabType == GrowthCategory::Growth;
    const auto& bestStage = HoldingsLinks::Current().bestStage;
    // The comparison is strict, so reaching the stage itself opens the feature. With no callback
    // linked, the best stage counts as 0.
    autoUpgradeLockedObj = (bestStage ? bestStage() : 0) < CORE_CONFIG::AUTO_UPGRADE_ENABLED_STAGE;
    autoUpgradeLockedText = KelvaranTools::GetLocalizedString("General", "NEED_STAGE", CORE_CONFIG::AUTO_UPGRADE_ENABLED_STAGE);
    Present();
}

// The rows' toggles pulse when automatic growth is on but no unlocked row is included, that is,
// when it has nothing it could buy. Including a single unlocked row ends the pulse on all rows, so
// this has to run again after the switch or a row's toggle changes.
void GrowthPopup::UpdateAutoUpgradeTogglePulse() {
    bool anyIncluded = false;
    for (size_t n = 1; n < growthEntries.size(); ++n) {
        if (!growthEntries[n]->lockedObj && growthEntries[n]->isAutoUpgrade) anyIncluded = true;
    }
    const bool pulse = isAutoUpgrading && !anyIncluded;
    for (size_t n = 1; n < growthEntries.size(); ++n) growthEntries[n]->togglePulsing = pulse;
}

void GrowthPopup::OnClickAutoUpgradeInfoButton() {
    if (auto& show = HoldingsLinks::Current().showInfoPopup) {
        show(KelvaranTools::GetLocalizedString("General", "AUTO_GROWTH"),
             KelvaranTools::GetLocalizedString("General", "AUTO_GROWTH_INFO"));
    }
}

void GrowthPopup::OnClickAutoUpgradeLockedObj() {
    if (auto& toast = HoldingsLinks::Current().showLockedStageToast) toast(CORE_CONFIG::AUTO_UPGRADE_ENABLED_STAGE);
}

// Named after the state the button shows, not after its effect: a click on the button for "on"
// switches off. The pulse is worked out last, because it reads isAutoUpgrading, which
// SetAutoUpgradeEnabled sets.
void GrowthPopup::OnClickAutoUpgradeEnabled() {
    SetAutoUpgradeEnabled(false);
    InfoToast("AUTO_GROWTH_DISABLED_TOAST");
    UpdateAutoUpgradeTogglePulse();
}

void GrowthPopup::OnClickAutoUpgradeDisabled() {
    SetAutoUpgradeEnabled(true);
    InfoToast("AUTO_GROWTH_ENABLED_TOAST");
    UpdateAutoUpgradeTogglePulse();
}

std::vector<int32_t> GrowthPopup::GetNewAutoUpgradeStatusList() const { return std::vector<int32_t>(kEntryPositions, 0); }

// Replaces the whole list and keeps its length fixed: a shorter one is filled with zeros, a longer
// one cut. Values other than 1 become 0, so 0, 1, 2 is stored as 0, 1, 0. Passing false for
// isTrigger holds back the change event.
void GrowthPopup::SetAutoUpgradeStatusList(std::vector<int32_t> statuses, bool isTrigger) {
    if (statuses.size() != static_cast<size_t>(kEntryPositions)) {
        KelvaranTools::LogWarning(fmt::format("Auto growth list of {} places fitted to {}", statuses.size(), kEntryPositions));
        statuses.resize(kEntryPositions, 0);
    }
    for (int32_t& status : statuses) status = status == 1 ? 1 : 0;
    autoUpgradeStatusList = std::move(statuses);
    if (isTrigger) DataEvent::Trigger(DataEventType::AutoGrowthStatusChanged);
}

void GrowthPopup::SetAutoUpgradeStatus(int32_t growthEntryIdx, int32_t value, bool isTrigger) {
    // Index 0 is refused along with those past the end, since no row has the number 0.
    if (growthEntryIdx < 1 || growthEntryIdx >= static_cast<int32_t>(autoUpgradeStatusList.size())) return;
    autoUpgradeStatusList[static_cast<size_t>(growthEntryIdx)] = value == 1 ? 1 : 0;
    if (isTrigger) DataEvent::Trigger(DataEventType::AutoGrowthStatusChanged);
}

// Switches automatic growth and stores the choice for the account. When switched on, each row
// takes its included state from autoUpgradeStatusList, so a loaded list has to be set before this
// is called for it to show in the rows.
void GrowthPopup::SetAutoUpgradeEnabled(bool value) {
    autoUpgradeOnButton = value;
    autoUpgradeOffButton = !value;
    for (size_t n = 1; n < growthEntries.size(); ++n) {
        growthEntries[n]->ShowAutoUpgradeWrapper(value);
        if (value) growthEntries[n]->EnableAutoUpgrade(autoUpgradeStatusList[n] == 1, false);
    }
    GameConfiguration::account.autoGrowth = value;
    const auto& accountKey = HoldingsLinks::Current().accountKey;
    if (settingsStore && accountKey) {
        settingsStore->SetInt(GameConfiguration::AccountKey(accountKey(), GameConfiguration::SUFFIX_AUTO_GROWTH), value ? 1 : 0);
    }
    // Set before UpdateGrowthNotification below, which turns the notification off or on by this
    // flag.
    isAutoUpgrading = value;
    // The running loop is stopped even when the new value is also true; otherwise two loops would
    // run side by side and buy twice as fast.
    if (_autoUpgradeRoutine != 0) {
        StopRoutine(_autoUpgradeRoutine);
        _autoUpgradeRoutine = 0;
    }
    if (value) _autoUpgradeRoutine = StartRoutine(AutoUpgradeRoutine());
    UpdateGrowthNotification();
    Present();
}

void GrowthPopup::RestoreAutoGrowth() {
    const auto& accountKey = HoldingsLinks::Current().accountKey;
    // Without a settings store, an account key or a stored value the result is off. The callback
    // is tested before it is called, because calling an empty one would throw. The value then goes
    // through SetAutoUpgradeEnabled, so buttons, rows and loop agree from the start.
    const bool stored = settingsStore && accountKey &&
                        settingsStore->GetInt(GameConfiguration::AccountKey(accountKey(), GameConfiguration::SUFFIX_AUTO_GROWTH), 0) == 1;
    SetAutoUpgradeEnabled(stored);
}

// Buys at most once per call: the cheapest included row that can be paid for. With 500 gold and
// prices of 300, 120 and 120 in rows 1 to 3, row 2 is bought, as an equal price does not displace
// an earlier row.
void GrowthPopup::AutoUpgradeStep() {
    const mpz_class gold = Holdings().GetMonetary(MonetaryType::Gold);
    GrowthEntry* cheapest = nullptr;
    mpz_class cheapestPrice;
    for (size_t n = 1; n < growthEntries.size(); ++n) {
        GrowthEntry& entry = *growthEntries[n];
        // A row that is not bound yet has no valid number to look up in the status list, so it is
        // passed over first.
        if (entry.growthIdx <= 0 || autoUpgradeStatusList[static_cast<size_t>(entry.growthIdx)] != 1) continue;
        if (!entry.IsUpgradable(gold)) continue;
        // The price is read after IsUpgradable has accepted the row, and it is copied because it
        // is compared with those of later rows.
        const mpz_class price = *entry.GetCurrentPrice();
        if (!cheapest || price < cheapestPrice) {
            cheapest = &entry;
            cheapestPrice = price;
        }
    }
    // Goes through the row's own click handler, so an automatic purchase runs the same code as a
    // tap.
    if (cheapest) cheapest->OnClickTotalGrowthButton();
}

// Waits before it buys, so nothing is bought in the first second after switching on. The loop has
// no end of its own; SetAutoUpgradeEnabled stops it through the routine's handle.
Engine::Routine GrowthPopup::AutoUpgradeRoutine() {
    while (true) {
        co_await Engine::WaitForSeconds(1.0);
        AutoUpgradeStep();
    }
}

// --- traits -------------------------------------------------------------------------------------

int32_t GrowthPopup::GetUpgradeFee(int32_t tier, int32_t level) { return level + 5 * tier - 5; }

// Sets the levels of the whole table at once. A short list is filled with zeros, which also
// removes the buffs of those traits. The change event is held back in the loop and sent once at
// the end, so listeners do not see a half-set list.
void GrowthPopup::SetTraitLevel(std::vector<int32_t> levels, bool isTrigger) {
    const auto& infos = TraitInfos();
    if (levels.size() > infos.size()) {
        KelvaranTools::LogError(fmt::format("{} trait levels given for {} traits: the rest is ignored", levels.size(), infos.size()));
    }
    levels.resize(infos.size(), 0);
    traitLevels = levels;
    for (int32_t i = 0; i < static_cast<int32_t>(levels.size()); ++i) SetTraitLevel(i, levels[static_cast<size_t>(i)], false);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyTraitLevels);
}

// Stores the level and brings the trait's buff in line with it, so the two should be changed
// through here and not by writing traitLevels directly. It does not refresh the screen; the caller
// or a listener to the event has to do that.
void GrowthPopup::SetTraitLevel(int32_t idx, int32_t level, bool isTrigger) {
    const auto& infos = TraitInfos();
    if (idx < 0 || idx >= static_cast<int32_t>(infos.size())) {
        KelvaranTools::LogError(fmt::format("No trait {}", idx));
        return;
    }
    const TraitEntryInfo& info = infos[static_cast<size_t>(idx)];
    if (level < 0 || (info.maxLevel != -1 && level > info.maxLevel)) {
        // A maxLevel of -1 means no upper limit, so just negative levels are raised to 0. With a
        // maxLevel of 10, level 12 becomes 10. The inner max keeps the upper bound from falling
        // below the lower one, which std::clamp does not allow.
        const int32_t clamped = info.maxLevel == -1 ? std::max(0, level) : std::clamp(level, 0, std::max(0, info.maxLevel));
        KelvaranTools::LogError(fmt::format("Trait {} level {} is outside its levels: {}", idx, level, clamped));
        level = clamped;
    }
    if (traitLevels.size() < infos.size()) traitLevels.resize(infos.size(), 0);
    traitLevels[static_cast<size_t>(idx)] = level;
    KelvaranSpecManager& hub = KelvaranSpecManager::Instance();
    if (level == 0) {
        hub.RemoveBuff(TraitKey(idx));
    } else {
        // A copy, so the table keeps its value per level. The buff carries the full effect and not
        // one step of it: 2 per level at level 3 goes in as 6 under the trait's single key.
        SpecBuff modifier = info.specBuffPerLevel;
        modifier.buffValue = modifier.buffValue * BigDecimal(level);
        hub.AddBuff(TraitKey(idx), {modifier});
    }
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyTraitLevels);
}

void GrowthPopup::UpdateAllTraitEntries() {
    // Entries may be missing if the table came after the last binding. BindEntries then makes them
    // and calls back here with equal sizes, so the call does not repeat itself a second time.
    if (traitEntries.size() != TraitInfos().size()) BindEntries();
    const auto& infos = TraitInfos();
    for (TraitEntry& entry : traitEntries) entry.UpdateTraitEntry(traitLevels, infos);
    UpdateTraitNotification();
    Present();
}

void GrowthPopup::UpdateTraitNotification() {
    if (BasicTutorialCount() < CORE_CONFIG::TRAIT_OPEN_TUTORIAL) {
        traitNotification = false;
        return;
    }
    const int32_t points = Holdings().GetItem(ItemType::TraitPoint);
    traitNotification = false;
    for (TraitEntry& entry : traitEntries) {
        const int32_t level = traitLevels[static_cast<size_t>(entry.traitIdx)];
        // The badge needs both an open node and enough points for the next level. A tier 2 trait
        // at level 2 costs 3 + 10 - 5 = 8, so with 7 points it gets none. One badge is enough to
        // raise the notification for the whole tab.
        entry.badge = entry.traitEntryStatus == TraitEntryStatus::CanUpgrade &&
                      points >= GetUpgradeFee(entry.traitEntryInfo.traitTier, level + 1);
        traitNotification = traitNotification || entry.badge;
    }
    UpdateMainNotification();
}

// Picks the node to show when the trait tab opens. Among the open nodes, the last one that has
// been started but not finished wins; failing that, the first open one; failing that, the last
// trait of the table. If traits 2 and 5 are open and just 2 has levels, the answer is 2; if
// neither has, it is again 2.
int32_t GrowthPopup::FindLatestTraitIndex() const {
    int32_t firstOpen = -1;
    int32_t latestStarted = -1;
    for (const TraitEntry& entry : traitEntries) {
        if (entry.traitEntryStatus != TraitEntryStatus::CanUpgrade) continue;
        if (firstOpen < 0) firstOpen = entry.traitIdx;
        const int32_t level = traitLevels[static_cast<size_t>(entry.traitIdx)];
        if (level > 0 && level < entry.traitEntryInfo.maxLevel) latestStarted = entry.traitIdx;
    }
    if (latestStarted >= 0) return latestStarted;
    if (firstOpen >= 0) return firstOpen;
    return traitEntries.empty() ? 0 : static_cast<int32_t>(traitEntries.size()) - 1;
}

void GrowthPopup::GoToLatestTraitIndex() {
    if (traitEntries.empty()) return;
    const int32_t latest = FindLatestTraitIndex();
    MoveToTrait(latest);
    ShowTraitDetail(latest);
}

void GrowthPopup::MoveToTrait(int32_t idx) {
    if (traitEntries.empty() || idx < 0 || idx >= static_cast<int32_t>(traitEntries.size())) return;
    // The last table row is taken to hold the deepest tier, so the table has to be ordered by tier
    // for the position to be right.
    const int32_t lastTier = traitEntries.back().traitEntryInfo.traitTier;
    const float step = lastTier > 1 ? 1.0f / static_cast<float>(lastTier - 1) : 0.0f;
    const int32_t tier = traitEntries[static_cast<size_t>(idx)].traitEntryInfo.traitTier;
    // Spreads the tiers evenly from 1 at the top to 0 at the bottom. With 5 tiers a step is 0.25,
    // so tier 3 scrolls to 0.5. With a single tier the step is 0 and the list stays at the top.
    traitScrollAnimation.Start(*this, traitScrollRect, 1.0f - step * static_cast<float>(tier - 1));
}

// Moves the focus to a trait and fills the detail box for it. It is also called for the trait
// already in focus after a purchase, where it serves as the refresh. An index outside the entries
// changes nothing.
void GrowthPopup::ShowTraitDetail(int32_t idx) {
    if (idx < 0 || idx >= static_cast<int32_t>(traitEntries.size())) return;
    if (currentFocusedTraitIdx >= 0 && currentFocusedTraitIdx < static_cast<int32_t>(traitEntries.size())) {
        traitEntries[static_cast<size_t>(currentFocusedTraitIdx)].focused = false;
        // The old mark is rewound before the new one starts. When both are the same node, its
        // pulse simply begins afresh.
        PulseFocusMark(traitNodeFocusMarks, currentFocusedTraitIdx, false);
    }
    currentFocusedTraitIdx = idx;
    PulseFocusMark(traitNodeFocusMarks, idx, true);
    TraitEntry& entry = traitEntries[static_cast<size_t>(idx)];
    entry.focused = true;
    // The status is worked out anew, because the choice between button and prerequisite notice
    // below depends on it.
    entry.UpdateTraitEntry(traitLevels, TraitInfos());
    traitDetailShown = true;
    traitDetailTitle = KelvaranTools::GetLocalizedString("GeneralTitle", TraitKey(idx));
    const TraitEntryInfo& info = entry.traitEntryInfo;
    const int32_t level = traitLevels[static_cast<size_t>(idx)];
    // A copy of the buff for one level, scaled first to the held level and then to the next. At 2
    // per level and level 3 the texts are made from 6 and 8; at level 0 the current effect is made
    // from 0.
    SpecBuff shown = info.specBuffPerLevel;
    shown.buffValue = info.specBuffPerLevel.buffValue * BigDecimal(level);
    currentEffectText = KelvaranSpecManager::GetSpecString(shown);
    // A mastered trait has no next effect and nothing to buy, so the mastered text takes the
    // button's place and the rest is skipped.
    if (level == info.maxLevel) {
        nextEffectObj = false;
        traitMaxLevelObj = true;
        needPrerequisiteObj = false;
        traitUpgradeButton = false;
        Present();
        return;
    }
    traitMaxLevelObj = false;
    nextEffectObj = true;
    shown.buffValue = info.specBuffPerLevel.buffValue * BigDecimal(level + 1);
    nextEffectText = KelvaranSpecManager::GetSpecString(shown);
    needPrerequisiteObj = entry.traitEntryStatus == TraitEntryStatus::CannotUpgrade ||
                          entry.traitEntryStatus == TraitEntryStatus::UpgradeCandidate;
    traitUpgradeButton = entry.traitEntryStatus == TraitEntryStatus::CanUpgrade;
    if (traitUpgradeButton) {
        const int32_t fee = GetUpgradeFee(info.traitTier, level + 1);
        traitFeeText = KelvaranTools::GetCompressedStr(mpz_class(fee));
        // The button stays visible when the points fall short and is merely unclickable, so the
        // fee can still be read.
        traitUpgradeInteractable = Holdings().GetItem(ItemType::TraitPoint) >= fee;
    }
    Present();
}

void GrowthPopup::CloseTraitDetail() {
    traitDetailShown = false;
    Present();
}

void GrowthPopup::OnClickTraitEntry(int32_t idx) {
    // Clicking the focused node again does nothing while its detail is open, which keeps its pulse
    // running undisturbed. After the detail was closed, the same node can be opened again.
    if (idx == currentFocusedTraitIdx && traitDetailShown) return;
    ShowTraitDetail(idx);
}

// Buys one level of the focused trait. The checks run before anything is changed, so a refused
// purchase leaves points and levels as they were. After that the points are spent, the level is
// set, and the screen is refreshed from the new state.
void GrowthPopup::OnClickTraitUpgradeButton() {
    const int32_t idx = currentFocusedTraitIdx;
    if (idx < 0 || idx >= static_cast<int32_t>(traitEntries.size())) return;
    const auto& infos = TraitInfos();
    TraitEntry& entry = traitEntries[static_cast<size_t>(idx)];
    const TraitEntryInfo& info = infos[static_cast<size_t>(idx)];
    const int32_t level = traitLevels[static_cast<size_t>(idx)];
    // A maxLevel of 0 or below passes as having no limit here.
    if (!(level < info.maxLevel || info.maxLevel <= 0)) {
        ErrorToast("MAX_LEVEL_COMMENT");
        return;
    }
    // The screen offers the button only to open nodes; a call for any other is refused the same way.
    if (TraitEntry::GetStatus(idx, traitLevels, infos) != TraitEntryStatus::CanUpgrade) {
        KelvaranTools::LogWarning(fmt::format("Trait {} refused: its prerequisites are not mastered", idx));
        return;
    }
    const int32_t fee = GetUpgradeFee(info.traitTier, level + 1);
    if (Holdings().GetItem(ItemType::TraitPoint) < fee) {
        ErrorToast("NOT_ENOUGH_TRAIT_POINTS");
        return;
    }
    const HoldingsLinks& links = HoldingsLinks::Current();
    const KelvaranSpecManager& hub = KelvaranSpecManager::Instance();
    // Taken as copies before the level changes, since hub refers to the living manager and would
    // afterwards give the new values on both sides of the comparison.
    const BigDecimal beforeBP = hub.battlePower;
    const BigDecimal beforeHP = hub.maxHealth();
    Holdings().UseItem(ItemType::TraitPoint, fee);
    SetTraitLevel(idx, level + 1, true);
    const bool mastered = info.maxLevel > 0 && level + 1 == info.maxLevel;
    // Mastering a trait is what can open those that need it, so their status is worked out anew in
    // this case alone. It has to follow SetTraitLevel, because UpdateTraitEntry reads traitLevels.
    if (mastered) {
        for (int32_t next : entry.nextIndices) traitEntries[static_cast<size_t>(next)].UpdateTraitEntry(traitLevels, infos);
    }
    if (links.syncData) links.syncData();
    // Drops the pending upload and starts the delay again, so a quick run of purchases ends in one
    // upload after the last of them.
    CancelInvoke();
    Invoke(kServerSyncInvoke, kServerSyncDelay, [this] { ServerSync(); });
    ShowTraitDetail(idx);
    UpdateMonetaryText();
    entry.UpdateTraitEntry(traitLevels, infos);
    InfoToast("UPGRADE_COMPLETE");
    if (UpgradeFrameEffect* flash = traitFrameEffect.Get()) flash->PlayFrameAnim();
    // Runs after the points are spent and the statuses are renewed, as the badges are worked out
    // from both.
    UpdateTraitNotification();
    if (links.playUiSound) links.playUiSound(kUpgradeSound);
    // Once a trait is finished, the focus moves on to the next one worth buying. This needs the
    // renewed statuses of the followers from above.
    if (mastered) GoToLatestTraitIndex();
    // The change is announced when the value really differs, so a trait that does not touch battle
    // power shows nothing. Health is treated the same way below.
    if (BigDecimal::Compare(beforeBP, hub.battlePower) != 0 && links.showBattlePowerGap) {
        links.showBattlePowerGap(beforeBP, hub.battlePower);
    }
    const BigDecimal afterHP = hub.maxHealth();
    if (BigDecimal::Compare(beforeHP, afterHP) != 0 && links.showMaxHealthGap) links.showMaxHealthGap(beforeHP, afterHP);
}

void GrowthPopup::ServerSync() {
    if (auto& upload = HoldingsLinks::Current().uploadToServer) upload();
}

void GrowthPopup::UpdateTraitLockedObj() {
    // Uses the same threshold as UpdateTraitNotification, so the tab does not announce traits
    // while it is locked. It is worked out when the popup opens.
    traitLockedObj = BasicTutorialCount() < CORE_CONFIG::TRAIT_OPEN_TUTORIAL;
    Present();
}

void GrowthPopup::OnClickTraitLockedObj() { ErrorToast("CANNOT_USE_YET"); }

}  // namespace Kelvaran::Core
