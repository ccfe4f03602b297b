/*
 * Builds the list of operation names that a failure rule may use and checks names against it. The
 * list joins the fixed operations with one write name per player table, so a table added to the
 * schema is known without a change here.
 */
#include "platform/backend/BackendOperation.h"

#include "platform/backend/PlayerTableSchema.h"

#include <algorithm>

namespace Platform {

const std::vector<std::string>& BackendOperation::All() {
    // Built on the first call and kept, and the language makes that first build happen once even
    // with several threads. A new constant in the header must also be added to this list, or
    // IsKnown refuses its name.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (std::string_view name :
             {Initialize, TokenLogin, GuestLogin, FederationLogin, GetUserInfo, UpdateNickname, SignOut,
              WithdrawAccount, RefreshToken, GetServerTime, GetServerStatus, GetMyData, Insert, Update,
              TransactionWrite, GetChartList, GetChartContents, UpdateRankingScore, GetRankingList, GetMyRank,
              GetRankingRewardList, GetPostList, ReceivePost, ReceiveAllPosts, GetNoticeList, UseCoupon,
              PutDeviceToken, DeleteDeviceToken, GetTempNotice, RealtimeConnect}) {
            list.emplace_back(name);
        }
        for (const auto& table : PlayerTableSchema::Tables()) {
            list.push_back(TableWrite(table.name));
        }
        return list;
    }();
    return names;
}

bool BackendOperation::IsKnown(std::string_view name) {
    const auto& names = All();
    // The whole name must match, including upper and lower case.
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace Platform
