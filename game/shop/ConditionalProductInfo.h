#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kelvaran::Core {

// One enrolled timed offer.
struct ConditionalProductInfo {
    std::string startTime;      // server time text of the enrolment
    int32_t status = -1;        // -1 new, 0 seen, 1 to 3 bought with choice status - 1
    int32_t sourceType = 0;     // ConditionalProductSourceType 0 to 10
    int32_t sourceStep = 0;
    int32_t sceneNumber = 1;    // the scenario played, 1-based
    int32_t purchaseParameter = 0;

    static constexpr int32_t kMinStatus = -1;
    static constexpr int32_t kMaxStatus = 3;
    static constexpr int32_t kSourceTypeCount = 11;

    // startTime/status/sourceType/sourceStep/sceneNumber/purchaseParameter.
    std::string GetFlattenedString() const;
    // Six fields; status -1 to 3, source 0 to 10, scene 1 or more, a start time without separators.
    // Anything else gives nothing.
    static std::optional<ConditionalProductInfo> ParseFlattenedString(std::string_view text);

    friend bool operator==(const ConditionalProductInfo&, const ConditionalProductInfo&) = default;
};

}  // namespace Kelvaran::Core
