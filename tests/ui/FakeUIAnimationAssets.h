#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/SpriteLibraryAsset.h"
#include "game/ui/GapInfoIndex.h"
#include "game/ui/UIAnimationAssets.h"

namespace UITest {

// Stand-ins for the game data's animated UI pictures. Every set has two frames ("<set>/<category>/Cut_i")
// of the poses and of the gap-info icon kinds. The gap-info controller waits until "IconType" picks a
// kind; any other stands or runs by "Run". Every clip loops in one second, so a frame lasts half a second.
inline void SetFakeUIAnimationAssets() {
    using Kelvaran::Core::GapInfoIndex;
    using Kelvaran::Core::UIAnimationAssets;
    UIAnimationAssets::spriteLibrary = [](std::string_view name) {
        auto asset = std::make_shared<Engine::SpriteLibraryAsset>(std::string(name));
        for (const char* category : {"Idle", "Run", "PowerUp", "PowerDown", "HealthUp", "HealthDown"})
            for (int i = 0; i < 2; ++i)
                asset->AddEntry(category, "Cut_" + std::to_string(i),
                                std::string(name) + "/" + category + "/Cut_" + std::to_string(i));
        return std::shared_ptr<const Engine::SpriteLibraryAsset>(asset);
    };
    UIAnimationAssets::animatorController = [](std::string_view name) {
        Engine::AnimatorControllerDefinition def;
        def.name = std::string(name);
        using Mode = Engine::AnimatorConditionMode;
        if (name == GapInfoIndex::kIconAnimationSet) {
            def.parameters = {{"IconType", Engine::AnimatorParameterType::Int, -1.0}};
            def.defaultState = "Start";
            def.states.push_back({"Start", "Empty", 0.0f, false, {}, {}});
            for (size_t i = 0; i < GapInfoIndex::kIconStates.size(); ++i) {
                const std::string kind = GapInfoIndex::kIconStates[i];
                def.states.push_back({kind, kind, 1.0f, true, {}, {}});
                def.transitions.push_back({"Start", kind, {{"IconType", Mode::Equals, static_cast<double>(i)}}});
            }
        } else {
            def.parameters = {{"Run", Engine::AnimatorParameterType::Bool, 0.0}};
            def.defaultState = "Idle";
            def.states = {{"Idle", "Idle", 1.0f, true, {}, {}}, {"Run", "Run", 1.0f, true, {}, {}}};
            def.transitions = {{"Idle", "Run", {{"Run", Mode::IsTrue, 0.0}}}, {"Run", "Idle", {{"Run", Mode::IsFalse, 0.0}}}};
        }
        return Engine::AnimatorController::Build(def).controller;
    };
}

inline void ClearFakeUIAnimationAssets() {
    Kelvaran::Core::UIAnimationAssets::spriteLibrary = nullptr;
    Kelvaran::Core::UIAnimationAssets::animatorController = nullptr;
}

}  // namespace UITest
