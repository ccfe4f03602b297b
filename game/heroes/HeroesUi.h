/*
 * Gives the hero screens null-tolerant shorthands for showing, writing and painting widgets, and
 * for localized text, toasts and sounds. The widget helpers resolve the handle on each call, so a
 * widget that is gone makes the call a no-op.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/ToastType.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core::HeroesUi {

// The small steps every hero screen takes on its widgets; a widget the scene lacks is skipped.
inline void Show(const Engine::Handle<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}
// Switches the component's whole game object, so whatever else sits on that object goes with it.
template <class T>
void ShowOwner(const Engine::Handle<T>& component, bool shown) {
    if (T* c = component.Get()) c->gameObject().SetActive(shown);
}
// A missing widget counts as hidden, so false does not prove that the widget exists.
template <class T>
bool IsShown(const Engine::Handle<T>& component) {
    const T* c = component.Get();
    return c && c->gameObject().activeSelf();
}
inline bool IsShown(const Engine::Handle<Engine::GameObject>& object) {
    const Engine::GameObject* o = object.Get();
    return o && o->activeSelf();
}
inline void Write(const Engine::Handle<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->text = text;
}
inline void Paint(const Engine::Handle<Engine::Text>& label, Engine::Color color) {
    if (Engine::Text* t = label.Get()) t->color = color;
}
inline void Paint(const Engine::Handle<Engine::Image>& image, Engine::Color color) {
    if (Engine::Image* i = image.Get()) i->color = color;
}
inline std::string General(std::string_view key) { return KelvaranTools::GetLocalizedString("General", key); }
// Takes a key of the "General" table, not finished text, because the key is translated here before
// the toast is shown.
inline void Toast(std::string_view key, ToastType type) { UIManager::Instance().ShowToast(General(key), type); }
inline void Sound(int32_t index) { KelvaranAudioManager::Instance().PlayUiSound(index); }

}  // namespace Kelvaran::Core::HeroesUi
