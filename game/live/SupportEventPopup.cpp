#include "game/live/SupportEventPopup.h"

#include "engine/UIFactory.h"

namespace Kelvaran::Core {

SupportEventPopup& SupportEventPopup::Build(Engine::Transform& parent) {
    Engine::GameObject& host = Engine::UIFactory::Stretched(parent, "SupportEventPopup");
    SupportEventPopup& popup = host.AddComponent<SupportEventPopup>();
    popup.BuildFrame({1000, 1500});
    return popup;
}

}  // namespace Kelvaran::Core
