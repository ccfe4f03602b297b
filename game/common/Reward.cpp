/*
 * Writes a reward as one slash-separated line, reads such a line back with an error text for bad
 * input, and orders rewards.
 */
#include "game/common/Reward.h"

#include <fmt/format.h>

#include "game/common/TextSplit.h"
#include "game/tools/KelvaranToolsParse.h"

namespace Kelvaran::Core {

std::string Reward::GetFlattenedRewardString() const {
    return fmt::format("{}/{}/{}", Wrenfold::Tools::EnumName(rewardType), rewardCount.get_str(), extraInfo);
}

Result<Reward> Reward::FromFlattenedString(std::string_view flat) {
    const auto parts = SplitText(flat, '/');
    // Two slashes are required even with an empty extra: "Gold/1000/" has three parts, "Gold/1000"
    // only two.
    if (parts.size() < 3) return Fail(fmt::format("reward \"{}\" has fewer than three \"/\" parts", flat));
    auto type = Wrenfold::Tools::ParseEnum<RewardType>(parts[0]);
    if (!type) {
        // A name wins; the number is tried only when no member name matches.
        if (auto number = KelvaranTools::ParseInt(parts[0])) type = Wrenfold::Tools::EnumFromInt<RewardType>(*number);
    }
    if (!type) return Fail(fmt::format("reward \"{}\": \"{}\" is no reward type", flat, parts[0]));
    auto count = KelvaranTools::ParseBigInteger(parts[1]);
    if (!count) return Fail(fmt::format("reward \"{}\": \"{}\" is not a count", flat, parts[1]));
    return Reward(*type, std::move(*count), JoinFrom(parts, 2, '/'));
}

int Reward::CompareTo(const Reward& other) const {
    if (rewardType != other.rewardType)
        return static_cast<int>(rewardType) < static_cast<int>(other.rewardType) ? -1 : 1;
    // The library's compare promises only a sign, so the result is reduced to -1, 0 or 1.
    const int byExtra = extraInfo.compare(other.extraInfo);
    return byExtra < 0 ? -1 : (byExtra > 0 ? 1 : 0);
}

}  // namespace Kelvaran::Core
