#pragma once

#include <cstdint>
#include <string_view>

#include "game/common/CORE_CONFIG.h"

namespace Kelvaran::Core {

// The terms of use and privacy policy the player accepts, kept as the accepted version's date
// number (yyyymmdd, 0 when never accepted).
class TermsPolicy {
public:
    static constexpr int32_t CURRENT_VERSION = CORE_CONFIG::PRIVACY_POLICY_NUM;
    // The toast after the acceptance was stored.
    static constexpr std::string_view MESSAGE_APPROVED = "PRIVACY_POLICY_APPROVED";

    // CheckNeedPrivacyPolicy: terms accepted before the current version must be accepted again.
    static constexpr bool NeedsAcceptance(int32_t acceptedVersion) { return acceptedVersion < CURRENT_VERSION; }
    // The agree button is enabled exactly when both toggles are on.
    static constexpr bool CanAgree(bool termsOfUseAccepted, bool privacyPolicyAccepted) {
        return termsOfUseAccepted && privacyPolicyAccepted;
    }
};

}  // namespace Kelvaran::Core
