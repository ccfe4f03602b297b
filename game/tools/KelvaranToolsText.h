#pragma once

#include <string>
#include <string_view>

namespace Kelvaran::Core::KelvaranTools {

// Removes every CR LF pair, then every remaining LF; a lone CR stays.
std::string GetNoNewLineString(std::string_view str);

// Wraps the text in the text renderer's fixed-advance tag: "<mspace=" spacing "em>" text "</mspace>".
std::string GetMonospacedText(std::string_view str, float spacing);

// True when either text is a prefix of the other (see Wrenfold::Tools::WFString::StartsWith).
bool CustomStartsWith(std::string_view a, std::string_view b);

// Whether `latestVersion` is newer than `currentVersion`: both split at "." and compared part by part
// as integers over the longer of the two, a missing part counting as 0 (1.2 against 1.2.1 is newer).
// A part that is not an integer makes the answer "not newer", with a log line naming it.
bool IsNewerVersion(std::string_view currentVersion, std::string_view latestVersion);

}  // namespace Kelvaran::Core::KelvaranTools
