#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace Engine {

class Graphic;
class Runtime;

// One graphic of a canvas as it is drawn.
struct DrawnGraphic {
    const Graphic* graphic = nullptr;
    // Canvas units, from the lower left: the graphic's box (for a text the box it is set in, see
    // `SetBox`), and the part of the canvas it may show in (the canvas cut by the scroll viewports
    // and masks above it, never empty).
    Rect box;
    Rect clip;
    // With the opacity of the canvas groups above.
    Color color;
    int sortingOrder = 0;
    // A text's font size is in its own units, so it is drawn scaled with its box: canvas units per
    // unit of its size (the box's smaller world scale, so a squeezed box still holds it). 1 for an image.
    float fontScale = 1.0f;
};

// What the canvases show now, back to front: every active graphic of a shown canvas that can be
// seen (not transparent, an image's box with an area, something of it inside its clip), by canvas sorting
// order, then in scene order (the order the hit test reads from the top). The window draws
// exactly this list; a check of the screens reads it without a window.
class CanvasDrawList {
public:
    // Below this opacity a graphic is not drawn.
    static constexpr float kInvisible = 1.0f / 512.0f;
    // An image narrower or lower than this (canvas units) draws nothing.
    static constexpr float kSmallest = 0.25f;
    // The space a label keeps clear of each edge of its button, at most this share of the button's
    // width or height on each side.
    static constexpr float kLabelPadding = 10.0f;
    static constexpr float kLabelPaddingShare = 0.05f;

    static std::vector<DrawnGraphic> Collect(const Runtime& runtime, Vector2 canvasSize);
    // The same of these graphics (the runtime's active ones in scene order): the window walks the
    // scenes once a frame for the world's texts and the canvases.
    static std::vector<DrawnGraphic> Collect(const std::vector<Graphic*>& graphics, Vector2 canvasSize);
    // The part of the canvas a graphic of this object may show in.
    static Rect ClipOf(const class GameObject& object, Vector2 canvasSize);
    // The box a text is set in, shrunk to and checked against: its own box, kept clear of the edges
    // of the button it is the label of (the text's object or its parent is the button, and its box
    // holds the button's middle).
    static Rect SetBox(const class Text& text, Rect box);
    // Every canvas from the object up to its root is switched on.
    static bool CanvasesShow(const class GameObject& object);
};

}  // namespace Engine
