/*
 * Builds scrolling lists through UIFactory and turns plain boxes into self-sizing ones by giving
 * them a LayoutGroup and a ContentSizeFitter. Such boxes can nest inside a content, so MoveTo lays
 * them out from the inside before it sets the scroll position, which depends on the content's
 * final height.
 */
#include "engine/ui/ScrollList.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"

namespace Engine {

GameObject& ScrollList::Build(Transform& parent, const std::string& name, Vector2 anchor, Vector2 size, float spacing,
                              LayoutPadding padding, int cellsPerRow) {
    GameObject& view = UIFactory::Box(parent, name + "View", anchor, size);
    return UIFactory::MakeScrollList(view, name, spacing, padding, cellsPerRow).content->gameObject();
}

void ScrollList::Arrange(GameObject& box, float spacing, LayoutPadding padding, int cellsPerRow) {
    LayoutGroup& group = box.AddComponent<LayoutGroup>();
    group.spacing = spacing;
    group.padding = padding;
    group.cellsPerRow = cellsPerRow;
    ContentSizeFitter& fitter = box.AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter.followsContent = true;
}

// Splits the leftover width evenly: rows 300 wide in a list 400 wide get 50 on each side. Rows
// wider than the list give negative side padding.
LayoutPadding ScrollList::Centred(float listWidth, float width, float topAndBottom) {
    const float side = (listWidth - width) / 2.0f;
    return LayoutPadding{side, side, topAndBottom, topAndBottom};
}

ScrollRect* ScrollList::ViewOf(GameObject& content) {
    Transform* parent = content.transform().parent();
    return parent ? parent->gameObject().GetComponent<ScrollRect>() : nullptr;
}

void ScrollList::MoveTo(ScrollRect& view, float position) {
    if (!view.content) return;
    // Deepest first: an outer fitter sizes itself from the inner lists' sizes.
    std::vector<ContentSizeFitter*> fitters = view.content->gameObject().GetComponentsInChildren<ContentSizeFitter>(true);
    // Walking backwards relies on GetComponentsInChildren listing parents before their children.
    for (auto it = fitters.rbegin(); it != fitters.rend(); ++it) {
        (*it)->SetLayoutHorizontal();
        (*it)->SetLayoutVertical();
    }
    // Comes last because the position is worked out from the content's height, which the fitters
    // have just set.
    view.setVerticalNormalizedPosition(position);
}

}  // namespace Engine
