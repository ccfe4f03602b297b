#pragma once

#include <string>
#include <vector>

#include "platform/AnalyticsCall.h"
#include "platform/AttributionAnalytics.h"

namespace Platform {

struct LocalAttributionConfig {
    // The SDK's opt-out switch: while on, calls are recorded as not accepted and go nowhere.
    bool trackingStopped = false;
};

// The attribution-analytics SDK on this machine: records every call, with the ad revenues in full,
// and writes one log line per accepted call.
class LocalAttributionAnalytics final : public AttributionAnalytics {
public:
    explicit LocalAttributionAnalytics(LocalAttributionConfig config = {}) : config_(config) {}

    LocalAttributionConfig& Config() { return config_; }
    const std::vector<AnalyticsCall>& Calls() const { return calls_; }
    // The names of the accepted events, in order.
    std::vector<std::string> Events() const;
    const std::vector<AdRevenue>& Revenues() const { return revenues_; }
    // The custom user id now set; empty when unset.
    const std::string& CustomerUserId() const { return customerUserId_; }

    void LogEvent(std::string_view name) override;
    void SetCustomerUserId(std::string_view userId) override;
    void LogAdRevenue(const AdRevenue& revenue) override;

private:
    // Records the call; true when it is to take effect.
    bool Record(std::string operation, std::string argument);

    LocalAttributionConfig config_;
    std::vector<AnalyticsCall> calls_;
    std::vector<AdRevenue> revenues_;
    std::string customerUserId_;
};

}  // namespace Platform
