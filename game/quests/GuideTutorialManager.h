#pragma once

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The count of finished basic tutorials and the gates that read it. (The step engine that plays a
// tutorial on its overlay comes with the tutorial table and the UI.)
class GuideTutorialManager : public Wrenfold::Tools::WFSingleton<GuideTutorialManager> {
public:
    static constexpr int32_t kAutoSkillTutorialIdx = 6;
    static constexpr int32_t kFirstTrainingTutorialIdx = 3;
    static constexpr int32_t kLastTrainingTutorialIdx = 5;

    int32_t currentBasicTutorialIdx = 0;
    // The position of the running step within its tutorial.
    int32_t currentBasicTutorialInnerIdx = 0;
    // The count when the saved data was loaded after sign-in.
    int32_t startingTutorialIdx = 0;
    // The overlay of a running step; active while a step is on screen.
    Engine::Handle<Engine::GameObject> tutorialWrapperObj;

    void OnCreate() override;

    // Stores 0 for negative values, else the value; raises ModifyBasicTutorialIndex.
    void SetBasicTutorialIdx(int32_t idx, bool isTrigger);

    // True while a tutorial step is on screen (the wrapper is active).
    bool isTutorialIng() const;
    // "TUT_" and three digits.
    static std::string GetTutorialId(int32_t idx);
    // The next basic tutorial is due: some are left (GUIDE_TUTORIAL_BASIC_NUM) and the guide-quest
    // step has reached its progress condition.
    bool IsBasicTutorialDue(int32_t guideQuestProgress, int32_t progressCondition) const;
    // Automatic skills stay off below six finished tutorials.
    bool IsAutoSkillUnlocked() const { return currentBasicTutorialIdx >= kAutoSkillTutorialIdx; }
    // After sign-in a training battle replaces the stage battle while the count is 3, 4 or 5.
    bool ShouldStartTrainingBattle() const;
};

}  // namespace Kelvaran::Core
