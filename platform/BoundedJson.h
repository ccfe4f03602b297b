#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform {

// Where in a document a reading stopped: from the top, the position in each array and the key in
// each object ([3, "PRICE"] is the "PRICE" member of the fourth element).
using JsonPath = std::vector<std::variant<std::size_t, std::string>>;

struct JsonReadFailure {
    std::string problem;
    JsonPath path;

    // "at [3].PRICE: <problem>", or the problem alone at the top.
    std::string Describe() const;
};

// Reads JSON text that comes from outside (save files, tables, asset files, replies) without
// exceptions and with a nesting limit. The JSON library copies and writes values recursively, so a
// crafted text nested a million levels deep would overflow the stack there; here it is refused
// before any value is built. A number too large for a double ("1e400") is refused too.
class BoundedJson {
public:
    // Far deeper than anything the game writes or ships, far shallower than the stack allows.
    static constexpr std::size_t kMaxDepth = 64;

    // The value, or nothing with `failure` telling what was wrong and where.
    static std::optional<nlohmann::json> Parse(std::string_view text, JsonReadFailure& failure,
                                               std::size_t maxDepth = kMaxDepth);

    // How deep a value nests (a scalar 0, [] and {} 1, [[1]] 2), counted without recursion.
    static std::size_t Depth(const nlohmann::json& value);
};

}  // namespace Platform
