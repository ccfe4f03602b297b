#pragma once

#include "engine/core/Component.h"

namespace Engine {

class RectTransform;

struct LayoutPadding {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

// Lays its active children out in a row or a column from the top-left corner, with
// spacing and padding, and reports the size that holds them all.
class LayoutGroup : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    Axis axis = Axis::Vertical;
    float spacing = 0.0f;
    LayoutPadding padding;
    // Children take the group's inner width (column) or height (row).
    bool controlChildCrossSize = false;
    // A column of rows: above 1, a vertical group lays its children out this many to a row, left to
    // right, with `spacing` between neighbours both ways (a grid); a row is as tall as its tallest cell.
    int cellsPerRow = 1;
    // In a grid, a row of fewer cells (the last) lies in the middle of the width the full rows take,
    // as the full rows lie in the middle of their list; off, it starts at the left.
    bool centreShortRows = false;

    void SetLayoutHorizontal();
    void SetLayoutVertical();
    float PreferredWidth() const;
    float PreferredHeight() const;

private:
    void Arrange();
};

// The size a UI object asks for: its layout group's, else the largest of its graphics'.
float PreferredSizeOf(const RectTransform& rect, bool horizontal);

}  // namespace Engine
