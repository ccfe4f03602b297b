#pragma once

#include <string>
#include <string_view>

namespace Platform {

// The revenue of one paid ad.
struct AdRevenue {
    std::string adPlatform;    // the ads SDK that showed it
    std::string currencyCode;  // "USD"
    double revenue = 0.0;      // in that currency
    std::string networkName;   // the mediation adapter that filled it
};

// The attribution-analytics SDK as the game calls it: named events, the signed-in player as the
// custom user id, and ad revenue. Fire-and-forget: nothing answers.
class AttributionAnalytics {
public:
    virtual ~AttributionAnalytics() = default;

    virtual void LogEvent(std::string_view name) = 0;
    // The empty text unsets it (logout).
    virtual void SetCustomerUserId(std::string_view userId) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace Platform
