/*
 * Runs the screen for the six item kinds: a tab of cells for each, a detail panel for one item, a
 * player-information view in the same place, and overlays for placing a skill, relic or wing.
 * OnCreate builds the widgets once; OpenPopup and ActivateTab refresh them from
 * KelvaranPropertyManager. A tap on a cell leads to DisplayPropertyInfo, and from the detail on to
 * upgrading or equipping, after which the cells, slots and detail are redrawn. The focused tab,
 * the displayed item and the item waiting in an overlay are shared state, with index 0 for no
 * item. The rest of the game is reached through HoldingsLinks, whose callbacks are tested before
 * use.
 */
#include "game/holdings/PropertyPopup.h"

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/format.h>

#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/data/ServerManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/holdings/PropertyEquipEntry.h"
#include "game/holdings/PropertyRelicEntry.h"
#include "game/holdings/PropertySkillEntry.h"
#include "game/holdings/PropertyWingEntry.h"
#include "game/holdings/RewardIcon.h"
#include "game/holdings/SynergyIcon.h"
#include "game/holdings/SynergyNotices.h"
#include "game/holdings/UpgradeResultPopup.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/NumberFormat.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/KelvaranNotification.h"
#include "game/ui/XPopupButton.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

namespace {

using Kelvaran::CORE_CONFIG;
// Names the delayed upload that a single upgrade schedules.
constexpr const char* kServerSyncInvoke = "ServerSync";
// ActivateTab and MoveScrollTo divide by this as well as the cell layout, so the row arithmetic
// stays in step when it changes.
constexpr int32_t kCellsPerRow = 4;
constexpr float kBottomButtonsY = 0.096f;
constexpr float kPanelHeight = 1860.0f;
// The kind tabs: a row across the whole panel below the close button in the corner, the two skill
// kinds' longer names a little wider; a name too long for one line takes two (between its words, or
// at a long word's soft hyphen) at the row's one size.
constexpr std::array<float, PropertyPopup::kKindCount> kTabWidths = {184.0f, 184.0f, 150.0f, 150.0f, 150.0f, 150.0f};
constexpr float kTabGap = 6.0f, kTabHeight = 84.0f, kTabLabelSize = 32.0f;
constexpr float kTabsTop = 150.0f;  // below the panel's top edge
// The widths add up to 968 and the five gaps to 30, so the row takes 998 of the panel's 1040 and
// leaves 21 on each side. Changing a width or the gap needs a new value here.
constexpr float kTabsLeft = 21.0f;  // the row centred in the panel
// The cell list: its viewport's bottom edge (above the bottom buttons) and height, its rows.
constexpr float kListBottom = 270.0f;
// BuildTabs turns the bottom edge into an anchor by dividing it by the height left free: 270 /
// (1860 - 918) is about 0.287.
constexpr float kListHeight = 918.0f;
// The pitch from one row to the next: with cells 240 high, 10 stays free between rows.
constexpr float kRowHeight = 250.0f;
constexpr float kFirstRowTop = 130.0f;  // below the content's top edge
constexpr float kCellHeight = 240.0f;
// A locked tab's name keeps the part of the tab above this fraction; the lock and its condition the rest.
constexpr float kLockedTabNameFloor = 0.45f;
// The player-information view's row of ten slots, centred in the view: the pitch, the row's height in
// the view and a slot's size.
constexpr float kSlotPitch = 93.0f, kSlotsY = 0.3f;
// Ten slots at a pitch of 93 span 9 x 93 + 84 = 921, which fits the view's width of 1000.
constexpr Engine::Vector2 kSlotSize{84, 84};
// The relic and wing overlays' slots, a centred row.
constexpr float kOverlaySlotPitch = 180.0f;
// Five relic slots at a pitch of 180 span 4 x 180 + 160 = 880 of the panel's 1040.
constexpr Engine::Vector2 kOverlaySlotSize{160, 160};

KelvaranPropertyManager& Holdings() { return KelvaranPropertyManager::Instance(); }

void Sound(int32_t index) {
    if (auto& sound = HoldingsLinks::Current().playUiSound) sound(index);
}

void ErrorToast(std::string_view key) {
    if (auto& toast = HoldingsLinks::Current().showErrorToast) toast(KelvaranTools::GetLocalizedString("General", key));
}

void SyncData() {
    if (auto& sync = HoldingsLinks::Current().syncData) sync();
}

// Without the link the best stage reads as 0, so a place with a positive opening stage counts as
// locked.
int32_t BestStage() {
    const auto& stage = HoldingsLinks::Current().bestStage;
    return stage ? stage() : 0;
}

// Reads as 0 without the link, which leaves the tabs that wait for a tutorial count above 0
// locked.
int32_t BasicTutorialCount() {
    const auto& count = HoldingsLinks::Current().basicTutorialCount;
    return count ? count() : 0;
}

// An empty handle is skipped. The leader's place in the party relies on this, because its lock,
// empty-place and wing handles are never filled.
void Show(const Engine::Handle<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

bool Shown(const Engine::Handle<Engine::GameObject>& object) { return object.Get() && object.Get()->activeSelf(); }

void Write(const Engine::Handle<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->text = text;
}

std::string Thousands(int64_t value) { return NumberFormat::Format(value, "#,0").value_or(std::to_string(value)); }

// A hidden badge of the normal kind.
Engine::GameObject& NormalBadge(KelvaranNotification& badge) {
    badge.SetNotiType(NotificationType::Normal);
    return badge.gameObject();
}

// Keeps an unexpected tier inside the colour tables: -1 gives 0 and 9 gives 7.
size_t TierIndex(int32_t tier) { return static_cast<size_t>(std::clamp(tier, 0, 7)); }

bool IsSkill(PropertyType type) { return type == PropertyType::BasicSkill || type == PropertyType::ActiveSkill; }

// Every kind but BasicSkill maps to ActiveSkill, so rule out equipment, relics and wings before
// calling this.
SkillType SkillOf(PropertyType type) { return type == PropertyType::BasicSkill ? SkillType::BasicSkill : SkillType::ActiveSkill; }

// Spec texts, one per line; only the first for weapons and armour.
std::string SpecLines(const std::vector<SpecBuff>& specs, bool firstOnly) {
    // An empty list gives an empty text, and the line break goes before each entry but the first,
    // so no line is left blank at the end.
    std::string text;
    for (size_t i = 0; i < specs.size(); ++i) {
        if (i > 0) {
            if (firstOnly) break;
            text += "\n";
        }
        text += KelvaranSpecManager::GetSpecString(specs[i]);
    }
    return text;
}

// Gives nothing for index 0 or when the dock's link is not set; the detail then shows a power of 0
// and no debuffs.
std::optional<KelvaranSkill> DockSkill(PropertyType type, int32_t idx) {
    const auto& skill = HoldingsLinks::Current().dockSkill;
    return idx > 0 && skill ? skill(SkillOf(type), idx) : std::nullopt;
}

// The skill dock's unfolded dock (a SkillType); -1 while both are folded.
int32_t UnfoldedDock() {
    const auto& state = HoldingsLinks::Current().unfoldedState;
    return state ? state() : -1;
}

bool IsUnfoldedViewOpen() {
    const auto& open = HoldingsLinks::Current().isUnfoldedViewOpen;
    return open && open();
}

std::string SkillName(PropertyType type, int32_t idx) {
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    // Valid indexes run from 1 to the count minus 1. The text is keyed by the mapped skill, padded
    // to three digits, so a mapped skill 7 reads SKILL_NAME_007.
    if (idx <= 0 || idx >= assets.GetIdleSkillCount(SkillOf(type))) return {};
    return KelvaranTools::GetLocalizedString(
        "SelectionTitle", fmt::format("SKILL_NAME_{:03}", assets.GetIdleSkillInfo(SkillOf(type), idx).mappedSkillIndex));
}

// The best stage that opens a relic or wing slot.
int32_t SlotOpenStage(PropertyType kind, size_t slot) {
    // Any kind other than Relic reads the wing table, and the slot is not checked, so pass a relic
    // or wing slot that exists.
    return kind == PropertyType::Relic ? CORE_CONFIG::PROPERTY_RELIC_UNLOCK_STAGE[slot] : CORE_CONFIG::PROPERTY_WING_UNLOCK_STAGE[slot];
}

// A tap on a place locked until a stage says which stage opens it.
std::function<void()> TellOpenStage(int32_t stage) {
    // The stage is copied into the callback and the link is looked up at the tap, so the callback
    // can be handed to a button at build time.
    return [stage] {
        if (auto& toast = HoldingsLinks::Current().showLockedStageToast) toast(stage);
    };
}

// A locked place's cover, over the whole of `parent` (a box of `size`) and taking its taps: a shade, the
// lock and what opens it. On a tab the lock stands before the condition along the foot, leaving the
// upper part to the tab's name; on a slot it stands above the condition.
enum class LockLayout { Tab, Slot };
// The condition is written once, at build time; later updates just show or hide the cover. It
// starts out shown, so a place that begins unlocked has to hide it.
Engine::GameObject& LockCover(Engine::Transform& parent, Engine::Vector2 size, LockLayout layout, const std::string& condition,
                              std::function<void()> onTap) {
    using Engine::UIFactory;
    Engine::GameObject& cover = UIFactory::Stretched(parent, "Lock");
    UIFactory::AddImage(cover, "Dimming", Engine::Color{0, 0, 0, 0.55f});
    cover.AddComponent<Engine::Button>().onClick.AddListener(std::move(onTap));
    const bool tab = layout == LockLayout::Tab;
    const float lock = tab ? 26.0f : 44.0f;
    Engine::GameObject& icon = tab ? UIFactory::Box(cover.transform(), "LockIcon", {0.0f, 0.0f}, {lock, lock}, {10, 7})
                                   : UIFactory::Box(cover.transform(), "LockIcon", {0.5f, 1.0f}, {lock, lock}, {0, -6});
    UIFactory::AddImage(icon, "lock", Engine::Color{1, 1, 1, 1}, false);
    // On a tab 150 wide the condition's box is 106 wide and starts at 38, past the lock icon,
    // which ends at 36; 6 stays free at the right edge.
    Engine::GameObject& text = tab ? UIFactory::Box(cover.transform(), "Condition", {0.0f, 0.0f}, {size.x - 44.0f, 32}, {38, 4})
                                   : UIFactory::Box(cover.transform(), "Condition", {0.5f, 0.0f}, {size.x - 4.0f, 26}, {0, 3});
    Engine::Text& label = UIFactory::AddText(text, condition, tab ? 22.0f : 20.0f);
    label.autoSizing = true;
    label.fontSizeMin = 12.0f;  // a slot's condition on one line
    label.color = COLOR_PRESET::KELVARAN_LIGHT_GRAY;
    return cover;
}

// Skills take their name from the mapped skill, so two indexes mapped to one skill share a name;
// the other kinds look it up by identifier.
std::string ItemName(PropertyType type, int32_t idx) {
    if (IsSkill(type)) return SkillName(type, idx);
    return KelvaranTools::GetLocalizedString("PropertyName", KelvaranPropertyManager::GetPropertyIdByIdx(type, idx));
}

}  // namespace

PropertyPopup& PropertyPopup::Build(Engine::Transform& parent) {
    return Engine::UIFactory::Stretched(parent, "PropertyPopup").AddComponent<PropertyPopup>();
}

void PropertyPopup::OnCreate() {
    using Engine::UIFactory;
    KelvaranPopup::OnCreate();
    // The build order matters: the overlays come last so that they lie over the tabs, the detail
    // and the player view, which they hide while an item is being placed.
    Engine::Transform& panel = BuildFrame({1040, kPanelHeight});
    PopupCloseButton::Build(panel, {1.0f, 1.0f}, {90, 90}, {-50, -50}, [this] { OnClickCloseButton(); });
    mainNotification = &NormalBadge(KelvaranNotification::Build(panel, "MainNotification"));
    BuildTabs(panel);
    BuildPlayerInfoView(panel);
    BuildDetail(panel);
    BuildOverlays(panel);
}

void PropertyPopup::BuildTabs(Engine::Transform& panel) {
    using Engine::UIFactory;
    // The index is the PropertyType value, as in the tab widths, the summon texts and the toasts
    // for nothing to upgrade; a new kind needs an entry in each of them.
    static constexpr const char* kTabNames[kKindCount] = {"SKILL_BASIC", "SKILL_ACTIVE", "WEAPON", "ARMOR", "RELIC", "WING"};
    // The list's viewport ends above the bottom buttons; each kind's cells are a content it scrolls.
    Engine::GameObject& scroll = UIFactory::Box(panel, "ScrollView", {0.5f, kListBottom / (kPanelHeight - kListHeight)},
                                                {1000, kListHeight});
    scrollRect = &scroll.AddComponent<Engine::ScrollRect>();
    // Runs along the row as the left edge of the next tab: 21, then 21 + 184 + 6 = 211, then 401.
    float left = kTabsLeft;
    for (int32_t k = 0; k < kKindCount; ++k) {
        const auto kind = static_cast<PropertyType>(k);
        const Engine::Vector2 size{kTabWidths[static_cast<size_t>(k)], kTabHeight};
        Engine::Button& tab = labels.AddButtonLabel(UIFactory::MakeButton(panel, fmt::format("Tab{}", k), {0.0f, 1.0f}, size,
                                                                          {left, -kTabsTop}, "", [this, kind] { ActivateTab(kind); }),
                                                    kTabNames[k]);
        left += size.x + kTabGap;
        // One size for every tab's name, so that the row reads evenly; a longer one shrinks as a label does.
        if (Engine::Transform* label = tab.transform().Find("Label")) {
            // The handle is kept because UpdateLockedStatus moves the name up while the tab is
            // locked.
            tabLabels[k] = label->gameObject().GetComponent<Engine::Text>();
            tabLabels[k].Get()->fontSize = kTabLabelSize;
        }
        Engine::GameObject& focus = UIFactory::Box(tab.transform(), "Focus", {0.5f, 0.0f}, {size.x, 8});
        UIFactory::AddImage(focus, "TabFocused", Engine::Color{1, 1, 1, 1}, false);
        tabFocusObjs[k] = &focus;
        tabNotifications[k] = &NormalBadge(KelvaranNotification::BuildOnTopEdge(tab.transform(), "Notification"));
        // Slot 0 is passed because a relic or wing tab opens together with its first slot; for the
        // other kinds the slot is not used.
        tabLockObjs[k] = &LockCover(tab.transform(), size, LockLayout::Tab, UnlockCondition(kind, 0), [this] { OnClickLockedObj(); });
        Engine::GameObject& content = UIFactory::Box(scroll.transform(), fmt::format("Content{}", k), {0.5f, 1.0f}, {1000, kListHeight});
        tabContents[k] = &content;
        // Contents stay hidden until ActivateTab shows the one of the focused kind.
        content.SetActive(false);
        // A cell is built for every item of the kind, even those not to be shown yet; ActivateTab
        // hides the ones past the show count, so no cell is created later.
        const int32_t count = KelvaranPropertyManager::GetPropertyCount(kind);
        for (int32_t i = 0; i < count; ++i) {
            const std::string name = fmt::format("PropertyEntry{}", i + 1);
            // The sixth cell, i = 5, falls in column 1 and row 1: its anchor is 0.125 + 0.25 =
            // 0.375 and its offset -130 - 250 = -380.
            const Engine::Vector2 anchor{0.125f + 0.25f * static_cast<float>(i % kCellsPerRow), 1.0f};
            const Engine::Vector2 offset{0, -kFirstRowTop - kRowHeight * static_cast<float>(i / kCellsPerRow)};
            PropertyEntry* entry = nullptr;
            if (IsSkill(kind)) {
                entry = &PropertyEntry::Build<PropertySkillEntry>(content.transform(), name, anchor, offset);
            } else if (kind == PropertyType::Relic) {
                entry = &PropertyEntry::Build<PropertyRelicEntry>(content.transform(), name, anchor, offset);
            } else if (kind == PropertyType::Wing) {
                entry = &PropertyEntry::Build<PropertyWingEntry>(content.transform(), name, anchor, offset);
            } else {
                entry = &PropertyEntry::Build<PropertyEquipEntry>(content.transform(), name, anchor, offset);
            }
            // Without this pointer the cell's taps could not open the detail or refresh the screen
            // after equipping.
            entry->popup = this;
            // Item indexes start at 1, with 0 kept for no item, so the cell at position i holds
            // item i + 1. EntryOf undoes this shift, and the cells must stay in this order for it.
            entry->InitPropertyEntry(kind, i + 1);
            _propertyEntriesList[k].push_back(entry);
        }
    }
    // The arrows step through the kinds from beside the cells they change, in the list's side margins.
    constexpr float kArrowsBottom = kListBottom + (kListHeight - kFirstRowTop) / 2.0f - 45.0f;
    // The bottom edge works out at 270 + (918 - 130) / 2 - 45 = 619. An arrow 90 high is then
    // centred on 664, the middle of the list below the gap over its first row.
    UIFactory::MakeButton(panel, "ArrowLeftButton", {0.5f, 0.0f}, {60, 90}, {-450, kArrowsBottom}, "<",
                          [this] { OnClickArrowLeftButton(); });
    UIFactory::MakeButton(panel, "ArrowRightButton", {0.5f, 0.0f}, {60, 90}, {450, kArrowsBottom}, ">",
                          [this] { OnClickArrowRightButton(); });
    // The bottom buttons sit between the list and the footer, which lies over this screen.
    upgradeAllButton = &labels.AddButtonLabel(UIFactory::MakeButton(panel, "UpgradeAllButton", {0.3f, kBottomButtonsY}, {280, 90}, {},
                                                                    "", [this] { OnClickUpgradeAllButton(); }),
                                              "UPGRADE_ALL");
    // The badge hangs on the button's own transform, so the handle has to be assigned before this
    // line.
    upgradeAllNotification = &NormalBadge(KelvaranNotification::BuildBesideLabel(upgradeAllButton.Get()->transform(), "Notification"));
    Engine::Button& summon = UIFactory::MakeButton(panel, "SummonButton", {0.7f, kBottomButtonsY}, {280, 90}, {}, "",
                                                   [this] { OnClickSummonButton(); });
    // The text starts empty and is written by ActivateTab, since its wording follows the focused
    // kind.
    summonButtonText = &UIFactory::AddText(UIFactory::Box(summon.transform(), "SummonText", {0.5f, 0.5f}, {300, 90}), "", 30);
    summonLockObj = &UIFactory::Box(summon.transform(), "Lock", {0.5f, 0.5f}, {300, 90});
}

void PropertyPopup::BuildDetail(Engine::Transform& panel) {
    using Engine::UIFactory;
    // The detail has the same anchor and size as the player-information view. One of them is shown
    // at a time: DisplayPropertyInfo hides the view and ClosePropertyDetail brings it back.
    Engine::GameObject& detail = UIFactory::Box(panel, "PropertyDetail", {0.5f, 0.72f}, {1000, 560});
    detailPanel = &detail;
    Engine::Transform& d = detail.transform();
    auto text = [&d](const char* name, Engine::Vector2 anchor, Engine::Vector2 size, float font) {
        return Engine::Handle<Engine::Text>(&UIFactory::AddText(UIFactory::Box(d, name, anchor, size), "", font));
    };
    displayIcon = &PropertyIcon::Build(d, "DisplayIcon", {0.15f, 0.7f}, {220, 220});
    Engine::GameObject& nameBox = UIFactory::Box(d, "NameBackground", {0.6f, 0.93f}, {600, 60});
    nameBackground = &UIFactory::AddImage(nameBox, "kelvaran_square", Engine::Color{1, 1, 1, 1}, false);
    // The name sits on the same object as its background, whose colour DisplayPropertyInfo sets
    // from the item's tier.
    nameText = &UIFactory::AddText(nameBox, "", 36);
    tierText = text("TierText", {0.6f, 0.82f}, {600, 40}, 28);
    powerText = text("PowerText", {0.6f, 0.72f}, {600, 40}, 28);
    commentText = text("CommentText", {0.6f, 0.55f}, {600, 140}, 26);
    holdingEffectText = text("HoldingEffectText", {0.6f, 0.33f}, {600, 110}, 26);
    levelText = text("LevelText", {0.15f, 0.4f}, {260, 40}, 28);
    Engine::GameObject& gauge = UIFactory::Box(d, "Gauge", {0.15f, 0.3f}, {260, 34});
    detailGauge = &UIFactory::AddImage(gauge, "gauge", Engine::Color{1, 1, 1, 1}, false);
    copiesText = text("CopiesText", {0.15f, 0.3f}, {260, 34}, 24);
    // The box is kept apart from its text so that the whole line can be hidden for kinds without a
    // cooldown.
    Engine::GameObject& cooldown = UIFactory::Box(d, "CooldownObj", {0.15f, 0.2f}, {260, 34});
    cooldownObj = &cooldown;
    cooldownText = &UIFactory::AddText(cooldown, "", 24);
    // Three icons are made once and reused for each skill shown; DisplayPropertyInfo switches on
    // as many as the skill has debuffs and leaves out those past the third.
    for (int32_t i = 0; i < 3; ++i) {
        DebuffIcon& icon = DebuffIcon::Build(d, fmt::format("DebuffIcon{}", i), {0.4f + 0.08f * static_cast<float>(i), 0.2f});
        icon.popup = this;
        icon.gameObject().SetActive(false);
        debuffIcons.push_back(&icon);
    }
    // This box lies over the holding effect text, so it is shown on request and hidden again
    // whenever another item is displayed.
    Engine::GameObject& debuffInfo = UIFactory::Box(d, "DebuffInfo", {0.6f, 0.35f}, {600, 120});
    debuffInfoObj = &debuffInfo;
    debuffInfoText = &UIFactory::AddText(debuffInfo, "", 26);
    debuffInfo.SetActive(false);
    // Equip and remove have places of their own here, unlike in the cells, because a skill that is
    // already equipped shows both.
    equipButton = &labels.AddButtonLabel(
        UIFactory::MakeButton(d, "EquipButton", {0.45f, 0.07f}, {240, 80}, {}, "", [this] { OnClickPropertyInfoEquipButton(); }), "EQUIP");
    removeButton = &labels.AddButtonLabel(
        UIFactory::MakeButton(d, "RemoveButton", {0.1f, 0.07f}, {240, 80}, {}, "", [this] { OnClickPropertyInfoRemoveButton(); }), "REMOVE");
    upgradeButton = &labels.AddButtonLabel(
        UIFactory::MakeButton(d, "UpgradeButton", {0.8f, 0.07f}, {240, 80}, {}, "", [this] { OnClickPropertyInfoUpgradeButton(); }),
        "UPGRADE");
    detail.SetActive(false);
}

void PropertyPopup::BuildOverlays(Engine::Transform& panel) {
    using Engine::UIFactory;
    // An item being placed, on a panel of its own that hides the screen: its picture and its name on
    // its tier's colour at the top, its close in the corner. The skill dock, raised over the skill's
    // panel, shows its sets' names and cooldowns across the middle, clear of the head.
    auto overlay = [&](const char* name, OverlayHead& head, std::function<void()> close) -> Engine::GameObject& {
        Engine::GameObject& root = UIFactory::Stretched(panel, name);
        UIFactory::AddImage(root, "PopupFrame");
        head.icon = &PropertyIcon::Build(root.transform(), "Icon", {0.5f, 0.87f}, {150, 150});
        Engine::GameObject& nameBox = UIFactory::CentredBox(root.transform(), "Name", {0.5f, 0.79f}, {600, 60});
        head.nameBackground = &UIFactory::AddImage(nameBox, "kelvaran_square", Engine::Color{1, 1, 1, 1}, false);
        head.name = &UIFactory::AddText(nameBox, "", 36);
        head.name.Get()->autoSizing = true;
        PopupCloseButton::Build(root.transform(), {1.0f, 1.0f}, {90, 90}, {-50, -50}, std::move(close));
        // Overlays start hidden, and isEquipMode and OnPopUIStack read that state to tell whether
        // one is open.
        root.SetActive(false);
        return root;
    };
    // The close has to go through CloseEquipSkill: hiding the overlay alone would leave the skill
    // dock in its equip mode.
    Engine::GameObject& skill = overlay("EquipSkillOverlay", skillOverlayHead, [this] { CloseEquipSkill(); });
    equipSkillOverlay = &skill;
    overlayElementIcon = &UIFactory::CentredBox(skill.transform(), "ElementIcon", {0.5f, 0.87f}, {48, 48}, {-120, 0}).AddComponent<SynergyIcon>();
    overlayClassIcon = &UIFactory::CentredBox(skill.transform(), "ClassIcon", {0.5f, 0.87f}, {48, 48}, {120, 0}).AddComponent<SynergyIcon>();

    // One builder serves both overlays. The loop length comes from the icon array, so the two
    // kinds can have different numbers of slots, but the other three arrays must be at least as
    // long.
    auto slots = [&](Engine::GameObject& root, PropertyType kind, auto& icons, auto& locks, auto& dimmings, auto& adds) {
        for (size_t s = 0; s < icons.size(); ++s) {
            const auto slot = static_cast<int32_t>(s);
            Engine::Button& button = UIFactory::MakeButton(root.transform(), fmt::format("Slot{}", s), {0.5f, 0.45f}, kOverlaySlotSize,
                                                           UIFactory::RowOffset(s, icons.size(), kOverlaySlotPitch), "",
                                                           [this, kind, slot] {
                                                               if (kind == PropertyType::Relic) OnClickEquipRelic(slot);
                                                               else OnClickEquipWing(slot);
                                                           });
            // Row offsets are measured from the middle of the row to the middle of a slot, so the
            // pivot has to be the slot's centre. For five slots at a pitch of 180 they are -360,
            // -180, 0, 180 and 360.
            Engine::RectTransform::Of(button.gameObject()).pivot = {0.5f, 0.5f};
            icons[s] = &PropertyIcon::Build(button.transform(), "Icon", {0.5f, 0.5f}, {150, 150});
            // An occupied slot darkens under its change mark.
            Engine::GameObject& dimming = UIFactory::Box(button.transform(), "ChangeDimming", {0.5f, 0.5f}, kOverlaySlotSize);
            UIFactory::AddImage(dimming, "Dimming", Engine::Color{0, 0, 0, 0.45f}, false);
            // SetSlotOverlay shows this for a slot that is open and occupied, together with the
            // sign for a change.
            dimmings[s] = &dimming;
            adds[s] = &UIFactory::AddImage(UIFactory::Box(button.transform(), "AddButton", {0.5f, 0.5f}, {60, 60}), "icon_add_24x24",
                                           Engine::Color{1, 1, 1, 1}, false);
            // The lock covers its own slot and no more; a tap on it says which stage opens the slot.
            locks[s] = &LockCover(button.transform(), kOverlaySlotSize, LockLayout::Slot, UnlockCondition(kind, s),
                                  TellOpenStage(SlotOpenStage(kind, s)));
        }
    };
    Engine::GameObject& relic = overlay("EquipRelicOverlay", relicOverlayHead, [this] { CloseEquipRelic(); });
    // The relic overlay carries one text more than the wing's, the effects of the relic being
    // placed.
    equipRelicOverlay = &relic;
    relicBaseEffectText = &UIFactory::AddText(UIFactory::CentredBox(relic.transform(), "BaseEffectText", {0.5f, 0.66f}, {800, 160}), "", 28);
    relicBaseEffectText.Get()->autoSizing = true;
    slots(relic, PropertyType::Relic, relicSlotIcons, relicSlotLocks, relicSlotChangeDimmings, relicSlotAddButtons);
    Engine::GameObject& wing = overlay("EquipWingOverlay", wingOverlayHead, [this] { CloseEquipWing(); });
    equipWingOverlay = &wing;
    slots(wing, PropertyType::Wing, wingSlotIcons, wingSlotLocks, wingSlotChangeDimmings, wingSlotAddButtons);
}

// Shared by the three overlays; the head is filled each time an overlay is opened, so it need not
// be cleared on closing.
void PropertyPopup::ShowOverlayHead(OverlayHead& head, PropertyType kind, int32_t idx) {
    Write(head.name, ItemName(kind, idx));
    if (PropertyIcon* icon = head.icon.Get()) icon->SetIcon(kind, idx, false, false);
    if (Engine::Image* background = head.nameBackground.Get())
        background->color = COLOR_PRESET::KELVARAN_COLOR_TIER_DARK[TierIndex(KelvaranPropertyManager::GetPropertyTier(kind, idx, 0))];
}

void PropertyPopup::BuildPlayerInfoView(Engine::Transform& panel) {
    using Engine::UIFactory;
    Engine::GameObject& view = UIFactory::Box(panel, "PlayerInfoView", {0.5f, 0.72f}, {1000, 560});
    playerInfoView = &view;
    // The nickname above the party, clear of the wings that rise over the portraits.
    playerInfoViewNicknameText = &UIFactory::AddText(UIFactory::Box(view.transform(), "NicknameText", {0.5f, 1.0f}, {700, 48}, {0, 56}), "", 34);
    playerInfoViewNicknameText.Get()->autoSizing = true;
    const size_t slots = playerInfoViewIcons.size();
    for (size_t i = 0; i < slots; ++i) {
        const PropertyType kind = i == 0 ? PropertyType::Weapon : i == 1 ? PropertyType::Armor
                                : i < 7  ? PropertyType::Relic
                                         : PropertyType::Wing;
        // Positions 0 and 1 are the weapon and armour, 2 to 6 the relic slots 0 to 4, and 7 to 9
        // the wing slots 0 to 2; position 5 is relic slot 3. UpdatePlayerInfoViewPropertyIcon uses
        // the same numbers the other way round, so change both together.
        const int32_t slot = i < 2 ? 0 : i < 7 ? static_cast<int32_t>(i) - 2 : static_cast<int32_t>(i) - 7;
        Engine::Button& button = UIFactory::MakeButton(view.transform(), fmt::format("SlotIcon{}", i), {0.5f, kSlotsY}, kSlotSize,
                                                       UIFactory::RowOffset(i, slots, kSlotPitch), "",
                                                       [this, kind, slot] {
                                                           // What the slot holds is read at the tap, not
                                                           // captured, because it changes after the view is
                                                           // built.
                                                           const KelvaranPropertyManager& h = Holdings();
                                                           const int32_t idx = kind == PropertyType::Weapon ? h.equippedWeapon
                                                                               : kind == PropertyType::Armor ? h.equippedArmor
                                                                               : kind == PropertyType::Relic ? h.equippedRelics[static_cast<size_t>(slot)]
                                                                                                             : h.equippedWings[static_cast<size_t>(slot)];
                                                           Sound(kTapSound);
                                                           ActivateTab(kind);
                                                           // An empty slot just opens the kind's tab, where an
                                                           // item can be picked. The tab comes first, since
                                                           // activating it later would close the detail of
                                                           // another kind.
                                                           if (idx > 0) DisplayPropertyInfo(kind, idx);
                                                       });
        // The centred pivot makes RowOffset place the slot's middle, which the captions below also
        // count on.
        Engine::RectTransform::Of(button.gameObject()).pivot = {0.5f, 0.5f};
        playerInfoViewIcons[i] = &PropertyIcon::Build(button.transform(), "Icon", {0.5f, 0.5f}, kSlotSize);
        Engine::GameObject& add = UIFactory::Box(button.transform(), "Add", {0.5f, 0.5f}, {40, 40});
        // An empty slot says it takes an item.
        UIFactory::AddImage(add, "icon_add_24x24", Engine::Color{1, 1, 1, 1}, false);
        playerInfoViewAddObjs[i] = &add;
        // A relic or wing slot's lock says which stage opens it; the equipment's, that it opens later.
        const auto s = static_cast<size_t>(slot);
        // Equipment must not ask for an opening stage: SlotOpenStage would read the wing table for
        // it.
        std::function<void()> onLockTap = kind == PropertyType::Relic || kind == PropertyType::Wing
                                              ? TellOpenStage(SlotOpenStage(kind, s))
                                              : std::function<void()>([this] { OnClickLockedObj(); });
        Engine::GameObject& lock = LockCover(button.transform(), kSlotSize, LockLayout::Slot, UnlockCondition(kind, s), std::move(onLockTap));
        playerInfoViewLockObjs[i] = &lock;
        // Hidden until OpenPopup works out for each slot whether it is locked.
        lock.SetActive(false);
    }
    // Over the slots, what each group of them holds.
    struct SlotGroup {
        const char* nameKey;
        size_t first, count;
    };
    // First position and count of each group must follow the slot order above; together they cover
    // the ten positions once.
    for (const SlotGroup group : {SlotGroup{"WEAPON", 0, 1}, SlotGroup{"ARMOR", 1, 1}, SlotGroup{"RELIC", 2, 5}, SlotGroup{"WING", 7, 3}}) {
        const Engine::Vector2 first = UIFactory::RowOffset(group.first, slots, kSlotPitch);
        const Engine::Vector2 last = UIFactory::RowOffset(group.first + group.count - 1, slots, kSlotPitch);
        // The caption is centred over its group. For the relics, positions 2 and 6 lie at -232.5
        // and 139.5, so the middle is -46.5 and the width 5 x 93 - 16 = 449; it stands 42 + 20 =
        // 62 above the slots' centre.
        Engine::GameObject& box = UIFactory::CentredBox(view.transform(), fmt::format("SlotCaption{}", group.first), {0.5f, kSlotsY},
                                             {kSlotPitch * static_cast<float>(group.count) - 16.0f, 32},
                                             {(first.x + last.x) / 2.0f, kSlotSize.y / 2 + 20});
        Engine::Text& caption = labels.Add(UIFactory::AddText(box, "", 22), group.nameKey);
        caption.autoSizing = true;
        caption.color = COLOR_PRESET::KELVARAN_LIGHT_GRAY;
    }
    // The party's three places: the leader's, then the followers', each with its hero in the wing of
    // its place; an empty follower's place shows as one, its wing slot unused.
    for (size_t pos = 0; pos < playerInfoViewHeroes.size(); ++pos) {
        const Engine::Vector2 anchor{0.25f + 0.25f * static_cast<float>(pos), 0.82f};
        Engine::GameObject& portrait = UIFactory::Box(view.transform(), fmt::format("PartyHero{}", pos), anchor, {200, 200});
        playerInfoViewHeroes[pos] = &UICharacter::Build(portrait.transform(), "UICharacter");
        // The leader's place is never locked, so it gets no lock and no mark for an empty place;
        // its handles at position 0 stay empty, and Show skips them.
        if (pos == 0) continue;
        Engine::GameObject& empty = UIFactory::Stretched(portrait.transform(), "EmptyPlace");
        UIFactory::AddImage(UIFactory::CentredBox(empty.transform(), "Ground", {0.5f, 0.2f}, {150, 44}), "circle_32x32",
                            Engine::Color{0, 0, 0, 0.35f}, false);
        UIFactory::AddImage(UIFactory::CentredBox(empty.transform(), "Add", {0.5f, 0.5f}, {64, 64}), "Icon_Add", Engine::Color{1, 1, 1, 0.8f}, false);
        playerInfoViewHeroAddObjs[pos] = &empty;
        empty.SetActive(false);
        playerInfoViewWingDisabledObjs[pos] = &UIFactory::Box(portrait.transform(), "WingDisabled", {0.5f, 0.5f}, {200, 200});
        playerInfoViewWingDisabledObjs[pos]->SetActive(false);
        // The table is indexed by the place in the party, as in SetPlayerInfoViewHero, so the
        // cover's text and the lock test use the same stage.
        const int32_t stage = CORE_CONFIG::PARTY_OPEN_STAGE[pos];
        Engine::GameObject& lock = LockCover(portrait.transform(), {200, 200}, LockLayout::Slot,
                                             KelvaranTools::GetLocalizedString("General", "OPENS_AT_STAGE_N", stage), TellOpenStage(stage));
        playerInfoViewHeroLockObjs[pos] = &lock;
        lock.SetActive(false);
    }
}

// --- opening, tabs and locks --------------------------------------------------------------------

void PropertyPopup::OpenPopup(bool noAnim) {
    // Everything that may have changed while the screen was closed is refreshed before a tab is
    // chosen. The tabs' locks and badges decide that choice, so UpdateLockedStatus and
    // UpdateTabNotification have to run ahead of it.
    KelvaranPopup::OpenPopup(true, !noAnim);
    for (int32_t i = 0; i < 2; ++i) UpdatePlayerInfoViewPropertyIcon(i == 0 ? PropertyType::Weapon : PropertyType::Armor, 0);
    for (int32_t s = 0; s < KelvaranPropertyManager::kRelicSlots; ++s) UpdatePlayerInfoViewPropertyIcon(PropertyType::Relic, s);
    for (int32_t s = 0; s < KelvaranPropertyManager::kWingSlots; ++s) UpdatePlayerInfoViewPropertyIcon(PropertyType::Wing, s);
    // Drops a detail left from the last visit and brings up the player-information view in its
    // place.
    ClosePropertyDetail();
    UpdateLockedStatus();
    for (int32_t k = 0; k < kKindCount; ++k) UpdateTabNotification(static_cast<PropertyType>(k));
    PropertyType tab = currentFocusedTabType;
    const int32_t unfolded = UnfoldedDock();
    if (unfolded >= 0) {
        // An unfolded skill dock wins over the badges, so the list shows the skills that belong to
        // the dock on screen.
        tab = unfolded == static_cast<int32_t>(SkillType::BasicSkill) ? PropertyType::BasicSkill : PropertyType::ActiveSkill;
    } else {
        // With the dock folded, the first unlocked tab with a badge is taken; failing that the
        // last focused one, or the basic skills on the first opening. With badges on the weapon
        // and relic tabs, both unlocked, the weapon tab opens.
        tab = _isFirstOpen ? PropertyType::BasicSkill : currentFocusedTabType;
        for (int32_t k = 0; k < kKindCount; ++k) {
            const auto kind = static_cast<PropertyType>(k);
            // A badge on a locked tab is passed over, or the screen would open on a kind that
            // cannot be used yet.
            if (IsTabUnlocked(kind) && Shown(tabNotifications[k])) {
                tab = kind;
                break;
            }
        }
    }
    ActivateTab(tab);
    _isFirstOpen = false;
    if (auto& reApply = HoldingsLinks::Current().reApplySynergy) reApply();
}

void PropertyPopup::OpenPopup(PropertyType propertyType, bool noAnim) {
    // The usual opening picks a tab by its own rules first; the call after it overrides that
    // choice.
    OpenPopup(noAnim);
    ActivateTab(propertyType);
}

bool PropertyPopup::IsTabUnlocked(PropertyType type) const {
    const auto k = static_cast<int32_t>(type);
    // The first four kinds open by tutorial count, with the kind's value as the table index;
    // relics and wings open by stage, together with their first slot.
    if (k < 4) return BasicTutorialCount() >= CORE_CONFIG::PROPERTY_OPEN_TUTORIAL[static_cast<size_t>(k)];
    if (type == PropertyType::Relic) return BestStage() >= CORE_CONFIG::PROPERTY_RELIC_UNLOCK_STAGE[0];
    if (type == PropertyType::Wing) return BestStage() >= CORE_CONFIG::PROPERTY_WING_UNLOCK_STAGE[0];
    return false;
}

// Gives the text for a lock, or an empty one when no guide tutorial matches. It is asked for while
// the screen is built, so the asset data must be ready by then.
std::string PropertyPopup::UnlockCondition(PropertyType type, size_t slot) {
    if (type == PropertyType::Relic || type == PropertyType::Wing) {
        return KelvaranTools::GetLocalizedString("General", "OPENS_AT_STAGE_N", SlotOpenStage(type, slot));
    }
    const auto k = static_cast<size_t>(type);
    // The tab opens as the last tutorial before its count ends, which the claim of its guide quest starts.
    const int32_t tutorial = k < CORE_CONFIG::PROPERTY_OPEN_TUTORIAL.size() ? CORE_CONFIG::PROPERTY_OPEN_TUTORIAL[k] - 1 : -1;
    // An opening count of 5 points to tutorial 4 and the identifier TUT_004. A kind outside the
    // table gets -1, which the test below turns into an empty text before any lookup.
    const std::string id = fmt::format("TUT_{:03}", tutorial);
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    if (tutorial < 0 || !assets.HasGuideTutorialInfo(id)) return {};
    return KelvaranTools::GetLocalizedString("General", "OPENS_AT_QUEST_N", assets.GetGuideTutorialInfo(id)->progressCondition);
}

void PropertyPopup::UpdateLockedStatus() {
    Show(summonLockObj, BasicTutorialCount() < CORE_CONFIG::XPOPUP_OPEN_TUTORIAL[4]);
    // Counted afresh on each call, because the arrows use it as their modulus.
    currentOpenedTabs = 0;
    for (int32_t k = 0; k < kKindCount; ++k) {
        const bool unlocked = IsTabUnlocked(static_cast<PropertyType>(k));
        Show(tabLockObjs[k], !unlocked);
        // A locked tab's name moves up, clear of its lock and condition.
        if (Engine::Text* label = tabLabels[k].Get()) Engine::RectTransform::Of(label->gameObject()).anchorMin.y = unlocked ? 0.0f : kLockedTabNameFloor;
        // The arrows step through the indexes from 0 to this count minus 1, so they depend on the
        // opened kinds being the first ones in order.
        if (unlocked) ++currentOpenedTabs;
    }
}

void PropertyPopup::OnClickLockedObj() { ErrorToast("CANNOT_USE_YET"); }

void PropertyPopup::OnClickSummonButton() {
    if (const auto& open = HoldingsLinks::Current().openSummonTab) open(currentFocusedTabType);
}

void PropertyPopup::OnClickArrowLeftButton() {
    // With no open tab the remainder below would divide by zero.
    if (currentOpenedTabs <= 0) return;
    Sound(kTapSound);
    const auto focused = static_cast<int32_t>(currentFocusedTabType);
    // Adding the count before taking 1 away keeps the left side from going negative. With 4 open
    // tabs, stepping left from tab 0 gives (0 + 4 - 1) % 4 = 3.
    ActivateTab(static_cast<PropertyType>((focused + currentOpenedTabs - 1) % currentOpenedTabs));
}

void PropertyPopup::OnClickArrowRightButton() {
    if (currentOpenedTabs <= 0) return;
    Sound(kTapSound);
    const auto focused = static_cast<int32_t>(currentFocusedTabType);
    // The last open tab wraps round to the first: with 4 open, (3 + 1) % 4 is 0.
    ActivateTab(static_cast<PropertyType>((focused + 1) % currentOpenedTabs));
}

// The short form also brings the skill dock into line with the tab; justMoveTab as true leaves the
// dock alone.
void PropertyPopup::ActivateTab(PropertyType propertyType) { ActivateTab(propertyType, false); }

void PropertyPopup::ActivateTab(PropertyType propertyType, bool justMoveTab) {
    const auto focused = static_cast<int32_t>(propertyType);
    // The kind is used as an array index from here on, so a value outside the six is ignored and
    // the current tab stays.
    if (focused < 0 || focused >= kKindCount) return;
    // Has to be set before UpdateUpgradeAllButtonStatus, which reads the focused kind.
    currentFocusedTabType = propertyType;
    for (int32_t k = 0; k < kKindCount; ++k) {
        Show(tabFocusObjs[k], k == focused);
        Show(tabContents[k], k == focused);
    }
    UpdateUpgradeAllButtonStatus();
    // A detail of the same kind stays open, so activating the current tab again works as a
    // refresh.
    if (isDetailShown() && currentDisplayingPropertyType != propertyType) ClosePropertyDetail();
    const int32_t shown = Holdings().GetPropertyShowCnt(propertyType);
    if (Engine::ScrollRect* scroll = scrollRect.Get(); scroll && tabContents[focused]) {
        // The content is as tall as the rows of the cells shown, so the list scrolls to the last one.
        Engine::RectTransform& content = Engine::RectTransform::Of(*tabContents[focused]);
        // Rounds up, so 9 cells take 3 rows.
        const int32_t rows = (shown + kCellsPerRow - 1) / kCellsPerRow;
        // Three rows need 130 + 2 x 250 + 240 + 65 = 935, a little more than the viewport. Two
        // rows need 685 and are raised to the viewport's 918, so a short list still fills it.
        content.sizeDelta.y =
            std::max(kListHeight, kFirstRowTop + kRowHeight * static_cast<float>(std::max(0, rows - 1)) + kCellHeight + kFirstRowTop / 2.0f);
        // The list jumps to the top only when the content changes; refreshing the current tab
        // keeps the scroll position.
        if (scroll->content != &content) {
            scroll->content = &content;
            scroll->setVerticalNormalizedPosition(1.0f);
        }
    }
    auto& entries = _propertyEntriesList[static_cast<size_t>(focused)];
    for (size_t i = 0; i < entries.size(); ++i) {
        // The show count can grow between visits, so a cell's visibility is decided again on each
        // activation, and hidden cells are redrawn along with the rest.
        entries[i]->gameObject().SetActive(static_cast<int32_t>(i) < shown);
        entries[i]->UpdatePropertyEntry();
    }
    if (!justMoveTab) {
        const HoldingsLinks& dock = HoldingsLinks::Current();
        const int32_t basic = static_cast<int32_t>(SkillType::BasicSkill);
        const int32_t active = static_cast<int32_t>(SkillType::ActiveSkill);
        const int32_t unfolded = UnfoldedDock();
        // The dock follows a skill tab only if it is already unfolded on the other skill kind.
        // While both docks are folded the state is -1, which matches neither test, so a tab does
        // not unfold one by itself. A tab of another kind leaves the unfolded view.
        if (propertyType == PropertyType::BasicSkill && unfolded == active) {
            if (dock.unfoldSkillDockEntries) dock.unfoldSkillDockEntries(SkillType::BasicSkill);
        } else if (propertyType == PropertyType::ActiveSkill && unfolded == basic) {
            if (dock.unfoldSkillDockEntries) dock.unfoldSkillDockEntries(SkillType::ActiveSkill);
        } else if (!IsSkill(propertyType) && IsUnfoldedViewOpen()) {
            if (dock.exitUnfoldedView) dock.exitUnfoldedView();
        }
    }
    static constexpr const char* kSummonTexts[kKindCount] = {"SUMMON_SKILL_SHORT", "SUMMON_SKILL_SHORT", "SUMMON_ITEM_SHORT",
                                                             "SUMMON_ITEM_SHORT", "SUMMON_RELIC_SHORT", "SUMMON_WING_SHORT"};
    Write(summonButtonText, KelvaranTools::GetLocalizedString("General", kSummonTexts[focused]));
}

// --- the detail ---------------------------------------------------------------------------------

PropertyEntry* PropertyPopup::EntryOf(PropertyType type, int32_t idx) const {
    // Null is an ordinary answer here: with no item displayed the index is 0, and callers test the
    // result before using it. Item 1 is at position 0 of its list.
    const auto k = static_cast<int32_t>(type);
    if (k < 0 || k >= kKindCount || idx <= 0) return nullptr;
    const auto& entries = _propertyEntriesList[static_cast<size_t>(k)];
    return idx <= static_cast<int32_t>(entries.size()) ? entries[static_cast<size_t>(idx - 1)] : nullptr;
}

void PropertyPopup::SetUpgradeButtonState(int32_t level, int32_t held) {
    Engine::Button* button = upgradeButton.Get();
    if (!button) return;
    // The kind comes from the displayed item, so that must be set before this is called. The
    // highest level is tested first, so no cost is looked up for a level past it.
    const bool upgradable = level < CORE_CONFIG::MaxPropertyLevel(currentDisplayingPropertyType) &&
                            held >= KelvaranPropertyManager::GetNextLevelCost(currentDisplayingPropertyType, level);
    button->interactable = upgradable;
    if (auto* image = button->gameObject().GetComponent<Engine::Image>()) {
        image->color = upgradable ? COLOR_PRESET::KELVARAN_COLOR_POISON[1] : COLOR_PRESET::KELVARAN_COLOR_BLACK[2];
    }
    if (Engine::Transform* label = button->transform().Find("Label")) {
        if (auto* text = label->gameObject().GetComponent<Engine::Text>()) {
            text->color = upgradable ? COLOR_PRESET::KELVARAN_WHITE : COLOR_PRESET::KELVARAN_LIGHT_GRAY;
        }
    }
}

void PropertyPopup::DisplayPropertyInfo(PropertyType propertyType, int32_t propertyIdx) {
    // Works as a toggle: asking for the item already on display closes the detail, as does index
    // 0. Code that needs the detail open must check first, as DisplayEquipSkill does.
    if (propertyIdx == 0 || (isDetailShown() && currentDisplayingPropertyType == propertyType &&
                             currentDisplayingPropertyIdx == propertyIdx)) {
        ClosePropertyDetail();
        return;
    }
    HideDebuffInfo();
    // Switched off up front, because the next item may have fewer debuffs or be no skill at all.
    for (DebuffIcon* icon : debuffIcons) icon->gameObject().SetActive(false);
    // The previous cell has to lose its focus frame before the displayed kind and index are
    // overwritten below, or it could no longer be found.
    if (PropertyEntry* previous = EntryOf(currentDisplayingPropertyType, currentDisplayingPropertyIdx)) previous->SetFocused(false);
    Show(cooldownObj, IsSkill(propertyType));
    currentDisplayingPropertyType = propertyType;
    currentDisplayingPropertyIdx = propertyIdx;
    currentDisplayingPropertyId = KelvaranPropertyManager::GetPropertyIdByIdx(propertyType, propertyIdx);
    if (PropertyEntry* entry = EntryOf(propertyType, propertyIdx)) entry->SetFocused(true);
    // The panel is shown before the gauge and the buttons are updated, since both of those updates
    // return early while the detail is hidden.
    Show(detailPanel, true);
    HidePlayerInfoView();
    const int32_t level = Holdings().GetPropertyLevel(propertyType, propertyIdx);
    SetUpgradeButtonState(level, Holdings().GetPropertyAmount(propertyType, propertyIdx));
    UpdatePropertyInfoGauge();
    const int32_t tier = KelvaranPropertyManager::GetPropertyTier(propertyType, propertyIdx, 0);
    Write(nameText, ItemName(propertyType, propertyIdx));
    if (Engine::Image* background = nameBackground.Get()) background->color = COLOR_PRESET::KELVARAN_COLOR_TIER_DARK[TierIndex(tier)];
    Write(tierText, KelvaranTools::GetLocalizedString("General", "TIER_" + std::to_string(tier)));
    if (Engine::Text* t = tierText.Get()) t->color = COLOR_PRESET::KELVARAN_COLOR_TIER[TierIndex(tier)];
    if (IsSkill(propertyType)) {
        // The debuffs come from the dock's skill; when the dock has none for this index the icons
        // stay hidden.
        if (const std::optional<KelvaranSkill> skill = DockSkill(propertyType, propertyIdx)) {
            size_t shown = 0;
            for (const BuffSpec& debuff : skill->targetBuffSpecs) {
                if (shown >= debuffIcons.size()) break;
                debuffIcons[shown]->gameObject().SetActive(true);
                debuffIcons[shown++]->SetIcon(debuff);
            }
        }
    }
    // An item not owned yet has level 0 but is described with the values of level 1, the ones it
    // would bring first.
    WriteDetailTexts(std::max(1, level), true);
    UpdatePropertyDetailInfoUI();
}

void PropertyPopup::WriteDetailTexts(int32_t level, bool allTexts) {
    // Writes the texts for the displayed item at the given level. With allTexts false, as after an
    // upgrade, the texts that do not follow the level, such as a skill's comment and cooldown, are
    // left as they are.
    const PropertyType type = currentDisplayingPropertyType;
    const int32_t idx = currentDisplayingPropertyIdx;
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    const bool firstOnly = type == PropertyType::Weapon || type == PropertyType::Armor;
    // Skills, weapons and armour show the first holding effect; relics and wings list each of
    // theirs on its own line.
    const std::string holding = SpecLines(assets.GetPropertyPassiveSpecsWithLevel(type, idx, level, true), IsSkill(type) || firstOnly);
    if (IsSkill(type)) {
        const std::optional<KelvaranSkill> skill = DockSkill(type, idx);
        // The multiplier is shown as a percentage: 1.5 becomes 150. Without a dock skill the power
        // reads 0.
        const double power = skill ? KelvaranSpecManager::GetSkillPowerMultiplier(skill->power, level) * 100.0 : 0.0;
        Write(powerText, "[" + KelvaranTools::GetLocalizedString("General", "POWER_OF", NumberFormat::Format(power, "#,0.##").value_or("")) + "]");
        Write(holdingEffectText, holding);
        if (!allTexts) return;
        const int32_t mapped = idx < assets.GetIdleSkillCount(SkillOf(type)) ? assets.GetIdleSkillInfo(SkillOf(type), idx).mappedSkillIndex : 0;
        Write(commentText, KelvaranTools::GetLocalizedString("SelectionComment", fmt::format("SKILL_COMMENT_{:03}", mapped)));
        if (skill) {
            // The shown cooldown is the skill's base time by its own multiplier by the player's
            // stat for this skill: 10 seconds x 0.9 x 0.5 is written as 4.5.
            const double cooldown = skill->skillCooldown * skill->skillCooldownMultiplier *
                                    KelvaranSpecManager::Instance().GetPlayerSkillStat(static_cast<int32_t>(SkillOf(type)), idx,
                                                                                       SkillStatType::SkillCooldownMultiplier);
            Write(cooldownText, KelvaranTools::GetLocalizedString("General", "SECONDS_SHORT_N", NumberFormat::Format(cooldown, "0.#").value_or("")));
        }
        return;
    }
    if (allTexts || firstOnly) {
        Write(commentText, SpecLines(assets.GetPropertyEquipSpecsWithLevel(type, idx, level), firstOnly));
    }
    Write(holdingEffectText, holding);
    if (allTexts) Write(powerText, "[" + KelvaranTools::GetLocalizedString("General", "EQUIP_EFFECT") + "]");
}

void PropertyPopup::UpdatePropertyDetailInfoUI() {
    // Can be called after any change; with the detail closed there is nothing to update, and the
    // displayed index may be 0.
    if (!isDetailShown()) return;
    const PropertyType type = currentDisplayingPropertyType;
    const int32_t idx = currentDisplayingPropertyIdx;
    const KelvaranPropertyManager& holdings = Holdings();
    const int32_t level = holdings.GetPropertyLevel(type, idx);
    if (Engine::Button* upgrade = upgradeButton.Get()) {
        // At the highest level the upgrade button disappears; below it, it stays and is greyed
        // while the copies do not suffice.
        upgrade->gameObject().SetActive(level < CORE_CONFIG::MaxPropertyLevel(type));
        SetUpgradeButtonState(level, holdings.GetPropertyAmount(type, idx));
    }
    // Each kind keeps its equipped state elsewhere. For relics and wings the lookup gives the slot
    // that holds the item, so 0 counts as equipped and just a negative answer means no.
    bool equipped = false;
    if (type == PropertyType::Weapon) equipped = holdings.equippedWeapon == idx;
    else if (type == PropertyType::Armor) equipped = holdings.equippedArmor == idx;
    else if (type == PropertyType::Relic) equipped = holdings.IsEquippedRelic(idx) >= 0;
    else if (type == PropertyType::Wing) equipped = holdings.IsEquippedWing(idx) >= 0;
    else if (auto& skillEquipped = HoldingsLinks::Current().isSkillEquipped) equipped = skillEquipped(SkillOf(type), idx);
    const bool owned = level > 0;
    // A skill may sit in several sets of the dock (the tutorial puts one into a second set), so its
    // equip button stays beside the remove button.
    const bool canEquip = owned && (IsSkill(type) || !equipped);
    if (Engine::Button* equip = equipButton.Get()) equip->gameObject().SetActive(canEquip);
    // Ownership is required as well, so an item at level 0 offers neither button.
    if (Engine::Button* remove = removeButton.Get()) remove->gameObject().SetActive(owned && equipped);
}

void PropertyPopup::UpdatePropertyInfoGauge() {
    // Redraws the level, the copies, the bar and the icon of the detail.
    if (!isDetailShown()) return;
    const PropertyType type = currentDisplayingPropertyType;
    const int32_t idx = currentDisplayingPropertyIdx;
    const int32_t level = Holdings().GetPropertyLevel(type, idx);
    const int32_t held = Holdings().GetPropertyAmount(type, idx);
    const bool atMax = level >= CORE_CONFIG::MaxPropertyLevel(type);
    Write(levelText, KelvaranTools::GetLocalizedString("General", "LEVEL_N", level) + (atMax ? "(MAX)" : ""));
    float fill = 1.0f;
    Engine::Color colour = COLOR_PRESET::KELVARAN_COLOR_CYAN[1];
    // At the highest level the detail still shows the number held, where a cell writes MAX; below
    // it the cost is added, as in 3 / 4.
    std::string copies = Thousands(held);
    if (!atMax) {
        const int32_t needed = KelvaranPropertyManager::GetNextLevelCost(type, level);
        copies += " / " + Thousands(needed);
        // Held copies beyond the cost are capped at a full bar: 10 of 4 would otherwise stretch it
        // to 2.5 times its width. A cost of 0 or less counts as full and avoids the division.
        fill = needed <= 0 ? 1.0f : std::min(1.0f, static_cast<float>(held) / static_cast<float>(needed));
        colour = held < needed ? COLOR_PRESET::KELVARAN_COLOR_WATER[2] : COLOR_PRESET::KELVARAN_COLOR_POISON[1];
    }
    Write(copiesText, copies);
    if (Engine::Image* gauge = detailGauge.Get()) {
        gauge->color = colour;
        gauge->gameObject().transform().localScale.x = fill;
    }
    if (PropertyIcon* icon = displayIcon.Get()) icon->SetIcon(type, idx, false, false);
}

void PropertyPopup::UpdatePropertyDetailSpecInfo() {
    // The short refresh after an upgrade. It passes the level as it is, without the floor of 1
    // used when the detail opens, because its caller has just upgraded the item.
    if (!isDetailShown()) return;
    const int32_t level = Holdings().GetPropertyLevel(currentDisplayingPropertyType, currentDisplayingPropertyIdx);
    SetUpgradeButtonState(level, Holdings().GetPropertyAmount(currentDisplayingPropertyType, currentDisplayingPropertyIdx));
    WriteDetailTexts(level, false);
}

void PropertyPopup::ClosePropertyDetail() {
    Show(detailPanel, false);
    // The cell has to be found before the index is cleared below. With nothing displayed the
    // lookup gives null and no cell is touched.
    if (PropertyEntry* entry = EntryOf(currentDisplayingPropertyType, currentDisplayingPropertyIdx)) entry->SetFocused(false);
    currentDisplayingPropertyId.clear();
    // The index of 0 marks that nothing is displayed; the kind is left as it was, so test the
    // index and not the kind.
    currentDisplayingPropertyIdx = 0;
    DisplayPlayerInfoView();
}

// --- upgrades -----------------------------------------------------------------------------------

bool PropertyPopup::UpgradeOneEntry(PropertyType type, int32_t idx) {
    // Upgrades one item with the copies it has and reports whether anything changed. Both upgrade
    // buttons go through here; sounds, syncing and the tab's badge are left to them, so that
    // upgrading a whole list does these once.
    KelvaranPropertyManager& holdings = Holdings();
    const int32_t level = holdings.GetPropertyLevel(type, idx);
    const int32_t copies = holdings.GetPropertyAmount(type, idx);
    // Nothing has been changed at this point, so a false answer means that the level and copies
    // are as before.
    if (level >= CORE_CONFIG::MaxPropertyLevel(type) || copies < KelvaranPropertyManager::GetNextLevelCost(type, level)) return false;
    // The full number of copies is handed over, and the answer holds both the level reached and
    // the copies it takes; these two must be applied together.
    const auto [newLevel, used] = KelvaranPropertyManager::GetUpgradeInfo(type, level, copies);
    holdings.SetPropertyLevel(type, idx, newLevel, true, true);
    holdings.UsePropertyAmount(type, idx, used);
    // Follows the use of the copies, because the button and its badge depend on what is left.
    UpdateUpgradeAllButtonStatus();
    UpdatePropertyEntry(type, idx);
    // An item raised from level 0 has just become owned, so an open detail needs its equip button
    // now.
    if (level == 0 && isDetailShown() && currentDisplayingPropertyType == type && currentDisplayingPropertyIdx == idx) {
        UpdatePropertyDetailInfoUI();
    }
    return true;
}

void PropertyPopup::OnClickPropertyInfoUpgradeButton() {
    const KelvaranSpecManager& spec = KelvaranSpecManager::Instance();
    // These are copies, not references: the spec manager is live, and the upgrade below can change
    // its values.
    const BigDecimal beforeBP = spec.battlePower;
    const BigDecimal beforeHP = spec.maxHealth();
    // A failed upgrade ends with the toast; nothing is synced and no upload is scheduled.
    if (!UpgradeOneEntry(currentDisplayingPropertyType, currentDisplayingPropertyIdx)) {
        ErrorToast("NOT_ENOUGH_ITEM");
        return;
    }
    SyncData();
    CancelInvoke();
    // Each upgrade drops the waiting upload and starts the delay again, so a quick run of taps
    // leads to one upload after the last of them.
    Invoke(kServerSyncInvoke, kServerSyncDelay, [this] { ServerSync(); });
    const HoldingsLinks& links = HoldingsLinks::Current();
    // Battle power has priority; a change in maximum health is shown only when the power stayed
    // equal, so the player sees one notice per upgrade.
    if (BigDecimal::Compare(beforeBP, spec.battlePower) != 0) {
        if (links.showBattlePowerGap) links.showBattlePowerGap(beforeBP, spec.battlePower);
    } else if (BigDecimal::Compare(beforeHP, spec.maxHealth()) != 0 && links.showMaxHealthGap) {
        links.showMaxHealthGap(beforeHP, spec.maxHealth());
    }
    UpdatePropertyInfoGauge();
    // The item's cell was already redrawn by UpgradeOneEntry; these calls bring the open detail
    // and the tab's badge up to date.
    UpdatePropertyDetailSpecInfo();
    UpdatePropertyDetailInfoUI();
    UpdateTabNotification(currentDisplayingPropertyType);
    Sound(kUpgradeSound);
}

void PropertyPopup::OnClickUpgradeAllButton() {
    static constexpr const char* kNothingToasts[kKindCount] = {"NO_BASIC_SKILLS_TO_UPGRADE", "NO_ACTIVE_SKILLS_TO_UPGRADE",
                                                               "NO_WEAPONS_TO_UPGRADE",      "NO_ARMORS_TO_UPGRADE",
                                                               "NO_RELICS_TO_UPGRADE",       "NO_WINGS_TO_UPGRADE"};
    // The sound comes before the check, so the button is heard even when there is nothing to
    // upgrade.
    Sound(kUpgradeSound);
    const PropertyType kind = currentFocusedTabType;
    const auto k = static_cast<int32_t>(kind);
    if (k < 0 || k >= kKindCount) return;
    KelvaranPropertyManager& holdings = Holdings();
    const KelvaranSpecManager& spec = KelvaranSpecManager::Instance();
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    const BigDecimal beforeBP = spec.battlePower;
    const BigDecimal beforeHP = spec.maxHealth();
    // Has to be read before the loop raises any level; the result screen receives it beside the
    // total afterwards.
    const BigDecimal beforeTotal = assets.GetTotalPropertyPassiveSpecValue(kind, holdings.GetPropertyLevelList(kind));
    std::vector<UpgradeResultPopup::UpgradeInfo> upgraded;
    int32_t newestObtained = 0;
    for (int32_t idx = 1; idx <= KelvaranPropertyManager::GetPropertyCount(kind); ++idx) {
        // The level is noted before the upgrade, both for the result list and to tell a first copy
        // from a later level.
        const int32_t before = holdings.GetPropertyLevel(kind, idx);
        if (!UpgradeOneEntry(kind, idx)) continue;
        upgraded.emplace_back(idx, before, holdings.GetPropertyLevel(kind, idx));
        // Indexes rise through the loop, so this ends as the highest item newly obtained: if 4 and
        // 7 both leave level 0, it is 7.
        if (before == 0) newestObtained = idx;
    }
    // Ends here when no item could be raised, so no result is shown and nothing is uploaded.
    if (upgraded.empty()) {
        ErrorToast(kNothingToasts[k]);
        return;
    }
    const HoldingsLinks& links = HoldingsLinks::Current();
    if (BigDecimal::Compare(beforeBP, spec.battlePower) != 0) {
        if (links.showBattlePowerGap) links.showBattlePowerGap(beforeBP, spec.battlePower);
    } else if (BigDecimal::Compare(beforeHP, spec.maxHealth()) != 0 && links.showMaxHealthGap) {
        links.showMaxHealthGap(beforeHP, spec.maxHealth());
    }
    if (upgradeResultPopup) {
        // The list is moved into the result screen, so it must not be read after this call.
        upgradeResultPopup->StartUpgradeResultRoutine(kind, beforeTotal,
                                                      assets.GetTotalPropertyPassiveSpecValue(kind, holdings.GetPropertyLevelList(kind)),
                                                      std::move(upgraded));
    }
    UpdateUpgradeAllButtonStatus();
    UpdateTabNotification(kind);
    UpdatePropertyDetailInfoUI();
    UpdatePropertyInfoGauge();
    // Meaningful for weapons and armour only; the condition below tests the kind, so for other
    // kinds the value goes unused.
    const int32_t equipped = kind == PropertyType::Weapon ? holdings.equippedWeapon : holdings.equippedArmor;
    // Equipping is offered when the new item has a higher index than the equipped one: 7 is
    // offered over 3, but 5 is not offered over 6. An empty place counts as 0.
    if ((kind == PropertyType::Weapon || kind == PropertyType::Armor) && newestObtained > equipped && confirmPopup) {
        const std::string id = KelvaranPropertyManager::GetPropertyIdByIdx(kind, newestObtained);
        confirmPopup->SetRewardIcon(Reward(KelvaranPropertyManager::GetRewardType(kind), 0, id));
        confirmPopup->ShowConfirmPopup(
            KelvaranTools::GetLocalizedString("General", "ASK_EQUIP_NEW"),
            [this, kind, newestObtained] {
                // This runs when the player agrees, later than the sync at the end of this method,
                // so it does its own sync and refresh.
                Holdings().SetEquippedProperty(kind, newestObtained, 0, true, true);
                SyncData();
                Sound(kEquipSound);
                RefreshAfterEquipChange(kind);
            },
            {}, true, true, Engine::TextAlignment::Center);
    }
    // One upgrade of a whole list is uploaded at once, unlike single upgrades, which wait for a
    // pause between taps.
    SyncData();
    ServerSync();
}

void PropertyPopup::ServerSync() {
    if (auto& upload = HoldingsLinks::Current().uploadToServer) upload();
}

// --- equipping ----------------------------------------------------------------------------------

void PropertyPopup::OnClickPropertyInfoEquipButton() {
    // Weapons and armour are equipped at once into their one place. A skill goes to the dock's
    // equip mode, and a relic or wing to an overlay where the slot is chosen.
    const PropertyType type = currentDisplayingPropertyType;
    const int32_t idx = currentDisplayingPropertyIdx;
    if (idx == 0) return;
    if (IsSkill(type)) {
        DisplayEquipSkill(SkillOf(type), idx);
    } else if (type == PropertyType::Weapon || type == PropertyType::Armor) {
        Holdings().SetEquippedProperty(type, idx, 0, true, true);
        SyncData();
        Sound(kEquipSound);
        RefreshAfterEquipChange(type);
    } else if (type == PropertyType::Relic) {
        // While the second slot is locked there is nothing to choose, so the relic goes straight
        // into slot 0. The index has to be stored first, because OnClickEquipRelic takes the item
        // from there and not from an argument.
        if (BestStage() < CORE_CONFIG::PROPERTY_RELIC_UNLOCK_STAGE[1]) {
            displayedEquipRelicIdx = idx;
            OnClickEquipRelic(0);
        } else {
            DisplayEquipRelic(idx);
        }
    } else if (type == PropertyType::Wing) {
        // The same shortcut for wings; OnClickEquipWing can still refuse when the first place has
        // no hero.
        if (BestStage() < CORE_CONFIG::PROPERTY_WING_UNLOCK_STAGE[1]) {
            displayedEquipWingIdx = idx;
            OnClickEquipWing(0);
        } else {
            DisplayEquipWing(idx);
        }
    }
}

void PropertyPopup::OnClickPropertyInfoRemoveButton() {
    const PropertyType type = currentDisplayingPropertyType;
    const int32_t idx = currentDisplayingPropertyIdx;
    if (idx == 0) return;
    // Created before the change and shown as the last step, as in EquipIntoSlot; keep the two on
    // either side of the change.
    const SynergyNotices notices;
    KelvaranPropertyManager& holdings = Holdings();
    if (type == PropertyType::Weapon || type == PropertyType::Armor) {
        // Removing is equipping index 0, the value for no item.
        holdings.SetEquippedProperty(type, 0, 0, true, true);
    } else if (type == PropertyType::Relic) {
        // The slot is looked up from the item, since the detail knows which relic is shown but not
        // where it sits. The remove button appears only for an equipped item, so a slot is found.
        holdings.SetEquippedProperty(type, 0, holdings.IsEquippedRelic(idx), true, true);
    } else if (type == PropertyType::Wing) {
        holdings.SetEquippedProperty(type, 0, holdings.IsEquippedWing(idx), true, true);
    } else {
        if (auto& remove = HoldingsLinks::Current().removeSkill) remove(SkillOf(type), idx);
    }
    SyncData();
    Sound(kRemoveSound);
    RefreshAfterEquipChange(type);
    notices.Show();
}

void PropertyPopup::DisplayEquipSkill(SkillType skillType, int32_t skillIdx) {
    const PropertyType kind = skillType == SkillType::BasicSkill ? PropertyType::BasicSkill : PropertyType::ActiveSkill;
    // DisplayPropertyInfo would close the detail if it already showed this skill, so it is called
    // only when something else, or nothing, is on display.
    if (!isDetailShown() || currentDisplayingPropertyType != kind || currentDisplayingPropertyIdx != skillIdx) {
        DisplayPropertyInfo(kind, skillIdx);
    }
    Show(equipSkillOverlay, true);
    ShowOverlayHead(skillOverlayHead, kind, skillIdx);
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    if (skillIdx > 0 && skillIdx < assets.GetIdleSkillCount(skillType)) {
        const auto attributes = assets.GetIdleSkillInfo(skillType, skillIdx).attributes;
        // The first attribute goes to the icon left of the picture and the second to the one on
        // the right.
        if (attributes.size() > 0 && overlayElementIcon.Get()) overlayElementIcon.Get()->SetSynergyIcon(attributes[0]);
        if (attributes.size() > 1 && overlayClassIcon.Get()) overlayClassIcon.Get()->SetSynergyIcon(attributes[1]);
    }
    // Kept so that CloseEquipSkill can leave the equip mode of the same dock it entered here.
    displayedEquipSkillType = skillType;
    displayedEquipSkillIdx = skillIdx;
    if (auto& enter = HoldingsLinks::Current().enterEquipMode) enter(skillType);
    Sound(kOverlayOpenSound);
}

void PropertyPopup::CloseEquipSkill() {
    Show(equipSkillOverlay, false);
    if (auto& exit = HoldingsLinks::Current().exitEquipMode) exit(displayedEquipSkillType);
    Sound(kOverlayCloseSound);
    // The skills in the dock may have changed while the overlay was open, so the marks on the
    // cells and the detail's buttons are redrawn on closing.
    RefreshAfterEquipChange(displayedEquipSkillType == SkillType::BasicSkill ? PropertyType::BasicSkill : PropertyType::ActiveSkill);
}

bool PropertyPopup::isEquipMode() const {
    // The state is read from the overlay itself, with no separate flag that could fall out of
    // step.
    const Engine::GameObject* overlay = equipSkillOverlay.Get();
    return overlay && overlay->activeSelf();
}

void PropertyPopup::SetSlotOverlay(PropertyType kind, int32_t idx) {
    const bool relic = kind == PropertyType::Relic;
    const KelvaranPropertyManager& holdings = Holdings();
    const auto& slots = relic ? holdings.equippedRelics : holdings.equippedWings;
    // Fills the relic or the wing overlay: the item to be placed at the head, then each slot with
    // what it holds now and whether it can take the item.
    ShowOverlayHead(relic ? relicOverlayHead : wingOverlayHead, kind, idx);
    if (relic) Write(relicBaseEffectText, SpecLines(KelvaranAssetManager::Instance().GetPropertySpecs(PropertyType::Relic, idx), false));
    for (size_t s = 0; s < slots.size(); ++s) {
        PropertyIcon* icon = relic ? relicSlotIcons[s].Get() : wingSlotIcons[s].Get();
        if (icon) icon->SetIcon(kind, slots[s], false, false);
        const bool locked = BestStage() < SlotOpenStage(kind, s);
        const bool occupied = slots[s] > 0;
        Show(relic ? relicSlotLocks[s] : wingSlotLocks[s], locked);
        // The darkening means that an item would be replaced, so it is left off locked slots,
        // which have a cover of their own.
        Show(relic ? relicSlotChangeDimmings[s] : wingSlotChangeDimmings[s], !locked && occupied);
        Engine::Image* add = relic ? relicSlotAddButtons[s].Get() : wingSlotAddButtons[s].Get();
        if (!add) continue;
        add->gameObject().SetActive(!locked);
        // An occupied slot gets the change sign and an empty one the plus.
        add->spriteName = occupied ? "icon_refresh_24x24" : "icon_add_24x24";
        if (!relic) {
            const auto& party = HoldingsLinks::Current().partyHeroAt;
            // A wing is worn by the hero in the same place, so the sign turns pink where there is
            // none; OnClickEquipWing refuses such a slot with a toast.
            const bool hero = party && party(static_cast<int32_t>(s)) > 0;
            add->color = hero ? COLOR_PRESET::KELVARAN_WHITE : COLOR_PRESET::KELVARAN_COLOR_PINK[3];
        }
    }
}

void PropertyPopup::DisplayEquipRelic(int32_t relicIdx) {
    // A tap on a slot equips the index stored here, so it has to be set before the overlay is
    // used.
    displayedEquipRelicIdx = relicIdx;
    Show(equipRelicOverlay, true);
    SetSlotOverlay(PropertyType::Relic, relicIdx);
}

void PropertyPopup::DisplayEquipWing(int32_t wingIdx) {
    displayedEquipWingIdx = wingIdx;
    Show(equipWingOverlay, true);
    SetSlotOverlay(PropertyType::Wing, wingIdx);
}

void PropertyPopup::EquipIntoSlot(PropertyType kind, int32_t idx, int32_t slot) {
    // The common end of placing a relic or wing, from the overlay or straight from the detail. In
    // the second case the overlay is already hidden and closing it again changes nothing.
    const SynergyNotices notices;
    Holdings().SetEquippedProperty(kind, idx, slot, true, true);
    SyncData();
    Sound(kEquipSound);
    if (kind == PropertyType::Relic) CloseEquipRelic();
    else CloseEquipWing();
    RefreshAfterEquipChange(kind);
    notices.Show();
}

void PropertyPopup::OnClickEquipRelic(int32_t slotIdx) {
    if (slotIdx < 0 || slotIdx >= KelvaranPropertyManager::kRelicSlots) return;
    // Slot 0 passes without the stage test; the relic tab itself stays locked until that slot's
    // stage is reached.
    if (BestStage() < CORE_CONFIG::PROPERTY_RELIC_UNLOCK_STAGE[static_cast<size_t>(slotIdx)] && slotIdx > 0) return;
    EquipIntoSlot(PropertyType::Relic, displayedEquipRelicIdx, slotIdx);
}

void PropertyPopup::OnClickEquipWing(int32_t slotIdx) {
    if (slotIdx < 0 || slotIdx >= KelvaranPropertyManager::kWingSlots) return;
    const auto& party = HoldingsLinks::Current().partyHeroAt;
    // Without the party link no place counts as having a hero, so the wing is refused.
    if (!party || party(slotIdx) <= 0) {
        ErrorToast("WING_NO_HERO_INFO");
        return;
    }
    EquipIntoSlot(PropertyType::Wing, displayedEquipWingIdx, slotIdx);
}

void PropertyPopup::CloseEquipRelic() { Show(equipRelicOverlay, false); }
void PropertyPopup::CloseEquipWing() { Show(equipWingOverlay, false); }

// --- player-information view ----------------------------------------------------------------------

void PropertyPopup::DisplayPlayerInfoView() {
    Show(playerInfoView, true);
    // The singleton is asked for only when it exists; otherwise the nickname is left blank.
    Write(playerInfoViewNicknameText, ServerManager::HasInstance() ? ServerManager::Instance().myNickName : std::string());
    UpdateAllPlayerInfoViewHeroes();
    UpdatePlayerInfoViewSoulWeaponViewIcons();
}

void PropertyPopup::UpdatePlayerInfoViewSoulWeaponViewIcons() {
    if (playerInfoViewLinks.updateSoulWeaponViewIcons) playerInfoViewLinks.updateSoulWeaponViewIcons();
}

void PropertyPopup::UpdateAllPlayerInfoViewHeroes() {
    // A hero index of 0 means an empty place, which is also what each place gets without the party
    // link.
    const auto& party = HoldingsLinks::Current().partyHeroAt;
    for (int32_t pos = 0; pos < static_cast<int32_t>(playerInfoViewHeroes.size()); ++pos)
        SetPlayerInfoViewHero(pos, party ? party(pos) : 0);
}

void PropertyPopup::SetPlayerInfoViewHero(int32_t heroPos, int32_t nameTypeIdx) {
    if (heroPos < 0 || heroPos >= static_cast<int32_t>(playerInfoViewHeroes.size())) return;
    const auto pos = static_cast<size_t>(heroPos);
    // The leader's place is never locked, whatever the table says for position 0.
    const bool locked = heroPos > 0 && BestStage() < CORE_CONFIG::PARTY_OPEN_STAGE[pos];
    Show(playerInfoViewHeroLockObjs[pos], locked);
    // The marks for an empty place appear only once it is open; a locked one shows its lock alone.
    Show(playerInfoViewWingDisabledObjs[pos], !locked && nameTypeIdx == 0);
    Show(playerInfoViewHeroAddObjs[pos], !locked && nameTypeIdx == 0);
    if (UICharacter* portrait = playerInfoViewHeroes[pos].Get())
        portrait->SetCharacterGeneral(nameTypeIdx, Holdings().equippedWings[pos], false);
}
void PropertyPopup::HidePlayerInfoView() { Show(playerInfoView, false); }

void PropertyPopup::UpdatePlayerInfoViewPropertyIcon(PropertyType type, int32_t slotIdx) {
    // Turns a kind and slot into a position in the row of ten: relic slot 3 becomes 5 and wing
    // slot 1 becomes 8. Skills and slots out of range have no position and are ignored, which
    // RefreshAfterEquipChange relies on when it passes a skill kind.
    const KelvaranPropertyManager& holdings = Holdings();
    size_t position = 0;
    int32_t idx = 0;
    int32_t unlockStage = 0;
    bool tutorialLocked = false;
    if (type == PropertyType::Weapon || type == PropertyType::Armor) {
        position = type == PropertyType::Weapon ? 0 : 1;
        idx = type == PropertyType::Weapon ? holdings.equippedWeapon : holdings.equippedArmor;
        tutorialLocked = BasicTutorialCount() < CORE_CONFIG::PROPERTY_OPEN_TUTORIAL[2];
    } else if (type == PropertyType::Relic && slotIdx >= 0 && slotIdx < KelvaranPropertyManager::kRelicSlots) {
        position = 2 + static_cast<size_t>(slotIdx);
        idx = holdings.equippedRelics[static_cast<size_t>(slotIdx)];
        unlockStage = CORE_CONFIG::PROPERTY_RELIC_UNLOCK_STAGE[static_cast<size_t>(slotIdx)];
    } else if (type == PropertyType::Wing && slotIdx >= 0 && slotIdx < KelvaranPropertyManager::kWingSlots) {
        position = 7 + static_cast<size_t>(slotIdx);
        idx = holdings.equippedWings[static_cast<size_t>(slotIdx)];
        unlockStage = CORE_CONFIG::PROPERTY_WING_UNLOCK_STAGE[static_cast<size_t>(slotIdx)];
    } else {
        return;
    }
    if (PropertyIcon* icon = playerInfoViewIcons[position].Get()) icon->SetIcon(type, idx, false, false);
    // For weapons and armour the stage stays 0, so the tutorial count decides; for relics and
    // wings it is the other way round.
    const bool locked = tutorialLocked || BestStage() < unlockStage;
    Show(playerInfoViewLockObjs[position], locked);
    // A plus is shown on an open, empty slot, never under a lock.
    Show(playerInfoViewAddObjs[position], !locked && idx == 0);
}

void PropertyPopup::ShowDebuffInfo(const std::string& text) {
    Write(debuffInfoText, text);
    Show(debuffInfoObj, true);
}

void PropertyPopup::HideDebuffInfo() { Show(debuffInfoObj, false); }

// --- badges and cells ---------------------------------------------------------------------------

void PropertyPopup::UpdateTabNotification(PropertyType type) {
    const auto k = static_cast<int32_t>(type);
    if (k < 0 || k >= kKindCount) return;
    // A badge follows what can be upgraded, whether or not its tab is unlocked; OpenPopup checks
    // the lock itself before it acts on one.
    Show(tabNotifications[k], Holdings().IsPropertyUpgradable(type));
    UpdateMainNotification();
}

void PropertyPopup::UpdateMainNotification() {
    // Worked out from the tabs' badges as they stand, not from the items, so it has to run after
    // they change.
    bool any = false;
    for (const auto& badge : tabNotifications) {
        const Engine::GameObject* b = badge.Get();
        any = any || (b && b->activeSelf());
    }
    Show(mainNotification, any);
}

void PropertyPopup::UpdateUpgradeAllButtonStatus() {
    // Covers the focused kind only, so it is called again whenever the tab changes or copies are
    // used.
    const bool upgradable = Holdings().IsPropertyUpgradable(currentFocusedTabType);
    Show(upgradeAllNotification, upgradable);
    Engine::Button* button = upgradeAllButton.Get();
    if (!button) return;
    button->interactable = upgradable;
    if (auto* image = button->gameObject().GetComponent<Engine::Image>()) {
        image->color = upgradable ? COLOR_PRESET::KELVARAN_COLOR_POISON[1] : COLOR_PRESET::KELVARAN_COLOR_BLACK[2];
    }
}

void PropertyPopup::UpdatePropertyEntries(PropertyType type) {
    const auto k = static_cast<int32_t>(type);
    if (k < 0 || k >= kKindCount) return;
    // Redraws what the cells say but not which of them are visible; that is decided in
    // ActivateTab.
    for (PropertyEntry* entry : _propertyEntriesList[static_cast<size_t>(k)]) entry->UpdatePropertyEntry();
}

void PropertyPopup::UpdateAllPropertyEntries() {
    for (int32_t k = 0; k < kKindCount; ++k) UpdatePropertyEntries(static_cast<PropertyType>(k));
}

void PropertyPopup::UpdatePropertyEntry(PropertyType type, int32_t idx) {
    if (PropertyEntry* entry = EntryOf(type, idx)) entry->UpdatePropertyEntry();
}

void PropertyPopup::UpdatePropertyEntry(const std::string& propertyId) {
    const auto [type, idx] = KelvaranPropertyManager::GetPropertyTypeAndIdx(propertyId);
    UpdatePropertyEntry(type, idx);
}

void PropertyPopup::RefreshAfterEquipChange(PropertyType type) {
    // The whole kind is redrawn, not one cell, because the item that gave up its place has to lose
    // its mark too.
    UpdatePropertyEntries(type);
    // Skills also get one round here, but they have no slot in the view's row and the icon update
    // returns at once for them.
    const int32_t slots = type == PropertyType::Relic ? KelvaranPropertyManager::kRelicSlots
                          : type == PropertyType::Wing ? KelvaranPropertyManager::kWingSlots
                                                       : 1;
    for (int32_t s = 0; s < slots; ++s) UpdatePlayerInfoViewPropertyIcon(type, s);
    UpdatePropertyDetailInfoUI();
}

void PropertyPopup::MoveScrollTo(int32_t currentEntryIdx) {
    // The position runs from 1 at the top to 0 at the bottom. With 20 items shown there are 4
    // steps; item 9 lies in row 2, so the target is 1 - 2/4 = 0.5, and item 20 in row 4 gives 0.
    const int32_t rows = Holdings().GetPropertyShowCnt(currentFocusedTabType) / kCellsPerRow - 1;
    // With fewer than 8 items shown there is no step to divide by, so the list goes to the top.
    if (rows <= 0) {
        StartScrollRoutine(1.0f);
        return;
    }
    const int32_t row = std::max(0, currentEntryIdx - 1) / kCellsPerRow;
    // The step count rounds down, so a last, part-filled row can pass the end: with 18 shown there
    // are 3 steps, and item 17 in row 4 would give -1/3, which the clamp turns into 0.
    StartScrollRoutine(std::clamp(1.0f - static_cast<float>(row) / static_cast<float>(rows), 0.0f, 1.0f));
}

void PropertyPopup::StopScrollRoutine() { _scrollAnimation.Stop(*this); }

void PropertyPopup::StartScrollRoutine(float targetPosition) { _scrollAnimation.Start(*this, scrollRect, targetPosition); }

// --- closing ------------------------------------------------------------------------------------

void PropertyPopup::OnClickCloseButton() {
    // Closing takes two taps while a detail is open: the first goes back to the player-information
    // view, the second leaves the screen.
    if (isDetailShown()) {
        ClosePropertyDetail();
        Sound(kTapSound);
        return;
    }
    ClosePopup(true);
}

void PropertyPopup::ClosePopup(bool playSound) {
    KelvaranPopup::ClosePopup(playSound);
    if (auto& recheck = HoldingsLinks::Current().recheckCollectionBadges) recheck();
}

void PropertyPopup::OnPopUIStack() {
    // Each call takes away one layer, the innermost first: an open overlay, then the unfolded
    // dock, then the screen. The overlays must be tested before the dock, or going back would skip
    // past the item being placed.
    if (isEquipMode()) {
        // Goes through the full close, so the dock leaves its equip mode as well.
        CloseEquipSkill();
    } else if (equipRelicOverlay.Get() && equipRelicOverlay.Get()->activeSelf()) {
        CloseEquipRelic();
    } else if (equipWingOverlay.Get() && equipWingOverlay.Get()->activeSelf()) {
        CloseEquipWing();
    } else if (IsUnfoldedViewOpen()) {
        if (auto& exit = HoldingsLinks::Current().exitUnfoldedView) exit();
    } else {
        XPopupButton::CloseFromBackKey(XPopupType::Property, *this);
    }
}

}  // namespace Kelvaran::Core
