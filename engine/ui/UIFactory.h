#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace Engine {

class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Transform;

// Shorthands for building UI trees in code: every object made here has a box.
class UIFactory {
public:
    // A box of `size` whose pivot sits at `anchor` of the parent (both as fractions), moved by `offset`.
    static GameObject& Box(Transform& parent, const std::string& name, Vector2 anchor, Vector2 size,
                           Vector2 offset = {});
    // A box of `size` whose middle sits at `anchor` of the parent, moved by `offset`.
    static GameObject& CentredBox(Transform& parent, const std::string& name, Vector2 anchor, Vector2 size,
                                  Vector2 offset = {});
    // Where box `index` of a row of `count` boxes `pitch` apart lies from the parent's centre,
    // the row centred: for a box anchored at the parent's middle, so that neighbours never overlap.
    static Vector2 RowOffset(size_t index, size_t count, float pitch);
    // A box over the whole parent.
    static GameObject& Stretched(Transform& parent, const std::string& name);
    static Image& AddImage(GameObject& object, const std::string& sprite, Color color = Color{1, 1, 1, 1},
                           bool raycastTarget = true);
    static Text& AddText(GameObject& object, const std::string& text, float fontSize,
                         TextAlignment alignment = TextAlignment::Center);
    // A box with an image and a button; `label` (when not empty) is a text child named "Label",
    // set smaller where it does not fit.
    static Button& MakeButton(Transform& parent, const std::string& name, Vector2 anchor, Vector2 size,
                              Vector2 offset, const std::string& label, std::function<void()> onClick);
    // A slider on the `background` picture: the fill ("SliderFill") runs from the left to the
    // value and the handle ("SliderHandle", a little taller than the bar) stands at it.
    static Slider& MakeSlider(Transform& parent, const std::string& name, Vector2 anchor, Vector2 size,
                              const std::string& background);
    // A list that scrolls in `viewport`, a box already placed: what lies past the viewport's edges is
    // neither drawn nor touched, a drag anywhere inside moves the list (a see-through picture takes the
    // presses between the rows) and the wheel turns it. The rows go into its content, as wide as the
    // viewport, laid out one below another from the top (`cellsPerRow` to a row when above 1); the
    // content grows and shrinks with the rows shown.
    static ScrollRect& MakeScrollList(GameObject& viewport, const std::string& contentName, float spacing,
                                      LayoutPadding padding = {}, int cellsPerRow = 1);
};

}  // namespace Engine
