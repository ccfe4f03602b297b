#pragma once

namespace Engine {
class Scene;
class Transform;
}  // namespace Engine

namespace Kelvaran::Core {

class KelvaranPopupManager;

// Where the guided tutorial meets the scene: its overlay above the whole UI, the guide buttons its
// steps point at (marked on the footer, the popups and the battle view), and the guide-quest
// banner's display, which starts the next due tutorial.
struct TutorialWiring {
    // The overlay, while the scene is built.
    static void Build(Engine::Scene& scene, Engine::Transform& uiRoot);
    // Once the scene's objects run and the popups hold their widgets.
    static void Link(KelvaranPopupManager& registry);
};

}  // namespace Kelvaran::Core
