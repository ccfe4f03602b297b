/*
 * Provides the fixture for timeline tests: the constructor builds and wires the stage, and Load
 * then parses a track list, gives the asset to the timeline player and binds its tracks. Until
 * Load is called the player has no timeline from here, which a test can use on purpose. Afterwards
 * tests call the controller or let simulated seconds pass, and inspect tracks through Root.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/animation/SpriteLibrary.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/assembly/ScenarioWiring.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/stage/CPScenarioController.h"
#include "game/stage/EmotionBubble.h"
#include "game/stage/ScenarioTimeline.h"

// A scenario's timeline read from its text and played on a small stage: the offer manager with
// its emotion bubble, the scenario's controller and timeline player, and one speaker.
struct ScenarioStage : ::testing::Test {
    // Declared before the runtime, so it is constructed first and destroyed last, and outlives
    // everything that may log.
    Engine::LogCapture log;
    Engine::Runtime runtime;
    Kelvaran::Core::ConditionalProductManager& offers =
        runtime.activeScene().CreateGameObject("Offers").AddComponent<Kelvaran::Core::ConditionalProductManager>();
    Engine::GameObject& scenario = runtime.activeScene().CreateGameObject("Scenario");
    Engine::TimelinePlayer& director = scenario.AddComponent<Engine::TimelinePlayer>();
    Kelvaran::Core::CPScenarioController& controller = scenario.AddComponent<Kelvaran::Core::CPScenarioController>();
    Engine::Transform& speaker = runtime.activeScene().CreateGameObject("Speaker", &scenario.transform()).transform();
    Engine::GameObject& bubble = runtime.activeScene().CreateGameObject("Bubble");
    Kelvaran::Core::ScenarioTimeline timeline;

    ScenarioStage() {
        Kelvaran::Core::EmotionBubble& emotion = bubble.AddComponent<Kelvaran::Core::EmotionBubble>();
        emotion.spriteLibrary = &bubble.AddComponent<Engine::SpriteLibrary>();
        bubble.SetActive(false);
        offers.emotionBubble = &emotion;
        controller.scenarioIndex = 1;
        controller.scenarioDirector = &director;
        Kelvaran::Core::ScenarioWiring::LinkTracks();
    }

    // Reads the tracks (a JSON list) and binds them by role: "controller" or "speaker".
    void Load(const std::string& tracks) {
        // The wrapper's scenarioIndex of 1 matches the controller's. On a read error the assertion
        // leaves only this method: the previous timeline stays in place and the calling test goes
        // on.
        auto read = Kelvaran::Core::ScenarioTimeline::Read(R"({"scenarioIndex": 1, "tracks": )" + tracks + "}");
        ASSERT_TRUE(read) << read.error();
        timeline = std::move(read).value();
        director.asset = timeline.asset;
        for (const auto& binding : timeline.bindings) {
            // A role other than these two is still bound, but to null.
            Engine::Object* target = nullptr;
            if (binding.role == "controller") target = &controller;
            if (binding.role == "speaker") target = &speaker;
            director.SetBinding(*binding.track, target);
        }
    }
    void PlaySeconds(double seconds) { runtime.RunSeconds(seconds); }
    // Needs a successful Load first. Indices start at 0 and follow the order of the list; child
    // tracks are not reachable here.
    Engine::TimelineTrack& Root(size_t i) const { return *timeline.asset->rootTracks().at(i); }
};
