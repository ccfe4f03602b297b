#pragma once

#include <cstdint>
#include <string>

#include "game/common/Result.h"

namespace Kelvaran::Core {

// Why a game-data table did not load: the table, the row (counted from 0, as the tables' positions
// are; -1 for the table as a whole) and the column (empty when no one column is at fault).
struct TableError {
    std::string table;
    int32_t row = -1;
    std::string column;
    std::string problem;

    // One line naming all of it: KelvaranSkill_DB row 12, column "COOLDOWN": "fast" is not a float
    std::string Message() const;
};

template <class T>
using TableResult = Result<T, TableError>;

}  // namespace Kelvaran::Core
