/*
 * Keeps attribution calls in memory. The logging and user-id methods pass through Record first,
 * which notes the call and says whether it may take effect; only then do they change state or
 * write to the log.
 */
#include "platform/LocalAttributionAnalytics.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Platform {

std::vector<std::string> LocalAttributionAnalytics::Events() const {
    std::vector<std::string> names;
    for (const AnalyticsCall& call : calls_)
        if (call.operation == "LogEvent" && call.accepted) names.push_back(call.argument);
    return names;
}

bool LocalAttributionAnalytics::Record(std::string operation, std::string argument) {
    // Read afresh for each call, so switching tracking off and on affects later calls only;
    // entries already recorded keep their flag.
    const bool accepted = !config_.trackingStopped;
    calls_.push_back({std::move(operation), std::move(argument), accepted});
    return accepted;
}

void LocalAttributionAnalytics::LogEvent(std::string_view name) {
    if (!Record("LogEvent", std::string(name))) return;
    Engine::Log::Info(fmt::format("Attribution event: {}", name));
}

// An empty id is accepted and clears the stored one.
void LocalAttributionAnalytics::SetCustomerUserId(std::string_view userId) {
    if (!Record("SetCustomerUserId", std::string(userId))) return;
    customerUserId_ = std::string(userId);
    Engine::Log::Info(userId.empty() ? std::string("Attribution: custom user id unset")
                                     : fmt::format("Attribution: custom user id {}", userId));
}

void LocalAttributionAnalytics::LogAdRevenue(const AdRevenue& revenue) {
    // Six decimals keep small amounts visible: 0.0125 USD is written as "USD 0.012500".
    const std::string text =
        fmt::format("{} {} {:.6f} {}", revenue.adPlatform, revenue.currencyCode, revenue.revenue, revenue.networkName);
    if (!Record("LogAdRevenue", text)) return;
    revenues_.push_back(revenue);
    Engine::Log::Info(fmt::format("Attribution ad revenue: {}", text));
}

}  // namespace Platform
