/*
 * Turns a scenario's JSON text into an engine timeline. Load finds the file and passes its text to
 * Read, which walks the tracks; ReadTrack calls itself for child tracks and hands each clip to
 * ReadClip, which fills a typed clip asset and lets AddClip attach it. The helpers report bad
 * input by throwing, and Read turns ReadError and JSON exceptions into a failed Result, so one bad
 * clip rejects the whole timeline.
 */
#include "game/stage/ScenarioTimeline.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "game/stage/AnimationClipBehaviour.h"
#include "game/stage/CameraFocusBehaviour.h"
#include "game/stage/ConditionalProductBehaviour.h"
#include "game/stage/DialogueBehaviour.h"
#include "game/stage/EmotionalBehaviour.h"
#include "game/stage/LoopBehaviour.h"
#include "game/stage/ScenarioTrackKind.h"
#include "platform/BoundedJson.h"

namespace Kelvaran::Core {

namespace {

using nlohmann::json;

// Carries a message up to Read. It does not derive from std::exception, so it needs a catch clause
// of its own beside the one for json::exception.
struct ReadError {
    std::string message;
};

// An absent key gives the fallback, but a key that is present must hold a known name: a misspelt
// one throws instead of falling back, and a null or a number makes get throw a json::exception.
template <class E>
E EnumField(const json& clip, const char* key, E fallback) {
    if (!clip.contains(key)) return fallback;
    const std::string name = clip.at(key).get<std::string>();
    if (auto value = Wrenfold::Tools::ParseEnum<E>(name)) return *value;
    throw ReadError{fmt::format("\"{}\" is no {} name", name, key)};
}

// The engine clip whose behaviour is a copy of the asset's template.
template <class Asset>
void AddClip(Engine::TimelineTrack& track, const json& clip, Asset asset) {
    // start and duration are required, since at throws without them; the name may be left out. The
    // closure owns the asset, so a playable can still be made from it after ReadClip has returned.
    track.AddClip(clip.at("start").get<double>(), clip.at("duration").get<double>(),
                  [asset = std::move(asset)] { return asset.CreatePlayable(); }, clip.value("name", std::string()));
}

// The defaults stand in for missing keys only: value throws on a key whose content has the wrong
// type, and ReadTrack then adds the track and clip to the message.
void ReadClip(Engine::TimelineTrack& track, ScenarioTrackKind kind, const json& clip) {
    switch (kind) {
        case ScenarioTrackKind::AnimationClip: {
            AnimationClipClip asset;
            AnimationClipBehaviour& b = asset.behaviourTemplate;
            b.clip = clip.value("clip", std::string());
            b.clipType = EnumField(clip, "clipType", AnimationClipType::Alive);
            b.autoToggle = clip.value("autoToggle", false);
            b.value = clip.value("value", false);
            b.animationSpeed = clip.value("animationSpeed", 1.0f);
            AddClip(track, clip, std::move(asset));
            return;
        }
        case ScenarioTrackKind::ConditionalProduct: AddClip(track, clip, ConditionalProductClip{}); return;
        case ScenarioTrackKind::Dialogue: {
            DialogueClip asset;
            DialogueBehaviour& b = asset.behaviourTemplate;
            b.closeDialogue = clip.value("closeDialogue", false);
            b.IsChamp = clip.value("IsChamp", false);
            b.ChampID = clip.value("ChampID", std::string());
            b.dialogueID = clip.value("dialogueID", std::string());
            b.dialogueType = EnumField(clip, "dialogueType", DialogueType::START);
            AddClip(track, clip, std::move(asset));
            return;
        }
        case ScenarioTrackKind::Emotional: {
            EmotionalClip asset;
            asset.behaviourTemplate.bubbleType = EnumField(clip, "bubbleType", EmotionBubbleType::Exclamation);
            asset.behaviourTemplate.loop = clip.value("loop", false);
            AddClip(track, clip, std::move(asset));
            return;
        }
        case ScenarioTrackKind::Loop: AddClip(track, clip, LoopClip{}); return;
        case ScenarioTrackKind::CameraFocus: {
            CameraFocusClip asset;
            asset.target1 = clip.value("target1", std::string());
            asset.target2 = clip.value("target2", std::string());
            asset.target3 = clip.value("target3", std::string());
            asset.behaviourTemplate.isInstant = clip.value("isInstant", false);
            asset.behaviourTemplate.smoothValue = clip.value("smoothValue", 0.0f);
            AddClip(track, clip, std::move(asset));
            return;
        }
    }
}

// A parent is handled before its children, so its binding comes before theirs in
// timeline.bindings.
void ReadTrack(Engine::TimelineTrack& track, const json& object, ScenarioTimeline& timeline) {
    const std::string type = object.at("type").get<std::string>();
    const auto kind = Wrenfold::Tools::ParseEnum<ScenarioTrackKind>(type);
    if (!kind) throw ReadError{fmt::format("track \"{}\": \"{}\" is no track type", track.name, type)};
    track.typeName = type;
    // The entry points at the track inside the asset, so it is good only while the asset lives. A
    // track without this key gets no entry at all.
    if (object.contains("binding")) timeline.bindings.push_back({&track, object.at("binding").get<std::string>()});
    size_t n = 0;
    for (const json& clip : object.value("clips", json::array())) {
        // Both kinds of error leave as a ReadError with the place in front, counting clips from 0:
        // track "Talk", clip 2: "Foo" is no dialogueType name.
        try {
            ReadClip(track, *kind, clip);
        } catch (const ReadError& error) {
            throw ReadError{fmt::format("track \"{}\", clip {}: {}", track.name, n, error.message)};
        } catch (const json::exception& error) {
            throw ReadError{fmt::format("track \"{}\", clip {}: {}", track.name, n, error.what())};
        }
        ++n;
    }
    for (const json& child : object.value("children", json::array()))
        ReadTrack(track.AddChildTrack(child.at("name").get<std::string>()), child, timeline);
}

}  // namespace

// The width pads but does not cut: 7 gives "Scenario_007" and 1000 gives "Scenario_1000".
std::string ScenarioTimeline::FileName(int32_t scenarioIndex) { return fmt::format("Scenario_{:03}", scenarioIndex); }

Result<ScenarioTimeline> ScenarioTimeline::Read(std::string_view text) {
    Platform::JsonReadFailure failure;
    const auto document = Platform::BoundedJson::Parse(text, failure);
    if (!document) return Fail(failure.Describe());
    ScenarioTimeline timeline;
    timeline.asset = std::make_shared<Engine::TimelineAsset>();
    try {
        timeline.scenarioIndex = document->at("scenarioIndex").get<int32_t>();
        for (const json& track : document->at("tracks"))
            ReadTrack(timeline.asset->AddTrack(track.at("name").get<std::string>()), track, timeline);
    } catch (const ReadError& error) {
        return Fail(error.message);
    } catch (const json::exception& error) {
        return Fail(std::string(error.what()));
    }
    // The asset sits behind a shared_ptr, so moving or copying the struct leaves the tracks where
    // they are and the pointers in bindings stay good.
    return timeline;
}

Result<ScenarioTimeline> ScenarioTimeline::Load(int32_t scenarioIndex) {
    const std::string path = fmt::format("{}/{}.json", kFolder, FileName(scenarioIndex));
    const auto text = Engine::Resources::LoadText(path);
    if (!text) return Fail(fmt::format("{} does not read", path));
    auto timeline = Read(*text);
    // Read knows nothing of files, so the path is put in front of its message here.
    if (!timeline) return Fail(fmt::format("{}: {}", path, timeline.error()));
    return timeline;
}

}  // namespace Kelvaran::Core
