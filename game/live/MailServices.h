#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Kelvaran::Core {

// What the mail rows ask of the backend, the ads and the telemetry; the owners set their entries
// when the main scene is built. An empty entry refuses (a failed request, an ad not earned).
struct MailServices {
    // The backend's receive of one post (post kind, post key); the answer is success and, on a
    // failure, the backend's error text (ServerManager.GetErrorMessage).
    std::function<void(int32_t postType, const std::string& inDate, std::function<void(bool, const std::string&)>)>
        receivePost;
    // AdManager.PlayRewardedAd: true when the reward is earned.
    std::function<void(std::function<void(bool)>)> playRewardedAd;
    // ServerManager.myLastServerTime.
    std::function<std::string()> myLastServerTime;
    // KelvaranLogger.SendAdWatchedLog(ad point, reward, extra).
    std::function<void(std::string_view, std::string_view, std::string_view)> sendAdWatchedLog;

    static MailServices& Current();
};

}  // namespace Kelvaran::Core
