#include "engine/window/TextLayout.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/Text.h"
#include "engine/window/FontLibrary.h"
#include "engine/window/Utf8.h"

namespace Engine {

namespace {

// Fitted sizes kept before the memory starts again (texts that count up change every frame).
constexpr size_t kFittedKept = 4096;

bool IsCombining(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) ||
           (cp >= 0x0E47 && cp <= 0x0E4E) || (cp >= 0x20D0 && cp <= 0x20FF) || (cp >= 0xFE20 && cp <= 0xFE2F) ||
           cp == 0x3099 || cp == 0x309A;
}

// Scripts written without spaces between words: a line may break before any of their characters.
bool BreaksAnywhere(char32_t cp) {
    return (cp >= 0x0E00 && cp <= 0x0E7F) || (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF);
}

// The soft hyphen: where a long word may break, drawn as a hyphen only when the line breaks there.
constexpr char32_t kSoftHyphen = 0x00AD;
constexpr std::string_view kSoftHyphenUtf8 = "\xC2\xAD";

// Thai signs written after their syllable (a following vowel, the repetition mark), which never
// start a line, and vowels written before their consonant, which never end one.
bool NeverStartsLine(char32_t cp) {
    return cp == 0x0E2F || cp == 0x0E30 || cp == 0x0E32 || cp == 0x0E33 || cp == 0x0E45 || cp == 0x0E46;
}
bool NeverEndsLine(char32_t cp) { return cp >= 0x0E40 && cp <= 0x0E44; }

// A piece of a run that a line never splits (a word, a space, one character of a spaceless script).
// A word ending in a soft hyphen is the part of a longer word before the place it may break.
struct Token {
    size_t run;
    size_t begin;
    size_t end;
    enum class Kind { Word, Space, Break } kind;
    bool softHyphen = false;
};

std::vector<Token> Tokenize(const std::vector<RichTextRun>& runs) {
    std::vector<Token> tokens;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& s = runs[r].text;
        size_t i = 0;
        while (i < s.size()) {
            const size_t length = Utf8SequenceLength(static_cast<unsigned char>(s[i]));
            const std::u32string cp = DecodeUtf8(std::string_view(s).substr(i, length));
            const char32_t c = cp.empty() ? 0 : cp[0];
            if (c == '\n') {
                tokens.push_back({r, i, i + 1, Token::Kind::Break});
                i += 1;
                continue;
            }
            if (c == ' ' || c == '\t' || c == 0x3000) {
                tokens.push_back({r, i, i + length, Token::Kind::Space});
                i += length;
                continue;
            }
            // A word runs to the next space or break; a spaceless script's character stands alone,
            // with the marks that combine with it (and, in Thai, with the vowels bound to it).
            size_t end = i + length;
            const bool alone = BreaksAnywhere(c);
            bool softHyphen = c == kSoftHyphen;
            char32_t last = c;
            while (end < s.size() && !softHyphen) {
                const size_t next = Utf8SequenceLength(static_cast<unsigned char>(s[end]));
                const std::u32string n = DecodeUtf8(std::string_view(s).substr(end, next));
                const char32_t d = n.empty() ? 0 : n[0];
                const bool space = d == ' ' || d == '\t' || d == '\n' || d == 0x3000;
                if (IsCombining(d) || NeverStartsLine(d) || (!space && NeverEndsLine(last))) {
                    end += next;
                    if (!IsCombining(d)) last = d;
                    continue;
                }
                if (alone || space || BreaksAnywhere(d)) break;
                end += next;
                softHyphen = d == kSoftHyphen;
                last = d;
            }
            tokens.push_back({r, i, end, Token::Kind::Word, softHyphen});
            i = end;
        }
    }
    return tokens;
}

int Measure(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace

TextLayout::Laid TextLayout::Lay(const std::string& text, const std::string& fontName, float pixelSize, float wrapWidth) {
    Laid laid;
    if (text.empty() || pixelSize < 1.0f) return laid;
    laid.runs = ParseRichText(text, pixelSize);
    std::string plain;
    for (const RichTextRun& run : laid.runs) plain += run.text;
    for (const RichTextRun& run : laid.runs) {
        TTF_Font* font = fonts_.FontFor(fontName, plain, static_cast<int>(std::lround(run.fontSize)), run.bold);
        if (!font) return {};
        laid.fonts.push_back(font);
    }
    if (laid.fonts.empty()) return {};

    // Greedy lines: a token goes on the line when it fits, else it starts the next.
    std::vector<Line>& lines = laid.lines;
    lines.emplace_back();
    auto place = [&](size_t run, const std::string& piece, int width) {
        Line& line = lines.back();
        if (!line.segments.empty() && line.segments.back().run == run) {
            line.segments.back().text += piece;
            line.segments.back().width += width;
        } else {
            line.segments.push_back({run, piece, width});
        }
        line.width += width;
    };
    const int limit = static_cast<int>(wrapWidth);
    // The line so far ends in a word's part before a soft hyphen: a break here shows the hyphen.
    const Token* hyphenated = nullptr;
    for (const Token& token : Tokenize(laid.runs)) {
        const Token* before = std::exchange(hyphenated, nullptr);
        if (token.kind == Token::Kind::Break) {
            lines.emplace_back();
            continue;
        }
        TTF_Font* font = laid.fonts[token.run];
        std::string piece = laid.runs[token.run].text.substr(token.begin, token.end - token.begin);
        if (token.softHyphen) piece.resize(piece.size() - kSoftHyphenUtf8.size());
        const int width = Measure(font, piece);
        if (token.kind == Token::Kind::Space) {
            if (limit > 0 && lines.back().width + width > limit) {
                lines.emplace_back();
                continue;
            }
            if (!(limit > 0 && lines.back().segments.empty() && lines.size() > 1)) place(token.run, piece, width);
            continue;
        }
        if (limit > 0 && lines.back().width > 0 && lines.back().width + width > limit) {
            if (before) place(before->run, "-", Measure(laid.fonts[before->run], "-"));
            lines.emplace_back();
        }
        if (token.softHyphen) hyphenated = &token;
        if (limit > 0 && width > limit) {
            std::string chunk;
            for (size_t i = 0; i < piece.size();) {
                const size_t length = Utf8SequenceLength(static_cast<unsigned char>(piece[i]));
                const std::string next = piece.substr(i, length);
                if (!chunk.empty() && lines.back().width + Measure(font, chunk + next) > limit) {
                    place(token.run, chunk, Measure(font, chunk));
                    chunk.clear();
                    lines.emplace_back();
                    // Only a word of a script written with spaces has characters to cut between.
                    laid.cutWord = true;
                }
                chunk += next;
                i += length;
            }
            if (!chunk.empty()) place(token.run, chunk, Measure(font, chunk));
            continue;
        }
        place(token.run, piece, width);
    }

    // Measure the lines as drawn: a segment's own width holds its kerning.
    const int baseSkip = TTF_FontLineSkip(laid.fonts.front());
    int lastHeight = 0, lastSize = 0;
    for (Line& line : lines) {
        while (!line.segments.empty() && !line.segments.back().text.empty() && line.segments.back().text.back() == ' ')
            line.segments.back().text.pop_back();
        line.width = 0;
        line.ascent = 0;
        line.height = 0;
        float size = 0.0f;
        for (Segment& segment : line.segments) {
            TTF_Font* font = laid.fonts[segment.run];
            segment.width = Measure(font, segment.text);
            line.width += segment.width;
            line.ascent = std::max(line.ascent, TTF_FontAscent(font));
            line.height = std::max(line.height, TTF_FontLineSkip(font));
            size = std::max(size, laid.runs[segment.run].fontSize);
        }
        if (line.height == 0) {
            line.height = baseSkip;
            line.ascent = TTF_FontAscent(laid.fonts.front());
            size = laid.runs.front().fontSize;
        }
        laid.width = std::max(laid.width, line.width);
        laid.height += line.height;
        lastHeight = line.height;
        lastSize = static_cast<int>(std::lround(size));
    }
    laid.inkHeight = laid.height - lastHeight + std::min(lastHeight, lastSize);
    if (laid.width <= 0 || laid.height <= 0) return {};
    return laid;
}

TextLayout::Setting TextLayout::SettingOf(const DrawnGraphic& drawn, float pixelsPerUnit) {
    const auto& text = static_cast<const Text&>(*drawn.graphic);
    const float boxWidth = drawn.box.width * pixelsPerUnit, boxHeight = drawn.box.height * pixelsPerUnit;
    const float scale = drawn.fontScale * pixelsPerUnit;
    Setting setting{text.fontSize * scale, text.wordWrapping ? boxWidth : 0.0f};
    if (text.autoSizing && text.fontSizeMin < text.fontSize)
        setting.pixelSize = FittedSize(text.text, text.fontName, setting.pixelSize, text.fontSizeMin * scale, boxWidth,
                                       boxHeight, text.wordWrapping);
    return setting;
}

bool TextLayout::Fits(const Laid& laid, float boxWidth, float boxHeight) {
    // A pixel of rounding either way.
    return !laid.cutWord && static_cast<float>(laid.width) <= boxWidth + 1.0f &&
           static_cast<float>(laid.inkHeight) <= boxHeight + 1.0f;
}

float TextLayout::FittedSize(const std::string& text, const std::string& fontName, float maxPixels, float minPixels,
                             float boxWidth, float boxHeight, bool wrap) {
    const int high = static_cast<int>(std::lround(maxPixels)), low = std::max(1, static_cast<int>(std::lround(minPixels)));
    if (high <= low) return static_cast<float>(high);
    std::string key = fmt::format("{}\x1f{}\x1f{}\x1f{:.0f}\x1f{:.0f}\x1f{}\x1f{}", fontName, high, low, boxWidth, boxHeight,
                                  wrap ? 1 : 0, text);
    if (auto found = fitted_.find(key); found != fitted_.end()) return found->second;
    // Larger sizes never fit where a smaller one does not, so the largest is found by halving.
    auto fits = [&](int size) {
        const Laid laid = Lay(text, fontName, static_cast<float>(size), wrap ? boxWidth : 0.0f);
        return laid.lines.empty() || Fits(laid, boxWidth, boxHeight);
    };
    int best = low;
    if (fits(high)) {
        best = high;
    } else {
        int a = low, b = high - 1;
        while (a <= b) {
            const int mid = (a + b) / 2;
            if (fits(mid)) {
                best = mid;
                a = mid + 1;
            } else {
                b = mid - 1;
            }
        }
    }
    if (fitted_.size() >= kFittedKept) fitted_.clear();
    fitted_.emplace(std::move(key), static_cast<float>(best));
    return static_cast<float>(best);
}

}  // namespace Engine
