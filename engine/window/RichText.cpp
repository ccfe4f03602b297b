/*
 * Splits tagged text into runs in one pass. Plain characters gather in pending, and a tag that may
 * change the style first calls flush, which turns them into a run with the style in force. Colours
 * and sizes are stacks and bold is a depth count, so nested tags fall back to the enclosing style
 * when closed.
 */
#include "engine/window/RichText.h"

#include <cstdlib>

namespace Engine {

namespace {

std::optional<Color> NamedColor(std::string_view name) {
    struct Named {
        std::string_view name;
        uint32_t rgb;
    };
    static constexpr Named kNames[] = {{"white", 0xFFFFFF}, {"black", 0x000000}, {"red", 0xFF0000},
                                       {"green", 0x00FF00}, {"blue", 0x0000FF}, {"yellow", 0xFFFF00},
                                       {"orange", 0xFFA500}, {"purple", 0xA020F0}};
    for (const Named& n : kNames)
        if (n.name == name) return Color::FromRgb(n.rgb);
    return std::nullopt;
}

// With a base of 40, "50%" gives 20, "+8" gives 48, "-8" gives 32 and "24" gives 24. Since the
// base is the size in force, nested relative sizes build on each other.
std::optional<float> SizeValue(std::string_view value, float base) {
    if (value.empty()) return std::nullopt;
    std::string text(value);
    bool percent = text.back() == '%';
    if (percent) text.pop_back();
    char* end = nullptr;
    float number = std::strtof(text.c_str(), &end);
    // The whole value must be a number: "24px" is refused, and so is a lone "%", which is empty by
    // now.
    if (end == text.c_str() || *end != '\0') return std::nullopt;
    if (percent) return base * number / 100.0f;
    if (text[0] == '+' || text[0] == '-') return base + number;
    return number;
}

}  // namespace

std::vector<RichTextRun> ParseRichText(std::string_view text, float fontSize) {
    std::vector<RichTextRun> runs;
    // The bottom entry is the text's own style. Closing tags do not pop it, so back() is valid
    // throughout.
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::vector<float> sizes{fontSize};
    int bold = 0;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        RichTextRun run{std::move(pending), colors.back(), sizes.back(), bold > 0};
        pending.clear();
        // Joins neighbours that look alike, so a dropped tag leaves no seam: "a<i>b</i>" becomes
        // the single run "ab".
        if (!runs.empty() && runs.back().color == run.color && runs.back().fontSize == run.fontSize &&
            runs.back().bold == run.bold) {
            runs.back().text += run.text;
        } else {
            runs.push_back(std::move(run));
        }
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            pending += text[i];
            continue;
        }
        std::string_view tag = text.substr(i + 1, close - i - 1);
        i = close;
        const bool closing = !tag.empty() && tag[0] == '/';
        if (closing) tag.remove_prefix(1);
        const size_t equals = tag.find('=');
        std::string_view name = tag.substr(0, equals);
        std::string_view value = equals == std::string_view::npos ? std::string_view{} : tag.substr(equals + 1);
        // Drops the quotes around a value: "red" in quotes becomes red.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) value = value.substr(1, value.size() - 2);
        // A break does not change the style, so it goes into the pending text without ending the
        // run.
        if (name == "br") {
            pending += '\n';
            continue;
        }
        flush();
        if (name == "color") {
            if (closing) {
                if (colors.size() > 1) colors.pop_back();
            } else {
                std::optional<Color> color = value.starts_with('#') ? Color::FromHex(value) : NamedColor(value);
                // An unknown colour pushes the current one again, so that its closing tag removes
                // this entry and not an outer colour. Sizes work the same way.
                colors.push_back(color ? color : colors.back());
            }
        } else if (name == "size") {
            if (closing) {
                if (sizes.size() > 1) sizes.pop_back();
            } else {
                sizes.push_back(SizeValue(value, sizes.back()).value_or(sizes.back()));
            }
        } else if (name == "b") {
            // A closing tag without an opening one leaves the count at 0, so the next <b> still
            // takes effect.
            bold = closing ? (bold > 0 ? bold - 1 : 0) : bold + 1;
        }
    }
    flush();
    return runs;
}

}  // namespace Engine
