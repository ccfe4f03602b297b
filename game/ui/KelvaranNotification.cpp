/*
 * Shows a small badge on a button or tab, with an icon chosen by its type. The Build methods
 * differ only in where the badge sits and leave it hidden; Show then sets the type and switches
 * the object on, and Hide switches it off.
 */
#include "game/ui/KelvaranNotification.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/tools/KelvaranTools.h"
#include "game/ui/UILinks.h"

namespace Kelvaran::Core {

std::string KelvaranNotification::IconName(NotificationType type) {
    // The name comes from the enum's own text, so renaming a type also changes the icon that is
    // looked up.
    return std::string(ICON_PREFIX) + std::string(Wrenfold::Tools::EnumName(type));
}

void KelvaranNotification::SetNotiType(NotificationType type) {
    // Set before the lookup: if no icon is found, the type still changes while the image keeps its
    // former sprite.
    notiType = type;
    const std::string icon = IconName(type);
    const auto& iconSprite = UILinks::Current().iconSprite;
    const std::optional<std::string> sprite = iconSprite ? iconSprite(icon) : std::nullopt;
    if (!sprite) {
        KelvaranTools::LogError("KelvaranNotification: no icon \"" + icon + "\"");
        return;
    }
    if (Engine::Image* image = notificationImage.Get()) image->spriteName = *sprite;
}

void KelvaranNotification::Show(NotificationType type) {
    SetNotiType(type);
    gameObject().SetActive(true);
}

void KelvaranNotification::Hide() { gameObject().SetActive(false); }

// Reads the badge's own switch, so it can be true while a parent is hidden.
bool KelvaranNotification::isOn() const { return gameObject().activeSelf(); }

KelvaranNotification& KelvaranNotification::Build(Engine::Transform& parent, const std::string& name, float size) {
    Engine::GameObject& object = Engine::UIFactory::Box(parent, name, {1, 1}, {size, size}, {-size / 2, -size / 2});
    auto& badge = object.AddComponent<KelvaranNotification>();
    badge.notificationImage =
        &Engine::UIFactory::AddImage(object, IconName(NotificationType::Normal), Engine::Color{1, 1, 1, 1}, false);
    object.SetActive(false);
    return badge;
}

KelvaranNotification& KelvaranNotification::BuildBesideLabel(Engine::Transform& button, const std::string& name, float size) {
    if (Engine::Transform* label = button.Find("Label")) {
        // The badge's box reaches 1.5 sizes in from the right edge; the label ends a quarter size
        // before it, so that a long word set to fill its box does not touch the badge.
        Engine::RectTransform& rect = Engine::RectTransform::Of(label->gameObject());
        rect.sizeDelta.x -= size * 1.75f;
        // Half of the width taken away, so a label with a centred pivot keeps its left edge: size
        // 40 makes it 70 narrower and moves it 35 left.
        rect.anchoredPosition.x -= size * 0.875f;
    }
    return Build(button, name, size);
}

KelvaranNotification& KelvaranNotification::BuildOnTopEdge(Engine::Transform& tab, const std::string& name, float size) {
    KelvaranNotification& badge = Build(tab, name, size);
    // Replaces the corner position from Build: for size 30 the height goes from -15 to 30, above
    // the tab's top edge.
    Engine::RectTransform::Of(badge.gameObject()).anchoredPosition = Engine::Vector2{-4, size};
    return badge;
}

}  // namespace Kelvaran::Core
