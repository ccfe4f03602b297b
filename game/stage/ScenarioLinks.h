#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
class Button;
}  // namespace Engine

namespace Kelvaran::Core {

class DialogueBehaviour;
class EmotionBubble;

// What the offer scenarios' controller and tracks ask of the conditional offers: the selection
// popup, the dialogue box, the emotion bubble, the skip-to-end button and the scenario's close.
// ScenarioWiring links each to the offer manager; a link left empty is skipped, and one that hands
// out a scene object answers none.
struct ScenarioLinks {
    // ConditionalProductManager.OpenCPPopup of the scenario being played (_scenarioNumber).
    std::function<void()> openCPPopup;
    // ConditionalProductManager.ShowDialogue: the clip a tap ends, the line, the illustration, whether
    // it is a hero's, and the hero's key.
    std::function<void(DialogueBehaviour& clip, const std::string& dialogue, const std::string& illustSprite,
                       bool isChampSprite, const std::string& champKey)>
        showDialogue;
    std::function<void()> closeDialogue;  // ConditionalProductManager.CloseDialogue
    // ConditionalProductManager.ForgetDialogue: a clip going away with its timeline's graph.
    std::function<void(const DialogueBehaviour& clip)> forgetDialogue;
    std::function<EmotionBubble*()> emotionBubble;     // ConditionalProductManager.emotionBubble
    std::function<Engine::Button*()> skipToEndButton;  // ConditionalProductManager.skipToEndObj
    // ConditionalProductManager.QuitShowingBoughtRewards: the scenario closes and shows what was bought.
    std::function<void()> quitShowingBoughtRewards;

    // The links of the running game.
    static ScenarioLinks& Current();

    template <class F>
    void VisitLinks(F&& f) const {
        f("openCPPopup", openCPPopup);
        f("showDialogue", showDialogue);
        f("closeDialogue", closeDialogue);
        f("forgetDialogue", forgetDialogue);
        f("emotionBubble", emotionBubble);
        f("skipToEndButton", skipToEndButton);
        f("quitShowingBoughtRewards", quitShowingBoughtRewards);
    }
};

}  // namespace Kelvaran::Core
