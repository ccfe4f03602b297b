#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/window/TextLayout.h"

namespace Engine {

class FontLibrary;
class GameObject;
class PictureLibrary;
class Runtime;
struct Picture;

// What a player would see as unfinished on the screen the canvases show now, read from the draw
// list at the canvas's own size (no window needed): an image with no picture (shown, or brought into view by a drag or an unfolding), a visible
// text that is empty, shows an unfilled argument ("{0}"), does not fit its box (as it shrinks or
// wraps) or hardly stands out from the picture under it, two visible texts drawn over each
// other, a text partly hidden by a picture of its own screen, a button with nothing on it but its plain background, two buttons of one parent over each other
// (a finger meant for one may hit the other), and a widget that takes taps off
// the canvas where no scroll view can bring it in. Something covered by an opaque picture drawn
// later is not visible.
class ScreenCheck {
public:
    enum class Kind { NoPicture, EmptyText, RawFormat, TextOverflows, Unreadable, TextsOverlap, TextCovered, BlankButton, TapsOverlap, OutOfReach };
    struct Defect {
        std::string widget;  // the object's path from its scene root
        Kind kind;
        std::string detail;  // sizes, the other text of an overlap, the missing picture
    };

    // `plainButtons`: the pictures of button backgrounds that say nothing by themselves.
    ScreenCheck(FontLibrary& fonts, PictureLibrary& pictures, Vector2 canvasSize, std::vector<std::string> plainButtons);

    std::vector<Defect> Check(const Runtime& runtime);
    static const char* KindName(Kind kind);
    static std::string PathOf(const GameObject& object);

private:
    struct Ink {
        size_t entry;
        Rect box;  // where the glyphs are, cut to the clip
    };
    // Whether a graphic drawn after the entry hides the point.
    bool Covered(const std::vector<DrawnGraphic>& list, size_t entry, Vector2 point);
    const DrawnGraphic* CoverAt(const std::vector<DrawnGraphic>& list, size_t entry, Vector2 point);
    // What of the text's own screen hides part of its glyphs, if anything.
    const GameObject* PartCover(const std::vector<DrawnGraphic>& list, size_t entry, const Rect& ink);
    // The picture's pixel (RGBA) at a point of a box it is drawn in, its slices kept.
    static const unsigned char* PixelAt(const Picture& picture, const Rect& box, Vector2 point);
    // The colour of the picture at the point (its pixel times the tint); none outside.
    Color ColorAt(const DrawnGraphic& drawn, Vector2 point);
    // What the text is drawn on at the point: the topmost opaque image drawn before it there.
    const DrawnGraphic* Under(const std::vector<DrawnGraphic>& list, size_t entry, Vector2 point);

    PictureLibrary& pictures_;
    TextLayout layout_;
    Vector2 canvasSize_;
    std::vector<std::string> plainButtons_;
};

}  // namespace Engine
