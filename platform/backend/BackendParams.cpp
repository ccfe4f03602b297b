/*
 * Fills the column list of a write, and makes the condition that names a row's owner.
 */
#include "platform/backend/BackendParams.h"

namespace Platform {

// Widened to 64 bits so that a cell has a single integer type. Returning the object lets calls be
// chained.
BackendParams& BackendParams::Add(std::string_view column, std::int32_t value) {
    _cells.emplace_back(std::string(column), BackendCell(static_cast<std::int64_t>(value)));
    return *this;
}

BackendParams& BackendParams::Add(std::string_view column, std::int64_t value) {
    _cells.emplace_back(std::string(column), BackendCell(value));
    return *this;
}

BackendParams& BackendParams::Add(std::string_view column, std::string_view value) {
    _cells.emplace_back(std::string(column), BackendCell(std::string(value)));
    return *this;
}

BackendWhere BackendWhere::OwnerInDate(std::string_view ownerInDate) {
    BackendWhere where;
    where._namesOwner = true;
    where._owner = ownerInDate;
    // The flag is set even for an empty owner, so such a condition still counts as naming one and
    // is compared with the session's account.
    return where;
}

}  // namespace Platform
