#include "GameScenario.h"

#include "game/assembly/SceneLinkCheck.h"

namespace Scenario {
namespace {

class SceneLinks : public GameScenario {};

// Nothing may stay empty in the running main scene: every link, service and hook is set.
TEST_F(SceneLinks, EveryLinkOfTheRunningMainSceneIsSet) {
    StartInBattle();
    std::string missing;
    for (const std::string& name : Kelvaran::Core::SceneLinkCheck::UnsetLinks()) missing += "\n  " + name;
    EXPECT_TRUE(missing.empty()) << "unset in the main scene:" << missing;
}

TEST_F(SceneLinks, ANewPlayerReachesTheBattleScreen) {
    StartInBattle();
    EXPECT_TRUE(InBattle());
}

}  // namespace
}  // namespace Scenario
