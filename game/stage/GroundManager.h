#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/common/BattleType.h"
#include "game/stage/KelvaranGround.h"
#include "game/tools/BattleEvent.h"
#include "game/tools/WFEventListener.h"
#include "game/tools/WFSingleton.h"

namespace Engine {
class GameObject;
class Scene;
class Transform;
}  // namespace Engine

namespace Kelvaran::Core {

// The battlefield floor: a 3 x 3 grid of square tiles around the world origin, with the floor
// picture of the battle kind. While the recycling check runs, the row or column the player leaves
// behind moves to the side the player heads for, so the floor never ends.
class GroundManager : public Wrenfold::Tools::WFSingleton<GroundManager>,
                      public Wrenfold::Tools::WFEventListener<BattleEvent> {
public:
    static constexpr int32_t kTileCount = 9;
    static constexpr const char* kGroundFolder = "Kelvaran/Assets/Sprites/Grounds";
    static constexpr const char* kDefaultGround = "GroundDefault";

    // The directions of MoveWorld.
    enum class Direction : int32_t { Right = 0, Up = 1, Left = 2, Down = 3 };

    // The manager with its nine tiles under `parent` (the battlefield), built switched on.
    static GroundManager& Build(Engine::Scene& scene, Engine::Transform& parent);

    Engine::Handle<Engine::GameObject> groundArrayWrapper;
    // The tiles by grid cell: index = column x 3 + row; column 0 the left, row 0 the top.
    std::array<Engine::Handle<Engine::GameObject>, kTileCount> groundObjArray;
    // The grid's top-left and bottom-right corners.
    std::array<Engine::Vector2, 2> border;
    float unitSize() const { return _unitSize; }
    bool isGroundChecking() const { return _groundRoutine != 0; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnWFEvent(const BattleEvent& battleEvent) override;

    void StartGroundCheck();
    void StopGroundCheck();
    // The check stopped, the border and the grid back around the origin.
    void InitGround();
    // The floor picture of a battle kind on every tile (a stage above 5 draws one of eight floors).
    void ChangeGroundImage(BattleType battleType, int32_t difficulty);
    // The floor picture's name for a battle kind; `roll` is a draw from 2 to 9 for stages above 5.
    static std::string GroundImageName(BattleType battleType, int32_t difficulty, int32_t roll);
    // One step of the check against the player's position: at most one row or column moves.
    void BoundaryCheck(Engine::Vector2 playerPosition);
    void MoveWorld(Direction direction);

private:
    void Initialization();
    void AssignGrounds();
    void RearrangeGrounds();
    void InitBorder();
    Engine::Routine GroundCheckRoutine();

    float _unitSize = 24.0f;
    float _halfSight = 24.0f;
    std::vector<Engine::Handle<KelvaranGround>> _groundArray;
    Engine::RoutineId _groundRoutine = 0;
};

}  // namespace Kelvaran::Core
