#include "engine/window/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/window/FontLibrary.h"
#include "engine/window/RichText.h"
#include "engine/window/Utf8.h"

namespace Engine {

namespace {

constexpr int64_t kKeepFrames = 120;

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

struct RunFont {
    TTF_Font* font = nullptr;
    SDL_Color color{255, 255, 255, 255};
};

// A piece of a run that a line never splits (a word, a space, one character of a spaceless script).
struct Token {
    size_t run;
    size_t begin;
    size_t end;
    enum class Kind { Word, Space, Break } kind;
};

struct Segment {
    size_t run;
    std::string text;
    int width = 0;
};

struct Line {
    std::vector<Segment> segments;
    int width = 0;
    int ascent = 0;
    int height = 0;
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
            // with the marks that combine with it.
            size_t end = i + length;
            const bool alone = BreaksAnywhere(c);
            while (end < s.size()) {
                const size_t next = Utf8SequenceLength(static_cast<unsigned char>(s[end]));
                const std::u32string n = DecodeUtf8(std::string_view(s).substr(end, next));
                const char32_t d = n.empty() ? 0 : n[0];
                if (IsCombining(d)) {
                    end += next;
                    continue;
                }
                if (alone || d == ' ' || d == '\t' || d == '\n' || d == 0x3000 || BreaksAnywhere(d)) break;
                end += next;
            }
            tokens.push_back({r, i, end, Token::Kind::Word});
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

TextPainter::TextPainter(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

TextPainter::~TextPainter() {
    for (auto& [key, entry] : cache_)
        if (entry.painted.texture) SDL_DestroyTexture(entry.painted.texture);
}

const TextPainter::Painted* TextPainter::Paint(const std::string& text, const std::string& fontName, float pixelSize,
                                               float wrapWidth, TextAlignment alignment, Color color) {
    if (text.empty() || pixelSize < 1.0f) return nullptr;
    const int size = static_cast<int>(std::lround(pixelSize));
    const int wrap = wrapWidth > 0.0f ? static_cast<int>(std::floor(wrapWidth)) : 0;
    std::string key = fmt::format("{}\x1f{}\x1f{}\x1f{}\x1f{}\x1f{}", fontName, size, wrap, static_cast<int>(alignment),
                                  color.ToHexRGB(), text);
    auto found = cache_.find(key);
    if (found == cache_.end())
        found = cache_.emplace(std::move(key), Entry{Layout(text, fontName, static_cast<float>(size), static_cast<float>(wrap), alignment, color)})
                    .first;
    found->second.lastUsed = frame_;
    return found->second.painted.texture ? &found->second.painted : nullptr;
}

void TextPainter::EndFrame() {
    ++frame_;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.painted.texture) SDL_DestroyTexture(it->second.painted.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

TextPainter::Painted TextPainter::Layout(const std::string& text, const std::string& fontName, float pixelSize,
                                         float wrapWidth, TextAlignment alignment, Color color) {
    const std::vector<RichTextRun> runs = ParseRichText(text, pixelSize);
    std::string plain;
    for (const RichTextRun& run : runs) plain += run.text;
    std::vector<RunFont> fonts;
    for (const RichTextRun& run : runs) {
        RunFont f;
        f.font = fonts_.FontFor(fontName, plain, static_cast<int>(std::lround(run.fontSize)), run.bold);
        const Color c = run.color.value_or(Color{color.r, color.g, color.b, 1.0f});
        auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        f.color = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
        if (!f.font) return {};
        fonts.push_back(f);
    }

    // Greedy lines: a token goes on the line when it fits, else it starts the next; a word wider
    // than a whole line is cut between characters.
    std::vector<Line> lines(1);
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
    for (const Token& token : Tokenize(runs)) {
        if (token.kind == Token::Kind::Break) {
            lines.emplace_back();
            continue;
        }
        TTF_Font* font = fonts[token.run].font;
        const std::string piece = runs[token.run].text.substr(token.begin, token.end - token.begin);
        const int width = Measure(font, piece);
        if (token.kind == Token::Kind::Space) {
            if (limit > 0 && lines.back().width + width > limit) {
                lines.emplace_back();
                continue;
            }
            if (!(limit > 0 && lines.back().segments.empty() && lines.size() > 1)) place(token.run, piece, width);
            continue;
        }
        if (limit > 0 && lines.back().width > 0 && lines.back().width + width > limit) lines.emplace_back();
        if (limit > 0 && width > limit) {
            std::string chunk;
            for (size_t i = 0; i < piece.size();) {
                const size_t length = Utf8SequenceLength(static_cast<unsigned char>(piece[i]));
                const std::string next = piece.substr(i, length);
                if (!chunk.empty() && lines.back().width + Measure(font, chunk + next) > limit) {
                    place(token.run, chunk, Measure(font, chunk));
                    chunk.clear();
                    lines.emplace_back();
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
    int widest = 0, total = 0;
    const int baseSkip = TTF_FontLineSkip(fonts.front().font);
    for (Line& line : lines) {
        while (!line.segments.empty() && !line.segments.back().text.empty() && line.segments.back().text.back() == ' ')
            line.segments.back().text.pop_back();
        line.width = 0;
        line.ascent = 0;
        line.height = 0;
        for (Segment& segment : line.segments) {
            TTF_Font* font = fonts[segment.run].font;
            segment.width = Measure(font, segment.text);
            line.width += segment.width;
            line.ascent = std::max(line.ascent, TTF_FontAscent(font));
            line.height = std::max(line.height, TTF_FontLineSkip(font));
        }
        if (line.height == 0) {
            line.height = baseSkip;
            line.ascent = TTF_FontAscent(fonts.front().font);
        }
        widest = std::max(widest, line.width);
        total += line.height;
    }
    if (widest <= 0 || total <= 0) return {};

    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, widest, total, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return {};
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
    int y = 0;
    for (const Line& line : lines) {
        int x = 0;
        switch (alignment) {
            case TextAlignment::Top: case TextAlignment::Center: case TextAlignment::Bottom:
                x = (widest - line.width) / 2;
                break;
            case TextAlignment::TopRight: case TextAlignment::Right: case TextAlignment::BottomRight:
                x = widest - line.width;
                break;
            default: break;
        }
        for (const Segment& segment : line.segments) {
            if (segment.text.empty()) continue;
            const RunFont& f = fonts[segment.run];
            SDL_Surface* drawn = TTF_RenderUTF8_Blended(f.font, segment.text.c_str(), f.color);
            if (!drawn) continue;
            // Copied with its alpha: blending onto the clear canvas would darken the edges.
            SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_NONE);
            SDL_Rect at{x, y + line.ascent - TTF_FontAscent(f.font), drawn->w, drawn->h};
            SDL_BlitSurface(drawn, nullptr, canvas, &at);
            SDL_FreeSurface(drawn);
            x += segment.width;
        }
        y += line.height;
    }
    Painted painted;
    painted.texture = SDL_CreateTextureFromSurface(renderer_, canvas);
    painted.width = widest;
    painted.height = total;
    SDL_FreeSurface(canvas);
    if (painted.texture) SDL_SetTextureBlendMode(painted.texture, SDL_BLENDMODE_BLEND);
    return painted;
}

}  // namespace Engine
