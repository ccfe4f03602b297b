/*
 * Steers a scenario's timeline by muting root tracks and moving the playhead. StartScenario
 * unmutes everything and plays, SkipToSelection jumps ahead to the selection clip, and
 * ChooseEnding leaves one numbered ending unmuted, jumps to it and wires the skip button to
 * EndScenario, which pauses the timeline and calls the quit callback. Mute flags live in the
 * timeline asset, so a choice stays there until the tracks are unmuted again. The button and the
 * callbacks come from ScenarioLinks and are checked before use.
 */
#include "game/stage/CPScenarioController.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/stage/ScenarioLinks.h"
#include "game/stage/ScenarioTrackKind.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {
std::string LowerCase(std::string name) {
    // std::tolower is undefined for negative values, so each character is passed as unsigned char.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}
bool NameHoldsMain(const std::string& name) { return LowerCase(name).find("main") != std::string::npos; }
}  // namespace

Engine::TimelinePlayer* CPScenarioController::DirectorWithTimeline() const {
    Engine::TimelinePlayer* director = scenarioDirector.Get();
    if (!director || !director->asset) {
        KelvaranTools::LogError("Missing Timeline Asset!");
        return nullptr;
    }
    return director;
}

// Clears the mutes an earlier ChooseEnding left in the asset; otherwise a replay would start with
// the other endings still muted.
void CPScenarioController::UnmuteAllTracks() {
    Engine::TimelinePlayer* director = DirectorWithTimeline();
    if (!director) return;
    for (const auto& track : director->asset->rootTracks()) track->muted = false;
}

void CPScenarioController::StartScenario() {
    UnmuteAllTracks();
    if (Engine::TimelinePlayer* director = scenarioDirector.Get()) {
        // Mute flags count when the graph is built.
        director->RebuildGraph();
        director->Play();
    }
}

bool CPScenarioController::ChooseEnding(int32_t ending) {
    Engine::TimelinePlayer* director = DirectorWithTimeline();
    if (!director) return false;
    const auto& roots = director->asset->rootTracks();
    const std::string endingName = fmt::format("Ending{}", ending);
    const Engine::TimelineTrack* endingTrack = nullptr;
    // The first two roots keep their mute state. For ending 2, "Ending2" is unmuted and "Ending1"
    // muted; this match is exact, case included.
    for (size_t i = 2; i < roots.size(); ++i) {
        Engine::TimelineTrack& track = *roots[i];
        if (NameHoldsMain(track.name)) continue;
        if (track.name == endingName) {
            track.muted = false;
            endingTrack = &track;
            KelvaranTools::Log(fmt::format("Unmuted {}: {}", track.name, track.muted));
        } else {
            track.muted = true;
        }
    }
    director->RebuildGraph();

    // Candidates for the start time: all clips of the ending track and its children, but just the
    // first clip of each grandchild.
    std::vector<const Engine::TimelineClip*> clips;
    if (endingTrack) {
        for (const Engine::TimelineClip& clip : endingTrack->clips()) clips.push_back(&clip);
        for (const auto& child : endingTrack->childTracks()) {
            for (const Engine::TimelineClip& clip : child->clips()) clips.push_back(&clip);
            for (const auto& grandchild : child->childTracks())
                if (!grandchild->clips().empty()) clips.push_back(&grandchild->clips().front());
        }
    }
    if (clips.empty()) {
        KelvaranTools::LogError("Empty Clips!");
        return false;
    }
    // The list is in track order, not time order: starts of 14, 12.5 and 13 put the playhead at
    // 12.5.
    const Engine::TimelineClip* earliest = clips.front();
    for (const Engine::TimelineClip* clip : clips)
        if (clip->start < earliest->start) earliest = clip;
    director->SetTime(earliest->start);

    const ScenarioLinks& links = ScenarioLinks::Current();
    if (Engine::Button* skip = links.skipToEndButton ? links.skipToEndButton() : nullptr) {
        skip->gameObject().SetActive(true);
        // Old listeners go first, or a second choice would make one click run EndScenario twice.
        // The handle turns the click into a no-op once the controller is gone.
        skip->onClick.RemoveAllListeners();
        skip->onClick.AddListener([self = Engine::Handle<CPScenarioController>(this)] {
            if (CPScenarioController* controller = self.Get()) controller->EndScenario();
        });
    }
    return true;
}

void CPScenarioController::EndScenario() {
    const ScenarioLinks& links = ScenarioLinks::Current();
    if (Engine::Button* skip = links.skipToEndButton ? links.skipToEndButton() : nullptr) skip->gameObject().SetActive(false);
    if (Engine::TimelinePlayer* director = scenarioDirector.Get()) director->Pause();
    if (links.quitShowingBoughtRewards) links.quitShowingBoughtRewards();
}

void CPScenarioController::CloseDialogue() {
    if (const auto& close = ScenarioLinks::Current().closeDialogue) close();
}

bool CPScenarioController::SkipToSelection() {
    Engine::TimelinePlayer* director = DirectorWithTimeline();
    if (!director) return false;
    for (const auto& root : director->asset->rootTracks()) {
        if (LowerCase(root->name) != "main") continue;
        for (const auto& child : root->childTracks()) {
            // The first match in track order wins, not the earliest in time. Skipping tracks
            // without clips also keeps front() below valid.
            if (child->typeName != ScenarioTrackTypeName(ScenarioTrackKind::ConditionalProduct) || child->clips().empty())
                continue;
            // A clip at 8.0 gives 7.99; one at 0.005 would give a negative time and is held at 0.
            director->SetTime(std::max(0.0, child->clips().front().start - kSkipLeadSeconds));
            return true;
        }
    }
    return false;
}

}  // namespace Kelvaran::Core
