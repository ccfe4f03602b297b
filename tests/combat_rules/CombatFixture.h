#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/combat/CombatLinks.h"
#include "game/combat/Explosion.h"
#include "game/combat/KelvaranAIBrain.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranCharacterAttachmentManagerPlayer.h"
#include "game/combat/KelvaranCharacterHealth.h"
#include "game/combat/KelvaranCharacterHealthPlayer.h"
#include "game/combat/KelvaranCharacterMovementPlayer.h"
#include "game/combat/KelvaranCharacterStatManagerPlayer.h"
#include "game/combat/KelvaranCharacterStatManager.h"
#include "game/combat/KelvaranCharacterTemplates.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/GameConfiguration.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/combat/PoolingManager.h"
#include "game/tools/WFSimpleObjectPooler.h"
#include "game/combat/PopupText.h"

namespace CombatRules {

using namespace Kelvaran::Core;

// A brain that writes down what the character asks of it.
class RecordingBrain : public KelvaranAIBrain {
public:
    std::vector<std::string> calls;
    void SetAIBrain(const CharacterBasicStat&) override { calls.push_back("Set"); }
    void StartBrain() override { calls.push_back("Start"); }
    void StopBrain() override { calls.push_back("Stop"); }
    void PauseBrain() override { calls.push_back("Pause"); }
    void ResumeBrain() override { calls.push_back("Resume"); }
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

using Calls = std::vector<std::string>;

// One runtime for the whole program: the game data loads once (its enemy lists are large) and stays
// in the persistent scene, while every test gets a fresh battle scene.
struct SharedWorld {
    static Engine::Runtime& Runtime();
    static KelvaranAssetManager& Assets();
    // A new empty battle scene; the game data stays.
    static void FreshScene();
};

// A battle scene on the simulated clock with the shipped character rows, controllers and icons, the
// stat hub, pools of floating texts and explosions, and empty battle links.
struct CombatFixture : ::testing::Test {
    Engine::Runtime& runtime = (SharedWorld::FreshScene(), SharedWorld::Runtime());
    KelvaranAssetManager& assets = SharedWorld::Assets();
    KelvaranSpecManager& hub = runtime.activeScene().CreateGameObject("StatHub").AddComponent<KelvaranSpecManager>();
    Wrenfold::Tools::WFSimpleObjectPooler* texts = nullptr;
    Wrenfold::Tools::WFSimpleObjectPooler* explosions = nullptr;

    CombatFixture() {
        Engine::Random::Seed(11);
        CombatLinks::Current() = CombatLinks{};
        Kelvaran::GameConfiguration::popupTextEnabled = true;
        texts = &Pool("PopupTexts", {"PopupText", [](Engine::GameObject& o) { PopupText::BuildPooledText(o); }}, 200);
        PoolingManager::Instance().popupTextPooler = texts;
        explosions = &Pool("Explosions", {"Explosion", [](Engine::GameObject& o) {
                                              o.AddComponent<Engine::SpriteRenderer>();
                                              o.AddComponent<Engine::Animator>();
                                              o.AddComponent<Explosion>();
                                          }}, 4);
        PoolingManager::Instance().explosionPooler = explosions;
    }
    ~CombatFixture() override { CombatLinks::Current() = CombatLinks{}; }

    // Explosions and floating texts stay switched on in their pools; characters wait switched off.
    Wrenfold::Tools::WFSimpleObjectPooler& Pool(const char* name, Engine::Prefab prefab, int size, bool activated = true) {
        Wrenfold::Tools::WFSimpleObjectPooler::Settings settings;
        settings.objectToPool = std::move(prefab);
        settings.poolSize = size;
        settings.isActivatedObjects = activated;
        return runtime.activeScene().CreateGameObject(name).AddComponent<Wrenfold::Tools::WFSimpleObjectPooler>(settings);
    }

    // An enemy-template character with a recording brain in place of its own, not yet spawned.
    KelvaranCharacter& NewEnemy(const char* name = "Enemy") {
        Engine::Prefab prefab{name, [](Engine::GameObject& o) {
                                  KelvaranCharacterTemplates::BuildEnemyBody(o);
                                  o.AddComponent<RecordingBrain>();
                              },
                              true};
        return *runtime.activeScene().Instantiate(prefab).GetComponent<KelvaranCharacter>();
    }
    KelvaranCharacter& SpawnEnemy(CharacterType type = CharacterType::Enemy, int32_t row = 0, const char* name = "Enemy") {
        KelvaranCharacter& c = NewEnemy(name);
        c.SetCharacter(type, row, CharacterTeamType::Enemy, 1, false, FacingDirection::Right);
        return c;
    }
    // The party leader's parts on the base root (the leader's own root comes with the player character).
    KelvaranCharacter& SpawnLeader(int32_t heroIdx = 1) {
        Engine::Prefab prefab{"Leader", [](Engine::GameObject& o) {
                                  o.AddComponent<KelvaranCharacter>();
                                  o.AddComponent<KelvaranCharacterHealthPlayer>();
                                  o.AddComponent<KelvaranCharacterMovementPlayer>();
                                  o.AddComponent<KelvaranCharacterStatManagerPlayer>();
                                  o.AddComponent<KelvaranCharacterAttachmentManagerPlayer>();
                                  KelvaranCharacterTemplates::BuildCommonParts(o);
                                  o.AddComponent<RecordingBrain>();
                              },
                              true};
        KelvaranCharacter& c = *runtime.activeScene().Instantiate(prefab).GetComponent<KelvaranCharacter>();
        c.SetCharacter(CharacterType::Player, heroIdx, CharacterTeamType::Player, 1, false, FacingDirection::Right);
        // The leader starts full with the hub's maximum health.
        const BigDecimal max = hub.maxHealth();
        c.characterHealth()->InitHP(max, BigDecimal::Zero(), max);
        return c;
    }
    static KelvaranCharacterHealthPlayer& PlayerHealth(KelvaranCharacter& c) {
        return *c.gameObject().GetComponent<KelvaranCharacterHealthPlayer>();
    }
    static RecordingBrain& BrainOf(KelvaranCharacter& c) { return *c.gameObject().GetComponent<RecordingBrain>(); }

    // The texts floating now, in the order they were shown.
    std::vector<std::string> Floating() const {
        std::vector<std::string> out;
        for (const auto& handle : texts->pooledObjects()) {
            PopupText* p = handle->GetComponent<PopupText>();
            if (p && p->isInUse()) out.push_back(handle->GetComponent<Engine::Text>()->text);
        }
        return out;
    }
    void ClearFloating() { PoolingManager::Instance().ClearPopupTextPooler(); }
    // Explosions shown now.
    int Bursts() const {
        int n = 0;
        for (const auto& handle : explosions->pooledObjects())
            n += handle->GetComponent<Engine::SpriteRenderer>()->enabled() ? 1 : 0;
        return n;
    }

    void Seconds(double s) { runtime.RunSeconds(s); }
};

}  // namespace CombatRules
