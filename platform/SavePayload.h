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

    // Each entry's text as the last build wrote it, so that the next build encodes only the entries
    // that changed since: the owner of the entries keeps a key's new text, or forgets its old one,
    // when its value changes.
    class EntryTexts {
    public:
        void Forget(std::string_view key);
        void Keep(std::string_view key, std::string text);

    private:
        friend class SavePayload;
        std::map<std::string, std::string, std::less<>> texts_;
        std::size_t lastSize_ = 0;  // the last build's length, reserved for the next one
    };

    // The entries, or nothing with `error` saying what is wrong with the text.
    static std::optional<Entries> Parse(std::string_view payload, std::string& error);
    // Throws the JSON library's error when a text is not UTF-8 (SaveStore refuses those on Set).
    static std::string Build(const Entries& entries);
    // The same text, taking the unchanged entries' texts from `texts` and keeping the new ones there.
    static std::string Build(const Entries& entries, EntryTexts& texts);
    // One entry as the payload writes it; throws as Build does.
    static std::string EntryText(std::string_view key, const SaveEntry& entry);
};

}  // namespace Platform
