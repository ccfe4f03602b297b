/*
 * Gives each backend call a fixed text name, so that a failure rule and the code that asks for the
 * rule use the same spelling. The constants name whole calls, while TableWrite forms names for
 * single table writes. All gathers both sorts and IsKnown checks a name against them.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Names of the client's operations, as failure rules name them. "Write:<table>" names the write of one
// player table inside an update or a transaction.
class BackendOperation {
public:
    // The texts are what rules are matched by, so changing one means that rules written with the
    // old text no longer fit.
    static constexpr std::string_view Initialize = "Initialize";
    static constexpr std::string_view TokenLogin = "TokenLogin";
    static constexpr std::string_view GuestLogin = "GuestLogin";
    static constexpr std::string_view FederationLogin = "FederationLogin";
    static constexpr std::string_view GetUserInfo = "GetUserInfo";
    static constexpr std::string_view UpdateNickname = "UpdateNickname";
    static constexpr std::string_view SignOut = "SignOut";
    static constexpr std::string_view WithdrawAccount = "WithdrawAccount";
    static constexpr std::string_view RefreshToken = "RefreshToken";
    static constexpr std::string_view GetServerTime = "GetServerTime";
    static constexpr std::string_view GetServerStatus = "GetServerStatus";
    static constexpr std::string_view GetMyData = "GetMyData";
    static constexpr std::string_view Insert = "Insert";
    static constexpr std::string_view Update = "Update";
    // Names the call as a whole. A rule for one table inside it uses the name from TableWrite.
    static constexpr std::string_view TransactionWrite = "TransactionWrite";
    static constexpr std::string_view GetChartList = "GetChartList";
    static constexpr std::string_view GetChartContents = "GetChartContents";
    static constexpr std::string_view UpdateRankingScore = "UpdateRankingScore";
    static constexpr std::string_view GetRankingList = "GetRankingList";
    static constexpr std::string_view GetMyRank = "GetMyRank";
    static constexpr std::string_view GetRankingRewardList = "GetRankingRewardList";
    static constexpr std::string_view GetPostList = "GetPostList";
    static constexpr std::string_view ReceivePost = "ReceivePost";
    static constexpr std::string_view ReceiveAllPosts = "ReceiveAllPosts";
    static constexpr std::string_view GetNoticeList = "GetNoticeList";
    static constexpr std::string_view UseCoupon = "UseCoupon";
    static constexpr std::string_view PutDeviceToken = "PutDeviceToken";
    static constexpr std::string_view DeleteDeviceToken = "DeleteDeviceToken";
    static constexpr std::string_view GetTempNotice = "GetTempNotice";
    // Taken by the service when a realtime connection is made, and not by a later check of that
    // connection.
    static constexpr std::string_view RealtimeConnect = "RealtimeConnect";

    // A table named "T" gives "Write:T". The prefix keeps table names apart from the call names
    // above.
    static std::string TableWrite(std::string_view table) { return "Write:" + std::string(table); }

    // The reference stays valid for the rest of the program, because the list is a static that is
    // not changed after it is built.
    static const std::vector<std::string>& All();
    static bool IsKnown(std::string_view name);
};

}  // namespace Platform
