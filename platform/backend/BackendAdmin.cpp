/*
 * Carries out operator actions directly on the stores of a running BackendService, under that
 * service's own mutex. The actions that change something run as lambdas inside Guarded, which
 * takes the lock, logs the outcome and turns a SqliteError into a refusal; the two reading calls
 * lock and catch for themselves. A lambda checks its input before it writes, so a refused action
 * leaves the stores as they were. Posts and notices are stored together with a realtime event in
 * one transaction, and the hub is woken once the lock is released.
 */
#include "platform/backend/BackendAdmin.h"

#include "platform/backend/BackendOperation.h"
#include "platform/backend/PlayerTableSchema.h"
#include "platform/backend/SqliteError.h"
#include "platform/backend/UtcTimeText.h"
#include "platform/Utf8Text.h"

#include <nlohmann/json.hpp>

namespace Platform {

namespace {

// Counts bytes, not characters: of characters that take three bytes in UTF-8, 21 fit (63 bytes)
// and 22 do not. The refusal text in AddCoupon spells the number out, so the two change together.
constexpr std::size_t MaxCouponBytes = 64;

AdminResult Done(std::string text = {}) { return {true, std::move(text)}; }
AdminResult Refused(std::string reason) { return {false, std::move(reason)}; }
// What an operator stores is served to players inside JSON answers, which carry only UTF-8.
AdminResult NotUtf8() { return Refused("a text is not valid UTF-8"); }

// The stores take times as millisecond counts: 2 hours become 7200000.
std::int64_t Milliseconds(std::chrono::hours hours) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(hours).count();
}

}  // namespace

// The action runs with the service's mutex held, so it works on the stores directly. Exceptions
// other than SqliteError pass through to the caller unlogged, with the lock released on the way.
// The template is defined here rather than in the header because its callers are all in this
// source file.
template <typename Action>
AdminResult BackendAdmin::Guarded(std::string_view what, Action action) {
    // Taken outside the try block, so the log line of a storage fault is also written under the
    // lock.
    std::lock_guard lock(_service._mutex);
    try {
        AdminResult result = action();
        // A refusal is logged with its reason, as in "admin block account: refused, no account
        // Bob".
        _service.Log("admin " + std::string(what) + (result.ok ? ": done" : ": refused, " + result.text));
        return result;
    } catch (const SqliteError& failure) {
        // The action's locals are gone by now, so a SqliteTransaction it had open was destroyed
        // without Commit.
        _service.Log("admin " + std::string(what) + ": storage fault " + failure.what());
        return Refused(std::string("storage fault: ") + failure.what());
    }
}

// Takes no lock itself: callers already hold the service's mutex. The key is tried first, so when
// a text is one account's key and another's nickname, the account with that key wins.
std::optional<AccountRecord> BackendAdmin::Resolve(std::string_view account) {
    if (auto byKey = _service._accounts->FindByInDate(account)) {
        return byKey;
    }
    return _service._accounts->FindByNickname(account);
}

// Returns a list rather than an AdminResult, so it cannot go through Guarded. After a storage
// fault the list is empty, and only the log tells this from a service without accounts.
std::vector<AccountRecord> BackendAdmin::ListAccounts() {
    std::lock_guard lock(_service._mutex);
    try {
        return _service._accounts->List();
    } catch (const SqliteError& failure) {
        _service.Log(std::string("admin list accounts: storage fault ") + failure.what());
        return {};
    }
}

// As with the list, a storage fault looks to the caller like an account that was not found; the
// log holds the difference.
std::optional<AccountRecord> BackendAdmin::FindAccount(std::string_view inDateOrNickname) {
    std::lock_guard lock(_service._mutex);
    try {
        return Resolve(inDateOrNickname);
    } catch (const SqliteError& failure) {
        _service.Log(std::string("admin find account: storage fault ") + failure.what());
        return std::nullopt;
    }
}

AdminResult BackendAdmin::SetMaintenance(bool on) {
    return Guarded(on ? "maintenance on" : "maintenance off", [&] {
        _service._settings->Set(ServiceSettings::MaintenanceKey, on ? "1" : "0");
        return Done();
    });
}

AdminResult BackendAdmin::SetAccountBlocked(std::string_view account, bool blocked) {
    return Guarded(blocked ? "block account" : "unblock account", [&] {
        auto found = Resolve(account);
        if (!found) {
            return Refused("no account " + std::string(account));
        }
        // Uses the key of the record found, since `account` may be a nickname.
        _service._accounts->SetBlocked(found->inDate, blocked);
        // Returning the key shows the operator which account a nickname led to.
        return Done(found->inDate);
    });
}

// Works on the device id alone, with no account lookup, so a device can be blocked before an
// account is known for it.
AdminResult BackendAdmin::SetDeviceBlocked(std::string_view deviceId, bool blocked) {
    return Guarded(blocked ? "block device" : "unblock device", [&] {
        if (!Utf8Text::AllValid({deviceId})) {
            return NotUtf8();
        }
        if (deviceId.empty()) {
            return Refused("no device id given");
        }
        _service._accounts->SetDeviceBlocked(deviceId, blocked, _service.NowMs());
        return Done();
    });
}

AdminResult BackendAdmin::SetForceUpdate(std::string_view account, int value) {
    return Guarded("set ForceUpdate", [&] {
        auto found = Resolve(account);
        if (!found) {
            return Refused("no account " + std::string(account));
        }
        BackendParams params;
        params.Add("ForceUpdate", value);
        // The result is dereferenced without a null check, so the schema must keep a table of this
        // name.
        const PlayerTable* idle = PlayerTableSchema::FindTable("PlayerInfoIdle");
        // False means that no row was there to update. The row is not created here; the operator
        // has to wait until the account has one.
        if (!_service._tables->UpdateRow(*idle, found->inDate, params, _service.NowText())) {
            return Refused("the account has no PlayerInfoIdle row yet");
        }
        return Done(found->inDate);
    });
}

// Opens a real session under the fixed id "operator-device", which turns the account's sessions on
// other devices into "other device" ones. A repeated call ends the operator's earlier session, as
// it is on the same device.
AdminResult BackendAdmin::SignInOnOtherDevice(std::string_view account) {
    return Guarded("sign in on another device", [&] {
        auto found = Resolve(account);
        if (!found) {
            return Refused("no account " + std::string(account));
        }
        // The tokens of the operator's session are dropped at once: nobody uses them.
        _service._accounts->StartSession(
            found->inDate, "operator-device", _service.NowMs(),
            Milliseconds(_service._config.accessTokenLifetime), Milliseconds(_service._config.refreshTokenLifetime));
        return Done(found->inDate);
    });
}

AdminResult BackendAdmin::InjectFailure(std::string_view operation, const InjectedFailure& failure, int count) {
    return Guarded("inject failure", [&] {
        // An empty name skips the lookup because it stands for any call.
        if (!operation.empty() && !BackendOperation::IsKnown(operation)) {
            return Refused("unknown operation " + std::string(operation));
        }
        if (count < 1) {
            return Refused("the count must be 1 or more");
        }
        // Only the Status kind is checked: for a timeout the client builds its own answer and
        // ignores the codes given here.
        if (failure.kind == InjectedFailure::Kind::Status && (failure.statusCode.empty() || failure.statusCode == "200")) {
            return Refused("an injected status must be a failure status");
        }
        _service._failures->Add(operation, failure, count);
        return Done();
    });
}

AdminResult BackendAdmin::ClearInjectedFailures() {
    return Guarded("clear failures", [&] {
        _service._failures->Clear();
        return Done();
    });
}

AdminResult BackendAdmin::AddPost(int kind, std::string_view title, std::string_view content,
                                  const std::vector<BackendItem>& items, std::chrono::hours validFor,
                                  std::optional<std::string_view> recipient, std::string_view author) {
    AdminResult result = Guarded("add post", [&] {
        if (!Utf8Text::AllValid({title, content, author})) {
            return NotUtf8();
        }
        if (kind != 0 && kind != 2) {
            return Refused("a post is of kind 0 (admin) or 2 (rank)");
        }
        if (title.empty()) {
            return Refused("a post needs a title");
        }
        if (auto problem = BackendItem::Validate(items)) {
            return Refused(*problem);
        }
        // The game lists, pays and records a post by its first item; the rest would be lost.
        if (items.size() > 1) {
            return Refused("a post carries one item, not " + std::to_string(items.size()) +
                           ": the game pays only the first; send one post per item");
        }
        if (validFor.count() <= 0) {
            return Refused("a post must stay valid for at least an hour");
        }
        // Stays empty for a post to everybody. A recipient that cannot be resolved is refused, so
        // a mistyped name never turns into a post to everybody.
        std::optional<std::string> to;
        if (recipient) {
            auto found = Resolve(*recipient);
            if (!found) {
                return Refused("no account " + std::string(*recipient));
            }
            to = found->inDate;
        }
        // One reading of the clock serves the post, its expiry and the event. A post valid for 24
        // hours expires at now + 86400000.
        std::int64_t now = _service.NowMs();
        // Binds the post and its event together: if the second write throws, Commit is not reached
        // for either.
        SqliteTransaction transaction(*_service._db);
        std::string key = _service._posts->Add(kind, to, title, content, items, now, now + Milliseconds(validFor));
        _service._events->Append(RealtimeEvent::Kind::NewPost, to, title, content, author, now);
        transaction.Commit();
        return Done(key);
    });
    // The lambda has returned, so the event is committed and the mutex is free before listeners
    // are woken.
    if (result.ok) {
        _service._hub->Wake();
    }
    return result;
}

AdminResult BackendAdmin::AddNotice(std::string_view title, std::string_view content) {
    AdminResult result = Guarded("add notice", [&] {
        if (!Utf8Text::AllValid({title, content})) {
            return NotUtf8();
        }
        if (title.empty()) {
            return Refused("a notice needs a title");
        }
        std::int64_t now = _service.NowMs();
        SqliteTransaction transaction(*_service._db);
        std::string key = _service._notices->Add(title, content, now);
        // No recipient: a notice goes to everybody.
        _service._events->Append(RealtimeEvent::Kind::NewNotice, std::nullopt, title, content, "admin", now);
        transaction.Commit();
        return Done(key);
    });
    if (result.ok) {
        _service._hub->Wake();
    }
    return result;
}

AdminResult BackendAdmin::AddCoupon(std::string_view code, const std::vector<BackendItem>& items,
                                    std::chrono::hours validFor) {
    return Guarded("add coupon", [&] {
        if (!Utf8Text::AllValid({code})) {
            return NotUtf8();
        }
        if (code.empty() || code.size() > MaxCouponBytes) {
            return Refused("a coupon code has 1 to 64 bytes");
        }
        // The game keeps its coupon history joined by these marks; a code holding one would break it.
        for (char c : code) {
            // The cast matters where char is signed: byte 0xC3 of a UTF-8 letter would be -61,
            // fall below 0x20 and be refused, while as unsigned it is 195 and passes.
            if (static_cast<unsigned char>(c) < 0x20 || c == '|' || c == ':' || c == ',' || c == '/' || c == ' ') {
                return Refused("a coupon code may not hold blanks, control characters or | : , /");
            }
        }
        if (auto problem = BackendItem::Validate(items)) {
            return Refused(*problem);
        }
        if (validFor.count() <= 0) {
            return Refused("a coupon must stay valid for at least an hour");
        }
        std::int64_t now = _service.NowMs();
        // The expiry comes before the creation time here, the reverse of the order in AddPost.
        // Both are plain integers, so the compiler would not notice a swap.
        if (!_service._coupons->Add(code, items, now + Milliseconds(validFor), now)) {
            return Refused("the coupon exists already");
        }
        return Done(std::string(code));
    });
}

AdminResult BackendAdmin::AddRanking(const RankingDefinition& ranking) {
    return Guarded("add ranking", [&] {
        if (!Utf8Text::AllValid({ranking.uuid, ranking.title})) {
            return NotUtf8();
        }
        if (ranking.uuid.size() != 36) {
            return Refused("a ranking id is a 36-character UUID");
        }
        const PlayerTable* table = PlayerTableSchema::FindTable(ranking.table);
        if (!table) {
            return Refused("unknown table " + ranking.table);
        }
        // Needs the table found above. A null column is tested before its kind is read, and text
        // columns are refused because a score must be a number.
        const PlayerColumn* column = PlayerTableSchema::FindColumn(*table, ranking.scoreColumn);
        if (!column || column->kind == CellKind::Text) {
            return Refused("the score column must be a number column of " + ranking.table);
        }
        if (!_service._rankings->Add(ranking)) {
            return Refused("the ranking exists already");
        }
        return Done(ranking.uuid);
    });
}

AdminResult BackendAdmin::AddRankingReward(std::string_view rankingUuid, int startRank, int endRank,
                                           const BackendItem& item) {
    return Guarded("add ranking reward", [&] {
        if (!_service._rankings->Find(rankingUuid)) {
            return Refused("unknown ranking");
        }
        // Start and end may be equal, which rewards a single rank.
        if (startRank < 0 || endRank < startRank) {
            return Refused("the rank range must be start 0 or more and end not below start");
        }
        if (auto problem = BackendItem::Validate({item})) {
            return Refused(*problem);
        }
        _service._rankings->AddReward(rankingUuid, startRank, endRank, item);
        return Done();
    });
}

AdminResult BackendAdmin::SetTempNotice(bool isUse, std::string_view contents) {
    return Guarded("set temporary notice", [&] {
        // Also needed for dump below, which throws on invalid UTF-8 an exception that Guarded does
        // not catch.
        if (!Utf8Text::AllValid({contents})) {
            return NotUtf8();
        }
        nlohmann::json notice = {{"isUse", isUse}, {"contents", std::string(contents)}};
        _service._settings->Set(ServiceSettings::TempNoticeKey, notice.dump());
        return Done();
    });
}

}  // namespace Platform
