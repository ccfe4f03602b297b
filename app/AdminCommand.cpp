#include "app/AdminCommand.h"

#include "app/LocalBackendContent.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include "app/StandInAdmin.h"
#include "engine/core/Resources.h"
#include "platform/backend/BackendAdmin.h"
#include "platform/backend/BackendService.h"

namespace {

void PrintAdminHelp() {
    // puts adds the final newline itself, so the last line of the text has none.
    std::puts(
        "usage: kelvaran admin [--data DIR] <action> [arguments]\n"
        "\n"
        "  accounts                          list the accounts\n"
        "  maintenance on|off                put the service into maintenance or take it out\n"
        "  block ACCOUNT | unblock ACCOUNT   block an account (its key or nickname)\n"
        "  block-device ID | unblock-device ID\n"
        "  force-update ACCOUNT [0|1]        the next sign-in takes the server copy (default 1)\n"
        "  other-device ACCOUNT              sign the account in on another device\n"
        "  fail OPERATION|any timeout [COUNT]\n"
        "  fail OPERATION|any status CODE ERROR [MESSAGE] [COUNT]\n"
        "                                    make the next COUNT calls fail (default 1)\n"
        "  clear-failures\n"
        "  notice TITLE CONTENT              publish a notice\n"
        "  post all|ACCOUNT TITLE CONTENT KIND=COUNT\n"
        "                                    send admin mail with one reward item, valid 30 days\n"
        "                                    (one post per item: the game pays a post's first item only)\n"
        "  rank-post all|ACCOUNT TITLE CONTENT KIND=COUNT\n"
        "                                    send rank mail (a title such as \"StageWhole_1 (1-10)\")\n"
        "  rankings                          set up the game's rankings and their rewards\n"
        "  coupon CODE [KIND=COUNT ...]      add a coupon, valid 30 days\n"
        "  temp-notice on|off [TEXT]         the notice shown before sign-in");
    std::puts(StandInAdminHelp());
}

// "Diamond=100" -> an item; nothing when the text is not of that form.
std::optional<Platform::BackendItem> ParseItem(const std::string& text) {
    auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0) return std::nullopt;
    try {
        size_t used = 0;
        long long count = std::stoll(text.substr(eq + 1), &used);
        // stoll stops at the first character it cannot use, so its count of used characters is
        // compared with the text after '='. For "Diamond=100x" it uses 3 of 4 and the item is
        // refused. Text without a number, or one too large, throws and ends in the catch below.
        if (used != text.size() - eq - 1) return std::nullopt;
        return Platform::BackendItem{text.substr(0, eq), count};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Reads the arguments from index `from` on as items and gives up at the first bad one, naming it
// on stderr, so callers return 2 without a message of their own. With no arguments left it answers
// an empty list, which is not a failure.
std::optional<std::vector<Platform::BackendItem>> ParseItems(const std::vector<std::string>& args, size_t from) {
    std::vector<Platform::BackendItem> items;
    for (size_t i = from; i < args.size(); ++i) {
        auto item = ParseItem(args[i]);
        if (!item) {
            std::fprintf(stderr, "kelvaran admin: %s is not an item of the form KIND=COUNT\n", args[i].c_str());
            return std::nullopt;
        }
        items.push_back(*item);
    }
    return items;
}

// Answers nothing for zero, negative or overflowing numbers and for trailing characters: "3" gives
// 3, while "3x" and "0" are refused.
std::optional<int> ParseCount(const std::string& text) {
    try {
        size_t used = 0;
        int n = std::stoi(text, &used);
        if (used == text.size() && n > 0) return n;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

int Report(const Platform::AdminResult& result) {
    if (result.ok) {
        std::printf("%s\n", result.text.empty() ? "done" : result.text.c_str());
        return 0;
    }
    std::fprintf(stderr, "kelvaran admin: %s\n", result.text.c_str());
    return 1;
}

int Usage(const char* what) {
    std::fprintf(stderr, "kelvaran admin: %s (see kelvaran admin --help)\n", what);
    return 2;
}

// Needs at least the action's name in the list. A branch tests the word count before it reads past
// a[0], and a known name with too few words ends at the last line.
int RunAction(Platform::BackendAdmin& admin, const std::vector<std::string>& a) {
    const std::string& action = a[0];
    auto argc = a.size();
    constexpr auto month = std::chrono::hours(24 * 30);
    if (action == "accounts") {
        for (const auto& account : admin.ListAccounts())
            std::printf("%s  %s  %s%s\n", account.inDate.c_str(), account.nickname.value_or("(no nickname)").c_str(),
                        account.loginKind.c_str(), account.blocked ? "  blocked" : "");
        return 0;
    }
    if (action == "maintenance" && argc == 2 && (a[1] == "on" || a[1] == "off")) return Report(admin.SetMaintenance(a[1] == "on"));
    if ((action == "block" || action == "unblock") && argc == 2) return Report(admin.SetAccountBlocked(a[1], action == "block"));
    if ((action == "block-device" || action == "unblock-device") && argc == 2)
        return Report(admin.SetDeviceBlocked(a[1], action == "block-device"));
    if (action == "force-update" && (argc == 2 || argc == 3)) {
        if (argc == 3 && a[2] != "0" && a[2] != "1") return Usage("force-update takes 0 or 1");
        return Report(admin.SetForceUpdate(a[1], argc == 3 ? std::stoi(a[2]) : 1));
    }
    if (action == "other-device" && argc == 2) return Report(admin.SignInOnOtherDevice(a[1]));
    if (action == "fail" && argc >= 3) {
        std::string operation = a[1] == "any" ? "" : a[1];
        if (a[2] == "timeout" && argc <= 4) {
            // Writing out optional<int>(1) gives both sides of the choice one type; an omitted
            // count means one failing call.
            auto count = argc == 4 ? ParseCount(a[3]) : std::optional<int>(1);
            if (!count) return Usage("the count must be a whole number above 0");
            return Report(admin.InjectFailure(operation, Platform::InjectedFailure::TimedOut(), *count));
        }
        // The words are read by position, so a count can be given only after a message: in `fail
        // any status CODE ERROR 3` the 3 is a[5], the message, and the count stays 1.
        if (a[2] == "status" && argc >= 5 && argc <= 7) {
            std::string message = argc >= 6 ? a[5] : "";
            auto count = argc == 7 ? ParseCount(a[6]) : std::optional<int>(1);
            if (!count) return Usage("the count must be a whole number above 0");
            return Report(admin.InjectFailure(operation, Platform::InjectedFailure::WithStatus(a[3], a[4], message), *count));
        }
        return Usage("fail takes timeout or status CODE ERROR");
    }
    if (action == "clear-failures" && argc == 1) return Report(admin.ClearInjectedFailures());
    if (action == "notice" && argc == 3) return Report(admin.AddNotice(a[1], a[2]));
    if ((action == "post" || action == "rank-post") && argc >= 4) {
        auto items = ParseItems(a, 4);
        if (!items) return 2;
        // Left empty for "all". Otherwise the view points into a[1], which outlives the call.
        std::optional<std::string_view> recipient;
        if (a[1] != "all") recipient = a[1];
        return Report(admin.AddPost(action == "post" ? 0 : 2, a[2], a[3], *items, month, recipient));
    }
    if (action == "rankings" && argc == 1) {
        std::printf("%d rankings added\n", LocalBackendContent::SetUpRankings(admin));
        return 0;
    }
    if (action == "coupon" && argc >= 2) {
        auto items = ParseItems(a, 2);
        if (!items) return 2;
        return Report(admin.AddCoupon(a[1], *items, month));
    }
    if (action == "temp-notice" && (argc == 2 || argc == 3) && (a[1] == "on" || a[1] == "off"))
        return Report(admin.SetTempNotice(a[1] == "on", argc == 3 ? a[2] : ""));
    // Also reached by a known action whose words do not fit. The joined string lives until Usage
    // returns, so its c_str() stays valid there.
    return Usage(("unknown or incomplete action: " + action).c_str());
}

}  // namespace

int RunAdminCommand(const std::vector<std::string>& args) {
    std::filesystem::path dataDir = "data";
    std::vector<std::string> action;
    for (size_t i = 0; i < args.size(); ++i) {
        // Help is recognised after an action's words too, and leaves before a folder is made or a
        // backend opened.
        if (args[i] == "--help" || args[i] == "-h") {
            PrintAdminHelp();
            return 0;
        }
        // Counts as an option only while no action word has been collected; later it is an
        // ordinary argument, so a notice's text may contain it. Given twice, the last folder wins.
        if (args[i] == "--data" && action.empty()) {
            if (i + 1 >= args.size()) return Usage("--data needs a folder");
            dataDir = args[++i];
            continue;
        }
        action.push_back(args[i]);
    }
    if (action.empty()) return Usage("no action given");

    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (auto code = RunStandInAdmin(dataDir, action)) return *code;
    Platform::BackendConfig config;
    config.dataFolder = dataDir;
    config.chartRoot = Engine::Resources::Root() / "Kelvaran" / "Charts";
    config.realtimePollInterval = std::chrono::hours(1);  // the command announces, it does not listen
    std::string openError;
    auto service = Platform::BackendService::Open(config, openError);
    if (!service) {
        std::fprintf(stderr, "kelvaran admin: cannot open the backend in %s: %s\n", dataDir.c_str(), openError.c_str());
        return 1;
    }
    Platform::BackendAdmin admin(*service);
    return RunAction(admin, action);
}
