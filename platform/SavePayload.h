#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/BoundedJson.h"
#include "platform/SaveStore.h"

namespace Platform {

// The plaintext of a save file: {"entries": {key: {"kind": name, "value": JSON}}}.
class SavePayload {
public:
    using Entries = std::map<std::string, SaveEntry, std::less<>>;

    // A value nests at most this deep, so that the whole payload stays within BoundedJson's limit
    // (the entries, the key's object and the value's own levels).
    static constexpr std::size_t kMaxValueDepth = BoundedJson::kMaxDepth - 3;

    // The entries, or nothing with `error` saying what is wrong with the text.
    static std::optional<Entries> Parse(std::string_view payload, std::string& error);
    // Throws the JSON library's error when a text is not UTF-8 (SaveStore refuses those on Set).
    static std::string Build(const Entries& entries);
};

}  // namespace Platform
