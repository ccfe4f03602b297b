/*
 * Builds the one-line text of a table error, leaving out an unset row or column.
 */
#include "game/data/TableError.h"

#include <fmt/format.h>

namespace Kelvaran::Core {

std::string TableError::Message() const {
    std::string where = table;
    if (row >= 0) where += fmt::format(" row {}", row);
    // The comma needs a row before it; without one, the table name runs straight into " column".
    if (!column.empty()) where += fmt::format("{} column \"{}\"", row >= 0 ? "," : "", column);
    return where + ": " + problem;
}

}  // namespace Kelvaran::Core
