#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/window/RichText.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine {

class FontLibrary;
struct DrawnGraphic;

// Rich text set in lines with the fonts it is drawn in: wrapped at a width, broken between
// words, at a word's soft hyphens (U+00AD, drawn as "-" where a line breaks and not at all elsewhere)
// and between any two characters of scripts written without spaces; a word wider than a
// whole line is cut between its characters. The painter draws these lines; a check of the
// screens measures them without drawing.
class TextLayout {
public:
    struct Segment {
        size_t run = 0;
        std::string text;
        int width = 0;
    };
    struct Line {
        std::vector<Segment> segments;
        int width = 0;
        int ascent = 0;
        int height = 0;
    };
    struct Laid {
        std::vector<RichTextRun> runs;
        std::vector<TTF_Font*> fonts;  // one per run
        std::vector<Line> lines;
        int width = 0;   // the widest line
        int height = 0;  // every line's height
        // The glyphs' height: the lines' height with the last line counted as its font size.
        int inkHeight = 0;
        // A word of a script written with spaces had to be cut between its characters.
        bool cutWord = false;
    };

    // How a text widget is set in its box (pixels) at this many pixels per canvas unit.
    struct Setting {
        float pixelSize = 0.0f;
        float wrapWidth = 0.0f;  // 0: no wrapping
    };

    explicit TextLayout(FontLibrary& fonts) : fonts_(fonts) {}

    // How a text of the draw list is set in its box at this many pixels per canvas unit: its own
    // size scaled with its box, or for an auto-sizing text the size at which it fits; wrapped at
    // the box's width when it wraps.
    Setting SettingOf(const DrawnGraphic& drawn, float pixelsPerUnit);

    // Empty lines (no `lines`) for a text that draws nothing: empty, or no font could be opened.
    // `wrapWidth` <= 0: lines break only where the text breaks them.
    Laid Lay(const std::string& text, const std::string& fontName, float pixelSize, float wrapWidth);
    // The largest whole pixel size from `maxPixels` down to `minPixels` at which the text fits a
    // box of this size (no taller, no wider, no word cut); `minPixels` when none does.
    float FittedSize(const std::string& text, const std::string& fontName, float maxPixels, float minPixels,
                     float boxWidth, float boxHeight, bool wrap);
    static bool Fits(const Laid& laid, float boxWidth, float boxHeight);

private:
    FontLibrary& fonts_;
    std::unordered_map<std::string, float> fitted_;
};

}  // namespace Engine
