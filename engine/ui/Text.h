#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace Engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A line or block of rich text. Tags such as <color=#..> are kept in the text; the drawing
// back end reads them, and PlainText() strips them for tests and measuring.
class Text : public Graphic {
public:
    std::string text;
    std::string fontName;
    float fontSize = 36.0f;
    float characterSpacing = 0.0f;
    TextAlignment alignment = TextAlignment::Left;
    // Lines break at the box's width (between words, and anywhere in scripts written without
    // spaces); off, only the text's own line breaks start a line.
    bool wordWrapping = true;
    // A text too large for its box is drawn smaller, down to fontSizeMin.
    bool autoSizing = false;
    float fontSizeMin = 18.0f;

    Text() { raycastTarget = false; }

    std::string PlainText() const;
    // A rough measure: half the font size per character plus the spacing, 1.2 lines.
    float PreferredWidth() const override;
    float PreferredHeight() const override;
};

}  // namespace Engine
