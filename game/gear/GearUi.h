#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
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

// A count beside its icon (placed at `iconAnchor` of the parent, moved by `iconOffset`, `iconSize` big):
// the text starts a small gap right of the icon and runs right, so a short count reads next to what it counts.
inline Engine::Handle<Engine::Text> CountBesideIcon(Engine::Transform& parent, const std::string& name, Engine::Vector2 iconAnchor,
                                                    Engine::Vector2 iconSize, Engine::Vector2 size, float fontSize,
                                                    Engine::Vector2 iconOffset = {}) {
    constexpr float kGap = 12.0f;
    const Engine::Vector2 iconRightMiddle{iconOffset.x + (1.0f - iconAnchor.x) * iconSize.x,
                                          iconOffset.y + (0.5f - iconAnchor.y) * iconSize.y};
    Engine::GameObject& box = Engine::UIFactory::Box(parent, name, iconAnchor, size, {iconRightMiddle.x + kGap, iconRightMiddle.y});
    Engine::RectTransform::Of(box).pivot = Engine::Vector2{0.0f, 0.5f};
    return &Engine::UIFactory::AddText(box, "", fontSize, Engine::TextAlignment::Left);
}

// A gauge: its frame in a box, and over it the fill, drawn from the left up to its fill amount.
struct Gauge {
    Engine::GameObject& box;
    Engine::Image& fill;
};

inline Gauge BuildGauge(Engine::Transform& parent, const std::string& name, Engine::Vector2 anchor, Engine::Vector2 size) {
    Engine::GameObject& box = Engine::UIFactory::Box(parent, name, anchor, size);
    Engine::UIFactory::AddImage(box, "GaugeFrame", Engine::Color{1, 1, 1, 1}, false);
    Engine::Image& fill =
        Engine::UIFactory::AddImage(Engine::UIFactory::Stretched(box.transform(), "Fill"), "GaugeFill", Engine::Color{1, 1, 1, 1}, false);
    fill.type = Engine::Image::Type::Filled;
    return {box, fill};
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
