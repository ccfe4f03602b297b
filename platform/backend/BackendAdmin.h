#pragma once

#include "platform/backend/AccountStore.h"
#include "platform/backend/BackendItem.h"
#include "platform/backend/BackendService.h"
#include "platform/backend/InjectedFailure.h"
#include "platform/backend/RankingStore.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// The result of an operator action: done, with a text (a created key), or refused with the reason.
struct AdminResult {
    bool ok = false;
    std::string text;
};

// What an operator of the service can do (the program's "admin" command calls it). Accounts are named by
// their key (inDate) or their nickname.
class BackendAdmin {
public:
    explicit BackendAdmin(BackendService& service) : _service(service) {}

    std::vector<AccountRecord> ListAccounts();
    std::optional<AccountRecord> FindAccount(std::string_view inDateOrNickname);

    AdminResult SetMaintenance(bool on);
    AdminResult SetAccountBlocked(std::string_view account, bool blocked);
    AdminResult SetDeviceBlocked(std::string_view deviceId, bool blocked);
    // Writes "ForceUpdate" of the account's "PlayerInfoIdle" row (1: the next sign-in takes the server copy).
    AdminResult SetForceUpdate(std::string_view account, int value = 1);
    // Signs the account in on an operator device, so the devices signed in so far get the
    // "other device" error on their next call.
    AdminResult SignInOnOtherDevice(std::string_view account);

    // The next `count` calls of `operation` (a BackendOperation name; "" for any call) fail this way.
    AdminResult InjectFailure(std::string_view operation, const InjectedFailure& failure, int count);
    AdminResult ClearInjectedFailures();

    // Post kind 0 (admin mail) or 2 (rank mail) of one item, for everybody or one account; announced in
    // realtime. A post of more items is refused: the game reads only a post's first item.
    AdminResult AddPost(int kind, std::string_view title, std::string_view content,
                        const std::vector<BackendItem>& items, std::chrono::hours validFor,
                        std::optional<std::string_view> recipient = std::nullopt, std::string_view author = "admin");
    // Announced in realtime with its title and content.
    AdminResult AddNotice(std::string_view title, std::string_view content);
    AdminResult AddCoupon(std::string_view code, const std::vector<BackendItem>& items, std::chrono::hours validFor);
    AdminResult AddRanking(const RankingDefinition& ranking);
    AdminResult AddRankingReward(std::string_view rankingUuid, int startRank, int endRank, const BackendItem& item);
    // The temporary notice as the game reads it: {"isUse": ..., "contents": ...}.
    AdminResult SetTempNotice(bool isUse, std::string_view contents);

private:
    template <typename Action>
    AdminResult Guarded(std::string_view what, Action action);
    std::optional<AccountRecord> Resolve(std::string_view account);

    BackendService& _service;
};

}  // namespace Platform
