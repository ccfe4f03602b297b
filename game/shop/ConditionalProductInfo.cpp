/*
 * Turns an offer into one line of text and back, refusing text that breaks the field rules.
 */
#include "game/shop/ConditionalProductInfo.h"

#include <array>

#include <fmt/format.h>

#include "game/common/TextSplit.h"
#include "game/tools/KelvaranToolsParse.h"

namespace Kelvaran::Core {

std::string ConditionalProductInfo::GetFlattenedString() const {
    return fmt::format("{}/{}/{}/{}/{}/{}", startTime, status, sourceType, sourceStep, sceneNumber, purchaseParameter);
}

std::optional<ConditionalProductInfo> ConditionalProductInfo::ParseFlattenedString(std::string_view text) {
    // "T/-1/3/2/4/0" reads as start time T, status -1, source 3, step 2, scene 4 and parameter 0.
    // The order must match GetFlattenedString.
    const auto fields = SplitText(text, '/');
    if (fields.size() != 6 || fields[0].empty()) return std::nullopt;
    std::array<int32_t, 5> numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) {
        // One field that is not a number rejects the whole offer.
        auto number = KelvaranTools::ParseInt(fields[i + 1]);
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    ConditionalProductInfo info;
    info.startTime = std::string(fields[0]);
    info.status = numbers[0];
    info.sourceType = numbers[1];
    info.sourceStep = numbers[2];
    info.sceneNumber = numbers[3];
    info.purchaseParameter = numbers[4];
    if (info.status < kMinStatus || info.status > kMaxStatus) return std::nullopt;
    if (info.sourceType < 0 || info.sourceType >= kSourceTypeCount) return std::nullopt;
    // Only the lower bound is checked here; the manager, which knows the scenario count, checks
    // the upper one.
    if (info.sceneNumber < 1) return std::nullopt;
    return info;
}

}  // namespace Kelvaran::Core
