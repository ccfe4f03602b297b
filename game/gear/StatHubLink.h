#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/holdings/SpecBuff.h"

namespace Kelvaran::Core {

// How gear reaches the stat hub: a source key's whole list of modifiers is replaced, or the key is
// removed. The stat hub sets both when it starts; until then gear keeps its modifiers to itself.
struct StatHubLink {
    static inline std::function<void(const std::string& key, std::vector<SpecBuff> buffs)> AddBuff;
    static inline std::function<void(const std::string& key)> RemoveBuff;

    // A non-empty list replaces the key's list; an empty one removes the key.
    static void Apply(const std::string& key, std::vector<SpecBuff> buffs) {
        if (buffs.empty()) {
            if (RemoveBuff) RemoveBuff(key);
        } else if (AddBuff) {
            AddBuff(key, std::move(buffs));
        }
    }
};

}  // namespace Kelvaran::Core
