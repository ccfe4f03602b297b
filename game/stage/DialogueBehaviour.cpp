/*
 * Runs one dialogue clip: playing it finds the scenario controller in the track binding, builds
 * the text key and hands the line to the linked dialogue box. Pausing moves the timeline back to
 * the clip's start until EndDialogue lets it go on. _isPlayed joins these steps, as it stops a
 * replay from showing the line again and tells the pause whether to rewind. OnPlayableCreate has
 * to run first, since both jumps use the times it stores.
 */
#include "game/stage/DialogueBehaviour.h"

#include <fmt/format.h>

#include "game/data/KelvaranAssetManager.h"
#include "game/stage/CPScenarioController.h"
#include "game/stage/ScenarioLinks.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

namespace {
// The hero's figure on the dialogue box: the second picture of its sprite set.
std::string ChampIllustration(const std::string& champId) {
    const std::string library = "CHAMP_" + champId;
    KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    if (!assets.HasSpriteLibraryAsset(library)) {
        KelvaranTools::LogWarning(fmt::format("No sprite set {} for a dialogue line", library));
        return {};
    }
    const SpriteLibraryAsset& set = assets.GetSpriteLibraryAsset(library);
    // Index 1 is returned, so a category needs at least two cuts. If Idle has fewer, the first
    // category that has them serves.
    if (auto idle = set.categories.find("Idle"); idle != set.categories.end() && idle->second.size() > 1)
        return idle->second[1];
    for (const auto& [category, cuts] : set.categories)
        if (cuts.size() > 1) return cuts[1];
    return {};
}
}  // namespace

std::string DialogueBehaviour::GenerateLocalizationKey(int32_t scenarioID, DialogueType dialogueType,
                                                       const std::string& dialogueID) {
    // The number is padded to at least three digits: scenario 12, END and "02" give CP_012_END_02.
    return fmt::format("CP_{:03}_{}_{}", scenarioID, Wrenfold::Tools::EnumName(dialogueType), dialogueID);
}

void DialogueBehaviour::OnPlayableCreate(const Engine::PlayableContext& context) {
    startTime = context.clip.start;
    endTime = context.clip.end();
}

void DialogueBehaviour::OnBehaviourPlay(const Engine::PlayableContext& context) {
    if (!_scenarioController) {
        auto* controller = dynamic_cast<CPScenarioController*>(context.binding);
        if (!controller) {
            KelvaranTools::LogError(fmt::format("Missing Track Binding {}", "Kelvaran::Core::CPScenarioController"));
            return;
        }
        _scenarioController = Engine::Handle<CPScenarioController>(controller);
    }
    CPScenarioController& controller = *_scenarioController.Get();
    if (closeDialogue) {
        controller.CloseDialogue();
        return;
    }
    if (_isPlayed) return;
    _director = Engine::Handle<Engine::TimelinePlayer>(&context.player);
    const std::string illustration = IsChamp ? ChampIllustration(ChampID) : std::string();
    const std::string line = KelvaranTools::GetLocalizedString(
        "CP", GenerateLocalizationKey(controller.scenarioIndex, dialogueType, dialogueID));
    if (const auto& show = ScenarioLinks::Current().showDialogue) show(*this, line, illustration, IsChamp, "HR_" + ChampID);
    _isPlayed = true;
    _isDone = false;
}

void DialogueBehaviour::OnBehaviourPause(const Engine::PlayableContext& context) {
    // Only a running player is rewound, so a timeline that has itself stopped keeps its time.
    if (_isPlayed && !closeDialogue && context.player.isPlaying()) context.player.SetTime(startTime);
}

void DialogueBehaviour::OnPlayableDestroy(const Engine::PlayableContext&) {
    // The box received this object by reference, so it is told to forget it before the behaviour
    // goes away.
    if (const auto& forget = ScenarioLinks::Current().forgetDialogue) forget(*this);
}

void DialogueBehaviour::EndDialogue() {
    // Cleared before the jump, because a pause caused by SetTime would otherwise send the timeline
    // back to the start.
    _isPlayed = false;
    _isDone = true;
    if (Engine::TimelinePlayer* director = _director.Get()) director->SetTime(endTime);
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayUiSound(kEndSound);
}

}  // namespace Kelvaran::Core
