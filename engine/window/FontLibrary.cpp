/*
 * Picks an SDL_ttf font for a text by asking which face has glyphs for its characters. Add and
 * AddFallback open faces through Open, which keeps a small probe of each in opened_; the name
 * table and the fallback list hold only indexes into it. FontFor tests the probes in order and
 * hands the chosen index to Sized, which opens the face at the wanted size and caches it. Entries
 * of opened_ are not removed while the library lives, so the indexes stay valid.
 */
#include "engine/window/FontLibrary.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/window/Utf8.h"

namespace Engine {

namespace {

constexpr int kProbeSize = 16;

// Characters that draw nothing of their own: a font needs no glyph for them.
bool DrawsNothing(char32_t cp) {
    // The plain space (0x20) is not listed, so a face must provide it to cover a text.
    return cp < 0x20 || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202E) ||
           (cp >= 0x2060 && cp <= 0x2064) || (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0xFEFF;
}

}  // namespace

// These closes must come before TTF_Quit, which GameWindow's destructor calls, so the library has
// to be destroyed before the window.
FontLibrary::~FontLibrary() {
    for (auto& [key, font] : sized_) TTF_CloseFont(font);
    for (Opened& face : opened_) TTF_CloseFont(face.probe);
}

int FontLibrary::Open(const FontFace& face) {
    const std::string path = face.file.string();
    TTF_Font* first = TTF_OpenFontIndex(path.c_str(), kProbeSize, 0);
    if (!first) {
        Log::Error(fmt::format("fonts: cannot open {}: {}", path, TTF_GetError()));
        return -1;
    }
    long index = 0;
    TTF_Font* probe = first;
    if (!face.family.empty()) {
        const long faces = TTF_FontFaces(first);
        probe = nullptr;
        for (long i = 0; i < faces && !probe; ++i) {
            // Face 0 is already open as first, so it is reused here and left out of the close
            // below.
            TTF_Font* candidate = i == 0 ? first : TTF_OpenFontIndex(path.c_str(), kProbeSize, i);
            const char* family = candidate ? TTF_FontFaceFamilyName(candidate) : nullptr;
            if (family && face.family == family) {
                probe = candidate;
                index = i;
            } else if (candidate && candidate != first) {
                TTF_CloseFont(candidate);
            }
        }
        // Covers both a match at a later face and no match at all; in either case first is no
        // longer needed.
        if (probe != first) TTF_CloseFont(first);
        if (!probe) {
            Log::Error(fmt::format("fonts: {} has no face of the family \"{}\"", path, face.family));
            return -1;
        }
    }
    // A face opened before keeps its index and the new probe is closed, so names that share a face
    // also share its sized fonts.
    for (size_t i = 0; i < opened_.size(); ++i) {
        if (opened_[i].file == face.file && opened_[i].index == index) {
            TTF_CloseFont(probe);
            return static_cast<int>(i);
        }
    }
    opened_.push_back({face.file, index, probe});
    return static_cast<int>(opened_.size() - 1);
}

// All or nothing for the name: when a face fails, an earlier entry of the same name stays as it
// was. On success that entry is replaced.
bool FontLibrary::Add(const std::string& fontName, const std::vector<FontFace>& faces) {
    std::vector<int> opened;
    for (const FontFace& face : faces) {
        const int index = Open(face);
        if (index < 0) return false;
        opened.push_back(index);
    }
    if (opened.empty()) return false;
    named_[fontName] = std::move(opened);
    return true;
}

void FontLibrary::AddFallback(const FontFace& face) {
    if (const int opened = Open(face); opened >= 0) fallbacks_.push_back(opened);
}

// True for an empty text, so FontFor then takes its first candidate.
bool FontLibrary::Covers(int faceIndex, std::u32string_view codePoints) const {
    TTF_Font* probe = opened_[static_cast<size_t>(faceIndex)].probe;
    for (char32_t cp : codePoints)
        if (!DrawsNothing(cp) && !TTF_GlyphIsProvided32(probe, static_cast<Uint32>(cp))) return false;
    return true;
}

// The library owns the font returned, and callers must not close it. A failed open is not cached,
// so the next call tries again.
TTF_Font* FontLibrary::Sized(int faceIndex, int pixelSize, bool bold) {
    auto key = std::make_tuple(faceIndex, pixelSize, bold);
    if (auto found = sized_.find(key); found != sized_.end()) return found->second;
    const Opened& face = opened_[static_cast<size_t>(faceIndex)];
    TTF_Font* font = TTF_OpenFontIndex(face.file.string().c_str(), pixelSize, face.index);
    if (!font) {
        Log::Error(fmt::format("fonts: cannot open {} at {} px: {}", face.file.string(), pixelSize, TTF_GetError()));
        return nullptr;
    }
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    sized_.emplace(key, font);
    return font;
}

TTF_Font* FontLibrary::FontFor(const std::string& fontName, std::string_view utf8, int pixelSize, bool bold) {
    const std::u32string codePoints = DecodeUtf8(utf8);
    auto named = named_.find(fontName);
    std::vector<int> candidates = named != named_.end() ? named->second : std::vector<int>{};
    candidates.insert(candidates.end(), fallbacks_.begin(), fallbacks_.end());
    if (candidates.empty()) return nullptr;
    // Stays the choice when no candidate covers the whole text; glyphs may then be missing, but
    // the text still gets a font.
    int chosen = candidates.front();
    for (int candidate : candidates) {
        if (Covers(candidate, codePoints)) {
            chosen = candidate;
            break;
        }
    }
    return Sized(chosen, std::max(pixelSize, 1), bold);
}

std::u32string FontLibrary::MissingGlyphs(const std::string& fontName, std::string_view utf8) {
    std::u32string missing;
    auto named = named_.find(fontName);
    if (named == named_.end()) return DecodeUtf8(utf8);
    for (char32_t cp : DecodeUtf8(utf8)) {
        // The search in the result lists a repeated character once, where it first appears.
        if (DrawsNothing(cp) || missing.find(cp) != std::u32string::npos) continue;
        bool drawn = false;
        for (int face : named->second)
            drawn = drawn || TTF_GlyphIsProvided32(opened_[static_cast<size_t>(face)].probe, static_cast<Uint32>(cp));
        if (!drawn) missing.push_back(cp);
    }
    return missing;
}

}  // namespace Engine
