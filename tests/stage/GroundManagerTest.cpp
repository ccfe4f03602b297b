/*
 * Checks the floor of nine tiles that is shifted under a walking player so that it never ends.
 * BoundaryCheck takes the walker's position and moves tiles and border together, and InitGround
 * puts both back around the origin. The fixture compares the tile array with the border, since the
 * two must agree after any number of shifts. Choosing the floor image is a separate static
 * function of battle type, difficulty and roll.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/stage/GroundManager.h"

namespace Kelvaran::Core {
namespace {

struct GroundManagerTest : ::testing::Test {
    Engine::Runtime runtime;
    GroundManager& ground = GroundManager::Build(runtime.activeScene(), runtime.activeScene().CreateGameObject("Field").transform());

    // Every grid cell holds one distinct tile at its place around the border's centre.
    void ExpectTheGridAroundTheBorder() {
        const float u = ground.unitSize();
        const Engine::Vector2 centre{(ground.border[0].x + ground.border[1].x) / 2, (ground.border[0].y + ground.border[1].y) / 2};
        EXPECT_FLOAT_EQ(ground.border[1].x - ground.border[0].x, 3 * u);
        EXPECT_FLOAT_EQ(ground.border[0].y - ground.border[1].y, 3 * u);
        std::set<const Engine::GameObject*> tiles;
        // Cells run down each column first: i / 3 is the column from the left and i % 3 the row
        // from the top. Cell 5 is thus in the middle column's right neighbour-free place only by
        // number: 5 / 3 - 1 = 0 and 5 % 3 - 1 = 1, the middle column, one unit below the centre.
        for (int i = 0; i < GroundManager::kTileCount; ++i) {
            const Engine::GameObject* tile = ground.groundObjArray[i].Get();
            ASSERT_NE(tile, nullptr);
            tiles.insert(tile);
            const Engine::Vector2 at = tile->transform().position();
            EXPECT_FLOAT_EQ(at.x, centre.x + u * static_cast<float>(i / 3 - 1)) << "cell " << i;
            EXPECT_FLOAT_EQ(at.y, centre.y - u * static_cast<float>(i % 3 - 1)) << "cell " << i;
        }
        // Fewer than nine would mean that one tile had been put into two cells.
        EXPECT_EQ(tiles.size(), 9u);
    }
};

TEST_F(GroundManagerTest, TheNineTilesStartAroundTheOriginAndNoCheckRuns) {
    ExpectTheGridAroundTheBorder();
    // border[0] is the upper left corner and border[1] the lower right. An edge at -36 makes the
    // floor 72 wide and each tile 24.
    EXPECT_FLOAT_EQ(ground.border[0].x, -36.0f);
    EXPECT_FLOAT_EQ(ground.border[0].y, 36.0f);
    EXPECT_FALSE(ground.isGroundChecking());
}

// A walk far in every direction: one row or column moves per step, the grid stays whole and the
// walker never leaves it; InitGround brings it back around the origin.
TEST_F(GroundManagerTest, TheFloorFollowsAWalkerAndResetsAroundTheOrigin) {
    // Every leg is longer than the 72-unit floor, so the walker leaves the starting tiles behind
    // each time. The last leg is diagonal and moves rows and columns in the same walk.
    const Engine::Vector2 path[] = {{100, 0}, {100, 130}, {-90, 130}, {-90, -200}, {0, 0}};
    Engine::Vector2 at{0, 0};
    for (const Engine::Vector2& target : path) {
        while (std::abs(at.x - target.x) > 0.5f || std::abs(at.y - target.y) > 0.5f) {
            // Steps of at most 0.5 per axis are small against a 24-unit tile, so a single shift
            // per axis is enough to keep up.
            at.x += std::clamp(target.x - at.x, -0.5f, 0.5f);
            at.y += std::clamp(target.y - at.y, -0.5f, 0.5f);
            ground.BoundaryCheck(at);
            ASSERT_LT(ground.border[0].x, at.x);
            ASSERT_GT(ground.border[1].x, at.x);
            ASSERT_GT(ground.border[0].y, at.y);
            ASSERT_LT(ground.border[1].y, at.y);
        }
        ExpectTheGridAroundTheBorder();
    }
    ground.InitGround();
    ExpectTheGridAroundTheBorder();
    EXPECT_FLOAT_EQ(ground.border[0].x, -36.0f);
}

TEST_F(GroundManagerTest, EachBattleKindHasItsFloor) {
    struct Case {
        BattleType type;
        int32_t difficulty;
        // The roll is passed in, which makes the choice repeatable. In Stage battles it counts
        // only as far as the difficulty allows: at 5 even a roll of 7 gives the default floor,
        // while at 6 a roll of 3 gives the Mine's. The other kinds listed ignore it, and Empty
        // falls back to the default.
        int32_t roll;
        const char* floor;
    } cases[] = {
        {BattleType::Stage, 5, 7, "GroundDefault"},  {BattleType::Stage, 6, 2, "GroundDefault"},
        {BattleType::Stage, 6, 3, "GroundMine"},     {BattleType::Stage, 40, 9, "GroundSanctuary"},
        {BattleType::Mine, 0, 2, "GroundMine"},      {BattleType::Training, 0, 2, "GroundTraining"},
        {BattleType::Tomb, 3, 2, "GroundTomb"},      {BattleType::Empty, 0, 2, "GroundDefault"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GroundManager::GroundImageName(c.type, c.difficulty, c.roll), c.floor)
            << static_cast<int>(c.type) << " " << c.difficulty << " " << c.roll;
}

}  // namespace
}  // namespace Kelvaran::Core
