#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/backend/BackendAnswer.h"
#include "platform/backend/BackendParams.h"

namespace Kelvaran::Core {

class ConfirmPopup;
class InfoPopup;
class NetworkCheckPopup;

// What the passes, events, mail, notices, coupons and rankings ask of the server manager, the save
// manager, the ads, the telemetry and the backend's post box, notice board, coupons and rankings.
// LiveWiring sets every entry when the main scene is built; an empty entry refuses (a failed
// request, an ad not earned, no server time).
struct LiveServices {
    using BackendCallback = std::function<void(const Platform::BackendAnswer&)>;
    using ServerTimeCallback = std::function<void(bool success, const std::string& serverTime)>;

    // ServerManager.GetServerTimeStrAsync and the times it keeps.
    std::function<void(ServerTimeCallback)> getServerTimeStrAsync;
    std::function<std::string()> myLastServerTime;
    std::function<std::string()> myLoginTime;
    // The account key, which is the account's creation time.
    std::function<std::string()> myInDate;
    std::function<std::string()> myNickName;
    // ServerManager.GetErrorMessage of a failed answer, for the log.
    std::function<std::string(const Platform::BackendAnswer&)> errorMessage;

    // SaveAndLoadManager.SyncData and UploadToServer.
    std::function<void()> syncData;
    std::function<void()> uploadToServer;

    // AdManager.PlayRewardedAd: true when the reward is earned.
    std::function<void(std::function<void(bool earned)>)> playRewardedAd;
    // KelvaranLogger.SendAdWatchedLog(ad point, reward, extra).
    std::function<void(std::string_view, std::string_view, std::string_view)> sendAdWatchedLog;

    // The registry's common popups.
    std::function<NetworkCheckPopup*()> networkCheckPopup;
    std::function<ConfirmPopup*()> confirmPopup;
    std::function<InfoPopup*()> infoPopup;

    // The backend's post box (post kind 0 admin, 2 rank), notice board, coupons and rankings.
    std::function<void(int32_t kind, int32_t limit, BackendCallback)> getPostList;
    std::function<void(int32_t kind, const std::string& postKey, BackendCallback)> receivePost;
    std::function<void(int32_t kind, BackendCallback)> receiveAllPosts;
    std::function<void(int32_t limit, BackendCallback)> getNoticeList;
    std::function<void(const std::string& code, BackendCallback)> useCoupon;
    std::function<void(const std::string& rankingUuid, int32_t limit, BackendCallback)> getRankingList;
    std::function<void(const std::string& rankingUuid, BackendCallback)> getMyRank;
    std::function<void(const std::string& rankingUuid, BackendCallback)> getRankingRewardList;
    // A score written to a ranking from the account's "PlayerInfoIdle" row.
    std::function<void(const std::string& rankingUuid, Platform::BackendParams columns, BackendCallback)>
        updateRankingScore;

    static LiveServices& Current();

    template <class F>
    void VisitLinks(F&& f) const {
        f("getServerTimeStrAsync", getServerTimeStrAsync);
        f("myLastServerTime", myLastServerTime);
        f("myLoginTime", myLoginTime);
        f("myInDate", myInDate);
        f("myNickName", myNickName);
        f("errorMessage", errorMessage);
        f("syncData", syncData);
        f("uploadToServer", uploadToServer);
        f("playRewardedAd", playRewardedAd);
        f("sendAdWatchedLog", sendAdWatchedLog);
        f("networkCheckPopup", networkCheckPopup);
        f("confirmPopup", confirmPopup);
        f("infoPopup", infoPopup);
        f("getPostList", getPostList);
        f("receivePost", receivePost);
        f("receiveAllPosts", receiveAllPosts);
        f("getNoticeList", getNoticeList);
        f("useCoupon", useCoupon);
        f("getRankingList", getRankingList);
        f("getMyRank", getMyRank);
        f("getRankingRewardList", getRankingRewardList);
        f("updateRankingScore", updateRankingScore);
    }
};

// The shared moves of the live screens over LiveServices.
namespace Live {
// The last server time the game knows; "InvalidTime" before the first fetch.
std::string LastServerTime();
// Fetches the server time; without a source the answer is a failure at once.
void FetchServerTime(LiveServices::ServerTimeCallback done);
void SyncData();
void Upload();
void SyncAndUpload();
// The network-check notice; its confirm runs `retry` (nothing when empty).
void ShowNetworkCheck(std::function<void()> retry = {});
// The common confirmation with a localised text, centred, no close action.
void AskConfirm(std::string_view key, std::function<void()> onConfirm);
void Toast(std::string_view key, bool isError);
// The backend's error text of a failed answer.
std::string ErrorText(const Platform::BackendAnswer& answer);
}  // namespace Live

}  // namespace Kelvaran::Core
