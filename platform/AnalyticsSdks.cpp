/*
 * Holds the process's pair of analytics SDKs in one function-local static, created on first use,
 * which both accessors read and Install overwrites.
 */
#include "platform/AnalyticsSdks.h"

#include "platform/LocalAppAnalytics.h"
#include "platform/LocalAttributionAnalytics.h"

namespace Platform {

namespace {

struct Installed {
    std::shared_ptr<AppAnalytics> app = std::make_shared<LocalAppAnalytics>();
    std::shared_ptr<AttributionAnalytics> attribution = std::make_shared<LocalAttributionAnalytics>();
};

Installed& Current() {
    static Installed installed;
    return installed;
}

}  // namespace

AppAnalytics& AnalyticsSdks::App() { return *Current().app; }

AttributionAnalytics& AnalyticsSdks::Attribution() { return *Current().attribution; }

void AnalyticsSdks::Install(std::shared_ptr<AppAnalytics> app, std::shared_ptr<AttributionAnalytics> attribution) {
    // References taken earlier from App() or Attribution() dangle once the replaced object loses
    // its last owner, so they have to be fetched again after an install.
    Installed& current = Current();
    current.app = app ? std::move(app) : std::make_shared<LocalAppAnalytics>();
    current.attribution = attribution ? std::move(attribution) : std::make_shared<LocalAttributionAnalytics>();
}

}  // namespace Platform
