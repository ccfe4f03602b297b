#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "game/data/SaveValue.h"
#include "game/data/TableType.h"

namespace Kelvaran::Core {

// One save key: the field behind the account key, its kind and default, the backend table its
// change marks, and how the load hands it to its owner (alone or with the keys that follow it).
struct SaveItem {
    std::string field;  // "_BestStage": the key is the account key followed by this
    SaveKind kind = SaveKind::Int;
    std::function<SaveValue()> makeDefault;  // the value of an absent key
    std::optional<TableType> marks;          // none: the change marks no table
    bool loaded = true;                      // read back by the load
    size_t loadGroupSize = 1;                // on the first key of a group loaded by one setter call
    bool inLoadGroup = false;                // a later key of such a group
};

}  // namespace Kelvaran::Core
