/*
 * Builds a text field from a framed box, an input component and two text lines laid over each
 * other, one for the typed text and one for the hint. The field starts empty.
 */
#include "game/ui/TextInputField.h"

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/LocalizedLabelSet.h"

namespace Kelvaran::Core {

namespace {
// The typed text sits this far in from the frame's sides.
constexpr float kInset = 24.0f;
}  // namespace

Engine::InputField& TextInputField::Build(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor,
                                          Engine::Vector2 size, float fontSize, LocalizedLabelSet& labels,
                                          const std::string& hintKey) {
    using Engine::UIFactory;
    Engine::GameObject& box = UIFactory::Box(parent, name, anchor, size);
    UIFactory::AddImage(box, "InputField");
    Engine::InputField& field = box.AddComponent<Engine::InputField>();
    // Both lines share this recipe, so the hint and the typed text begin at the same spot. In a
    // field 500 wide each line is 500 - 2 * 24 = 452 wide, centred in the box.
    auto line = [&](const char* part, Engine::Color color) -> Engine::Text& {
        Engine::GameObject& object = UIFactory::Box(box.transform(), part, {0.5f, 0.5f}, {size.x - 2 * kInset, size.y});
        Engine::Text& text = UIFactory::AddText(object, "", fontSize, Engine::TextAlignment::Left);
        text.color = color;
        text.wordWrapping = false;
        text.autoSizing = true;
        return text;
    };
    field.textComponent = &line("Text", Engine::Color{0.12f, 0.14f, 0.2f, 1});
    Engine::Text& hint = line("Placeholder", Engine::Color{0.45f, 0.48f, 0.55f, 1});
    // The hint line is made with no text of its own; its wording comes from the label set by this
    // key.
    labels.Add(hint, hintKey);
    field.placeholder = &hint;
    field.SetTextWithoutNotify("");
    return field;
}

}  // namespace Kelvaran::Core
