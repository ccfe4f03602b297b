/*
 * Builds the player's side of a combat scene: a pool with one leader, two followers handed to the
 * manager, and links connected as far as the party needs them. A flag picks between units that
 * only record what they are told and units with their own brains and specials. Spawn sends the
 * party and then the spawn itself through the manager, and tests read the units or the recorded
 * calls afterwards. Managers and links are shared by all tests, so the constructor resets the
 * player-side links and the wings before anything is built.
 */
#pragma once

#include <string>
#include <vector>

#include "combat_rules/CombatFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/SpriteLibrary.h"
#include "engine/animation/SpriteLibraryAsset.h"
#include "game/combat/KelvaranCharacterPlayer.h"
#include "game/combat/KelvaranHeroSpecial.h"
#include "game/combat/KelvaranPartyHero.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/combat/PlayerSideLinks.h"
#include "game/combat/PlayerSideTemplates.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranPropertyManager.h"

namespace CombatPlayer {

using namespace Kelvaran::Core;
using CombatRules::Calls;
using CombatRules::RecordingBrain;

// A special that writes down what is asked of it.
class RecordingSpecial : public KelvaranHeroSpecial {
public:
    std::vector<std::string> calls;
    float baseCooldown = -1.0f;
    int32_t lastHero = -1;
    // Starts at -2 because -1 is already taken as the leader's position.
    int32_t lastPartyPos = -2;
    void StartSpecialRoutine(const CharacterBasicStat&, int32_t heroIdx, int32_t partyPos) override {
        lastHero = heroIdx;
        lastPartyPos = partyPos;
        calls.push_back("Start");
    }
    void StopSpecialRoutine() override { calls.push_back("Stop"); }
    void SetBaseCooldown(float value) override { baseCooldown = value; }
    void FireOneTimeSpecialSkill() override { calls.push_back("Fire"); }
    void UpdateSpecialKelvaranSkill() override { calls.push_back("Update"); }
    void ResetCooldownGauge() override { calls.push_back("Reset"); }
    void EnableBar(bool value) override { calls.push_back(value ? "BarOn" : "BarOff"); }
    void StartShowBarRoutine() override { calls.push_back("BarFade"); }
    // Hands over the log and leaves it empty, so the next check sees only calls made after this
    // one.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

// The combat scene with a player pool, two followers and the player manager; empty links. The
// leader and followers carry recording brains and specials, or (withMinds) their own: casters,
// specials and the auto-move brain.
struct PlayerSideFixture : CombatRules::CombatFixture {
    KelvaranPlayerManager& manager = KelvaranPlayerManager::Instance();
    std::vector<KelvaranPartyHero*> followers;

    explicit PlayerSideFixture(bool withMinds = false) {
        // Comes first, so that no function of an earlier test, which may refer to objects long
        // gone, is called while the scene is built.
        PlayerSideLinks::Current() = PlayerSideLinks{};
        // The party's followers fall with the leader and take its shadow colour, as the game links them.
        CombatLinks::Current().setFollowersAlive = [](bool alive) { KelvaranPlayerManager::Instance().SetFollowersAlive(alive); };
        CombatLinks::Current().setAllPartyHeroShadowColor = [](const Engine::Color& color) {
            KelvaranPlayerManager::Instance().SetAllPartyHeroShadowColor(color);
        };
        // The assets outlast a single fixture, so one library's presence tells that the set is
        // loaded. The loader returns a value only on an error.
        if (!assets.HasSpriteLibraryAsset("CHAMP_001")) {
            EXPECT_FALSE(assets.SetSpriteLibraryAssets().has_value());
        }
        KelvaranPropertyManager::Instance().equippedWings = {0, 0, 0};
        Engine::Prefab player = PlayerSideTemplates::Player();
        if (!withMinds) {
            // Replaces the template's whole build step: the same body, then recording parts where
            // the unit's own brain and special would go.
            player.build = [](Engine::GameObject& o) {
                PlayerSideTemplates::BuildPlayerBody(o);
                o.AddComponent<RecordingBrain>();
                o.AddComponent<RecordingSpecial>();
            };
        }
        PoolingManager::Instance().kelvaranCharacterPlayerPooler = &Pool("PlayerPool", player, 1, false);
        for (int i = 0; i < 2; ++i) {
            Engine::Prefab hero = PlayerSideTemplates::PartyHero();
            if (!withMinds) {
                hero.build = [](Engine::GameObject& o) {
                    PlayerSideTemplates::BuildPartyHeroBody(o);
                    o.AddComponent<RecordingSpecial>();
                };
            }
            // Followers do not come from a pool. The same two objects serve the whole test, and a
            // spawn switches them on or off by their slots.
            followers.push_back(runtime.activeScene().Instantiate(hero).GetComponent<KelvaranPartyHero>());
        }
        manager.SetPartyHeroes(followers);
    }
    ~PlayerSideFixture() override {
        PlayerSideLinks::Current() = PlayerSideLinks{};
        // A test may point this link at its own leader, which does not outlive the scene.
        HoldingsLinks::Current().timingBuffIcon = nullptr;
    }

    // Entry 0 is the leader, entries 1 and 2 are the followers, and 0 is an empty slot. The party
    // must be set before the spawn, which places the units by it. May be called again within a
    // test.
    KelvaranCharacterPlayer& Spawn(std::vector<int32_t> party, Engine::Vector2 at = {}) {
        manager.SetCharacterNameType(party, false);
        manager.SpawnPlayerCharacter(at);
        return *manager.linkedPlayer();
    }
    // Meant for fixtures made without minds, where each unit carries the recording special.
    static RecordingSpecial& SpecialOf(Engine::Component& c) { return *c.gameObject().GetComponent<RecordingSpecial>(); }
    // A missing library or asset gives an empty name, so a comparison fails instead of following a
    // null pointer.
    static std::string LibraryName(const Engine::SpriteLibrary* library) {
        return library && library->spriteLibraryAsset() ? library->spriteLibraryAsset()->name() : std::string();
    }
    static std::string ControllerName(const Engine::Animator* animator) {
        return animator && animator->controller() ? animator->controller()->name() : std::string();
    }
    // The first hero whose row runs flat (or not) under its wing.
    int32_t HeroWithFlatRun(bool flat) const {
        // Rows 1 to 80 are tried in order. The 0 returned when none fits is also the mark of an
        // empty slot, so callers check for it before spawning.
        for (int32_t hero = 1; hero <= 80; ++hero)
            if (assets.GetChampBasicStat(hero).isWingFlatRun == flat) return hero;
        return 0;
    }
};

}  // namespace CombatPlayer
