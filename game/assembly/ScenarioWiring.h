#pragma once

namespace Engine {
class Scene;
class Transform;
}  // namespace Engine

namespace Kelvaran::Core {

// The offer scenarios in the main scene: one inactive scene object per shipped scenario timeline
// (its controller, timeline player, speaker and the bindings of its tracks), the camera that films
// them, the offer view among the popups with its dialogue box and skip buttons, and the emotion
// bubble; and the offer manager's links that play them, with the scenarios' links back to the offers.
class ScenarioWiring {
public:
    static void Build(Engine::Scene& scene, Engine::Transform& world, Engine::Transform& popupLayer);
    static void Link();
    // The controller's and the tracks' links to the offer manager (part of Link).
    static void LinkTracks();
};

}  // namespace Kelvaran::Core
