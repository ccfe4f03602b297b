/*
 * Builds the mission window and drives its tabs, badges, milestone rewards and server-time gate.
 * Build lays out the widgets once and keeps them in handles; later methods only switch, recolour
 * or refill them. Opening runs OpenPopup, OpenAndActivate, ActivateTab and then one inner-tab
 * method, which tells the displayInnerTab hook what to show. Badges travel the other way:
 * UpdateTabNotification gathers the inner badges into a tab's badge and UpdateNotification gathers
 * those into the entry badge, so they have to run in that order. For milestones, the frames lit by
 * ShowMilestoneStatus decide what RewardAllDailyAndWeeklyBonusRewards pays out.
 */
#include "game/quests/MissionPopup.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/KstCalendar.h"
#include "game/holdings/RewardManager.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/RepeatableQuestManager.h"
#include "game/quests/WeeklyQuestManager.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsRemainingTime.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/IconButton.h"
#include "game/ui/NetworkCheckPopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/XPopupButton.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

using Kelvaran::CORE_CONFIG;

namespace {

// The position of a key is the tab's index, and ActivateTab casts that index to MissionCategory,
// so this order has to follow the enum's values.
constexpr std::array<std::string_view, MissionPopup::kCategoryCount> kTabKeys = {"QUEST",
                                                                                 "MISSION_TAB_PROGRESS_PASS",
                                                                                 "MISSION_TAB_MONTHLY_PASS"};
// The order is relied on by number: 0 is daily, 1 weekly and 2 repeatable in the activation, badge
// and milestone code. Moving a key here without those checks would put a name over the wrong list.
constexpr std::array<std::string_view, MissionPopup::kQuestInnerTabCount> kQuestTabKeys = {
    "QUEST_DAILY", "QUEST_WEEKLY", "QUEST_REPEATABLE"};
constexpr std::array<std::string_view, MissionPopup::kProgressPassInnerTabCount> kProgressTabKeys = {
    "SECTION_PASS_LOGIN", "SECTION_PASS_STAGE", "SECTION_PASS_HLEVEL"};
// Index 0 is rewards and 1 is quests; Build hands out the two badge handles by the same positions.
constexpr std::array<std::string_view, MissionPopup::kMonthlyPassInnerTabCount> kMonthlyTabKeys = {
    "MONTHLY_PASS_REWARDS", "MONTHLY_PASS_QUESTS"};

// An empty or dead handle counts as a badge that is off, so callers need no null check of their
// own.
bool IsOn(const Engine::Handle<KelvaranNotification>& badge) {
    const KelvaranNotification* noti = badge.Get();
    return noti && noti->isOn();
}
// The second Get() is dereferenced unchecked because IsOn has just shown that the badge exists.
bool IsOnWithType(const Engine::Handle<KelvaranNotification>& badge, NotificationType type) {
    return IsOn(badge) && badge.Get()->notiType == type;
}
// The type matters only when the badge is shown; callers may pass either type when they hide it.
void ShowBadge(const Engine::Handle<KelvaranNotification>& badge, bool shown, NotificationType type) {
    KelvaranNotification* noti = badge.Get();
    if (!noti) return;
    if (shown)
        noti->Show(type);
    else
        noti->Hide();
}
// This setter and the ones below do nothing when the handle has no object behind it, so a widget
// that was not built or is already gone does not stop the rest of an update.
void SetShown(const Engine::Handle<Engine::GameObject>& handle, bool shown) {
    if (Engine::GameObject* obj = handle.Get()) obj->SetActive(shown);
}
void SetUsable(const Engine::Handle<Engine::Button>& handle, bool usable) {
    if (Engine::Button* button = handle.Get()) button->interactable = usable;
}
void SetText(const Engine::Handle<Engine::Text>& handle, std::string value) {
    if (Engine::Text* text = handle.Get()) text->text = std::move(value);
}
void SetColor(const Engine::Handle<Engine::Text>& handle, Engine::Color color) {
    if (Engine::Text* text = handle.Get()) text->color = color;
}
void SetColor(const Engine::Handle<Engine::Image>& handle, Engine::Color color) {
    if (Engine::Image* image = handle.Get()) image->color = color;
}
constexpr float kTabLabelSize = 32.0f, kTabLabelInset = 20.0f;
// Where a tab row's badges stand: inner tabs carry theirs on their top edge, so that the name keeps
// the whole width; the popup's own row at its foot keeps them beside the name, clear of the content
// above it.
enum class BadgePlace { BesideName, OnTopEdge };
// A row of tab buttons, each with a focus mark and a badge, under `parent`.
template <size_t N>
void BuildTabRow(Engine::Transform& parent, const std::string& prefix, float y, BadgePlace badgePlace,
                 const std::array<std::string_view, N>& keys, LocalizedLabelSet& labels,
                 std::array<Engine::Handle<Engine::Button>, N>& buttons,
                 std::array<Engine::Handle<Engine::GameObject>, N>& focused,
                 std::array<Engine::Handle<KelvaranNotification>, N>* badges, std::function<void(int32_t)> onClick) {
    using Engine::UIFactory;
    // Width of one slot, not of the button: three tabs get slots of 300 and buttons of 290, two
    // tabs get 450 and 440, which leaves a gap of 10 between neighbours.
    const float width = 900.0f / static_cast<float>(N);
    for (size_t i = 0; i < N; ++i) {
        const auto idx = static_cast<int32_t>(i);
        // The handler copies onClick and idx. Both are gone once this function returns, while the
        // button goes on calling the handler afterwards.
        Engine::Button& button = UIFactory::MakeButton(parent, fmt::format("{}TabButton{}", prefix, i), {0.5f, y},
                                                       {width - 10, 90}, UIFactory::RowOffset(i, N, width), "",
                                                       [onClick, idx] { onClick(idx); });
        labels.AddButtonLabel(button, std::string(keys[i]));
        // A little smaller than a button's own label, so that a name of two short words keeps to
        // one line beside the badge; a longer one wraps and shrinks as the label does, inside a box
        // that keeps its two lines off the button's edges and the focus mark.
        if (Engine::Transform* label = button.transform().Find("Label")) {
            label->gameObject().GetComponent<Engine::Text>()->fontSize = kTabLabelSize;
            // On a stretched box the delta is relative to the parent's size, so the button's
            // height of 90 leaves 70 for the text.
            Engine::RectTransform::Of(label->gameObject()).sizeDelta.y = -kTabLabelInset;  // stretched over the button
        }
        buttons[i] = &button;
        Engine::GameObject& mark = UIFactory::Box(button.transform(), "Focused", {0.5f, 0.0f}, {width - 10, 8});
        UIFactory::AddImage(mark, "TabFocused", Engine::Color{1, 1, 1, 1}, false);
        // Marks start hidden; the activation methods light the one that belongs to the focused
        // tab.
        mark.SetActive(false);
        focused[i] = &mark;
        // A null badges pointer gives a row without badges.
        if (badges)
            (*badges)[i] = badgePlace == BadgePlace::BesideName ? &KelvaranNotification::BuildBesideLabel(button.transform(), "Notification")
                                                                : &KelvaranNotification::BuildOnTopEdge(button.transform(), "Notification");
    }
}
// The content object of one tab, stretched over the area under the tab row.
Engine::GameObject& BuildContent(Engine::Transform& parent, const std::string& name) {
    // Contents start inactive and ActivateTab shows exactly one of them, so a newly built window
    // has no tab on view until it is activated.
    Engine::GameObject& content = Engine::UIFactory::Box(parent, name, {0.5f, 0.42f}, {940, 1250});
    content.SetActive(false);
    return content;
}

}  // namespace

// Creates the component on its own host object under the parent and fills in its handles. The
// click handlers capture the popup by reference, which holds because their buttons are children of
// that same host. Array positions used here are the tab indices used by the activation methods.
MissionPopup& MissionPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "MissionPopup");
    MissionPopup& popup = host.AddComponent<MissionPopup>();
    Engine::Transform& panel = popup.BuildFrame({980, 1700});
    popup.notiObj = &KelvaranNotification::Build(host.transform(), "EntryNotification");

    Engine::GameObject& title = UIFactory::Box(panel, "TitleText", {0.5f, 0.96f}, {800, 80});
    popup.labels.Add(UIFactory::AddText(title, "", 46), "QUEST");
    PopupCloseButton::Build(panel, {0.94f, 0.96f}, {80, 80}, {}, [&popup] { popup.ClosePopup(); });

    BuildTabRow<kCategoryCount>(panel, "Mission", 0.05f, BadgePlace::BesideName, kTabKeys, popup.labels, popup.missionTabButtons,
                                popup.tabFocusedObjs, &popup.tabNotiObjs,
                                [&popup](int32_t idx) { popup.OnClickTabButton(idx); });

    // Quest tab: inner tabs, the two heads and the three lists.
    Engine::GameObject& quest = BuildContent(panel, "QuestTabContent");
    // Contents 0, 1 and 2 stand for Quest, ProgressPass and MonthlyPass, the numeric values of
    // MissionCategory.
    popup.tabContentObjs[0] = &quest;
    BuildTabRow<kQuestInnerTabCount>(quest.transform(), "Quest", 0.97f, BadgePlace::OnTopEdge, kQuestTabKeys, popup.labels,
                                     popup.questInnerTabButtons, popup.questInnerTabFocusedObjs,
                                     &popup.questInnerTabNotiObjs,
                                     [&popup](int32_t idx) { popup.ActivateQuestInnerTab(idx); });
    Engine::GameObject& top = UIFactory::Box(quest.transform(), "TopDailyAndWeekly", {0.5f, 0.85f}, {920, 200});
    popup.topDailyAndWeeklyObj = &top;
    // Three rows from the top: the period and its time left; the milestones' bar with their dots;
    // the milestones' rewards, each under its dot. A box of the head placed by its centre:
    constexpr float kHeadWidth = 920.0f, kTitleRow = 175.0f, kBarRow = 128.0f, kRewardRow = 55.0f;
    // Overwrites the anchors, pivot and position that Box or RewardIcon::Build gave, which is why
    // its callers pass an empty anchor. x is a fraction of the head's width and y is in units from
    // its bottom: x = 0.25 becomes 230 of 920.
    auto centred = [](Engine::GameObject& object, float x, float y) -> Engine::GameObject& {
        Engine::RectTransform& rect = Engine::RectTransform::Of(object);
        rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
        rect.pivot = {0.5f, 0.5f};
        rect.anchoredPosition = {x * kHeadWidth, y};
        return object;
    };
    popup.dailyAndWeeklyQuestTopTitleText =
        &UIFactory::AddText(centred(UIFactory::Box(top.transform(), "TitleText", {}, {360, 50}), 0.25f, kTitleRow), "", 32);
    popup.dailyAndWeeklyQuestTopRemainingTimeText =
        &UIFactory::AddText(centred(UIFactory::Box(top.transform(), "RemainingTimeText", {}, {420, 50}), 0.72f, kTitleRow), "", 28);
    // The bar runs from the first milestone's dot to the last one's, so that its fill reaches each
    // dot as the cleared quests reach that milestone; it grows from its left end.
    constexpr float kFirstDot = 0.1f, kLastDot = 0.9f;
    // The width is 920 * 0.8 = 736. Centred at 460, the bar spans 92 to 828, which are the centres
    // of the first dot (0.1 * 920) and the last (0.9 * 920).
    const Engine::Vector2 barSize{kHeadWidth * (kLastDot - kFirstDot), 16.0f};
    Engine::GameObject& bar = centred(UIFactory::Box(top.transform(), "Slider", {}, barSize), 0.5f, kBarRow);
    UIFactory::AddImage(bar, "SliderBackground", COLOR_PRESET::KELVARAN_COLOR_BLACK[2], false);
    Engine::GameObject& fill = UIFactory::Box(bar.transform(), "SliderFill", {0.0f, 0.5f}, barSize);
    popup.dailyAndWeeklyQuestTopSliderFillImage = &UIFactory::AddImage(fill, "SliderFill", COLOR_PRESET::KELVARAN_COLOR_FIRE[4], false);
    // The horizontal scale is the progress value: it starts empty and
    // UpdateDailyAndWeeklyQuestBonusRewards writes the cleared share into it.
    fill.transform().localScale.x = 0.0f;
    for (int32_t i = 0; i < kMilestoneCount; ++i) {
        const auto u = static_cast<size_t>(i);
        // Spreads the dots evenly, with index 0 at 0.1 and the last index at 0.9. The divisor is
        // kMilestoneCount - 1, so the layout needs at least two milestones.
        const float x = kFirstDot + (kLastDot - kFirstDot) * static_cast<float>(i) / (kMilestoneCount - 1);
        // The dot shows the count of cleared quests that reaches it.
        Engine::GameObject& marker = centred(UIFactory::Box(top.transform(), fmt::format("Milestone{}", i), {}, {40, 40}), x, kBarRow);
        popup.dailyAndWeeklyQuestTopRewardMilestoneImages[u] = &UIFactory::AddImage(marker, "MilestoneDot");
        popup.dailyAndWeeklyQuestTopRewardMilestoneTexts[u] = &UIFactory::AddText(UIFactory::Stretched(marker.transform(), "Label"), "", 22);
        RewardIcon& icon = RewardIcon::Build(top.transform(), fmt::format("MilestoneReward{}", i), {}, {90, 90});
        centred(icon.gameObject(), x, kRewardRow);
        RewardableRewardIcon& rewardable = icon.gameObject().AddComponent<RewardableRewardIcon>();
        rewardable.rewardIcon = &icon;
        // A press on the frame goes to the rewardable icon, which holds this action and so leads
        // back to the popup. Each icon gets the same action with no index, because one press
        // claims whatever milestones are open.
        rewardable.SetGetRewardAction([&popup] { popup.OnClickGetDailyAndWeeklyBonusReward(); });
        popup.dailyAndWeeklyQuestTopRewardableRewardIcons[u] = &rewardable;
        // A frame round the reward, which stays in sight while it waits to be claimed.
        Engine::Button& get = IconButton::Build(icon.transform(), "GetRewardButton", {0.5f, 0.5f}, {90, 90}, {}, "CanRewardFrame",
                                                [&rewardable] { rewardable.OnClickGetReward(); });
        // Frame and check mark both start hidden, and ShowMilestoneStatus shows at most one of
        // them. The frame is more than decoration: CanGetBonusRewards and the claim read its
        // active state.
        get.gameObject().SetActive(false);
        popup.milestoneGetRewardObjs[u] = &get.gameObject();
        Engine::GameObject& claimed = UIFactory::Box(icon.transform(), "Claimed", {0.5f, 0.5f}, {90, 90});
        UIFactory::AddImage(claimed, "CheckMark", Engine::Color{1, 1, 1, 1}, false);
        claimed.SetActive(false);
        popup.milestoneClaimedObjs[u] = &claimed;
    }
    // Takes the same place and size as the milestone head; ActivateQuestInnerTab shows one of the
    // two and hides the other.
    Engine::GameObject& repeatableTop = UIFactory::Box(quest.transform(), "TopRepeatable", {0.5f, 0.85f}, {920, 200});
    popup.labels.Add(UIFactory::AddText(repeatableTop, "", 32), "QUEST_REPEATABLE_INFO");
    popup.topRepeatableObj = &repeatableTop;
    repeatableTop.SetActive(false);
    for (int32_t i = 0; i < kQuestInnerTabCount; ++i) {
        // Below the milestone head, whose rewards stay in reach, down to the content's bottom.
        Engine::GameObject& list = UIFactory::Box(quest.transform(), fmt::format("QuestList{}", i), {0.5f, 0.0f}, {920, 883});
        list.SetActive(false);
        popup.questInnerTabContentObjs[static_cast<size_t>(i)] = &list;
    }

    // Progress-pass tab: one inner tab per category over one list.
    Engine::GameObject& progress = BuildContent(panel, "ProgressPassTabContent");
    popup.tabContentObjs[1] = &progress;
    // Unlike the other two tabs, this one registers no content object per inner tab; switching is
    // left to the displayInnerTab hook.
    BuildTabRow<kProgressPassInnerTabCount>(progress.transform(), "ProgressPass", 0.97f, BadgePlace::OnTopEdge, kProgressTabKeys, popup.labels,
                                            popup.progressPassInnerTabButtons, popup.progressPassInnerTabFocusedObjs,
                                            &popup.progressPassInnerTabNotiObjs,
                                            [&popup](int32_t idx) { popup.ActivateProgressPassInnerTab(idx); });

    // Monthly-pass tab: rewards and quests, and the ticket icon.
    Engine::GameObject& monthly = BuildContent(panel, "MonthlyPassTabContent");
    popup.tabContentObjs[2] = &monthly;
    // BuildTabRow fills an array, but the popup keeps these two badges as separately named
    // handles, so they pass through a local one.
    std::array<Engine::Handle<KelvaranNotification>, kMonthlyPassInnerTabCount> monthlyBadges;
    BuildTabRow<kMonthlyPassInnerTabCount>(monthly.transform(), "MonthlyPass", 0.97f, BadgePlace::OnTopEdge, kMonthlyTabKeys, popup.labels,
                                           popup.monthlyInnerTabButtons, popup.monthlyPassInnerTabFocusedObjs,
                                           &monthlyBadges,
                                           [&popup](int32_t idx) { popup.ActivateMonthlyPassInnerTab(idx); });
    popup.monthlyPassRewardTabNotiObj = monthlyBadges[0];
    popup.monthlyPassQuestTabNotiObj = monthlyBadges[1];
    for (int32_t i = 0; i < kMonthlyPassInnerTabCount; ++i) {
        // Both from under the tab row (1140 of the content's 1250) down to the content's foot, where
        // each has its claim-all button.
        Engine::GameObject& list =
            UIFactory::Box(monthly.transform(), fmt::format("MonthlyPassList{}", i), {0.5f, 0.0f}, {920, 1140.0f});
        list.SetActive(false);
        popup.monthlyPassInnerTabContentObjs[static_cast<size_t>(i)] = &list;
    }
    popup.monthlyPassTicketRewardIcon = &RewardIcon::Build(monthly.transform(), "TicketIcon", {0.1f, 0.89f}, {80, 80});
    popup.monthlyPassTicketRewardIcon.Get()->SetRewardIcon(Reward(RewardType::MonthlyPassTicket, 0));
    return popup;
}

// The back key is answered through XPopupButton with this popup's type, not by closing the popup
// directly.
void MissionPopup::OnPopUIStack() { XPopupButton::CloseFromBackKey(XPopupType::Mission, *this); }

// The base class is set up first. Reset then gives the first-open flags their size, which
// ActivateTab relies on when it indexes them.
void MissionPopup::OnCreate() {
    KelvaranPopup::OnCreate();
    Reset();
}

// Opens at once when no server sync is due, otherwise only after the server time has been fetched.
// In the second case the call returns before the window is open, so callers can't count on its
// state right afterwards.
void MissionPopup::OpenPopup(bool playSound, bool playAnim, bool isGeneralOpen) {
    // With no hook set, the time is fetched on each open. With one, its false answer means the
    // last sync still serves.
    const bool fetch = !canPopupServerSync || canPopupServerSync();
    if (!fetch) {
        OpenAndActivate(playSound, playAnim, static_cast<int32_t>(currentFocusedTabType));
        return;
    }
    if (!getServerTimeStrAsync) {
        KelvaranTools::LogError("MissionPopup: no server time source; the window stays closed");
        return;
    }
    // Over another main window the overlay hides it whole; over the battle it lets it show through.
    const float overlayAlpha = XPopupButton::xPopupOpened ? 1.0f : 0.75f;
    UIManager::Instance().IsLoading(true, overlayAlpha);
    // The reply may come after the popup has been destroyed. The callback therefore holds a handle
    // and looks the popup up again instead of capturing this.
    Engine::Handle<MissionPopup> self(this);
    getServerTimeStrAsync([self, playSound, playAnim, isGeneralOpen, overlayAlpha](bool success, const std::string&) {
        MissionPopup* popup = self.Get();
        if (!popup) return;
        UIManager::Instance().IsLoading(false, overlayAlpha);
        // On failure the window stays closed. The first-open flag and the sync lock are untouched,
        // so the next attempt fetches again.
        if (!success) {
            if (popup->networkCheckPopup) popup->networkCheckPopup->ShowNetworkCheck({});
            return;
        }
        // A general open passes -1 and lets the badges choose the tab; the first other open starts
        // on Quest, and later ones return to the tab last focused.
        const int32_t tab = isGeneralOpen                      ? -1
                            : popup->_isMissionPopupFirstOpen ? 0
                                                              : static_cast<int32_t>(popup->currentFocusedTabType);
        popup->OpenAndActivate(playSound, playAnim, tab);
        popup->_isMissionPopupFirstOpen = false;
        // The lock is set only after a successful fetch, so that opens within its time can take
        // the direct path above.
        if (popup->lockPopupServerSync) popup->lockPopupServerSync(kPopupServerSyncLockSeconds);
    });
}

// The shared last step of both opening paths. Passing false to ActivateTab keeps the remembered
// inner tab unless the tab is being opened for the first time or was chosen by badge.
void MissionPopup::OpenAndActivate(bool playSound, bool playAnim, int32_t tab) {
    if (disableMainCamera) disableMainCamera();
    KelvaranPopup::OpenPopup(playSound, playAnim);
    ActivateTab(tab, false);
}

// Focuses one main tab and then picks its inner tab. A category of -1 takes the first tab, from
// the left, whose badge is on, and stays on the current one if none is. Other values out of range
// are logged and change nothing.
void MissionPopup::ActivateTab(int32_t category, bool isInnerTabGeneral) {
    bool automatic = false;
    if (category == -1) {
        automatic = true;
        category = static_cast<int32_t>(currentFocusedTabType);
        for (int32_t i = 0; i < kCategoryCount; ++i) {
            if (IsOn(tabNotiObjs[static_cast<size_t>(i)])) {
                category = i;
                break;
            }
        }
    }
    if (category < 0 || category >= kCategoryCount) {
        KelvaranTools::LogError(fmt::format("MissionPopup: no tab {}", category));
        return;
    }
    // Set before the inner-tab call, because the switch below chooses by this field.
    currentFocusedTabType = static_cast<MissionCategory>(category);
    for (int32_t i = 0; i < kCategoryCount; ++i) {
        const auto u = static_cast<size_t>(i);
        SetShown(tabFocusedObjs[u], i == category);
        SetShown(tabContentObjs[u], i == category);
        // The focused tab's button is made unusable and the others usable again, so a tab can't be
        // pressed twice in a row.
        SetUsable(missionTabButtons[u], i != category);
    }
    const auto u = static_cast<size_t>(category);
    // -1 asks the inner method to follow the badges, which applies to a tab button press and to an
    // automatic choice. Otherwise the first visit starts at inner tab 0 and later visits resume
    // where the player left off.
    auto inner = [&](int32_t current) {
        if (isInnerTabGeneral || automatic) return -1;
        return _isTabFirstOpen[u] ? 0 : current;
    };
    switch (currentFocusedTabType) {
        case MissionCategory::Quest:
            ActivateQuestInnerTab(inner(currentFocusedQuestInnerTabType));
            break;
        case MissionCategory::ProgressPass:
            ActivateProgressPassInnerTab(inner(currentFocusedProgressPassInnerTabType));
            break;
        case MissionCategory::MonthlyPass:
            ActivateMonthlyPassInnerTab(inner(currentFocusedMonthlyPassInnerTabType));
            break;
    }
    // Cleared only after the inner tab was chosen, since the choice above reads the flag. Each
    // main tab has its own, so visiting Quest does not use up the first visit of MonthlyPass.
    _isTabFirstOpen[u] = false;
    for (const auto& anim : openAnims)
        if (Engine::TweenAnimation* tween = anim.Get()) tween->Restart();
}

// A press on the tab already focused is ignored, so it neither changes the inner tab nor replays
// the opening animations.
void MissionPopup::OnClickTabButton(int32_t category) {
    if (category != static_cast<int32_t>(currentFocusedTabType)) ActivateTab(category, true);
}

// Shows one quest list and the head that goes with it, then has the matching manager display its
// entries. -1 means choose by badge; any other value out of range returns without a change.
void MissionPopup::ActivateQuestInnerTab(int32_t category) {
    if (category == -1) {
        category = currentFocusedQuestInnerTabType;
        bool found = false;
        // Two passes, so that a Normal badge wins over an Ad badge whatever their order. With Ad
        // on daily and Normal on weekly, the first pass picks weekly (1); with Ad on daily alone,
        // the second pass picks daily (0).
        for (int32_t i = 0; i < kQuestInnerTabCount && !found; ++i) {
            if (IsOnWithType(questInnerTabNotiObjs[static_cast<size_t>(i)], NotificationType::Normal)) {
                category = i;
                found = true;
            }
        }
        for (int32_t i = 0; i < kQuestInnerTabCount && !found; ++i) {
            if (IsOn(questInnerTabNotiObjs[static_cast<size_t>(i)])) {
                category = i;
                found = true;
            }
        }
    }
    if (category < 0 || category >= kQuestInnerTabCount) return;
    // Stored before the head is refreshed: UpdateDailyAndWeeklyQuestBonusRewards takes no argument
    // and reads the period from this field.
    currentFocusedQuestInnerTabType = category;
    for (int32_t i = 0; i < kQuestInnerTabCount; ++i) {
        const auto u = static_cast<size_t>(i);
        SetShown(questInnerTabFocusedObjs[u], i == category);
        SetShown(questInnerTabContentObjs[u], i == category);
        SetUsable(questInnerTabButtons[u], i != category);
    }
    const bool repeatable = category == 2;
    SetShown(topRepeatableObj, repeatable);
    SetShown(topDailyAndWeeklyObj, !repeatable);
    if (!repeatable) {
        // The head shows the period of the shown list: time to the next reset and its milestones.
        const std::string now = myLastServerTime ? myLastServerTime() : std::string(KstCalendar::kInvalidTime);
        // When the time text does not parse, the title, time left and dot numbers keep what they
        // last showed, while the milestone states below are still refreshed.
        if (auto nowKst = KstCalendar::TryParseDateStringToKst(now)) {
            if (category == 0) {
                UpdateDailyAndWeeklyQuestTopArea(QuestCategory::Daily, *nowKst,
                                                 KstCalendar::GetNextMidnightDateTime(*nowKst));
            } else if (auto reset = KstCalendar::TryParseDateStringToKst(WeeklyQuestManager::Instance().weeklyResetTime)) {
                UpdateDailyAndWeeklyQuestTopArea(QuestCategory::Weekly, *nowKst, *reset);
            } else {
                UpdateDailyAndWeeklyQuestTopArea(QuestCategory::Weekly, *nowKst,
                                                 KstCalendar::GetNextTargetWeeklyTime(*nowKst));
            }
        }
        UpdateDailyAndWeeklyQuestBonusRewards();
    }
    const std::string lastTime = myLastServerTime ? myLastServerTime() : std::string(KstCalendar::kInvalidTime);
    if (category == 0 && DailyQuestManager::HasInstance()) DailyQuestManager::Instance().DisplayTab(lastTime);
    if (category == 1 && WeeklyQuestManager::HasInstance()) WeeklyQuestManager::Instance().DisplayTab(lastTime);
    if (category == 2 && RepeatableQuestManager::HasInstance()) RepeatableQuestManager::Instance().DisplayTab();
    if (displayInnerTab) displayInnerTab(MissionCategory::Quest, category);
}

// Moves only the focus marks and buttons; the displayInnerTab hook is told which category is now
// chosen. With -1 the first lit badge wins, and the current tab stays if none is lit.
void MissionPopup::ActivateProgressPassInnerTab(int32_t category) {
    if (category == -1) {
        category = currentFocusedProgressPassInnerTabType;
        for (int32_t i = 0; i < kProgressPassInnerTabCount; ++i) {
            if (IsOn(progressPassInnerTabNotiObjs[static_cast<size_t>(i)])) {
                category = i;
                break;
            }
        }
    }
    if (category < 0 || category >= kProgressPassInnerTabCount) return;
    currentFocusedProgressPassInnerTabType = category;
    for (int32_t i = 0; i < kProgressPassInnerTabCount; ++i) {
        SetShown(progressPassInnerTabFocusedObjs[static_cast<size_t>(i)], i == category);
        SetUsable(progressPassInnerTabButtons[static_cast<size_t>(i)], i != category);
    }
    if (displayInnerTab) displayInnerTab(MissionCategory::ProgressPass, category);
}

void MissionPopup::ActivateMonthlyPassInnerTab(int32_t category) {
    if (category == -1) {
        // Quests (1) are asked before rewards (0), so when both badges are lit the quest list
        // opens, against the left-to-right order used for the other tabs.
        if (IsOn(monthlyPassQuestTabNotiObj))
            category = 1;
        else if (IsOn(monthlyPassRewardTabNotiObj))
            category = 0;
        else
            category = currentFocusedMonthlyPassInnerTabType;
    }
    if (category < 0 || category >= kMonthlyPassInnerTabCount) return;
    currentFocusedMonthlyPassInnerTabType = category;
    for (int32_t i = 0; i < kMonthlyPassInnerTabCount; ++i) {
        const auto u = static_cast<size_t>(i);
        SetShown(monthlyPassInnerTabFocusedObjs[u], i == category);
        SetShown(monthlyPassInnerTabContentObjs[u], i == category);
        SetUsable(monthlyInnerTabButtons[u], i != category);
    }
    if (displayInnerTab) displayInnerTab(MissionCategory::MonthlyPass, category);
}

// Recomputes one main tab's badge from its inner badges, so it has to be called after those have
// changed. The entry badge is not touched here.
void MissionPopup::UpdateTabNotification(MissionCategory category) {
    switch (category) {
        case MissionCategory::Quest: {
            // A lit weekly or repeatable badge counts as Normal whatever its type; only the daily
            // badge is told apart. The tab shows Ad only if daily is Ad and nothing else is lit.
            const bool normal = IsOn(questInnerTabNotiObjs[1]) || IsOn(questInnerTabNotiObjs[2]) ||
                                IsOnWithType(questInnerTabNotiObjs[0], NotificationType::Normal);
            const bool ad = !normal && IsOnWithType(questInnerTabNotiObjs[0], NotificationType::Ad);
            ShowBadge(tabNotiObjs[0], normal || ad, normal ? NotificationType::Normal : NotificationType::Ad);
            break;
        }
        case MissionCategory::ProgressPass: {
            const bool any = std::any_of(progressPassInnerTabNotiObjs.begin(), progressPassInnerTabNotiObjs.end(),
                                         [](const auto& badge) { return IsOn(badge); });
            ShowBadge(tabNotiObjs[1], any, NotificationType::Normal);
            break;
        }
        case MissionCategory::MonthlyPass:
            ShowBadge(tabNotiObjs[2], IsOn(monthlyPassRewardTabNotiObj) || IsOn(monthlyPassQuestTabNotiObj),
                      NotificationType::Normal);
            break;
    }
}

// Sums up the main tab badges as they stand on the entry badge. One Normal tab is enough to make
// it Normal: Ad on Quest with Normal on ProgressPass gives Normal, and Ad alone gives Ad.
void MissionPopup::UpdateNotification() {
    bool any = false;
    bool normal = false;
    for (const auto& badge : tabNotiObjs) {
        if (!IsOn(badge)) continue;
        any = true;
        normal = normal || badge.Get()->notiType == NotificationType::Normal;
    }
    ShowBadge(notiObj, any, normal ? NotificationType::Normal : NotificationType::Ad);
}

// Moves the quest lists together, hidden ones included, so a list keeps this position when its tab
// is opened later. A list with no scroll rect is skipped.
void MissionPopup::UpdateQuestTabScrollRect(float value) {
    for (const auto& list : questInnerTabContentObjs)
        if (Engine::ScrollRect* scroll = list ? list->GetComponentInChildren<Engine::ScrollRect>(true) : nullptr)
            scroll->setVerticalNormalizedPosition(value);
}

// Integer division drops the remainder: 7 cleared quests reach milestone 2 of the daily period (7
// / 3 = 2) and milestone 3 of the weekly one (7 / 2 = 3). Milestone 0 is reached with nothing
// cleared.
bool MissionPopup::IsMilestoneReached(QuestCategory period, int32_t clearedCount, int32_t milestone) {
    // UpdateDailyAndWeeklyQuestTopArea prints its dot numbers from the same 2 and 3, so the two
    // places have to change together.
    const int32_t step = period == QuestCategory::Weekly ? 2 : 3;
    return clearedCount / step >= milestone;
}

Reward MissionPopup::GetMilestoneReward(QuestCategory period, int32_t milestone) {
    // An index out of range gets the nearest end's reward instead of reading past the table. A
    // period other than Weekly uses the daily table.
    const auto u = static_cast<size_t>(std::clamp(milestone, 0, kMilestoneCount - 1));
    if (period == QuestCategory::Weekly)
        return Reward(CORE_CONFIG::WEEKLY_BONUS_REWARD_TYPE[u], CORE_CONFIG::WEEKLY_BONUS_REWARD_AMOUNT[u]);
    return Reward(CORE_CONFIG::DAILY_BONUS_REWARD_TYPE[u], CORE_CONFIG::DAILY_BONUS_REWARD_AMOUNT[u]);
}

RewardButtonStatus MissionPopup::GetMilestoneStatus(int32_t milestone) const {
    // Out of range answers NeedClear, so an unknown milestone never looks claimable.
    if (milestone < 0 || milestone >= kMilestoneCount) return RewardButtonStatus::NeedClear;
    return _milestoneStatus[static_cast<size_t>(milestone)];
}

// Sets the stored status, the icon and the two marks together, so that they can't disagree. The
// index is not checked here; the caller passes its loop index.
void MissionPopup::ShowMilestoneStatus(int32_t milestone, RewardButtonStatus status) {
    const auto u = static_cast<size_t>(milestone);
    _milestoneStatus[u] = status;
    if (RewardableRewardIcon* icon = dailyAndWeeklyQuestTopRewardableRewardIcons[u].Get()) icon->SetRewardableStatus(status);
    SetShown(milestoneGetRewardObjs[u], status == RewardButtonStatus::GetReward);
    SetShown(milestoneClaimedObjs[u], status == RewardButtonStatus::AlreadyRewarded);
}

// Redraws the bar and milestones from the manager of the focused period. It does nothing on the
// repeatable tab, which has no milestones, and has to run after a change of the cleared count, the
// claimed index or the focused tab.
void MissionPopup::UpdateDailyAndWeeklyQuestBonusRewards() {
    if (currentFocusedQuestInnerTabType == 2) return;
    const bool weekly = currentFocusedQuestInnerTabType == 1;
    const QuestCategory period = weekly ? QuestCategory::Weekly : QuestCategory::Daily;
    const int32_t cleared = weekly ? WeeklyQuestManager::Instance().GetClearedQuestCnt()
                                   : DailyQuestManager::Instance().GetClearedQuestCnt();
    const int32_t claimed = weekly ? WeeklyQuestManager::Instance().bonusRewarded
                                   : DailyQuestManager::Instance().bonusRewarded;
    const int32_t full = weekly ? CORE_CONFIG::QUEST_WEEKLY_MISSION_MAX_COUNT : CORE_CONFIG::QUEST_DAILY_MISSION_MAX_COUNT;
    // The share is capped at 1, so extra cleared quests don't push the fill past the last dot. Dot
    // i stands at i / (kMilestoneCount - 1) of the bar, so fill and dots agree only if the full
    // count equals the period's step times kMilestoneCount - 1.
    if (Engine::Image* fill = dailyAndWeeklyQuestTopSliderFillImage.Get())
        fill->transform().localScale.x = std::min(static_cast<float>(cleared) / static_cast<float>(full), 1.0f);
    for (int32_t i = 0; i < kMilestoneCount; ++i) {
        const auto u = static_cast<size_t>(i);
        const bool reached = IsMilestoneReached(period, cleared, i);
        SetColor(dailyAndWeeklyQuestTopRewardMilestoneImages[u],
                 reached ? COLOR_PRESET::KELVARAN_COLOR_FIRE[4] : COLOR_PRESET::KELVARAN_COLOR_BLACK[1]);
        SetColor(dailyAndWeeklyQuestTopRewardMilestoneTexts[u],
                 reached ? COLOR_PRESET::KELVARAN_COLOR_BLACK[1] : COLOR_PRESET::KELVARAN_WHITE);
        if (RewardableRewardIcon* icon = dailyAndWeeklyQuestTopRewardableRewardIcons[u].Get())
            if (icon->rewardIcon) icon->rewardIcon->SetRewardIcon(GetMilestoneReward(period, i));
        // Claimed is the highest index already paid, and it is tested first because a claimed
        // milestone is normally also reached and would otherwise look claimable again. With
        // claimed = 1 and 7 daily quests cleared, milestones 0 and 1 are AlreadyRewarded, 2 is
        // GetReward and the next one NeedClear.
        ShowMilestoneStatus(i, i <= claimed ? RewardButtonStatus::AlreadyRewarded
                               : reached    ? RewardButtonStatus::GetReward
                                            : RewardButtonStatus::NeedClear);
    }
}

// Goes by what is in view: activeInHierarchy is also false when a parent is hidden, so the answer
// is false while another main tab or the repeatable head is shown.
bool MissionPopup::CanGetBonusRewards() const {
    for (const auto& obj : milestoneGetRewardObjs)
        if (obj.Get() && obj.Get()->activeInHierarchy()) return true;
    return false;
}

// Collects the reward of each milestone whose frame is in view and records the claim with the
// period's manager, without paying anything out. It returns the highest index claimed with the
// rewards, or -1 and an empty list when no frame is lit.
std::pair<int32_t, std::vector<Reward>> MissionPopup::RewardAllDailyAndWeeklyBonusRewards() {
    const bool weekly = currentFocusedQuestInnerTabType == 1;
    const QuestCategory period = weekly ? QuestCategory::Weekly : QuestCategory::Daily;
    int32_t last = -1;
    std::vector<Reward> rewards;
    for (int32_t i = 0; i < kMilestoneCount; ++i) {
        const Engine::GameObject* mark = milestoneGetRewardObjs[static_cast<size_t>(i)].Get();
        if (!mark || !mark->activeInHierarchy()) continue;
        rewards.push_back(GetMilestoneReward(period, i));
        last = i;
    }
    // Storing only the highest index is enough, since the lit frames form an unbroken run above
    // the last claimed one. With claimed = 0 and 7 daily quests cleared, frames 1 and 2 are lit
    // and 2 is recorded.
    if (last >= 0) {
        // Marks are shown only for the daily or weekly list, never for the repeatable one.
        if (weekly)
            WeeklyQuestManager::Instance().SetBonusRewarded(last, true);
        else
            DailyQuestManager::Instance().SetBonusRewarded(last, true);
    }
    return {last, rewards};
}

void MissionPopup::OnClickGetDailyAndWeeklyBonusReward() {
    // Runs from the confirm popup, so the lit frames are read at that moment and not at the press.
    // If none is lit by then, the player gets a toast and nothing is paid.
    auto claim = [this] {
        auto [last, rewards] = RewardAllDailyAndWeeklyBonusRewards();
        if (last < 0 || rewards.empty()) {
            UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", "NO_REWARD"), ToastType::ERROR);
            return;
        }
        // The claim is already recorded at this point, so the redraw comes before the payout and
        // takes the claimed frames away.
        UpdateDailyAndWeeklyQuestBonusRewards();
        RewardManager::Instance().GetReward(rewards, ChangeSourceType::DailyAndWeeklyMissionBonus, true);
        RewardManager::Instance().ShowRewardsPopup(rewards, true);
    };
    if (!confirmPopup) {
        KelvaranTools::LogError("MissionPopup: no confirm popup; the milestone claim is not offered");
        return;
    }
    confirmPopup->ShowConfirmPopup(KelvaranTools::GetLocalizedString("General", "CONFIRM_REWARD_ALL"), claim, {}, false,
                                   false, Engine::TextAlignment::Center);
}

// Writes the head's texts only; the bar and milestone colours belong to
// UpdateDailyAndWeeklyQuestBonusRewards. The time left is target minus now, so both times have to
// be in the same zone.
void MissionPopup::UpdateDailyAndWeeklyQuestTopArea(QuestCategory questCategory, DateTime serverTimeKst,
                                                    DateTime targetTimeKst) {
    SetText(dailyAndWeeklyQuestTopRemainingTimeText,
            KelvaranTools::GetLocalizedRemainingTimeString(targetTimeKst - serverTimeKst));
    int32_t step = 0;
    if (questCategory == QuestCategory::Weekly) {
        SetText(dailyAndWeeklyQuestTopTitleText, KelvaranTools::GetLocalizedString("General", "QUEST_WEEKLY"));
        step = 2;
    } else if (questCategory == QuestCategory::Daily) {
        SetText(dailyAndWeeklyQuestTopTitleText, KelvaranTools::GetLocalizedString("General", "QUEST_DAILY"));
        step = 3;
    }
    // For a category that is neither daily nor weekly, only the time left has been written; the
    // title and dot numbers stay as they were.
    if (step == 0) return;
    // Each dot shows the cleared count it needs: 0, 3, 6 and so on for daily, 0, 2, 4 and so on
    // for weekly.
    for (int32_t i = 0; i < kMilestoneCount; ++i)
        SetText(dailyAndWeeklyQuestTopRewardMilestoneTexts[static_cast<size_t>(i)], std::to_string(step * i));
}

// Forgets where the player was, so the next visit to each tab counts as a first one. Badges,
// milestone states and whatever is on screen stay as they are until the next activation or update.
void MissionPopup::Reset() {
    _isMissionPopupFirstOpen = true;
    _isTabFirstOpen.assign(kCategoryCount, true);
    currentFocusedTabType = MissionCategory::Quest;
    currentFocusedQuestInnerTabType = 0;
    currentFocusedProgressPassInnerTabType = 0;
    currentFocusedMonthlyPassInnerTabType = 0;
}

}  // namespace Kelvaran::Core
