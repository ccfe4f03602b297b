#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

// The kinds of support request; each request button of the contact popup passes one.
enum class ContactType : int32_t {
    NoneType = 0,
    Account = 1,
    Payment = 2,
    Proposal = 3,
    ReportError = 4,
    UserReport = 5,
    Other = 6,
};

inline constexpr std::array<std::string_view, 7> kContactTypeNames = {
    "NoneType", "Account", "Payment", "Proposal", "ReportError", "UserReport", "Other",
};

constexpr std::span<const std::string_view> EnumNameTable(ContactType) { return kContactTypeNames; }

}  // namespace Kelvaran::Core
