/*
 * Builds common UI objects as children of a given parent, from plain boxes up to buttons, sliders
 * and scrolling lists. Box and Stretched create the objects and set their rectangles; the larger
 * builders combine them with AddImage and AddText, then add the controlling component and link it
 * to its parts. Nothing is kept between calls, and the returned references point to objects or
 * components in the parent's scene.
 */
#include "engine/ui/UIFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace Engine {

GameObject& UIFactory::Box(Transform& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 offset) {
    GameObject& object = parent.gameObject().scene().CreateGameObject(name, &parent);
    RectTransform& rect = RectTransform::Of(object);
    // One value for all three ties a point of the box to the same point of the parent: {1, 1} puts
    // its top right corner on the parent's, and a negative offset then moves it inwards.
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.sizeDelta = size;
    rect.anchoredPosition = offset;
    return object;
}

GameObject& UIFactory::CentredBox(Transform& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 offset) {
    GameObject& object = Box(parent, name, anchor, size, offset);
    // Changed after Box has set the anchors, which keep their value; the offset now places the
    // middle of the box.
    RectTransform::Of(object).pivot = {0.5f, 0.5f};
    return object;
}

GameObject& UIFactory::Stretched(Transform& parent, const std::string& name) {
    GameObject& object = parent.gameObject().scene().CreateGameObject(name, &parent);
    RectTransform::Of(object).Stretch();
    return object;
}

Image& UIFactory::AddImage(GameObject& object, const std::string& sprite, Color color, bool raycastTarget) {
    Image& image = object.AddComponent<Image>();
    image.spriteName = sprite;
    image.color = color;
    image.raycastTarget = raycastTarget;
    return image;
}

Vector2 UIFactory::RowOffset(size_t index, size_t count, float pitch) {
    // Three boxes 100 apart give -100, 0 and 100; two give -50 and 50. `count` must be at least 1,
    // because `count - 1` is unsigned. Neighbours stay apart only if `pitch` is no less than their
    // width.
    return {pitch * (static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f), 0.0f};
}

Text& UIFactory::AddText(GameObject& object, const std::string& text, float fontSize, TextAlignment alignment) {
    Text& t = object.AddComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.alignment = alignment;
    return t;
}

Button& UIFactory::MakeButton(Transform& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 offset,
                              const std::string& label, std::function<void()> onClick) {
    GameObject& object = Box(parent, name, anchor, size, offset);
    AddImage(object, "Button");
    Button& button = object.AddComponent<Button>();
    // Calling an empty std::function throws, so none is registered as a listener.
    if (onClick) button.onClick.AddListener(std::move(onClick));
    // A label longer than its button is set smaller rather than spilling out of it.
    if (!label.empty()) AddText(Stretched(object.transform(), "Label"), label, 36.0f).autoSizing = true;
    return button;
}

Slider& UIFactory::MakeSlider(Transform& parent, const std::string& name, Vector2 anchor, Vector2 size,
                              const std::string& background) {
    GameObject& object = Box(parent, name, anchor, size);
    AddImage(object, background);
    GameObject& fill = Stretched(object.transform(), "Fill");
    // The fill and the handle take no raycasts, so a press on either goes through to the
    // background, on the object that carries the Slider.
    AddImage(fill, "SliderFill", Color{1, 1, 1, 1}, false);
    // A bar 40 high gets a handle of 52 by 52, standing out 6 above and below.
    const float knob = size.y * 1.3f;
    GameObject& handle = Box(object.transform(), "Handle", {0.0f, 0.5f}, {knob, knob});
    RectTransform::Of(handle).pivot = {0.5f, 0.5f};  // centred on the value
    AddImage(handle, "SliderHandle", Color{1, 1, 1, 1}, false);
    Slider& slider = object.AddComponent<Slider>();
    slider.fillRect = &RectTransform::Of(fill);
    slider.handleRect = &RectTransform::Of(handle);
    // Called once both rects are set, so the new slider is laid out before it is returned.
    slider.UpdateVisuals();
    return slider;
}

ScrollRect& UIFactory::MakeScrollList(GameObject& viewport, const std::string& contentName, float spacing,
                                      LayoutPadding padding, int cellsPerRow) {
    // A viewport that already has a graphic keeps it. The clear image added otherwise is still a
    // raycast target, which is what lets it receive presses.
    if (!viewport.GetComponent<Graphic>()) AddImage(viewport, "", Color{0, 0, 0, 0});
    GameObject& content = Box(viewport.transform(), contentName, {0.5f, 1.0f}, {});
    RectTransform& rect = RectTransform::Of(content);
    // Box put both anchors at the top centre; spreading them over the parent's top edge with a
    // zero size makes the content as wide as the viewport, so 600 wide in one of 600. The pivot
    // stays at the top, so added rows extend it downwards.
    rect.anchorMin = Vector2{0.0f, 1.0f};
    rect.anchorMax = Vector2{1.0f, 1.0f};
    ScrollList::Arrange(content, spacing, padding, cellsPerRow);
    ScrollRect& scroll = viewport.AddComponent<ScrollRect>();
    scroll.content = &rect;
    return scroll;
}

}  // namespace Engine
