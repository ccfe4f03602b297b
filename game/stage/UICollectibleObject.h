#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/stage/UICollectibleType.h"

namespace Engine {
class Image;
class Transform;
class TweenAnimation;
}  // namespace Engine

namespace Kelvaran::Core {

// A pooled icon that shows a gain travelling from where it was earned into the HUD counter that
// holds it: it backs away from the counter, then flies into it faster and faster, and its arrival
// plays the counter's tween and sound. Pure presentation: the caller granted the gain already. The
// flight runs on real time, so it goes on while the game is paused.
class UICollectibleObject : public Engine::Component {
public:
    // One step of the flight (in practice one frame).
    static constexpr float kTick = 0.005f;
    // The UI's world unit in canvas points: the UI camera shows ten units over the 1920-point height.
    static constexpr float kPointsPerUnit = 192.0f;

    Engine::Handle<Engine::Image> image;
    float _initialFlySpeed = -20.0f;  // away from the target at first
    float _decelerationRate = 200.0f;
    float _maxFlySpeed = 50.0f;

    // The HUD counters beyond the holdings that an arrival replays and refreshes; BattleWiring
    // connects them. An empty link is skipped (the sound still plays).
    struct Links {
        std::function<Engine::TweenAnimation*()> farmingChestButtonAnim;  // FarmingManager.farmingChestButtonAnim
        std::function<void()> updateFarmingChestCountText;               // FarmingManager.UpdateFarmingChestCountText
        std::function<Engine::TweenAnimation*()> soulFireButtonAnim;      // SoulWeaponManager.soulFireButtonAnim
        std::function<void()> updateSoulFireText;                        // SoulWeaponManager.UpdateSoulFireText

        template <class F>
        void VisitLinks(F&& f) const {
            f("farmingChestButtonAnim", farmingChestButtonAnim);
            f("updateFarmingChestCountText", updateFarmingChestCountText);
            f("soulFireButtonAnim", soulFireButtonAnim);
            f("updateSoulFireText", updateSoulFireText);
        }
    };
    static inline Links links;

    // Takes a free icon of the pool, under the canvas's in-game holder (isGamePlaneObj) or its UI
    // holder, with the type's sprite (extraInfo names the sprite of an Icon) and creation sound, at
    // startPos, and sends it to targetPos (both canvas points) after preDelay real seconds. Nothing
    // (and a log line) without a pool or a holder.
    // What the pool holds: the icon's image (taps pass through it) and this component, switched off.
    static Engine::Prefab Template();

    static UICollectibleObject* CreateUICollectible(UICollectibleType type, Engine::Vector2 startPos, Engine::Vector2 targetPos,
                                                    float preDelay, bool isGamePlaneObj, const std::string& extraInfo);

    virtual void StartCollect();
    // The arrival: the counter's tween, badge and sound of the type; then the icon goes.
    virtual void Consume();
    virtual void Destroy();
    virtual void StopFlyingRoutine();

    UICollectibleType collectibleType() const { return _uiCollectibleType; }
    Engine::Vector2 targetPos() const { return _targetPos; }
    Engine::Vector2 canvasPosition() const;
    bool isFlying() const { return _flyingRoutine.has_value(); }

    void OnCreate() override;
    void OnDisable() override;

private:
    Engine::Routine FlyingRoutine();
    void SetCanvasPosition(Engine::Vector2 point);

    std::optional<Engine::RoutineId> _flyingRoutine;
    UICollectibleType _uiCollectibleType = UICollectibleType::Gold;
    Engine::Vector2 _targetPos;
    float _preDelay = 0.0f;
};

}  // namespace Kelvaran::Core
