#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

#include "game/common/Result.h"
#include "game/common/RewardType.h"

namespace Kelvaran::Core {

// One payout: a kind, an arbitrary-precision count and a kind-specific extra text (empty when the
// kind needs none). A value, copied freely.
struct Reward {
    RewardType rewardType = RewardType::Gem;
    mpz_class rewardCount;
    std::string extraInfo;

    Reward() = default;
    Reward(RewardType type, mpz_class count, std::string extra = {})
        : rewardType(type), rewardCount(std::move(count)), extraInfo(std::move(extra)) {}

    // The flat form: member name, "/", the count in plain digits, "/", the extra ("Gold/1000/").
    std::string GetFlattenedRewardString() const;

    // Reads the flat form: the kind by member name (or as its number), the count, and everything
    // after the second "/" as the extra, so an extra that itself holds "/" (a question mark's
    // hidden list) comes back whole. Fewer than three parts, an unknown kind or a bad count is an
    // error naming the text.
    static Result<Reward> FromFlattenedString(std::string_view flat);

    // Order by kind, then by extra text (byte order); counts take no part.
    int CompareTo(const Reward& other) const;
    friend bool operator<(const Reward& a, const Reward& b) { return a.CompareTo(b) < 0; }

    friend bool operator==(const Reward& a, const Reward& b) {
        return a.rewardType == b.rewardType && a.rewardCount == b.rewardCount && a.extraInfo == b.extraInfo;
    }
};

}  // namespace Kelvaran::Core
