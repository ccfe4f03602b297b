#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Transform.h"
#include "game/live/MailInfo.h"
#include "game/tools/DateTimeText.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The post box's persisted state (the daily ad mail's last claim, the history of received mail,
// the seven release gifts) and the mailbox badge. The daily ad mail and the release-gift window
// follow the device's calendar, as the post box always has; every other reset runs in KST.
class MailPopupManager : public KelvaranPopup {
public:
    static constexpr int32_t kReleaseGiftCount = 7;
    static constexpr int32_t kReleaseGiftDays = 30;

    std::string adRewardLastTime = "InvalidTime";
    std::vector<MailHistoryInfo> mailHistoryList;
    std::vector<int32_t> releaseGiftStatus = std::vector<int32_t>(kReleaseGiftCount, 0);
    // The account's creation time (the backend's account stamp), set at sign-in.
    std::string accountCreationTime = "InvalidTime";

    // The mailbox badge as last computed (the badge widget shows it).
    bool isNotiShown = false;
    bool isNotiAd = false;

    // The backend's post box, asked for the number of waiting posts of a kind (at most one is
    // asked); the answer is nothing when the request failed. Set by the backend owner.
    std::function<void(int32_t postType, std::function<void(std::optional<int32_t> postCount)>)> fetchPostCount;
    // Mirrors the badge on the menu drawer.
    std::function<void()> updateDrawerNoti;

    static MailPopupManager& Build(Engine::Transform& parent);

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

    // The badge before the post box is opened: Ad when the ad mail waits; Normal when a release gift
    // waits in its window, else when the backend has an admin post, else a rank post.
    void CheckNotiObj(const std::string& serverTimeStr);

private:
    static std::optional<DateTime> ReadDeviceLocal(std::string_view text);
    void ShowNormalBadge();
};

}  // namespace Kelvaran::Core
