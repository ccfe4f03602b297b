#pragma once

#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "game/data/NicknamePolicy.h"

namespace Kelvaran::Core {

// Makes a nickname for a player who does not type one (the headless run): two or three
// syllables and two or three digits, such as "Varel407". Every name it gives passes the policy.
class NicknameGenerator {
public:
    static constexpr int MAX_ATTEMPTS = 64;

    explicit NicknameGenerator(const NicknamePolicy& policy) : _policy(policy) {}

    // Draws until the policy accepts a name; nothing after MAX_ATTEMPTS refusals in a row.
    std::optional<std::string> Generate(Engine::RandomStream& random) const;

private:
    const NicknamePolicy& _policy;
};

}  // namespace Kelvaran::Core
