#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

// A stretch of rich text drawn alike: its colour (none: the text's own), size and weight.
struct RichTextRun {
    std::string text;  // UTF-8; "\n" breaks the line
    std::optional<Color> color;
    float fontSize = 0.0f;
    bool bold = false;
    friend bool operator==(const RichTextRun&, const RichTextRun&) = default;
};

// Splits a text with tags into runs. Understood: <color=#RRGGBB[AA]> or <color=name>, <size=N>,
// <size=N%>, <size=+N>/<size=-N>, <b>, <br> and their closing tags (each closes the latest open
// one); any other tag is dropped, as Text::PlainText drops it. A "<" that opens no tag is text.
std::vector<RichTextRun> ParseRichText(std::string_view text, float fontSize);

}  // namespace Engine
