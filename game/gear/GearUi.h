#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/ui/KelvaranAudioManager.h"

// Small helpers the gear screens share for their widgets.
namespace Kelvaran::Core::GearUi {

inline void SetShown(const Engine::Handle<Engine::GameObject>& handle, bool shown) {
    if (Engine::GameObject* object = handle.Get()) object->SetActive(shown);
}

inline void SetText(const Engine::Handle<Engine::Text>& handle, std::string text) {
    if (Engine::Text* widget = handle.Get()) widget->text = std::move(text);
}

// The text shown only while it has something to say (an empty cell shows no blank line).
inline void SetTextShown(const Engine::Handle<Engine::Text>& handle, std::string text) {
    if (Engine::Text* widget = handle.Get()) {
        widget->gameObject().SetActive(!text.empty());
        widget->text = std::move(text);
    }
}

inline void SetText(const Engine::Handle<Engine::Text>& handle, std::string text, Engine::Color color) {
    if (Engine::Text* widget = handle.Get()) {
        widget->text = std::move(text);
        widget->color = color;
    }
}

inline void PlayUiSound(int idx) {
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayUiSound(idx);
}

// Entry `tier` of a palette, held inside the palette for a tier outside it (damaged data).
template <size_t N>
Engine::Color TierColor(const std::array<Engine::Color, N>& palette, int32_t tier) {
    return palette[static_cast<size_t>(std::clamp<int32_t>(tier, 0, static_cast<int32_t>(N) - 1))];
}

}  // namespace Kelvaran::Core::GearUi
