/*
 * Keeps a floor under a player who can walk without end, using a three by three grid of tiles.
 * While the check runs, each frame compares the player's view with the border, and when the view
 * passes an edge, the row or column on the opposite side jumps ahead of it. The tile array is
 * ordered by cell, column by column from the left and top to bottom within a column; the border
 * holds the upper left and lower right corners. Both describe the same grid, so they have to shift
 * together.
 */
#include "game/stage/GroundManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranFileManager.h"
#include "game/tools/EnumNames.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {

constexpr int32_t kGridSide = 3;
// Inclusive: stage 5 still has the default floor, stage 6 is the first to roll.
constexpr int32_t kLastDefaultStage = 5;
// A stage's floor: 2 the default floor, 3 to 9 the floors of the dungeon kinds.
constexpr int32_t kFirstFloorRoll = 2;
// Rolls above the first are cast straight to BattleType, so these bounds depend on that enum's
// numbering.
constexpr int32_t kLastFloorRoll = 9;

}  // namespace

GroundManager& GroundManager::Build(Engine::Scene& scene, Engine::Transform& parent) {
    Engine::GameObject& object = scene.CreateGameObject("GroundManager", &parent);
    // Off while it is put together: the manager takes its tiles when it wakes.
    object.SetActive(false);
    GroundManager& manager = object.AddComponent<GroundManager>();
    Engine::GameObject& wrapper = scene.CreateGameObject("Grounds", &object.transform());
    manager.groundArrayWrapper = &wrapper;
    for (int32_t i = 0; i < kTileCount; ++i) {
        // Creation order matters, because AssignGrounds hands out cells in the order of the
        // wrapper's children.
        Engine::GameObject& tile = scene.CreateGameObject("Ground" + std::to_string(i), &wrapper.transform());
        Engine::SpriteRenderer& sprite = tile.AddComponent<Engine::SpriteRenderer>();
        sprite.sprite = kDefaultGround;
        sprite.sortingLayerName = "Ground";
        // The floor picture is a small seamless patch, repeated over the tile's whole edge.
        sprite.drawMode = Engine::SpriteRenderer::DrawMode::Tiled;
        sprite.size = {manager.unitSize(), manager.unitSize()};
        tile.AddComponent<KelvaranGround>();
    }
    object.SetActive(true);
    return manager;
}

void GroundManager::OnCreate() {
    WFSingleton<GroundManager>::OnCreate();
    Initialization();
}

void GroundManager::OnEnable() { Wrenfold::Tools::EventRegister::WFEventStartListening<BattleEvent>(this); }

void GroundManager::OnDisable() { Wrenfold::Tools::EventRegister::WFEventStopListening<BattleEvent>(this); }

void GroundManager::OnWFEvent(const BattleEvent& battleEvent) {
    if (battleEvent.battleEventType == BattleEventType::EndBattle) StopGroundCheck();
}

void GroundManager::Initialization() {
    AssignGrounds();
    InitGround();
}

// Inactive children, children without a KelvaranGround and any beyond the last cell are passed
// over. With too few tiles the remaining cells stay empty, which the other methods tolerate, and
// an error is logged.
void GroundManager::AssignGrounds() {
    _groundArray.clear();
    groundObjArray = {};
    Engine::GameObject* wrapper = groundArrayWrapper.Get();
    if (!wrapper) return;
    size_t cell = 0;
    for (Engine::Transform* child : wrapper->transform().children()) {
        if (!child->gameObject().activeSelf()) continue;
        KelvaranGround* ground = child->gameObject().GetComponent<KelvaranGround>();
        if (!ground || cell >= groundObjArray.size()) continue;
        _groundArray.emplace_back(ground);
        groundObjArray[cell++] = &child->gameObject();
    }
    if (cell != groundObjArray.size())
        KelvaranTools::LogError("GroundManager: the floor needs " + std::to_string(kTileCount) + " tiles, found " + std::to_string(cell));
}

// The check stops first, then border and tiles both return to the grid centred on the origin, so
// neither keeps a shift from an earlier run.
void GroundManager::InitGround() {
    StopGroundCheck();
    InitBorder();
    RearrangeGrounds();
}

void GroundManager::RearrangeGrounds() {
    for (int32_t i = 0; i < kTileCount; ++i) {
        Engine::GameObject* tile = groundObjArray[static_cast<size_t>(i)].Get();
        if (!tile) continue;
        // The quotient gives the column and the remainder the row, counted downwards. Cell 5 has
        // column 1 and row 2, so it lies at x 0 and one unit below the centre.
        tile->transform().setPosition({_unitSize * static_cast<float>(i / kGridSide - 1),
                                       -_unitSize * static_cast<float>(i % kGridSide - 1)});
    }
}

void GroundManager::InitBorder() {
    // Three tiles centred on the origin reach one and a half units each way: a unit of 10 gives
    // corners (-15, 15) and (15, -15).
    const float half = 1.5f * _unitSize;
    border = {Engine::Vector2{-half, half}, Engine::Vector2{half, -half}};
}

// The roll counts just for stages above 5: there 2 gives the default floor and 3 gives "Ground"
// plus the name of BattleType 3. Other battle types use their own name, whatever the roll.
std::string GroundManager::GroundImageName(BattleType battleType, int32_t difficulty, int32_t roll) {
    if (battleType == BattleType::Empty || (battleType == BattleType::Stage && difficulty <= kLastDefaultStage))
        return kDefaultGround;
    if (battleType == BattleType::Stage) {
        if (roll == kFirstFloorRoll) return kDefaultGround;
        return "Ground" + std::string(Wrenfold::Tools::EnumName(static_cast<BattleType>(roll)));
    }
    return "Ground" + std::string(Wrenfold::Tools::EnumName(battleType));
}

void GroundManager::ChangeGroundImage(BattleType battleType, int32_t difficulty) {
    // The floor only changes the look, so it draws from the presentation stream.
    const int32_t roll = battleType == BattleType::Stage && difficulty > kLastDefaultStage
                             ? Engine::Random::Presentation().Range(kFirstFloorRoll, kLastFloorRoll + 1)
                             : kFirstFloorRoll;
    const std::string name = GroundImageName(battleType, difficulty, roll);
    const std::optional<SpriteAsset> sprite = KelvaranFileManager::LoadSprite(kGroundFolder, name);
    // The tiles keep their present floor when the sprite can't be loaded.
    if (!sprite) {
        KelvaranTools::LogError("GroundManager: no floor sprite \"" + name + "\"");
        return;
    }
    for (const auto& tile : _groundArray)
        if (KelvaranGround* ground = tile.Get())
            if (Engine::SpriteRenderer* renderer = ground->spriteRenderer.Get()) renderer->sprite = sprite->name;
}

void GroundManager::StartGroundCheck() {
    // Stopping the old routine first keeps two checks from shifting the same grid.
    StopGroundCheck();
    _groundRoutine = StartRoutine(GroundCheckRoutine());
}

void GroundManager::StopGroundCheck() {
    if (_groundRoutine != 0) StopRoutine(_groundRoutine);
    _groundRoutine = 0;
}

Engine::Routine GroundManager::GroundCheckRoutine() {
    while (true) {
        // Looked up anew each frame, so a changed character is followed and a frame without one is
        // skipped.
        if (KelvaranCharacter* player = KelvaranPlayerManager::Instance().linkedCharacter.Get())
            BoundaryCheck(player->transform().position());
        co_await Engine::NextFrame();
    }
}

// Makes at most one shift per call, so a view past both the right and top edges is corrected over
// two frames, right first. With a unit of 10, a half sight of 4 and the right edge at 15, a player
// at x 11.5 sees to 15.5, and the border moves from -15..15 to -5..25. The half sight must not
// exceed the unit, or a shift could push the opposite edge into view and be undone on the next
// frame.
void GroundManager::BoundaryCheck(Engine::Vector2 p) {
    const float h = _halfSight;
    const float u = _unitSize;
    if (border[1].x < p.x + h) {
        border[0].x += u;
        border[1].x += u;
        MoveWorld(Direction::Right);
    } else if (border[0].y < p.y + h) {
        border[0].y += u;
        border[1].y += u;
        MoveWorld(Direction::Up);
    } else if (border[0].x > p.x - h) {
        border[0].x -= u;
        border[1].x -= u;
        MoveWorld(Direction::Left);
    } else if (border[1].y > p.y - h) {
        border[0].y -= u;
        border[1].y -= u;
        MoveWorld(Direction::Down);
    }
}

void GroundManager::MoveWorld(Direction direction) {
    // Works from a copy, since the loop overwrites cells it has yet to read.
    const auto old = groundObjArray;
    const float wrap = static_cast<float>(kGridSide) * _unitSize;
    // Picks the cells on the side being left behind: going right, that is column 0, cells 0 to 2.
    auto wraps = [direction](int32_t i) {
        switch (direction) {
            case Direction::Right: return i / kGridSide == 0;
            case Direction::Left: return i / kGridSide == kGridSide - 1;
            case Direction::Up: return i % kGridSide == kGridSide - 1;
            case Direction::Down: return i % kGridSide == 0;
        }
        return false;
    };
    for (int32_t i = 0; i < kTileCount; ++i) {
        int32_t to = i;
        Engine::Vector2 move;
        const bool wrapping = wraps(i);
        switch (direction) {
            case Direction::Right:
                // Cell 0 becomes cell 6 and jumps three units right, while cell 4 becomes cell 1
                // and stays where it is in the world.
                to = wrapping ? i + 6 : i - 3;
                move = {wrap, 0.0f};
                break;
            case Direction::Up:
                // The bottom cell 2 becomes the top cell 0, and cells 0 and 1 each slide one index
                // down.
                to = wrapping ? i - 2 : i + 1;
                move = {0.0f, wrap};
                break;
            case Direction::Left:
                to = wrapping ? i - 6 : i + 3;
                move = {-wrap, 0.0f};
                break;
            case Direction::Down:
                to = wrapping ? i + 2 : i - 1;
                move = {0.0f, -wrap};
                break;
        }
        Engine::GameObject* tile = old[static_cast<size_t>(i)].Get();
        groundObjArray[static_cast<size_t>(to)] = tile;
        // The other tiles just change cell; moving them too would carry the whole floor along with
        // the player.
        if (tile && wrapping) tile->transform().setPosition(tile->transform().position() + move);
    }
}

}  // namespace Kelvaran::Core
