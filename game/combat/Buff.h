#pragma once

#include <string>
#include <utility>

#include "game/data/BuffSpec.h"

namespace Kelvaran::Core {

// One buff or debuff held by a character: a copy of its BuffSpec, the game time it began and its key; a
// new one under the same key on the same character replaces it.
class Buff {
public:
    BuffSpec buffSpec;
    float startTime = 0.0f;
    std::string buffKey;

    Buff() = default;
    Buff(BuffSpec what, float start, std::string key) : buffSpec(what), startTime(start), buffKey(std::move(key)) {}
};

}  // namespace Kelvaran::Core
