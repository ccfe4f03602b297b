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
        // The flying reward icons (the battlefield issue, 17).
        "CombatLinks.flyKillRewardIcon",
        // The offer scenarios' timeline controller (issue 17); until it lands an offer goes
        // straight to its selection and ends once a choice is bought.
        "ConditionalProductManager.services.startScenario",
        "ConditionalProductManager.services.chooseEnding",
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
