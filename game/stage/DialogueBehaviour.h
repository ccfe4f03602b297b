#pragma once

#include <cstdint>
#include <string>

#include "engine/animation/PlayableBehaviour.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/core/Object.h"
#include "game/stage/DialogueType.h"
#include "game/stage/ScenarioClip.h"

namespace Kelvaran::Core {

class CPScenarioController;

// One dialogue line of an offer scenario. Its start shows the line in the offer's dialogue box;
// the timeline then waits on the clip (each pass over its end goes back to its start) until the
// player taps on, which jumps to the clip's end. A clip marked closeDialogue only hides the box.
class DialogueBehaviour : public Engine::PlayableBehaviour {
public:
    static constexpr int kEndSound = 20;

    bool closeDialogue = false;
    bool IsChamp = false;
    std::string ChampID;
    std::string dialogueID;
    DialogueType dialogueType = DialogueType::START;
    // The clip's times, written when the graph is built.
    double startTime = 0.0;
    double endTime = 0.0;

    // "CP_{scenario:000}_{type}_{id}", for example CP_003_START_01.
    static std::string GenerateLocalizationKey(int32_t scenarioID, DialogueType dialogueType, const std::string& dialogueID);

    // The tap after the text has typed out (or the skip): the timeline moves to the clip's end.
    void EndDialogue();
    bool isPlayed() const { return _isPlayed; }
    bool isDone() const { return _isDone; }

    void OnPlayableCreate(const Engine::PlayableContext& context) override;
    void OnBehaviourPlay(const Engine::PlayableContext& context) override;
    void OnBehaviourPause(const Engine::PlayableContext& context) override;
    void OnPlayableDestroy(const Engine::PlayableContext& context) override;

private:
    Engine::Handle<Engine::TimelinePlayer> _director;
    Engine::Handle<CPScenarioController> _scenarioController;
    bool _isPlayed = false;
    bool _isDone = false;
};

using DialogueClip = ScenarioClip<DialogueBehaviour>;

}  // namespace Kelvaran::Core
