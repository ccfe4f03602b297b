/*
 * Fills texts from the "General" string table and remembers each with its key, so that Refresh can
 * look the strings up again.
 */
#include "game/ui/LocalizedLabelSet.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "game/tools/KelvaranToolsLocalization.h"

namespace Kelvaran::Core {

Engine::Text& LocalizedLabelSet::Add(Engine::Text& text, std::string key) {
    text.text = KelvaranTools::GetLocalizedString("General", key);
    // The key is moved only now, after the lookup above has used it. Adding a text twice stores
    // two entries, and on Refresh the later key wins.
    _labels.emplace_back(&text, std::move(key));
    return text;
}

Engine::Button& LocalizedLabelSet::AddButtonLabel(Engine::Button& button, std::string key) {
    Engine::Text* text = nullptr;
    if (Engine::Transform* label = button.transform().Find("Label"))
        text = label->gameObject().GetComponent<Engine::Text>();
    if (!text) {
        // As the button's own label: set smaller where a language words it longer.
        text = &Engine::UIFactory::AddText(Engine::UIFactory::Stretched(button.transform(), "Label"), "", 36.0f);
        text->autoSizing = true;
    }
    Add(*text, std::move(key));
    return button;
}

void LocalizedLabelSet::Refresh() const {
    for (const auto& [handle, key] : _labels) {
        // A text destroyed since it was added is skipped.
        if (Engine::Text* text = handle.Get()) text->text = KelvaranTools::GetLocalizedString("General", key);
    }
}

}  // namespace Kelvaran::Core
