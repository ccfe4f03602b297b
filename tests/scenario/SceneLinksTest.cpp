#include "GameScenario.h"

#include <map>
#include <set>

#include "game/frame/SceneLinkCheck.h"

namespace Scenario {
namespace {

// Links that the game may leave unset, each with the reason its rules give for the neighbour's
// absence. Nothing else may stay empty in the running main scene.
const std::map<std::string, std::string>& AllowedAbsences() {
    static const std::map<std::string, std::string> allowed = {
    };
    return allowed;
}

// Links whose other end is not built yet. This list only shrinks: each entry leaves it with the
// commit that builds and connects its neighbour.
const std::set<std::string>& StillToBuild() {
    static const std::set<std::string> pending = {
        // The routine event's prize list of the dark-cube summon (issue 21); until it lands the
        // pulls past the skill tiers pay the 12-hour gold pack.
        "SummonManager.services.routineEventPrizes",
        // The event-ranking fairness rule of the rankings (the live branch builds it).
        "SaveAndLoadManager.hooks.checkIsAbuserByEventRanking",
        // The open mail list filled again from the post box (the live branch builds it).
        "ServerManager.signInHooks.refillMailList",
    };
    return pending;
}

class SceneLinks : public GameScenario {};

TEST_F(SceneLinks, EveryLinkOfTheRunningMainSceneIsSet) {
    StartInBattle();
    const std::vector<std::string> unsetNames = Kelvaran::Core::SceneLinkCheck::UnsetLinks();
    const std::set<std::string> unset(unsetNames.begin(), unsetNames.end());
    std::string missing;
    for (const std::string& name : unset)
        if (!AllowedAbsences().contains(name) && !StillToBuild().contains(name)) missing += "\n  " + name;
    EXPECT_TRUE(missing.empty()) << "unset in the main scene:" << missing;
    std::string built;
    for (const std::string& name : StillToBuild())
        if (!unset.contains(name)) built += "\n  " + name;
    EXPECT_TRUE(built.empty()) << "set now, so to be taken off the list of links still to build:" << built;
}

TEST_F(SceneLinks, ANewPlayerReachesTheBattleScreen) {
    StartInBattle();
    EXPECT_TRUE(InBattle());
}

}  // namespace
}  // namespace Scenario
