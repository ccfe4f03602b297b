#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kelvaran::Core {

// The word list "ForbiddenWords": words that may not occur anywhere in a nickname.
class ForbiddenWordList {
public:
    static constexpr std::string_view RESOURCE_PATH = "Kelvaran/Databases/ForbiddenWords.txt";

    // One word per line (LF or CR LF), blanks and tabs around a word dropped. Empty lines are
    // skipped: an empty word would be found in every name and refuse them all.
    static std::vector<std::string> Parse(std::string_view text);
    // The list from the shipped resources; an empty list, with a log line, when it is missing.
    static std::vector<std::string> Load();
};

}  // namespace Kelvaran::Core
