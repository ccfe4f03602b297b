#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/holdings/RewardIcon.h"
#include "game/live/MailInfo.h"
#include "game/tools/DateTimeText.h"
#include "game/ui/KelvaranNotification.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

class MailDetailPopup;
class MailHistoryIndex;
class MailListIndex;
class NoticePopupManager;

enum class MailTabType : int32_t {
    Admin = 0,
    Rank = 1,
    History = 2,
};

// The post box: admin and rank mail from the backend's post box, the daily ad mail, the seven
// release gifts of the first 30 days and the history of received mail; its tabs, the receipt of all
// mail of a tab and the mailbox badges. The daily ad mail and the release-gift window follow the
// device's calendar, as the post box always has; every other reset runs in KST.
class MailPopupManager : public KelvaranPopup {
public:
    static constexpr int32_t kReleaseGiftCount = 7;
    static constexpr int32_t kReleaseGiftDays = 30;
    static constexpr int32_t kListRowCount = 30;
    static constexpr int32_t kHistoryRowCount = 50;
    // Posts asked before a receipt of all, whose titles go to the history.
    static constexpr int32_t kReceiveAllListLimit = 100;
    static constexpr long kAdMailDiamonds = 1000;
    static constexpr int TAB_SOUND = 16;

    std::string adRewardLastTime = "InvalidTime";
    std::vector<MailHistoryInfo> mailHistoryList;
    std::vector<int32_t> releaseGiftStatus = std::vector<int32_t>(kReleaseGiftCount, 0);

    // The mailbox badge as last computed; the menu drawer mirrors it.
    bool isNotiShown = false;
    bool isNotiAd = false;

    // The tabs: button, focus mark and list holder each; the admin and rank tabs' badges.
    std::array<Engine::Handle<Engine::GameObject>, 3> tabFocusedObjs;
    std::array<Engine::Handle<Engine::GameObject>, 3> tabWrappers;
    Engine::Handle<KelvaranNotification> adminTabNotiObj;
    Engine::Handle<KelvaranNotification> rankTabNotiObj;
    std::vector<Engine::Handle<MailListIndex>> adminRows;
    std::vector<Engine::Handle<MailListIndex>> rankRows;
    std::vector<Engine::Handle<MailHistoryIndex>> historyRows;
    // The daily ad mail's row: its time to midnight and its reward.
    Engine::Handle<Engine::GameObject> adRowObj;
    Engine::Handle<Engine::Text> adRowTimeText;
    Engine::Handle<RewardIcon> adRowRewardIcon;
    Engine::Handle<Engine::GameObject> noMailObj;
    Engine::Handle<Engine::GameObject> noHistoryObj;
    Engine::Handle<Engine::GameObject> adminListFullObj;
    Engine::Handle<Engine::GameObject> rankListFullObj;
    Engine::Handle<Engine::GameObject> historyListFullObj;
    Engine::Handle<Engine::Button> receiveAllButton;
    Engine::Handle<Engine::Button> receiveAllRankButton;
    // Covers the popup while its lists load.
    Engine::Handle<Engine::GameObject> blockerObj;

    // The registry's detail view of one mail, and the notice list its button opens.
    Engine::Handle<MailDetailPopup> mailDetailPopup;
    Engine::Handle<NoticePopupManager> noticePopup;
    // DrawerManager.UpdateNoti: the menu drawer mirrors the mailbox badge.
    std::function<void()> updateDrawerNoti;

    static MailPopupManager& Build(Engine::Transform& parent);

    // Persisted state; setters raise their data event when isTrigger is true.
    void SetAdRewardLastTime(std::string text, bool isTrigger);
    void SetMailHistoryListByList(std::vector<MailHistoryInfo> list, bool isTrigger);
    // Reads a history text and stores it with ModifyMailHistoryList. A record that does not read is
    // dropped with a log line and the others are kept; when no record of a non-empty text reads,
    // the history stays as it was (no event). The answer says whether every record read.
    bool SetMailHistoryList(std::string_view historyListString);
    // Appends a record (its texts stripped of separators); beyond 50 the oldest goes.
    void AddMailHistory(const MailHistoryInfo& mailHistory, bool isTrigger);
    void SetReleaseGiftStatus(std::vector<int32_t> list, bool isTrigger);
    void SetReleaseGiftStatus(int32_t pos, int32_t value, bool isTrigger);
    // All seven claimed, always with the event.
    void CheckAllReleaseGiftStatusForTrue();

    // The records' texts joined by "|"; the empty text for no history.
    std::string GetMergedMailHistoryListString() const;
    // The records of a history text that read, in order; the others are logged and skipped.
    static std::vector<MailHistoryInfo> ParseMailHistoryListString(std::string_view text, bool* allRead = nullptr);

    // The menu drawer's mailbox entry: every list row hidden, then the admin tab loaded.
    using KelvaranPopup::OpenPopup;
    void OpenPopup() override;
    // Closes, then the badge from the rows on screen.
    using KelvaranPopup::ClosePopup;
    void ClosePopup() override;
    void ActivateTab(MailTabType tabType, bool isOpenPopup);
    void OnClickMailListTabButton();
    void OnClickMailListRankTabButton();
    void OnClickMailHistoryTabButton();
    // Reloads both lists from the backend, hiding first the rows of the given tab.
    void OpenPopupInner(bool isRank);
    void OpenHistoryTabInner();
    void OnClickReceiveAllButton();
    void OnClickReceiveAllRankButton();
    // The daily ad mail: its detail view, and its claim after a watched ad.
    void OnClickAdRewardMailListIndex();
    void OnClickAdRewardButton();
    void OnClickNoticeButton();

    // The badge before the post box is opened: Ad when the ad mail waits; Normal when a release gift
    // waits in its window, else when the backend has an admin post, else a rank post.
    void CheckNotiObj(const std::string& serverTimeStr);
    // The badge from the rows on screen, with the tab badges.
    void CheckNotiLocal();
    // The no-mail marker, the list-full markers and the receive-all buttons of the shown tab.
    void CheckIsNoMail();

    // The gift of a release-gift index (0 to 6) with its title and message codes; nothing else.
    static std::optional<MailInfo> GetReleaseGiftReward(int32_t idx);
    // The daily ad mail can be claimed at that server time (device calendar).
    bool IsAdMailAvailable(const std::string& serverTimeStr) const;
    // That server time lies within 30 days of the account's creation (device calendar).
    bool IsInReleaseGiftWindow(const std::string& serverTimeStr) const;
    bool HasWaitingReleaseGift() const;

    // A mail code's text: its "Mail" entry, else its "Localization" entry, else the code itself.
    static std::string GetLocalizedMailText(std::string_view code);
    // The title of a rank mail: the rank key's text (formatted with its number unless it is the
    // dark-cube ranking), a blank and the rank text of the message code ("RANK_ALL", a range "a-b"
    // or one rank). Nothing when the title code is not key "_" number.
    static std::optional<std::string> GetRankMailTitle(std::string_view titleCode, std::string_view messageCode);
    // The title of a history record: the code's "Mail" text, else its "Localization" text, else the
    // rank title, else the code itself.
    static std::string GetLocalizeHistoryMailTitleText(std::string_view titleCode, std::string_view messageCode);
    // A rank post's title ("Key_3 (1-10)") as its title code ("Key_3") and message code: the one
    // rank of an equal range, the range without blanks, or "RANK_ALL" without a range.
    static std::pair<std::string, std::string> SplitRankPostTitle(std::string_view title);
    // The reward of a post's first item; nothing when it has none that reads (logged).
    static std::optional<Reward> FirstItemReward(const nlohmann::json& post);
    // Every item entry with the key "item" of a receipt's "postItems" (unreadable ones logged).
    static std::vector<Reward> ReceivedItemRewards(const nlohmann::json& postItems);

    MailTabType shownTab() const;

    template <class F>
    void VisitLinks(F&& f) const {
        f("mailDetailPopup", mailDetailPopup);
        f("noticePopup", noticePopup);
        f("updateDrawerNoti", updateDrawerNoti);
    }

private:
    static std::optional<DateTime> ReadDeviceLocal(std::string_view text);
    void ShowNormalBadge();
    void ClearList(bool isRank);
    void SetMailPopupByBackend();
    // The end of a list fill: the popup opens (on the rank tab when only rank mail waits) or, after
    // a failure, closes.
    void EndListFill(bool success);
    std::string ExpiryText(const nlohmann::json& post, const std::optional<DateTime>& now) const;
    // The waiting release gifts' rewards with their history records, when the time lies in the
    // window; the records are added without their event.
    std::vector<Reward> TakeWaitingReleaseGifts(const std::string& serverTime);
    void AddPostsToHistory(const nlohmann::json& posts, int32_t kind, size_t limit);
    // Receives every post of one box (admin or rank) and records them in the history.
    void ReceiveAll(int32_t kind);
    // Opens the packs (twice, so packs inside packages open too), grants, shows and reloads the tab.
    void GrantReceived(std::vector<Reward> rewards, bool isRank);
    void ShowBadge(const Engine::Handle<KelvaranNotification>& badge, bool on, NotificationType type);
    int32_t CountShown(const std::vector<Engine::Handle<MailListIndex>>& rows) const;

    int32_t _idx = 0;
};

}  // namespace Kelvaran::Core
