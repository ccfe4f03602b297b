/*
 * Fills the post box's three tabs, claims all mail of a tab at once, runs the daily ad mail, and
 * keeps the history, gift states and badges. OpenPopup only starts a fetch: SetMailPopupByBackend
 * asks for server time, admin posts and rank posts in turn, and EndListFill then opens the window.
 * Rows are built once and reused. Their active flags are the state that CheckIsNoMail and
 * CheckNotiLocal count, so both must run after rows change. Backend callbacks hold a handle and
 * stop if the popup is gone.
 */
#include "game/live/MailPopupManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <utility>

#include <fmt/format.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "game/common/TextSplit.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/KstCalendar.h"
#include "game/holdings/RewardManager.h"
#include "game/data/RewardTextForms.h"
#include "game/live/BackendItemReader.h"
#include "game/live/LiveServices.h"
#include "game/live/MailDetailPopup.h"
#include "game/live/MailListIndex.h"
#include "game/live/NoticePopupManager.h"
#include "game/quests/StoredTime.h"
#include "game/shop/PurchaseManager.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsRemainingTime.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/PopupCloseButton.h"
#include "game/ui/IconButton.h"

namespace Kelvaran::Core {

namespace {
struct ReleaseGift {
    RewardType type;
    long count;
    const char* title;
    const char* message;
};
// The position in this table is the gift's index in releaseGiftStatus and in the digits of the row
// key: "ReleaseGift_003" is the entry of 30000 diamonds. Inserting or moving an entry would tie
// existing states to other gifts, so the order has to stay.
constexpr std::array<ReleaseGift, MailPopupManager::kReleaseGiftCount> kReleaseGifts = {{
    {RewardType::Diamond, 10000, "title_1", "content_1"},
    {RewardType::Diamond, 10000, "title_3", "content_3"},
    {RewardType::HeroCrystal, 10000, "title_3", "content_3"},
    {RewardType::Diamond, 30000, "title_3", "content_3"},
    {RewardType::SoulPowder, 10000, "title_3", "content_3"},
    {RewardType::Diamond, 50000, "title_3", "content_3"},
    {RewardType::MemoryOfHero, 10, "title_3", "content_3"},
}};

// Both arrays must follow the order of MailTabType, because one index picks the name, the label,
// the wrapper and the focus mark, and shownTab casts it back to the enum.
constexpr std::array<std::string_view, 3> kTabNames = {"Admin", "Rank", "History"};
constexpr std::array<std::string_view, 3> kTabKeys = {"MAIL_TAB_ADMIN", "MAIL_TAB_RANK", "MAIL_TAB_HISTORY"};

void SetShown(const Engine::Handle<Engine::GameObject>& handle, bool shown) {
    if (Engine::GameObject* obj = handle.Get()) obj->SetActive(shown);
}
// Reads the object's own active flag and not that of its parents, so an object in a hidden wrapper
// can still count as shown. An empty handle counts as hidden.
bool IsShown(const Engine::Handle<Engine::GameObject>& handle) {
    const Engine::GameObject* obj = handle.Get();
    return obj && obj->activeSelf();
}
void ShowButton(const Engine::Handle<Engine::Button>& handle, bool shown) {
    if (Engine::Button* button = handle.Get()) button->gameObject().SetActive(shown);
}

std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string WithoutBlanks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

std::string JsonText(const nlohmann::json& object, const char* key) { return BackendItemReader::Text(object, key); }

std::optional<Reward> ItemReward(const nlohmann::json& entry) { return BackendItemReader::ItemReward(entry, "Mail"); }

Engine::GameObject& Marker(Engine::Transform& parent, const std::string& name, std::string_view key,
                           KelvaranPopup& popup) {
    Engine::GameObject& marker = Engine::UIFactory::Box(parent, name, {0.5f, 0.5f}, {800, 80});
    popup.labels.Add(Engine::UIFactory::AddText(marker, "", 32), std::string(key));
    marker.SetActive(false);
    return marker;
}

// A list that scrolls: the named box is its viewport; the rows go into the returned content, laid out
// one below another, which grows with them.
Engine::GameObject& RowList(Engine::Transform& parent, const std::string& name) {
    constexpr Engine::Vector2 kViewport{940, 1000};
    constexpr float kRowWidth = 860.0f;
    Engine::GameObject& list = Engine::UIFactory::Box(parent, name, {0.5f, 0.55f}, kViewport);
    // The left padding centres the rows in the viewport: (940 - 860) / 2 = 40.
    return Engine::UIFactory::MakeScrollList(list, "Rows", 8.0f, {.left = (kViewport.x - kRowWidth) / 2.0f}).content->gameObject();
}
}  // namespace

MailPopupManager& MailPopupManager::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "MailPopup");
    MailPopupManager& popup = host.AddComponent<MailPopupManager>();
    Engine::Transform& panel = popup.BuildFrame({1000, 1600});
    // The notices button at the left, wide enough for its word in every language, the title between it and the close.
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(panel, "TitleText", {0.5f, 0.96f}, {480, 80}), "", 46), "MAIL_TITLE");
    PopupCloseButton::Build(panel, {0.94f, 0.96f}, {80, 80}, {}, [&popup] { popup.ClosePopup(); });
    popup.labels.AddButtonLabel(UIFactory::MakeButton(panel, "NoticeButton", {0.0f, 0.96f}, {210, 75}, {40, 0}, "",
                                                      [&popup] { popup.OnClickNoticeButton(); }),
                                "NOTICE");

    const std::array<std::function<void()>, 3> tabClicks = {[&popup] { popup.OnClickMailListTabButton(); },
                                                            [&popup] { popup.OnClickMailListRankTabButton(); },
                                                            [&popup] { popup.OnClickMailHistoryTabButton(); }};
    for (size_t i = 0; i < kTabNames.size(); ++i) {
        Engine::Button& tab = UIFactory::MakeButton(panel, fmt::format("{}TabButton", kTabNames[i]),
                                                    {0.5f, 0.89f}, {280, 90}, UIFactory::RowOffset(i, kTabNames.size(), 300), "",
                                                    tabClicks[i]);
        popup.labels.AddButtonLabel(tab, std::string(kTabKeys[i]));
        Engine::GameObject& focused = UIFactory::Box(tab.transform(), "Focused", {0.5f, 0.0f}, {280, 8});
        UIFactory::AddImage(focused, "TabFocused", Engine::Color{1, 1, 1, 1}, false);
        focused.SetActive(false);
        popup.tabFocusedObjs[i] = &focused;
        Engine::GameObject& wrapper = UIFactory::Box(panel, fmt::format("{}Wrapper", kTabNames[i]), {0.5f, 0.43f}, {960, 1300});
        wrapper.SetActive(false);
        popup.tabWrappers[i] = &wrapper;
        if (i == 0) popup.adminTabNotiObj = &KelvaranNotification::Build(tab.transform(), "Notification");
        if (i == 1) popup.rankTabNotiObj = &KelvaranNotification::Build(tab.transform(), "Notification");
    }

    Engine::Transform& admin = popup.tabWrappers[0].Get()->transform();
    Engine::GameObject& adminList = RowList(admin, "AdminList");
    // The ad row is built before the mail rows in the same list, but it is a separate object
    // outside adminRows. Row counts therefore leave it out, and CheckIsNoMail has to test it by
    // itself.
    Engine::GameObject& adRow = UIFactory::Box(adminList.transform(), "AdMailRow", {0.5f, 1.0f}, {860, 150});
    IconButton::Build(adRow.transform(), "RowButton", {0.5f, 0.5f}, {860, 150}, {}, "MailRowBackground",
                      [&popup] { popup.OnClickAdRewardMailListIndex(); });
    popup.adRowRewardIcon = &RewardIcon::Build(adRow.transform(), "RewardIcon", {0.08f, 0.5f}, {110, 110});
    popup.adRowRewardIcon.Get()->SetRewardIcon(Reward(RewardType::Diamond, kAdMailDiamonds));
    // Laid out as a mail row: the texts between the icon and the button.
    Engine::Text& adTitle = UIFactory::AddText(UIFactory::Box(adRow.transform(), "TitleText", {0.402f, 0.65f}, {400, 50}), "", 30,
                                               Engine::TextAlignment::Left);
    adTitle.wordWrapping = false;
    adTitle.autoSizing = true;
    popup.labels.Add(adTitle, "MAIL_AD_BONUS_TITLE");
    popup.adRowTimeText = &UIFactory::AddText(UIFactory::Box(adRow.transform(), "TimeText", {0.402f, 0.3f}, {400, 40}), "",
                                              24, Engine::TextAlignment::Left);
    Engine::Button& adClaim = UIFactory::MakeButton(adRow.transform(), "AdRewardButton", {0.88f, 0.5f}, {180, 100}, {}, "",
                                                    [&popup] { popup.OnClickAdRewardButton(); });
    UIFactory::AddImage(UIFactory::Box(adClaim.transform(), "Ad", {0.5f, 0.5f}, {60, 60}), "AdIcon", Engine::Color{1, 1, 1, 1},
                        false);
    adRow.SetActive(false);
    popup.adRowObj = &adRow;
    // A list tab's 30 rows, its list-full marker and its receive-all button.
    auto listRows = [&popup](Engine::Transform& wrapper, Engine::GameObject& list, const std::string& prefix,
                             std::vector<Engine::Handle<MailListIndex>>& rows, Engine::Handle<Engine::GameObject>& full,
                             Engine::Handle<Engine::Button>& receive, const std::string& buttonName,
                             std::function<void()> onReceive) {
        for (int32_t i = 0; i < kListRowCount; ++i) {
            MailListIndex& row = MailListIndex::Build(list.transform(), fmt::format("{}{}", prefix, i), {0.5f, 1.0f});
            // The back pointer is what lets the row pay a gift, write the history and open the
            // detail view; without it a tap on the row opens nothing.
            row.mailPopupManager = &popup;
            row.gameObject().SetActive(false);
            rows.emplace_back(&row);
        }
        full = &Marker(wrapper, prefix + "ListFull", "MAIL_LIST_FULL", popup);
        full.Get()->transform().localPosition.y = -560.0f;
        Engine::Button& button =
            UIFactory::MakeButton(wrapper, buttonName, {0.5f, 0.02f}, {360, 100}, {}, "", std::move(onReceive));
        popup.labels.AddButtonLabel(button, "RECEIVE_ALL");
        button.gameObject().SetActive(false);
        receive = &button;
    };
    listRows(admin, adminList, "AdminMail", popup.adminRows, popup.adminListFullObj, popup.receiveAllButton,
             "ReceiveAllButton", [&popup] { popup.OnClickReceiveAllButton(); });
    Engine::Transform& rank = popup.tabWrappers[1].Get()->transform();
    listRows(rank, RowList(rank, "RankList"), "RankMail", popup.rankRows, popup.rankListFullObj,
             popup.receiveAllRankButton, "ReceiveAllRankButton", [&popup] { popup.OnClickReceiveAllRankButton(); });

    Engine::Transform& history = popup.tabWrappers[2].Get()->transform();
    Engine::GameObject& historyList = RowList(history, "HistoryList");
    for (int32_t i = 0; i < kHistoryRowCount; ++i) {
        MailHistoryIndex& row = MailHistoryIndex::Build(historyList.transform(), fmt::format("HistoryMail{}", i), {0.5f, 1.0f});
        row.mailPopupManager = &popup;
        row.gameObject().SetActive(false);
        popup.historyRows.emplace_back(&row);
    }
    popup.noHistoryObj = &Marker(history, "NoHistory", "NO_MAIL_HISTORY", popup);
    popup.historyListFullObj = &Marker(history, "HistoryListFull", "MAIL_LIST_FULL", popup);
    popup.historyListFullObj.Get()->transform().localPosition.y = -560.0f;

    popup.noMailObj = &Marker(panel, "NoMail", "NO_MAIL", popup);
    Engine::GameObject& blocker = UIFactory::Stretched(panel, "Blocker");
    UIFactory::AddImage(blocker, "", Engine::Color{0, 0, 0, 0});
    blocker.SetActive(false);
    popup.blockerObj = &blocker;
    if (KelvaranNotification* badge = popup.rankTabNotiObj.Get()) badge->SetNotiType(NotificationType::Normal);
    return popup;
}

void MailPopupManager::SetAdRewardLastTime(std::string text, bool isTrigger) {
    adRewardLastTime = std::move(text);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyMailAdRewardLastTime);
}

void MailPopupManager::SetMailHistoryListByList(std::vector<MailHistoryInfo> list, bool isTrigger) {
    mailHistoryList = std::move(list);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyMailHistoryList);
}

// Records that do not read are logged and skipped, so one damaged entry does not cost the others.
// allRead may be null; it is set to false when a record was skipped, and an empty text counts as
// fully read.
std::vector<MailHistoryInfo> MailPopupManager::ParseMailHistoryListString(std::string_view text, bool* allRead) {
    std::vector<MailHistoryInfo> list;
    bool every = true;
    if (!text.empty()) {
        for (std::string_view part : SplitText(text, '|')) {
            auto record = MailHistoryInfo::Parse(part);
            if (!record) {
                KelvaranTools::LogError(fmt::format("ParseMailHistoryListString Error : record \"{}\" skipped", part));
                every = false;
                continue;
            }
            list.push_back(std::move(*record));
        }
    }
    if (allRead) *allRead = every;
    return list;
}

// An empty text clears the history and returns true. A text in which no record reads keeps the
// current history and returns false. A mixed text stores the readable records and also returns
// false, so a false result does not mean that nothing changed.
bool MailPopupManager::SetMailHistoryList(std::string_view historyListString) {
    bool allRead = true;
    auto list = ParseMailHistoryListString(historyListString, &allRead);
    if (list.empty() && !historyListString.empty()) {
        KelvaranTools::LogError("ParseMailHistoryListString Error : no record reads; the history is kept");
        return false;
    }
    SetMailHistoryListByList(std::move(list), true);
    return allRead;
}

void MailPopupManager::AddMailHistory(const MailHistoryInfo& mailHistory, bool isTrigger) {
    // Cleaned on the way in, which keeps the merged history text readable for the parser. The "-"
    // of a rank range such as "1-10" is no separator and survives.
    mailHistoryList.push_back({mailHistory.mailInfo.Sanitized(), MailInfo::StripSeparators(mailHistory.rewardedTime)});
    const auto cap = static_cast<size_t>(CORE_CONFIG::MAX_MAIL_HISTORY_COUNT);
    // The oldest record is at the front. One record comes in and at most one goes out, so a list
    // within the cap stays within it: if the cap were 3, adding D to A, B, C would leave B, C, D.
    if (mailHistoryList.size() > cap) mailHistoryList.erase(mailHistoryList.begin());
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyMailHistoryList);
}

// Other methods index releaseGiftStatus by gift without a size check, so the length is forced to
// the gift count here. Missing entries become 0, which means still waiting; surplus entries are
// cut off.
void MailPopupManager::SetReleaseGiftStatus(std::vector<int32_t> list, bool isTrigger) {
    if (list.size() != static_cast<size_t>(kReleaseGiftCount)) {
        KelvaranTools::LogWarning(fmt::format("Release gift status of {} entries made {}", list.size(), kReleaseGiftCount));
        list.resize(static_cast<size_t>(kReleaseGiftCount), 0);
    }
    releaseGiftStatus = std::move(list);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyReleaseGiftStatus);
}

void MailPopupManager::SetReleaseGiftStatus(int32_t pos, int32_t value, bool isTrigger) {
    if (pos < 0 || pos >= kReleaseGiftCount) {
        KelvaranTools::LogError(fmt::format("SetReleaseGiftStatus: no release gift {}", pos));
        return;
    }
    releaseGiftStatus[static_cast<size_t>(pos)] = value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyReleaseGiftStatus);
}

void MailPopupManager::CheckAllReleaseGiftStatusForTrue() {
    // The round brackets matter: they make kReleaseGiftCount entries of 1, while braces would make
    // a list of two elements.
    SetReleaseGiftStatus(std::vector<int32_t>(kReleaseGiftCount, 1), true);
}

std::string MailPopupManager::GetMergedMailHistoryListString() const {
    std::string text;
    for (size_t i = 0; i < mailHistoryList.size(); ++i) {
        if (i > 0) text += '|';
        text += mailHistoryList[i].GetFlattenedMailInfoString();
    }
    return text;
}

std::optional<MailInfo> MailPopupManager::GetReleaseGiftReward(int32_t idx) {
    if (idx < 0 || idx >= kReleaseGiftCount) return std::nullopt;
    const ReleaseGift& gift = kReleaseGifts[static_cast<size_t>(idx)];
    return MailInfo{false, gift.title, gift.message, Reward(gift.type, gift.count), MailInfo::kAdminPost};
}

// ReadKst serves only as the validity test, because the conversion returns a plain DateTime that
// cannot be empty. The times compared for the ad mail, the gift window and the expiry all come
// from here, so both sides of a comparison are read the same way.
std::optional<DateTime> MailPopupManager::ReadDeviceLocal(std::string_view text) {
    if (!StoredTime::ReadKst(text)) return std::nullopt;
    return KstCalendar::ParseDateStringToLocalizedTime(text);
}

// Available when the last claim lies on an earlier device-local calendar day, not when 24 hours
// have passed: after a claim at 23:50 the mail is back at 00:00. With no readable last claim it is
// available; with no readable server time it is not.
bool MailPopupManager::IsAdMailAvailable(const std::string& serverTimeStr) const {
    auto now = ReadDeviceLocal(serverTimeStr);
    if (!now) return false;
    auto last = ReadDeviceLocal(adRewardLastTime);
    return !last || StoredTime::IsEarlierCalendarDate(*last, *now);
}

// Only the end is tested: the window lasts until kReleaseGiftDays after the time read from
// services.myInDate, with that exact moment already outside. If either time does not read, the
// window counts as closed.
bool MailPopupManager::IsInReleaseGiftWindow(const std::string& serverTimeStr) const {
    const LiveServices& services = LiveServices::Current();
    auto now = ReadDeviceLocal(serverTimeStr);
    auto created = ReadDeviceLocal(services.myInDate ? services.myInDate() : std::string());
    return now && created && *now < *created + std::chrono::days{kReleaseGiftDays};
}

// 0 marks a gift still to be claimed; another value counts as taken.
bool MailPopupManager::HasWaitingReleaseGift() const {
    return std::find(releaseGiftStatus.begin(), releaseGiftStatus.end(), 0) != releaseGiftStatus.end();
}

// The active focus mark is the record of the current tab, and ActivateTab sets it. Before its
// first call no mark is active and the answer is Admin.
MailTabType MailPopupManager::shownTab() const {
    for (size_t i = 0; i < tabFocusedObjs.size(); ++i)
        if (IsShown(tabFocusedObjs[i])) return static_cast<MailTabType>(i);
    return MailTabType::Admin;
}

// ---- opening and tabs ----

void MailPopupManager::OpenPopup() {
    // The rows of both tabs are hidden first, so that mail from an earlier opening is not counted
    // or shown while the new answers are on the way.
    for (const auto* rows : {&adminRows, &rankRows})
        for (const auto& row : *rows)
            if (MailListIndex* r = row.Get()) r->gameObject().SetActive(false);
    // This does not open the window. EndListFill does that once the lists have loaded, so a failed
    // first fetch shows no half-filled box.
    ActivateTab(MailTabType::Admin, true);
}

void MailPopupManager::ClosePopup() {
    KelvaranPopup::ClosePopup(true);
    CheckNotiLocal();
}

// Switches wrappers and focus marks, and with isOpenPopup also reloads the tab. EndListFill passes
// false because both lists have just been filled; true would start a second fetch for the same
// data.
void MailPopupManager::ActivateTab(MailTabType tabType, bool isOpenPopup) {
    const auto shown = static_cast<size_t>(tabType);
    for (size_t i = 0; i < tabWrappers.size(); ++i) {
        SetShown(tabWrappers[i], i == shown);
        SetShown(tabFocusedObjs[i], i == shown);
    }
    // noMailObj hangs on the panel and serves two tabs, so hiding a wrapper does not hide it; the
    // history tab has to do so itself.
    if (tabType == MailTabType::History) {
        SetShown(noMailObj, false);
        SetShown(adminListFullObj, false);
        SetShown(rankListFullObj, false);
    } else {
        SetShown(noHistoryObj, false);
        SetShown(historyListFullObj, false);
        SetShown(tabType == MailTabType::Admin ? rankListFullObj : adminListFullObj, false);
    }
    if (!isOpenPopup) return;
    if (tabType == MailTabType::History)
        OpenHistoryTabInner();
    else
        OpenPopupInner(tabType == MailTabType::Rank);
}

void MailPopupManager::OnClickMailListTabButton() {
    ActivateTab(MailTabType::Admin, true);
    KelvaranAudioManager::Instance().PlayUiSound(TAB_SOUND);
}

void MailPopupManager::OnClickMailListRankTabButton() {
    ActivateTab(MailTabType::Rank, true);
    KelvaranAudioManager::Instance().PlayUiSound(TAB_SOUND);
}

void MailPopupManager::OnClickMailHistoryTabButton() {
    ActivateTab(MailTabType::History, true);
    KelvaranAudioManager::Instance().PlayUiSound(TAB_SOUND);
}

void MailPopupManager::OnClickNoticeButton() {
    if (NoticePopupManager* notices = noticePopup.Get()) notices->OpenPopup();
}

void MailPopupManager::OpenPopupInner(bool isRank) {
    KelvaranTools::Log("MailPopup : OpenPopupInner()");
    ClearList(isRank);
    SetMailPopupByBackend();
}

void MailPopupManager::ClearList(bool isRank) {
    for (const auto& row : isRank ? rankRows : adminRows)
        if (MailListIndex* r = row.Get()) r->gameObject().SetActive(false);
    // The admin fill starts writing at _idx, so it has to begin at row 0.
    _idx = 0;
}

// The history is held locally, so this runs without a fetch. Records and rows pair by index,
// oldest first, and rows past the last record are hidden.
void MailPopupManager::OpenHistoryTabInner() {
    const size_t records = mailHistoryList.size();
    for (size_t i = 0; i < historyRows.size(); ++i) {
        MailHistoryIndex* row = historyRows[i].Get();
        if (!row) continue;
        row->gameObject().SetActive(i < records);
        if (i < records) row->SetIndex(mailHistoryList[i]);
    }
    SetShown(noHistoryObj, records == 0);
    SetShown(historyListFullObj, records >= historyRows.size());
}

// ---- filling the lists ----

std::pair<std::string, std::string> MailPopupManager::SplitRankPostTitle(std::string_view title) {
    // Splits a backend rank title into the two codes that GetRankMailTitle takes. "Arena_12 (1 -
    // 10)" gives "Arena_12" and "1-10"; "Arena_12 (5-5)" gives the single rank "5"; a title
    // without a bracket, or without a dash after it, gives "RANK_ALL". With no blank, npos makes
    // the whole title the code.
    const size_t blank = title.find(' ');
    std::string titleCode(title.substr(0, blank));
    const size_t open = title.find('(');
    if (open == std::string_view::npos) return {titleCode, "RANK_ALL"};
    std::string_view range = title.substr(open + 1);
    // A second bracket ends the range: "1-3) (test)" is cut to "1-3) ", and the loop below then
    // strips the blank and the closing bracket.
    if (const size_t second = range.find('('); second != std::string_view::npos) range = range.substr(0, second);
    while (!range.empty() && (range.back() == ')' || range.back() == ' ')) range.remove_suffix(1);
    const size_t dash = range.find('-');
    if (dash == std::string_view::npos) return {titleCode, "RANK_ALL"};
    const std::string compact = WithoutBlanks(range);
    const size_t compactDash = compact.find('-');
    const std::string first = Trim(compact.substr(0, compactDash));
    const std::string second = Trim(compact.substr(compactDash + 1));
    return {titleCode, first == second ? first : compact};
}

// A post without a readable item gives nothing; the callers then use a default Reward, so the post
// still gets its row or history record.
std::optional<Reward> MailPopupManager::FirstItemReward(const nlohmann::json& post) {
    const nlohmann::json* items = post.is_object() && post.contains("items") ? &post.at("items") : nullptr;
    if (!items || !items->is_array() || items->empty()) {
        KelvaranTools::LogWarning(fmt::format("Mail: post \"{}\" carries no item", JsonText(post, "inDate")));
        return std::nullopt;
    }
    return ItemReward(items->front());
}

// postItems is read as an array of arrays, and the result is a single flat list in the same order.
// Entries of another shape are skipped; a missing postItems arrives as a null value and gives no
// rewards.
std::vector<Reward> MailPopupManager::ReceivedItemRewards(const nlohmann::json& postItems) {
    std::vector<Reward> rewards;
    if (!postItems.is_array()) return rewards;
    for (const nlohmann::json& post : postItems) {
        if (!post.is_array()) continue;
        for (const nlohmann::json& entry : post)
            if (auto reward = ItemReward(entry)) rewards.push_back(std::move(*reward));
    }
    return rewards;
}

std::string MailPopupManager::ExpiryText(const nlohmann::json& post, const std::optional<DateTime>& now) const {
    const auto expiry = ReadDeviceLocal(JsonText(post, "expirationDate"));
    if (!expiry || !now) return {};
    return KelvaranTools::GetLocalizedRemainingTimeStringHour(*expiry - *now);
}

// Each request starts in the callback of the one before, because the steps write through the
// shared _idx in turn: waiting gifts, admin posts, then rank posts. A new exit from this chain
// must call EndListFill as the others do, since that is what takes down the overlay and the
// blocker raised here.
void MailPopupManager::SetMailPopupByBackend() {
    UIManager::Instance().IsLoading(true, 0.75f);
    SetShown(blockerObj, true);
    Engine::Handle<MailPopupManager> self(this);
    Live::FetchServerTime([self](bool success, const std::string& serverTime) {
        MailPopupManager* popup = self.Get();
        if (!popup) return;
        const std::optional<DateTime> now = ReadDeviceLocal(serverTime);
        if (!success || !now) {
            popup->EndListFill(false);
            return;
        }
        const bool adShown = popup->IsAdMailAvailable(serverTime);
        SetShown(popup->adRowObj, adShown);
        if (adShown) {
            // The ad mail renews at the next device-local midnight: at 21:30 the floor gives 00:00
            // today, one day more gives the end, and 2 hours 30 minutes are left.
            const auto midnight = std::chrono::floor<std::chrono::days>(*now) + std::chrono::days{1};
            if (Engine::Text* text = popup->adRowTimeText.Get())
                text->text = KelvaranTools::GetLocalizedRemainingTimeStringHour(midnight - *now);
        }
        if (popup->IsInReleaseGiftWindow(serverTime)) {
            const LiveServices& services = LiveServices::Current();
            const auto created = ReadDeviceLocal(services.myInDate ? services.myInDate() : std::string());
            // created can be dereferenced because the window test above is true only when the same
            // text has been read.
            const std::string left = KelvaranTools::GetLocalizedRemainingTimeStringHour(
                *created + std::chrono::days{kReleaseGiftDays} - *now);
            for (int32_t gift = 0; gift < kReleaseGiftCount; ++gift) {
                if (popup->releaseGiftStatus[static_cast<size_t>(gift)] != 0) continue;
                // Gifts take the first rows and the posts continue from there: with three waiting
                // gifts the first post lands in row 3. A full list ends the loop; gifts left out
                // keep status 0 and stay waiting.
                if (popup->_idx >= static_cast<int32_t>(popup->adminRows.size())) break;
                MailListIndex* row = popup->adminRows[static_cast<size_t>(popup->_idx)].Get();
                const MailInfo info = *GetReleaseGiftReward(gift);
                row->gameObject().SetActive(true);
                row->SetIndex(fmt::format("{}_{:03d}", MailListIndex::kReleaseGiftPrefix, gift), info.reward, info.titleCode,
                              info.messageCode, false, MailInfo::kAdminPost, left);
                ++popup->_idx;
            }
        }
        const LiveServices& services = LiveServices::Current();
        if (!services.getPostList) {
            popup->EndListFill(false);
            return;
        }
        services.getPostList(MailInfo::kAdminPost, kListRowCount, [self, now](const Platform::BackendAnswer& answer) {
            MailPopupManager* admin = self.Get();
            if (!admin) return;
            if (!answer.IsSuccess()) {
                KelvaranTools::LogError("Mail: the admin posts did not load: " + Live::ErrorText(answer));
                admin->EndListFill(false);
                return;
            }
            const nlohmann::json& posts = answer.GetReturnValue().value("postList", nlohmann::json::array());
            for (const nlohmann::json& post : posts) {
                if (admin->_idx >= static_cast<int32_t>(admin->adminRows.size())) break;
                MailListIndex* row = admin->adminRows[static_cast<size_t>(admin->_idx)].Get();
                row->gameObject().SetActive(true);
                row->SetIndex(JsonText(post, "inDate"), FirstItemReward(post).value_or(Reward()), JsonText(post, "title"),
                              JsonText(post, "content"), false, MailInfo::kAdminPost, admin->ExpiryText(post, now));
                ++admin->_idx;
            }
            // The rank rows are a list of their own, so counting starts again at 0.
            admin->_idx = 0;
            LiveServices::Current().getPostList(
                MailInfo::kRankPost, kListRowCount, [self, now](const Platform::BackendAnswer& rankAnswer) {
                    MailPopupManager* rank = self.Get();
                    if (!rank) return;
                    if (!rankAnswer.IsSuccess()) {
                        KelvaranTools::LogError("Mail: the rank posts did not load: " + Live::ErrorText(rankAnswer));
                        rank->EndListFill(false);
                        return;
                    }
                    const nlohmann::json& rankPosts = rankAnswer.GetReturnValue().value("postList", nlohmann::json::array());
                    for (const nlohmann::json& post : rankPosts) {
                        if (rank->_idx >= static_cast<int32_t>(rank->rankRows.size())) break;
                        MailListIndex* row = rank->rankRows[static_cast<size_t>(rank->_idx)].Get();
                        // Rank rows get the two codes split from the title in place of the post's
                        // title and content.
                        const auto [titleCode, messageCode] = SplitRankPostTitle(JsonText(post, "title"));
                        row->gameObject().SetActive(true);
                        row->SetIndex(JsonText(post, "inDate"), FirstItemReward(post).value_or(Reward()), titleCode,
                                      messageCode, false, MailInfo::kRankPost, rank->ExpiryText(post, now));
                        ++rank->_idx;
                    }
                    rank->EndListFill(true);
                });
        });
    });
}

void MailPopupManager::EndListFill(bool success) {
    UIManager::Instance().IsLoading(false, 0.75f);
    SetShown(blockerObj, false);
    if (!success) {
        ClosePopup();
        return;
    }
    if (!isOpen()) {
        KelvaranPopup::OpenPopup(true, true);
        const KelvaranNotification* admin = adminTabNotiObj.Get();
        const KelvaranNotification* rank = rankTabNotiObj.Get();
        // On opening, the rank tab comes to the front when only it has real mail: the admin badge
        // is off or shows nothing but the ad mail. The badges still hold the state of the last
        // CheckNotiLocal here, as this fill's result reaches them only below.
        const bool adminQuiet = !admin || !admin->isOn() || admin->notiType == NotificationType::Ad;
        if (rank && rank->isOn() && adminQuiet) ActivateTab(MailTabType::Rank, false);
    }
    CheckIsNoMail();
    CheckNotiLocal();
}

// ---- receiving all mail of a tab ----

std::vector<Reward> MailPopupManager::TakeWaitingReleaseGifts(const std::string& serverTime) {
    // Marks the gifts as taken and returns their rewards; paying them is up to the caller, who
    // must not drop the result. The history is written without events, and a single history event
    // follows at the end.
    std::vector<Reward> rewards;
    if (!IsInReleaseGiftWindow(serverTime)) return rewards;
    for (int32_t gift = 0; gift < kReleaseGiftCount; ++gift) {
        if (releaseGiftStatus[static_cast<size_t>(gift)] != 0) continue;
        const MailInfo info = *GetReleaseGiftReward(gift);
        rewards.push_back(info.reward);
        AddMailHistory(MailHistoryInfo{info, Live::LastServerTime()}, false);
    }
    if (!rewards.empty()) {
        DataEvent::Trigger(DataEventType::ModifyMailHistoryList);
        CheckAllReleaseGiftStatusForTrue();
    }
    return rewards;
}

void MailPopupManager::AddPostsToHistory(const nlohmann::json& posts, int32_t kind, size_t limit) {
    size_t added = 0;
    if (posts.is_array()) {
        for (const nlohmann::json& post : posts) {
            // At most limit posts are recorded, which the caller sets to the tab's row count.
            // Rewards are paid from the claim's answer, so this limit shortens the history and not
            // the payout.
            if (added >= limit) break;
            const MailInfo info{false, JsonText(post, "title"), JsonText(post, "content"),
                                FirstItemReward(post).value_or(Reward()), kind};
            AddMailHistory(MailHistoryInfo{info, Live::LastServerTime()}, false);
            ++added;
        }
    }
    DataEvent::Trigger(DataEventType::ModifyMailHistoryList);
}

// Pays, then reloads the lists, since claimed posts and gifts stay on their rows until a new fill
// replaces them. Two unpacking passes are made so that packs coming out of other packs are opened
// as well.
void MailPopupManager::GrantReceived(std::vector<Reward> rewards, bool isRank) {
    rewards = PurchaseManager::ConvertRewardsToUnpackedRewards(PurchaseManager::ConvertRewardsToUnpackedRewards(rewards));
    RewardManager::Instance().GetReward(rewards, ChangeSourceType::Mail, true);
    RewardManager::Instance().ShowRewardsPopup(rewards, true);
    OpenPopupInner(isRank);
}

void MailPopupManager::OnClickReceiveAllButton() { ReceiveAll(MailInfo::kAdminPost); }

void MailPopupManager::OnClickReceiveAllRankButton() { ReceiveAll(MailInfo::kRankPost); }

// Three requests in a row: the time, the list, the claim. The list must be read before the claim,
// because titles and contents for the history are taken from it, while the claim's answer is used
// for the item rewards alone. A failure in the first two steps returns before any gift or history
// entry is touched.
void MailPopupManager::ReceiveAll(int32_t kind) {
    const LiveServices& services = LiveServices::Current();
    UIManager::Instance().IsLoading(true, 0.75f);
    auto fail = [] {
        UIManager::Instance().IsLoading(false, 0.75f);
        Live::ShowNetworkCheck();
    };
    if (!services.getPostList || !services.receiveAllPosts) {
        fail();
        return;
    }
    Engine::Handle<MailPopupManager> self(this);
    Live::FetchServerTime([self, fail, kind](bool success, const std::string& serverTime) {
        if (!self.Get()) return;
        if (!success) {
            fail();
            return;
        }
        LiveServices::Current().getPostList(kind, kReceiveAllListLimit, [self, fail, kind, serverTime](const Platform::BackendAnswer& list) {
            if (!self.Get()) return;
            if (!list.IsSuccess()) {
                fail();
                return;
            }
            // A copy and not a reference: it has to live until the claim's answer arrives.
            const nlohmann::json posts = list.GetReturnValue().value("postList", nlohmann::json::array());
            LiveServices::Current().receiveAllPosts(kind, [self, posts, kind, serverTime](const Platform::BackendAnswer& answer) {
                MailPopupManager* popup = self.Get();
                if (!popup) return;
                UIManager::Instance().IsLoading(false, 0.75f);
                const bool isRank = kind == MailInfo::kRankPost;
                // Status 404 is taken as a box with no post. It is kept apart from real failures
                // because release gifts may still be payable: an admin claim with 404 and waiting
                // gifts goes on to GrantReceived.
                const bool emptyBox = !answer.IsSuccess() && answer.GetStatusCode() == "404";
                // This has to return before TakeWaitingReleaseGifts, which marks gifts as claimed;
                // leaving after it without paying would lose them.
                if (!answer.IsSuccess() && !emptyBox) {
                    KelvaranTools::LogError(fmt::format("Mail: receiving all {} mail failed: {}", isRank ? "rank" : "admin",
                                                        Live::ErrorText(answer)));
                    Live::ShowNetworkCheck();
                    return;
                }
                // The release gifts wait in the admin box, even when it holds no post.
                std::vector<Reward> rewards = isRank ? std::vector<Reward>{} : popup->TakeWaitingReleaseGifts(serverTime);
                if (emptyBox && rewards.empty()) {
                    Live::Toast("NO_MAIL", false);
                    return;
                }
                if (!emptyBox) {
                    for (Reward& reward : ReceivedItemRewards(answer.GetReturnValue().value("postItems", nlohmann::json())))
                        rewards.push_back(std::move(reward));
                    popup->AddPostsToHistory(posts, kind, isRank ? popup->rankRows.size() : popup->adminRows.size());
                }
                popup->GrantReceived(std::move(rewards), isRank);
            });
        });
    });
}

// ---- the daily ad mail ----

void MailPopupManager::OnClickAdRewardMailListIndex() {
    // The daily ad mail has no post key and no MailListIndex, so it passes an empty key and no
    // linked row. The daily flag sends the view's claim button to OnClickAdRewardButton.
    MailDetailPopup* detail = mailDetailPopup.Get();
    if (!detail) return;
    const std::string time = adRowTimeText.Get() ? adRowTimeText.Get()->text : std::string();
    detail->SetIndex("", Reward(RewardType::Diamond, kAdMailDiamonds), "MAIL_AD_BONUS_TITLE", "MAIL_AD_BONUS_MESSAGE", true,
                     MailInfo::kAdminPost, time, true, nullptr, false);
    detail->OpenPopup();
}

void MailPopupManager::OnClickAdRewardButton() {
    // Asks for a fresh time, tests the day again, then plays the ad; nothing is paid unless the ad
    // reports itself as earned.
    UIManager::Instance().IsLoading(true, 0.75f);
    Engine::Handle<MailPopupManager> self(this);
    Live::FetchServerTime([self](bool success, const std::string& serverTime) {
        MailPopupManager* popup = self.Get();
        if (!popup) return;
        UIManager::Instance().IsLoading(false, 0.75f);
        if (!success) {
            Live::ShowNetworkCheck();
            return;
        }
        // Tested again on the fresh time: a row drawn yesterday, or a second tap, pays nothing more.
        if (!popup->IsAdMailAvailable(serverTime)) {
            SetShown(popup->adRowObj, false);
            popup->CheckIsNoMail();
            popup->CheckNotiLocal();
            return;
        }
        const LiveServices& services = LiveServices::Current();
        if (!services.playRewardedAd) return;
        services.playRewardedAd([self, serverTime](bool earned) {
            MailPopupManager* claimed = self.Get();
            if (!claimed || !earned) return;
            // Stored first, so that the day's claim is already used up when CheckNotiLocal looks
            // at it below. The time is the one from before the ad: a tap at 23:59 counts for that
            // day even if the ad ends after midnight.
            claimed->SetAdRewardLastTime(serverTime, true);
            const Reward reward(RewardType::Diamond, kAdMailDiamonds);
            claimed->AddMailHistory(
                MailHistoryInfo{MailInfo{true, "MAIL_AD_BONUS_TITLE", "MAIL_AD_BONUS_MESSAGE", reward, MailInfo::kAdminPost},
                                serverTime},
                true);
            RewardManager::Instance().GetReward(std::vector<Reward>{reward}, ChangeSourceType::AdMailReward, true);
            RewardManager::Instance().ShowRewardsPopup({reward}, true);
            SetShown(claimed->adRowObj, false);
            if (MailDetailPopup* detail = claimed->mailDetailPopup.Get(); detail && detail->isOpen()) {
                detail->ClosePopupWithNoSound();
                if (MailListIndex* linked = detail->targetMailListIndex.Get()) linked->gameObject().SetActive(false);
            }
            claimed->CheckIsNoMail();
            claimed->CheckNotiLocal();
            if (const auto& log = LiveServices::Current().sendAdWatchedLog)
                log("AdMail", "Diamond", RewardTextForms::GetRewardCountToStringForLog(reward));
        });
    });
}

// ---- badges and markers ----

void MailPopupManager::ShowBadge(const Engine::Handle<KelvaranNotification>& badge, bool on, NotificationType type) {
    if (KelvaranNotification* noti = badge.Get()) {
        if (on)
            noti->Show(type);
        else
            noti->Hide();
    }
}

// Normal mail outranks the ad mail, so the ad flag is cleared. Only the flags and the drawer are
// updated here; the tab badges belong to CheckNotiLocal.
void MailPopupManager::ShowNormalBadge() {
    isNotiShown = true;
    isNotiAd = false;
    if (updateDrawerNoti) updateDrawerNoti();
}

// Works out the flags without the rows, from a server time and the backend, whereas CheckNotiLocal
// reads the rows already filled. A waiting gift settles the question at once and saves the
// requests.
void MailPopupManager::CheckNotiObj(const std::string& serverTimeStr) {
    isNotiShown = false;
    isNotiAd = false;
    if (IsAdMailAvailable(serverTimeStr)) {
        isNotiShown = true;
        isNotiAd = true;
    }
    if (IsInReleaseGiftWindow(serverTimeStr) && HasWaitingReleaseGift()) {
        ShowNormalBadge();
        return;
    }
    // The menu's badge follows every recomputation, the ad mail's included.
    if (updateDrawerNoti) updateDrawerNoti();
    const LiveServices& services = LiveServices::Current();
    if (!services.getPostList) return;
    // The answers come later: a popup destroyed meanwhile is left alone.
    Engine::Handle<MailPopupManager> self(this);
    auto hasPost = [](const Platform::BackendAnswer& answer) {
        const nlohmann::json& posts = answer.GetReturnValue().value("postList", nlohmann::json::array());
        return posts.is_array() && !posts.empty();
    };
    // One post is enough to know that mail waits, so the limit is 1. The rank box is asked only
    // when the admin box is empty, and a failed answer leaves the flags as set above.
    services.getPostList(MailInfo::kAdminPost, 1, [self, hasPost](const Platform::BackendAnswer& admin) {
        MailPopupManager* popup = self.Get();
        if (!popup || !admin.IsSuccess()) return;
        if (hasPost(admin)) {
            popup->ShowNormalBadge();
            return;
        }
        LiveServices::Current().getPostList(MailInfo::kRankPost, 1, [self, hasPost](const Platform::BackendAnswer& rank) {
            MailPopupManager* inner = self.Get();
            if (inner && rank.IsSuccess() && hasPost(rank)) inner->ShowNormalBadge();
        });
    });
}

int32_t MailPopupManager::CountShown(const std::vector<Engine::Handle<MailListIndex>>& rows) const {
    return static_cast<int32_t>(std::count_if(rows.begin(), rows.end(), [](const Engine::Handle<MailListIndex>& row) {
        return row.Get() && row.Get()->gameObject().activeSelf();
    }));
}

void MailPopupManager::CheckNotiLocal() {
    isNotiShown = false;
    isNotiAd = false;
    if (IsAdMailAvailable(Live::LastServerTime())) {
        isNotiShown = true;
        isNotiAd = true;
    }
    if (CountShown(adminRows) > 0) {
        isNotiShown = true;
        isNotiAd = false;
    }
    // The admin badge has to be set before the rank rows are counted, as both use isNotiShown.
    // With the ad mail available, no admin row and two rank rows, the admin badge shows Ad, the
    // rank badge Normal, and the flags end as shown and not ad for the drawer.
    ShowBadge(adminTabNotiObj, isNotiShown, isNotiAd ? NotificationType::Ad : NotificationType::Normal);
    const bool rankWaiting = CountShown(rankRows) > 0;
    if (rankWaiting) {
        isNotiShown = true;
        isNotiAd = false;
    }
    ShowBadge(rankTabNotiObj, rankWaiting, NotificationType::Normal);
    if (updateDrawerNoti) updateDrawerNoti();
}

void MailPopupManager::CheckIsNoMail() {
    // The current tab is found by its focus mark; on the history tab neither branch runs, as its
    // markers are set by OpenHistoryTabInner.
    if (IsShown(tabFocusedObjs[static_cast<size_t>(MailTabType::Admin)])) {
        const int32_t shown = CountShown(adminRows);
        // The ad row alone prevents the empty marker but does not bring up the receive-all button,
        // which counts mail rows only.
        SetShown(noMailObj, shown == 0 && !IsShown(adRowObj));
        SetShown(adminListFullObj, shown == static_cast<int32_t>(adminRows.size()));
        ShowButton(receiveAllButton, shown >= 1);
    } else if (IsShown(tabFocusedObjs[static_cast<size_t>(MailTabType::Rank)])) {
        const int32_t shown = CountShown(rankRows);
        SetShown(noMailObj, shown == 0);
        SetShown(rankListFullObj, shown == static_cast<int32_t>(rankRows.size()));
        ShowButton(receiveAllRankButton, shown >= 1);
    }
}

// ---- texts ----

std::string MailPopupManager::GetLocalizedMailText(std::string_view code) {
    std::string text = KelvaranTools::GetLocalizedMailString(code);
    if (text.empty()) text = KelvaranTools::GetLocalizedString("General", code);
    return text.empty() ? std::string(code) : text;
}

std::optional<std::string> MailPopupManager::GetRankMailTitle(std::string_view titleCode, std::string_view messageCode) {
    // The title code must be a key, an underscore and a whole number: "Arena_12" gives key "Arena"
    // and number 12. "Arena", "Arena_" and "Arena_12a" give nothing, and so does a number too
    // large for 64 bits; callers then fall back to the raw code.
    const size_t underscore = titleCode.find('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    const std::string_view key = titleCode.substr(0, underscore);
    const std::string_view numberText = titleCode.substr(underscore + 1);
    int64_t number = 0;
    const auto [end, error] = std::from_chars(numberText.data(), numberText.data() + numberText.size(), number);
    if (numberText.empty() || error != std::errc() || end != numberText.data() + numberText.size()) return std::nullopt;

    std::string rank;
    // Three forms of rank, as SplitRankPostTitle makes them: "RANK_ALL", a range like "1-10" that
    // is cut at the dash into two arguments, or a single rank like "5".
    if (messageCode == "RANK_ALL") {
        rank = KelvaranTools::GetLocalizedString("General", "RANK_ALL");
    } else if (const size_t dash = messageCode.find('-'); dash != std::string_view::npos) {
        rank = KelvaranTools::GetLocalizedString("General", "RANK_RANGE", std::string(messageCode.substr(0, dash)),
                                                 std::string(messageCode.substr(dash + 1)));
    } else {
        rank = KelvaranTools::GetLocalizedString("General", "RANK_SINGLE", std::string(messageCode));
    }
    // A DarkCubeRank name is looked up without the number, though the code above still requires
    // one. Other names get it as an argument, rewritten from the parsed value, so "007" goes in as
    // "7".
    const std::string name = titleCode.find("DarkCubeRank") != std::string_view::npos
                                 ? KelvaranTools::GetLocalizedString("General", key)
                                 : KelvaranTools::GetLocalizedString("General", key, std::to_string(number));
    return name + " " + rank;
}

std::string MailPopupManager::GetLocalizeHistoryMailTitleText(std::string_view titleCode, std::string_view messageCode) {
    // Unlike GetLocalizedMailText this does not fall back to the code at once: a rank title may
    // have no string under its full code, so an empty lookup leads to GetRankMailTitle first. The
    // caller passes no post kind, so the codes alone decide.
    std::string text = KelvaranTools::GetLocalizedMailString(titleCode);
    if (text.empty()) text = KelvaranTools::GetLocalizedString("General", titleCode);
    if (!text.empty()) return text;
    return GetRankMailTitle(titleCode, messageCode).value_or(std::string(titleCode));
}

}  // namespace Kelvaran::Core
