#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class GameObject;
class ScrollRect;
class Transform;

// A list that scrolls, built in code: a viewport box ("<name>View") of `size` at `anchor` of the parent (which takes
// the presses between the rows, so a drag anywhere in it moves the list) over a content as wide as
// it. The content's active children lie one below another, or `cellsPerRow` to a row, `spacing`
// apart inside `padding`, and the content grows and shrinks with them.
class ScrollList {
public:
    // The content ("<name>"), where the rows go; its scroll view is on its parent (ViewOf).
    static GameObject& Build(Transform& parent, const std::string& name, Vector2 anchor, Vector2 size, float spacing,
                             LayoutPadding padding = {}, int cellsPerRow = 1);
    // Makes a box of a scrolled content a list: its active children one below another (or
    // `cellsPerRow` to a row), and its height that which holds them, kept as they come and go.
    static void Arrange(GameObject& box, float spacing, LayoutPadding padding = {}, int cellsPerRow = 1);
    // The left and right padding that centre rows `width` wide in a list `listWidth` wide.
    static LayoutPadding Centred(float listWidth, float width, float topAndBottom = 0.0f);
    static ScrollRect* ViewOf(GameObject& content);
    // Lays the content out at once (not at the frame's end), lists inside it first, and puts it at
    // the normalised position (1 the top, 0 the bottom).
    static void MoveTo(ScrollRect& view, float position);
    // The bottom: the newest row of a list that grows downward.
    static void ShowEnd(ScrollRect& view) { MoveTo(view, 0.0f); }
};

}  // namespace Engine
