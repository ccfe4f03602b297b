#pragma once

#include "platform/PublisherAnswer.h"
#include "platform/PublisherForms.h"

namespace Platform {

// Answers the publisher's requests on this machine when no service address is configured: the
// game is open (one server in state 1), the asking version is both the limit and the recommended
// version, and there is no log server. No network is used.
class LocalPublisherResponder {
public:
    static PublisherAnswer GateInfo(const GateInfoForm& form);
    static PublisherAnswer UserCheck();
};

}  // namespace Platform
