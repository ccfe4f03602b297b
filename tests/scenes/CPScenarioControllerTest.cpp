#include "ScenarioStage.h"

#include <vector>

#include "engine/ui/Button.h"

using namespace Kelvaran::Core;

namespace {

using ScenarioEndings = ScenarioStage;

std::string Track(const std::string& name, double start, const std::string& children = "") {
    return R"({"name": ")" + name + R"(", "type": "LoopTrack", "clips": [{"start": )" + std::to_string(start) +
           R"(, "duration": 1.0}])" + (children.empty() ? "" : R"(, "children": )" + children) + "}";
}

// Ending 2 among two plain tracks, a "main" track, Ending1 to Ending3 and a last plain track: only
// Ending2 of the tracks from the third on plays; the first two and the "main" one keep their state.
TEST_F(ScenarioEndings, TheChosenEndingPlaysAndTheOtherTracksFromTheThirdOnAreMuted) {
    Load("[" + Track("Intro", 0) + "," + Track("Talk", 1) + "," + Track("TheMAINLine", 2) + "," + Track("Ending1", 20) +
         "," + Track("Ending2", 30) + "," + Track("Ending3", 40) + "," + Track("Outro", 50) + "]");
    Root(1).muted = true;  // a state of its own, kept
    Root(3).muted = false;
    controller.ChooseEnding(2);
    const std::vector<bool> muted = {false, true, false, true, false, true, true};
    for (size_t i = 0; i < muted.size(); ++i) EXPECT_EQ(Root(i).muted, muted[i]) << Root(i).name;
    EXPECT_DOUBLE_EQ(director.time(), 30.0);
    EXPECT_TRUE(log.Contains("Unmuted Ending2: false"));

    // A new start unmutes everything again, so the scenario can be replayed with another ending.
    controller.StartScenario();
    for (size_t i = 0; i < muted.size(); ++i) EXPECT_FALSE(Root(i).muted) << Root(i).name;
}

// The time goes to the earliest clip of the ending: its own, its children's, and the first clip of
// each grandchild track.
TEST_F(ScenarioEndings, TheEndingStartsAtItsEarliestClipChildrenIncluded) {
    struct Case {
        std::string ending;
        double start;
    };
    const std::vector<Case> cases = {
        {Track("Ending1", 40, "[" + Track("Late", 45) + "," + Track("Early", 35) + "]"), 35.0},
        {Track("Ending1", 40, "[" + Track("Child", 45, "[" + Track("Grandchild", 38) + "]") + "]"), 38.0},
        {Track("Ending1", 40), 40.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        Load("[" + Track("A", 0) + "," + Track("B", 1) + "," + c.ending + "]");
        controller.ChooseEnding(1);
        EXPECT_DOUBLE_EQ(director.time(), c.start);
    }
}

// No track of that name (the names are matched with their case), or one without clips: the time
// stays, the skip button stays hidden.
TEST_F(ScenarioEndings, AnEndingWithoutClipsOrOfAnotherCaseMovesNothing) {
    Engine::Button& skip = runtime.activeScene().CreateGameObject("SkipToEnd").AddComponent<Engine::Button>();
    skip.gameObject().SetActive(false);
    offers.skipToEndButton = &skip;
    for (const std::string& ending : {Track("ending2", 30), std::string(R"({"name": "Ending2", "type": "LoopTrack"})")}) {
        SCOPED_TRACE(ending);
        log.Clear();
        Load("[" + Track("A", 0) + "," + Track("B", 1) + "," + ending + "]");
        director.SetTime(5.0);
        EXPECT_FALSE(controller.ChooseEnding(2));
        EXPECT_TRUE(log.Contains("Empty Clips!"));
        EXPECT_DOUBLE_EQ(director.time(), 5.0);
        EXPECT_FALSE(skip.gameObject().activeSelf());
    }
    Load("[" + Track("A", 0) + "," + Track("B", 1) + "," + Track("Ending2", 30) + "]");
    EXPECT_TRUE(controller.ChooseEnding(2));
    EXPECT_TRUE(skip.gameObject().activeSelf());
}

TEST_F(ScenarioEndings, WithoutATimelineTheControllerOnlyLogs) {
    controller.StartScenario();
    controller.ChooseEnding(1);
    EXPECT_EQ(log.CountContaining("Missing Timeline Asset!"), 2u);
    EXPECT_EQ(director.state(), Engine::TimelinePlayState::Stopped);
}

}  // namespace
