/*
 * Measures rich text without the drawing back end: tags are stripped, then characters and line
 * breaks are counted and scaled by the font size. Wrapping and auto-sizing do not enter the
 * result.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <sstream>

namespace Engine {

namespace {
size_t CodePoints(const std::string& s) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are left out, so a two-byte letter
    // counts once.
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
}  // namespace

std::string Text::PlainText() const {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            // A '<' with no '>' after it is kept as ordinary text.
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

float Text::PreferredWidth() const {
    std::istringstream lines(PlainText());
    std::string line;
    size_t widest = 0;
    while (std::getline(lines, line)) widest = std::max(widest, CodePoints(line));
    // At size 36 without extra spacing, a widest line of 10 characters gives 180.
    return static_cast<float>(widest) * (fontSize * 0.5f + characterSpacing);
}

float Text::PreferredHeight() const {
    std::string plain = PlainText();
    if (plain.empty()) return 0.0f;
    size_t lines = 1 + static_cast<size_t>(std::count(plain.begin(), plain.end(), '\n'));
    return static_cast<float>(lines) * fontSize * 1.2f;
}

}  // namespace Engine
