/*
 * Reads the forbidden-word resource and cuts its text into trimmed words; Load fetches the text
 * and hands it to Parse, which also works on text alone.
 */
#include "game/data/ForbiddenWordList.h"

#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

std::vector<std::string> ForbiddenWordList::Parse(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // A byte order mark left in place would stick to the first word and keep it from matching.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> words;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline leaves nothing behind, which ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos) continue;
        const size_t last = line.find_last_not_of(" \t\r");
        words.emplace_back(line.substr(first, last - first + 1));
    }
    return words;
}

std::vector<std::string> ForbiddenWordList::Load() {
    const std::optional<std::string> text = Engine::Resources::LoadText(RESOURCE_PATH);
    if (!text) {
        KelvaranTools::LogError(fmt::format("Forbidden words: {} could not be read; only the built-in bans apply",
                                            RESOURCE_PATH));
        return {};
    }
    return Parse(*text);
}

}  // namespace Kelvaran::Core
