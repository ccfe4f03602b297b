#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/common/SpecBuff.h"

namespace Kelvaran::Core {

// How gear reaches the stat hub: a source key's whole list of modifiers is replaced, or the key is
// removed. The scene's gear wiring points both at the stat hub.
struct StatHubLink {
    std::function<void(const std::string& key, std::vector<SpecBuff> buffs)> addBuff;
    std::function<void(const std::string& key)> removeBuff;

    // A non-empty list replaces the key's list; an empty one removes the key.
    void Apply(const std::string& key, std::vector<SpecBuff> buffs) const {
        if (buffs.empty()) {
            if (removeBuff) removeBuff(key);
        } else if (addBuff) {
            addBuff(key, std::move(buffs));
        }
    }

    template <class F>
    void VisitLinks(F&& f) const {
        f("statHub.addBuff", addBuff);
        f("statHub.removeBuff", removeBuff);
    }
};

}  // namespace Kelvaran::Core
