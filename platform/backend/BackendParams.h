#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

// A cell the game writes: a number (32- or 64-bit integer) or a text. Numbers are never sent as text.
using BackendCell = std::variant<std::int64_t, std::string>;

// The named columns of one write, in the order they were added.
class BackendParams {
public:
    BackendParams& Add(std::string_view column, std::int32_t value);
    BackendParams& Add(std::string_view column, std::int64_t value);
    BackendParams& Add(std::string_view column, long long value) { return Add(column, static_cast<std::int64_t>(value)); }
    BackendParams& Add(std::string_view column, std::string_view value);
    BackendParams& Add(std::string_view column, const char* value) { return Add(column, std::string_view(value)); }

    const std::vector<std::pair<std::string, BackendCell>>& Cells() const { return _cells; }
    bool Empty() const { return _cells.empty(); }

private:
    std::vector<std::pair<std::string, BackendCell>> _cells;
};

// The row a read or write addresses. The service always takes the owner from the signed-in session;
// a condition naming another owner is refused, never widened.
class BackendWhere {
public:
    BackendWhere() = default;
    static BackendWhere OwnerInDate(std::string_view ownerInDate);

    bool NamesOwner() const { return _namesOwner; }
    const std::string& Owner() const { return _owner; }

private:
    bool _namesOwner = false;
    std::string _owner;
};

// One update of a transactional write.
struct BackendTableUpdate {
    std::string table;
    BackendWhere where;
    BackendParams params;
};

}  // namespace Platform
