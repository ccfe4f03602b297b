#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The service's own check of a nickname, whatever the client checked: valid UTF-8, no control
// characters, no blank at either end, 2 to 12 UTF-16 units.
class NicknameRule {
public:
    static constexpr int MinUnits = 2;
    static constexpr int MaxUnits = 12;
    // Empty when the name is acceptable; else the reason.
    static std::optional<std::string> Check(std::string_view nickname);
};

}  // namespace Platform
