#pragma once

#include <memory>

#include "platform/AppAnalytics.h"
#include "platform/AttributionAnalytics.h"

namespace Platform {

// The two analytics SDKs of the process, as the SDKs themselves are: one each, reached from
// anywhere. Until others are installed they are local stand-ins of default configuration.
// Main thread only.
class AnalyticsSdks {
public:
    static AppAnalytics& App();
    static AttributionAnalytics& Attribution();
    // Replaces both (tests keep their own to query them); a null one becomes a fresh local stand-in.
    static void Install(std::shared_ptr<AppAnalytics> app, std::shared_ptr<AttributionAnalytics> attribution);
};

}  // namespace Platform
