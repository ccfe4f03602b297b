/*
 * Measures and places the active children of a group from the sizes their rectangles have at that
 * moment, so a child must have its size before its group is measured or arranged. Arrange moves a
 * cursor from the top or left padding along the axis, adding each child's size and the spacing. A
 * vertical group with more than one cell per row takes a separate grid path, where the cursor
 * steps row by row.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
// Tests each child's own active flag, not its parents', and skips children without a
// RectTransform; the order is that of the siblings.
std::vector<RectTransform*> ActiveChildren(const Component& group) {
    std::vector<RectTransform*> out;
    for (Transform* child : group.transform().children())
        if (child->gameObject().activeSelf())
            if (auto* r = child->gameObject().GetComponent<RectTransform>()) out.push_back(r);
    return out;
}
}  // namespace

// A layout group's answer wins even when it is 0; graphics count only without one, and an object
// with neither gives 0.
float PreferredSizeOf(const RectTransform& rect, bool horizontal) {
    if (auto* group = rect.gameObject().GetComponent<LayoutGroup>())
        return horizontal ? group->PreferredWidth() : group->PreferredHeight();
    float size = 0.0f;
    for (Graphic* g : rect.gameObject().GetComponents<Graphic>())
        size = std::max(size, horizontal ? g->PreferredWidth() : g->PreferredHeight());
    return size;
}

float LayoutGroup::PreferredWidth() const {
    float total = padding.left + padding.right, widest = 0.0f;
    auto children = ActiveChildren(*this);
    for (RectTransform* c : children) {
        float w = c->rect().width;
        total += w;
        widest = std::max(widest, w);
    }
    // Gaps are one fewer than children. The count is unsigned, so the max with 1 keeps an empty
    // group from wrapping below zero.
    if (axis == Axis::Horizontal) return total + spacing * static_cast<float>(std::max<size_t>(children.size(), 1) - 1);
    return padding.left + padding.right + widest;
}

float LayoutGroup::PreferredHeight() const {
    float total = padding.top + padding.bottom, tallest = 0.0f;
    auto children = ActiveChildren(*this);
    if (axis == Axis::Vertical && cellsPerRow > 1) {
        size_t rows = 0;
        // A last, shorter row counts as a full row: 5 children at 3 per row make 2 rows and one
        // gap.
        for (size_t first = 0; first < children.size(); first += static_cast<size_t>(cellsPerRow), ++rows) {
            float rowHeight = 0.0f;
            for (size_t i = first; i < std::min(children.size(), first + static_cast<size_t>(cellsPerRow)); ++i)
                rowHeight = std::max(rowHeight, children[i]->rect().height);
            total += rowHeight;
        }
        return total + spacing * static_cast<float>(std::max<size_t>(rows, 1) - 1);
    }
    for (RectTransform* c : children) {
        float h = c->rect().height;
        total += h;
        tallest = std::max(tallest, h);
    }
    // Heights 30 and 50 with spacing 10 and padding 5 above and below give 100.
    if (axis == Axis::Vertical) return total + spacing * static_cast<float>(std::max<size_t>(children.size(), 1) - 1);
    return padding.top + padding.bottom + tallest;
}

void LayoutGroup::Arrange() {
    RectTransform& own = RectTransform::Of(gameObject());
    Rect inner = own.rect();
    float cursor = axis == Axis::Vertical ? padding.top : padding.left;
    if (axis == Axis::Vertical && cellsPerRow > 1) {
        const std::vector<RectTransform*> children = ActiveChildren(*this);
        const auto perRow = static_cast<size_t>(cellsPerRow);
        // Width of the row starting at this child, with spacing before each cell but the first and
        // no padding.
        auto rowWidth = [&](size_t first) {
            float width = 0.0f;
            const size_t end = std::min(children.size(), first + perRow);
            for (size_t i = first; i < end; ++i) width += children[i]->rect().width + (i > first ? spacing : 0.0f);
            return width;
        };
        float widest = 0.0f;
        // The widest row must be known before any cell is placed, as centred rows take their
        // offset from it.
        for (size_t first = 0; first < children.size(); first += perRow) widest = std::max(widest, rowWidth(first));
        for (size_t first = 0; first < children.size(); first += perRow) {
            // Cells 100 wide with spacing 10, 3 per row: a full row takes 320, a last row of two
            // 210, so that row starts 55 further right.
            float x = padding.left + (centreShortRows ? (widest - rowWidth(first)) / 2.0f : 0.0f), rowHeight = 0.0f;
            for (size_t i = first; i < std::min(children.size(), first + perRow); ++i) {
                RectTransform* c = children[i];
                // Anchors and pivot all sit at the top-left corner, so positions count from there
                // and y goes negative downward.
                c->anchorMin = c->anchorMax = Vector2{0.0f, 1.0f};
                c->pivot = Vector2{0.0f, 1.0f};
                c->anchoredPosition = Vector2{x, -cursor};
                x += c->rect().width + spacing;
                rowHeight = std::max(rowHeight, c->rect().height);
            }
            cursor += rowHeight + spacing;
        }
        return;
    }
    // With top padding 5, spacing 10 and a first child 30 high, a column places its children at y
    // -5 and -45.
    for (RectTransform* c : ActiveChildren(*this)) {
        c->anchorMin = c->anchorMax = Vector2{0.0f, 1.0f};
        c->pivot = Vector2{0.0f, 1.0f};
        if (axis == Axis::Vertical) {
            if (controlChildCrossSize) c->sizeDelta.x = inner.width - padding.left - padding.right;
            c->anchoredPosition = Vector2{padding.left, -cursor};
            cursor += c->rect().height + spacing;
        } else {
            if (controlChildCrossSize) c->sizeDelta.y = inner.height - padding.top - padding.bottom;
            c->anchoredPosition = Vector2{cursor, -padding.top};
            cursor += c->rect().width + spacing;
        }
    }
}

// Either pass runs the whole arrangement, on both axes.
void LayoutGroup::SetLayoutHorizontal() { Arrange(); }
void LayoutGroup::SetLayoutVertical() { Arrange(); }

}  // namespace Engine
