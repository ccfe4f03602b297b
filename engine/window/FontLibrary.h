#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

// One face of a font file; in a collection (.ttc) the face is picked by its family name.
struct FontFace {
    std::filesystem::path file;
    std::string family;  // empty: the file's first face
};

// The fonts texts name, mapped to font files of the machine, opened once per pixel size. A text
// whose font lacks one of its glyphs is drawn with the first fallback face that has them all, so
// no text shows missing-glyph boxes while some installed font can draw it.
class FontLibrary {
public:
    FontLibrary() = default;
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The faces drawn for texts naming this font: the first, and the others in order for texts the
    // first cannot draw whole (as a font asset's fallback list). False (logged) when one cannot be opened.
    bool Add(const std::string& fontName, const std::vector<FontFace>& faces);
    // Faces for texts with no font or an unknown one (the first), and for missing glyphs, in order.
    void AddFallback(const FontFace& face);

    // The font to draw this text with at the size; null when no face could be opened at all.
    TTF_Font* FontFor(const std::string& fontName, std::string_view utf8, int pixelSize, bool bold);
    // The code points of the text that none of the named font's faces can draw (the library's own
    // fallbacks are not asked); line breaks and format characters are not counted.
    std::u32string MissingGlyphs(const std::string& fontName, std::string_view utf8);
    bool Has(const std::string& fontName) const { return named_.count(fontName) > 0; }

private:
    struct Opened {
        std::filesystem::path file;
        long index;
        TTF_Font* probe;  // a small instance for glyph questions
    };
    int Open(const FontFace& face);  // index into opened_, -1 on failure
    bool Covers(int faceIndex, std::u32string_view codePoints) const;
    TTF_Font* Sized(int faceIndex, int pixelSize, bool bold);

    std::vector<Opened> opened_;
    std::map<std::string, std::vector<int>> named_;
    std::vector<int> fallbacks_;
    std::map<std::tuple<int, int, bool>, TTF_Font*> sized_;
};

}  // namespace Engine
