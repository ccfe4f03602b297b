/*
 * Keeps the party as a list of hero numbers by slot and carries changes to the characters on the
 * field. Slot 0 is the leader, reached through linkedCharacter; slot n above 0 is follower n - 1
 * in partyHeroes. The list can be set with no leader spawned: SpawnPlayerCharacter reads it later,
 * dresses the leader and then lines up the followers, which SetPartyHeroes must have supplied.
 * Progress values are stored beside it, with data events for their listeners, and the ranking part
 * chooses where a best stage is written through the calls held in services_.
 */
#include "game/combat/KelvaranPlayerManager.h"

#include <algorithm>
#include <stdexcept>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/combat/CharacterSpriteSets.h"
#include "game/combat/CombatLinks.h"
#include "game/combat/KelvaranAIBrain.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranCharacterController.h"
#include "game/combat/KelvaranCharacterHealthPlayer.h"
#include "game/combat/KelvaranCharacterPlayer.h"
#include "game/combat/KelvaranHeroSpecial.h"
#include "game/combat/KelvaranPartyHero.h"
#include "game/combat/KelvaranPlayerBrain.h"
#include "game/combat/PlayerSideLinks.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/COLOR_PRESET.h"
#include "game/combat/PoolingManager.h"
#include "game/tools/WFSimpleObjectPooler.h"
#include "game/ui/UIManager.h"
#include "game/ui/XPopupButton.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/KstCalendar.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {

// The hero list is indexed by slot, 0 to kPartySize - 1, but partyHeroes by slot - 1, since the
// leader is not in it. Every loop over both has to make that shift.
constexpr int32_t kPartySize = CORE_CONFIG::MAX_PARTY_SIZE;

// A health component that is not yet initialized counts as no leader, so the callers neither read
// a ratio from it nor write one to it.
KelvaranCharacterHealthPlayer* LeaderHealth(const Engine::Handle<KelvaranCharacter>& leader) {
    KelvaranCharacter* character = leader.Get();
    if (!character) return nullptr;
    auto* health = character->gameObject().GetComponent<KelvaranCharacterHealthPlayer>();
    return health && health->isInitialized ? health : nullptr;
}

void StopAndResetGauge(KelvaranHeroSpecial& special) {
    special.StopSpecialRoutine();
    special.ResetCooldownGauge();
}

}  // namespace

void KelvaranPlayerManager::OnCreate() {
    WFSingleton<KelvaranPlayerManager>::OnCreate();
    specialSkillTierPowers.fill(0.0);
}

// An empty result means there is no leader to ask, which a caller can tell apart from a ratio of
// 0.
std::optional<double> KelvaranPlayerManager::GetPlayerHealthRatio() const {
    const KelvaranCharacterHealthPlayer* health = LeaderHealth(linkedCharacter);
    if (!health) return std::nullopt;
    return health->GetCurrentHealthRatio();
}

void KelvaranPlayerManager::RestorePlayerHealthRatio(double ratio) {
    KelvaranCharacterHealthPlayer* health = LeaderHealth(linkedCharacter);
    if (!health) return;
    // The maximum is brought up to date before the ratio is applied, so that the ratio works
    // against the present maximum and not an older one.
    health->UpdateMaxHealth();
    health->ModifyCurrentHealthWithRatio(static_cast<float>(ratio));
}

// The party of a new player: one leader and two empty slots, 0 being the mark of an empty slot
// throughout.
std::vector<int32_t> KelvaranPlayerManager::GetNewJoinedCharacters() { return {kNewLeaderHero, 0, 0}; }

// Gives the slot of a hero, or -1 when there is no party or the hero is not in it. In the party
// {7, 0, 3}, hero 3 gives 2 and hero 5 gives -1. A search for 0 finds the first empty slot, here
// 1.
int32_t KelvaranPlayerManager::GetJoinedPos(int32_t heroIdx) const {
    if (!joinedCharacterNameTypes) return -1;
    const auto& party = *joinedCharacterNameTypes;
    const auto found = std::find(party.begin(), party.end(), heroIdx);
    return found == party.end() ? -1 : static_cast<int32_t>(found - party.begin());
}

bool KelvaranPlayerManager::JoinedCharacter(int32_t nameType) const { return GetJoinedPos(nameType) >= 0; }

// The test above 0 matters because GetLeader answers 0 for a missing party or an empty leader
// slot, and 0 would otherwise match as a leader.
bool KelvaranPlayerManager::IsLeader(int32_t nameType) const { return nameType > 0 && GetLeader() == nameType; }

int32_t KelvaranPlayerManager::GetLeader() const {
    if (!joinedCharacterNameTypes || joinedCharacterNameTypes->empty()) return 0;
    return joinedCharacterNameTypes->front();
}

void KelvaranPlayerManager::Init() { bestStage = 0; }

// Stores also a lower stage (the loader relies on that); the event only for a rise.
void KelvaranPlayerManager::SetBestStage(int32_t newBestStage, bool isTrigger) {
    const int32_t previous = bestStage;
    bestStage = std::min(CORE_CONFIG::MAX_STAGE, newBestStage);
    DataEvent::TriggerIf(isTrigger && previous < newBestStage, DataEventType::ModifyBestStage);
}

// Raises the event without comparing stages, so listeners also hear of a lower or unchanged one.
// The cap at MAX_STAGE still holds.
void KelvaranPlayerManager::SetBestStageInForce(int32_t newBestStage) {
    bestStage = std::min(CORE_CONFIG::MAX_STAGE, newBestStage);
    DataEvent::Trigger(DataEventType::ModifyBestStage, "");
}

void KelvaranPlayerManager::SetBestBossOpened(int32_t newBossOpened, bool isTrigger) {
    bestBossOpened = newBossOpened;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyBestBossOpened);
}

void KelvaranPlayerManager::SetLatestStage(int32_t stage, bool isTrigger) {
    latestStage = stage;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyLatestStage);
}

void KelvaranPlayerManager::SetLastFeverStage(int32_t stage, bool isTrigger) {
    lastFeverStage = stage;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyLastFeverStage);
}

void KelvaranPlayerManager::SetIsAbuser(int32_t value, bool isTrigger) {
    isAbuser = value;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyIsAbuser);
}

void KelvaranPlayerManager::SetTotalLogin(int32_t value, bool isTrigger) {
    totalLogin = value;
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyTotalLogin);
}

void KelvaranPlayerManager::IncreaseTotalLogin() { SetTotalLogin(totalLogin + 1, true); }

void KelvaranPlayerManager::SetTotalPlayedSeconds(int64_t value) { totalPlayedSeconds = value; }

void KelvaranPlayerManager::IncreaseTotalPlayedSeconds(int64_t value) { totalPlayedSeconds += value; }

std::string KelvaranPlayerManager::MakeBestStageStamp(int32_t leaderHero, int32_t wingIdx,
                                                      std::string_view serverTimeStr) {
    // Both numbers are padded with zeros to at least three digits: hero 7 with wing 12 gives 007,
    // the separator, 012, the separator and then the time text unchanged. A number of four digits
    // is written whole.
    return fmt::format("{:03}{}{:03}{}{}", leaderHero, kStampSeparator, wingIdx, kStampSeparator, serverTimeStr);
}

void KelvaranPlayerManager::SetBestStageUpdatedStamp(std::string_view serverTimeStr, bool isTrigger) {
    const auto& wings = KelvaranPropertyManager::Instance().equippedWings;
    // The first equipped wing is the leader's, as in WingOfSlot; 0 stands for no wing.
    const int32_t wing = wings.empty() ? 0 : wings.front();
    bestStageUpdatedStamp = MakeBestStageStamp(GetLeader(), wing, serverTimeStr);
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyBestStageUpdatedStamp);
}

// Takes a finished stamp as it is, where SetBestStageUpdatedStamp builds one from the present
// leader and wing.
void KelvaranPlayerManager::SetBestStageUpdatedStampInForce(std::string_view stampString, bool isTrigger) {
    bestStageUpdatedStamp = std::string(stampString);
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyBestStageUpdatedStamp);
}

// Wings are listed by party slot, and the list may be shorter than the party: a slot beyond its
// end has wing 0. The slot must not be negative.
static int32_t WingOfSlot(int32_t slot) {
    const auto& wings = KelvaranPropertyManager::Instance().equippedWings;
    return slot < static_cast<int32_t>(wings.size()) ? wings[static_cast<size_t>(slot)] : 0;
}

// Turns the exception for an unknown hero into a logged null, so a caller can leave out that one
// hero and carry on with the rest of its work.
static const CharacterBasicStat* HeroRecord(int32_t heroIdx) {
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    try {
        return &assets.GetChampBasicStat(heroIdx);
    } catch (const std::out_of_range& error) {
        KelvaranTools::LogError(fmt::format("No hero row {}: {}", heroIdx, error.what()));
        return nullptr;
    }
}

void KelvaranPlayerManager::SetCharacterNameType(int32_t nameType, int32_t pos, bool isTrigger) {
    // Both range checks come before the first write, so a rejected call leaves the party as it
    // was. Hero 0 passes the second check because it empties the slot.
    if (pos < 0 || pos >= kPartySize) {
        KelvaranTools::LogError(fmt::format("SetCharacterNameType: party slot {} is not a slot of the party", pos));
        return;
    }
    if (nameType < 0 || nameType > CORE_CONFIG::HERO_CNT) {
        KelvaranTools::LogError(fmt::format("SetCharacterNameType: {} is not a hero", nameType));
        return;
    }
    // The first write creates a full party of empty slots. The resize after it serves a shorter
    // list, such as the one the list overload is still building, and makes the index below valid.
    if (!joinedCharacterNameTypes) joinedCharacterNameTypes.emplace(kPartySize, 0);
    if (static_cast<int32_t>(joinedCharacterNameTypes->size()) <= pos) joinedCharacterNameTypes->resize(pos + 1, 0);
    (*joinedCharacterNameTypes)[pos] = nameType;

    KelvaranCharacterPlayer* leader = linkedPlayer();
    // The characters on the field are touched only while a leader is linked and not dead.
    // Otherwise just the list changes, and the next SpawnPlayerCharacter reads it.
    if (leader && !(leader->characterHealth() && leader->characterHealth()->isDead)) {
        if (pos >= 1) {
            // One changed follower rebuilds the whole row, because each follower trails the one
            // ahead of it and filling or emptying a slot changes who that is.
            SpawnPartyHeroes();
        } else if (const CharacterBasicStat* record = HeroRecord(nameType)) {
            leader->AssignCharacterBasicStats(*record, 1);
            leader->SetWing(WingOfSlot(0));
        }
    }
    // Runs after the list holds the new hero, and also when no leader is on the field.
    if (pos == 0)
        if (auto& applyLeaderEffect = PlayerSideLinks::Current().applyLeaderEffect) applyLeaderEffect();
    auto& holdings = KelvaranPropertyManager::Instance();
    if (nameType != 0) {
        // Attribute power is kept by slot, so a new hero is entered under its position and an
        // emptied slot has its entry removed; otherwise the hero that left would still count.
        holdings.UpdateJoinedHeroAttributePower(pos, nameType, holdings.GetPropertyLevel(PropertyType::Hero, nameType));
    } else {
        holdings.RemoveJoinedHeroAttributePower(pos);
    }
    // The list overload passes false here and does these two steps once at its end, so listeners
    // hear of a whole party and not of each slot.
    if (isTrigger) {
        DataEvent::Trigger(DataEventType::CharacterChanged, "");
        UpdateSpecialSkillTierPowerList();
    }
}

// A saved or downloaded party of another length is fitted to the three slots, so no reader of a
// slot runs past the list.
void KelvaranPlayerManager::SetCharacterNameType(const std::vector<int32_t>& lst, bool isTrigger) {
    if (static_cast<int32_t>(lst.size()) != kPartySize) {
        KelvaranTools::LogWarning(
            fmt::format("SetCharacterNameType: a party of {} slots, fitted to {}", lst.size(), kPartySize));
    }
    // Starts from an empty list, so that no hero of the old party is seen while the new one is
    // filled in. With a leader on the field, writing slot 1 already respawns the followers, and
    // slot 2, not yet in the list, reads as empty until its own turn.
    joinedCharacterNameTypes.emplace();
    for (int32_t pos = 0; pos < kPartySize; ++pos) {
        // The slot is added as empty before it is set, so a hero number that the call below
        // rejects leaves 0 there and the later slots keep their places. With three slots, {5, 8}
        // becomes {5, 8, 0} and {5, 8, 2, 9} loses the 9.
        joinedCharacterNameTypes->push_back(0);
        const int32_t hero = pos < static_cast<int32_t>(lst.size()) ? lst[pos] : 0;
        SetCharacterNameType(hero, pos, false);
    }
    if (isTrigger) {
        DataEvent::Trigger(DataEventType::CharacterChanged, "");
        UpdateSpecialSkillTierPowerList();
    }
}

// The player's own change of one slot: it updates the character on the field, stores the hero with
// events, and hands the result to the sync call if one is set.
void KelvaranPlayerManager::JoinCharacter(int32_t nameType, int32_t pos) {
    if (pos != 0) {
        SetCharacterNameType(nameType, pos, true);
        const size_t follower = static_cast<size_t>(pos - 1);
        // Slot 2 is follower index 1. The test for a positive slot guards the subtraction, as a
        // negative result cast to size_t would become a huge index. The bar routine starts after
        // the slot was written, when the follower has been set up for its new hero.
        if (pos > 0 && follower < partyHeroes.size())
            if (KelvaranPartyHero* hero = partyHeroes[follower].Get(); hero && hero->heroSpecial())
                hero->heroSpecial()->StartShowBarRoutine();
    } else {
        if (KelvaranCharacterPlayer* leader = linkedPlayer()) {
            // The leader's index is switched before SetCharacterNameType, which then assigns the
            // stats and wing for the same hero.
            leader->SetCharacterIndex(CharacterType::Player, nameType);
            leader->SetWingMetadata();
        }
        SetCharacterNameType(nameType, 0, true);
        ShowLeaderPortrait(nameType);
    }
    // Comes last, so that what is synced already includes the new party.
    if (services_.syncData) services_.syncData();
}

// A null follower keeps its place in the list; leaving it out would shift the later ones to the
// wrong slot. The position told to each follower counts from 0, so the hero of slot 1 has position
// 0.
void KelvaranPlayerManager::SetPartyHeroes(const std::vector<KelvaranPartyHero*>& followers) {
    partyHeroes.clear();
    for (size_t i = 0; i < followers.size(); ++i) {
        partyHeroes.emplace_back(followers[i]);
        if (followers[i]) followers[i]->SetPartyHeroPos(static_cast<int32_t>(i));
    }
    partyHeroCount = static_cast<int32_t>(partyHeroes.size());
}

KelvaranCharacterPlayer* KelvaranPlayerManager::linkedPlayer() const {
    // Null both when no character is linked and when the linked one is of another class, so one
    // test by the caller covers both.
    return dynamic_cast<KelvaranCharacterPlayer*>(linkedCharacter.Get());
}

// Asks for the instance only once one exists, so code that may run without a manager gets null.
KelvaranCharacterPlayer* KelvaranPlayerManager::CurrentLeader() { return HasInstance() ? Instance().linkedPlayer() : nullptr; }

std::vector<KelvaranPartyHero*> KelvaranPlayerManager::ActiveFollowers() const {
    std::vector<KelvaranPartyHero*> active;
    for (const auto& handle : partyHeroes)
        if (KelvaranPartyHero* hero = handle.Get(); hero && hero->gameObject().activeInHierarchy()) active.push_back(hero);
    return active;
}

void KelvaranPlayerManager::ShowLeaderPortrait(int32_t heroIdx) {
    // The two pictures are named differently: for hero 7 the button takes HR_007, padded to three
    // digits, and the health image takes CHAMP_7. Either widget may be absent without affecting
    // the other.
    if (XPopupButton* button = characterProfileXPopupButton.Get())
        button->UpdateOriginalSprite(fmt::format("HR_{:03}", heroIdx));
    if (!UIManager::HasInstance()) return;
    if (Engine::Image* image = UIManager::Instance().playerHealthProfileImage.Get())
        image->spriteName = fmt::format("CHAMP_{}", heroIdx);
}

// Fills one power per slot, from hero to level to tier to table entry. It has to run again after
// the party changes, which both SetCharacterNameType overloads do when asked to trigger.
void KelvaranPlayerManager::UpdateSpecialSkillTierPowerList() {
    const auto& powers = CORE_CONFIG::SPECIAL_POWER_BY_TIER;
    for (int32_t slot = 0; slot < kPartySize; ++slot) {
        const int32_t hero = joinedCharacterNameTypes && slot < static_cast<int32_t>(joinedCharacterNameTypes->size())
                                 ? (*joinedCharacterNameTypes)[slot]
                                 : 0;
        // An empty slot is written as 0 and not skipped, or the power of the hero that stood there
        // would remain.
        if (hero <= 0) {
            specialSkillTierPowers[slot] = 0.0;
            continue;
        }
        const int32_t level = KelvaranPropertyManager::Instance().GetPropertyLevel(PropertyType::Hero, hero);
        const int32_t tier = KelvaranPropertyManager::GetPropertyTier(PropertyType::Hero, hero, level);
        // Keeps the index inside the table: a tier below 0 takes the first entry and one past the
        // end takes the last.
        const int32_t clamped = std::clamp(tier, 0, static_cast<int32_t>(powers.size()) - 1);
        specialSkillTierPowers[slot] = powers[static_cast<size_t>(clamped)];
    }
}

// Takes a leader from the pool, places it, gives it the hero of slot 0, connects input and camera,
// and then brings up the followers. The order matters, since the later steps read the leader's
// position, facing and input holder.
void KelvaranPlayerManager::SpawnPlayerCharacter(Engine::Vector2 spawnPos) {
    // A leader still on the field goes back to the pool first; otherwise its handle would be
    // overwritten and nothing here could return it.
    if (linkedCharacter.Get()) RemovePlayerCharacter();
    Wrenfold::Tools::WFSimpleObjectPooler* pool = PoolingManager::Instance().kelvaranCharacterPlayerPooler.Get();
    Engine::GameObject* object = pool ? pool->GetPooledObject() : nullptr;
    KelvaranCharacterPlayer* leader = object ? object->GetComponent<KelvaranCharacterPlayer>() : nullptr;
    if (!leader) {
        KelvaranTools::LogError("SpawnPlayerCharacter: no player character in the player pool");
        // Timing buffs are reset on this path too, so a failed spawn leaves them in the same state
        // as a successful one.
        KelvaranSpecManager::Instance().ResetAllTimingBuffs();
        return;
    }
    object->SetActive(true);
    linkedCharacter = leader;
    if (leader->classSynergyBuffAnim) leader->classSynergyBuffAnim->SetActive(false);

    // Remembered before the move to the field layer, because RemovePlayerCharacter puts the object
    // back under this parent.
    playerPoolParent_ = object->transform().parent();
    const auto& fieldLayer = PlayerSideLinks::Current().playerFieldLayer;
    object->transform().SetParent(fieldLayer ? fieldLayer() : nullptr, true);
    if (KelvaranCharacterController* controller = leader->characterController()) controller->InstantMove(spawnPos);
    else object->transform().setPosition(spawnPos);

    const int32_t hero = GetLeader();
    leader->SetCharacter(CharacterType::Player, hero, CharacterTeamType::Player, 1, false, FacingDirection::Right);
    ShowLeaderPortrait(hero);

    const bool brain = KelvaranPlayerBrain::HasInstance();
    // The holder is linked before the polling routine starts, so the routine finds the new
    // leader's holder from its first pass.
    if (brain) KelvaranPlayerBrain::Instance().LinkPlayerCharacterInputManager(leader->linkedInputManager());
    SetCharacterIdentitySpecs();
    if (brain) KelvaranPlayerBrain::Instance().StartGetPlayerInputRoutine();
    if (const auto& camera = PlayerSideLinks::Current().resetCameraTargetToPlayer) camera();

    leader->SetWing(WingOfSlot(0));
    if (leader->spotlightRenderer)
        leader->spotlightRenderer->color = COLOR_PRESET::GetSpotlightColorByBattleType(CombatLinks::Current().BattleKind());
    // Waits until the leader has been placed, since the followers are lined up from its position
    // and facing.
    SpawnPartyHeroes();
    KelvaranSpecManager::Instance().ResetAllTimingBuffs();
    if (auto* health = dynamic_cast<KelvaranCharacterHealthPlayer*>(leader->characterHealth()))
        health->StartHealthChargingRoutine();
}

// Sets up the followers in a row behind the leader, or hides those whose slot is empty. It can be
// called again at any time while a leader is linked, and then places the whole row anew.
void KelvaranPlayerManager::SpawnPartyHeroes() {
    KelvaranCharacter* leader = linkedCharacter.Get();
    if (!leader) return;
    // The character that the next follower lines up behind: at first the leader, then the last
    // follower placed.
    Engine::Transform* ahead = &leader->transform();
    // The sign puts the row behind the leader's back. With a spacing of 2 and the leader at x = 10
    // facing right, the followers are sent to 8 and 6; facing left, d is -2 and they are sent to
    // 12 and 14.
    const float d = leader->facingDirection() == FacingDirection::Right ? CORE_CONFIG::PARTY_SPACE_BETWEEN_HEROES
                                                                         : -CORE_CONFIG::PARTY_SPACE_BETWEEN_HEROES;
    const Engine::Color spotlight = COLOR_PRESET::GetSpotlightColorByBattleType(CombatLinks::Current().BattleKind());
    for (int32_t slot = 1; slot < kPartySize; ++slot) {
        const size_t index = static_cast<size_t>(slot - 1);
        KelvaranPartyHero* follower = index < partyHeroes.size() ? partyHeroes[index].Get() : nullptr;
        if (!follower) continue;
        const int32_t hero = joinedCharacterNameTypes && slot < static_cast<int32_t>(joinedCharacterNameTypes->size())
                                 ? (*joinedCharacterNameTypes)[static_cast<size_t>(slot)]
                                 : 0;
        if (hero <= 0) {
            // An empty slot hides its follower and leaves ahead unchanged, so the row closes up:
            // in the party {4, 0, 9}, hero 9 stands one spacing from the leader and follows it
            // directly.
            follower->SetPartyHero(0);
            follower->gameObject().SetActive(false);
            continue;
        }
        follower->gameObject().SetActive(true);
        follower->SetPartyHero(hero);
        CharacterSpriteSets::SetLibrary(follower->spriteLibrary, CharacterSpriteSets::HeroLibraryName(hero));
        const Engine::Vector2 from = ahead->position();
        follower->InstantMove({from.x - d, from.y});
        follower->Face(FacingDirection::Right);
        // The target is set before the routine starts, so a reused follower does not begin by
        // trailing the one it had before.
        follower->SetFollowTarget(ahead);
        follower->StartFollowTargetRoutine();
        ahead = &follower->transform();
        follower->SetWing(WingOfSlot(slot));
        if (follower->spotlightRenderer) follower->spotlightRenderer->color = spotlight;
    }
}

// Returns the leader to its pool parent and clears the link, after which the methods that need a
// leader do nothing. The followers are not hidden here.
void KelvaranPlayerManager::RemovePlayerCharacter() {
    KelvaranCharacter* leader = linkedCharacter.Get();
    if (!leader) return;
    // Read while the leader still stands on the field, before it is put under another parent.
    playerLastRemovedPosition = leader->transform().position();
    leader->transform().SetParent(playerPoolParent_, true);
    leader->gameObject().SetActive(false);
    linkedCharacter.Reset();
}

void KelvaranPlayerManager::EnableAutoMove(bool value) {
    KelvaranCharacter* leader = linkedCharacter.Get();
    KelvaranAIBrain* brain = leader ? leader->aiBrain() : nullptr;
    if (!brain) return;
    if (value) brain->StartBrain();
    else brain->StopBrain();
}

void KelvaranPlayerManager::SetAllPartyHeroShadowColor(const Engine::Color& color) {
    for (const auto& handle : partyHeroes)
        if (KelvaranPartyHero* hero = handle.Get(); hero && hero->characterBottomSpriteRenderer)
            hero->characterBottomSpriteRenderer->color = color;
}

// Changes only the animator flag. Followers that are hidden get it as well, since their active
// state is not checked.
void KelvaranPlayerManager::SetFollowersAlive(bool alive) {
    for (const auto& handle : partyHeroes)
        if (KelvaranPartyHero* hero = handle.Get()) hero->SetAnimatorBool(KelvaranCharacter::AliveHash(), alive);
}

void KelvaranPlayerManager::FireOneTimeHeroSpecialSkills() {
    KelvaranCharacter* leader = linkedCharacter.Get();
    // A missing or dead leader holds back the followers' specials too, not only its own.
    if (!leader || (leader->characterHealth() && leader->characterHealth()->isDead)) return;
    if (leader->heroSpecial()) leader->heroSpecial()->FireOneTimeSpecialSkill();
    for (int32_t slot = 1; slot < kPartySize; ++slot) {
        const size_t index = static_cast<size_t>(slot - 1);
        if (!joinedCharacterNameTypes || (*joinedCharacterNameTypes)[static_cast<size_t>(slot)] <= 0) continue;
        KelvaranPartyHero* follower = index < partyHeroes.size() ? partyHeroes[index].Get() : nullptr;
        if (follower && follower->heroSpecial()) follower->heroSpecial()->FireOneTimeSpecialSkill();
    }
}

void KelvaranPlayerManager::RefreshActiveHeroesSpecialSkillParams() {
    for (int32_t slot = 0; slot < kPartySize; ++slot) RefreshHeroSpecialSkillParams(slot);
}

// Finds the special of one slot, from the leader for slot 0 and from follower slot - 1 otherwise,
// and has it refresh its skill. A slot out of range, an empty slot or a missing character simply
// ends the call, so the loop above can pass every slot.
void KelvaranPlayerManager::RefreshHeroSpecialSkillParams(int32_t slot) {
    KelvaranCharacter* leader = linkedCharacter.Get();
    if (!leader || !joinedCharacterNameTypes || slot < 0 || static_cast<size_t>(slot) >= joinedCharacterNameTypes->size())
        return;
    if ((*joinedCharacterNameTypes)[static_cast<size_t>(slot)] <= 0) return;
    KelvaranHeroSpecial* special = nullptr;
    if (slot == 0) {
        special = leader->heroSpecial();
    } else if (static_cast<size_t>(slot - 1) < partyHeroes.size()) {
        KelvaranPartyHero* follower = partyHeroes[static_cast<size_t>(slot - 1)].Get();
        special = follower ? follower->heroSpecial() : nullptr;
    }
    if (special) special->UpdateSpecialKelvaranSkill();
}

void KelvaranPlayerManager::StopAndResetAllCharacterSpecialGauge() {
    if (KelvaranCharacter* leader = linkedCharacter.Get(); leader && leader->heroSpecial())
        StopAndResetGauge(*leader->heroSpecial());
    // Goes through ActiveFollowers, so the followers hidden for an empty slot are left alone.
    for (KelvaranPartyHero* follower : ActiveFollowers())
        if (follower->heroSpecial()) StopAndResetGauge(*follower->heroSpecial());
}

// Starts the specials again from the heroes now in the list. The last argument tells the
// characters apart: -1 for the leader and the follower index for the others, so the party {5, 8,
// 2} starts hero 5 with -1, hero 8 with 0 and hero 2 with 1.
void KelvaranPlayerManager::RestartAllCharacterSpecial() {
    auto heroOfSlot = [this](size_t slot) {
        return joinedCharacterNameTypes && slot < joinedCharacterNameTypes->size() ? (*joinedCharacterNameTypes)[slot] : 0;
    };
    if (KelvaranCharacter* leader = linkedCharacter.Get(); leader && leader->heroSpecial())
        if (const CharacterBasicStat* record = HeroRecord(heroOfSlot(0)))
            leader->heroSpecial()->StartSpecialRoutine(*record, heroOfSlot(0), -1);
    for (size_t i = 0; i < partyHeroes.size(); ++i) {
        KelvaranPartyHero* follower = partyHeroes[i].Get();
        if (!follower || !follower->gameObject().activeInHierarchy() || !follower->heroSpecial()) continue;
        const int32_t hero = heroOfSlot(i + 1);
        // A hero without a row is logged and passed over, and the remaining followers still start.
        if (const CharacterBasicStat* record = HeroRecord(hero))
            follower->heroSpecial()->StartSpecialRoutine(*record, hero, static_cast<int32_t>(i));
    }
}

// Without a leader nothing changes, not even the followers' bars; the two show methods below keep
// the same rule. Hidden followers are included.
void KelvaranPlayerManager::HideAllHeroBars() {
    KelvaranCharacter* leader = linkedCharacter.Get();
    if (!leader) return;
    if (auto* health = dynamic_cast<KelvaranCharacterHealthPlayer*>(leader->characterHealth())) health->EnableBar(false);
    if (leader->heroSpecial()) leader->heroSpecial()->EnableBar(false);
    for (const auto& handle : partyHeroes)
        if (KelvaranPartyHero* hero = handle.Get(); hero && hero->heroSpecial()) hero->heroSpecial()->EnableBar(false);
}

void KelvaranPlayerManager::ShowAllHeroBarsImmediately() {
    KelvaranCharacter* leader = linkedCharacter.Get();
    if (!leader) return;
    if (auto* health = dynamic_cast<KelvaranCharacterHealthPlayer*>(leader->characterHealth())) health->EnableBar(true);
    if (leader->heroSpecial()) leader->heroSpecial()->EnableBar(true);
    for (const auto& handle : partyHeroes)
        if (KelvaranPartyHero* hero = handle.Get(); hero && hero->heroSpecial()) hero->heroSpecial()->EnableBar(true);
}

// Starts the bars' show routines, where ShowAllHeroBarsImmediately switches the bars on directly.
void KelvaranPlayerManager::ShowAllHeroBars() {
    KelvaranCharacter* leader = linkedCharacter.Get();
    if (!leader) return;
    if (auto* health = dynamic_cast<KelvaranCharacterHealthPlayer*>(leader->characterHealth())) health->StartShowBarRoutine();
    if (leader->heroSpecial()) leader->heroSpecial()->StartShowBarRoutine();
    for (const auto& handle : partyHeroes)
        if (KelvaranPartyHero* hero = handle.Get(); hero && hero->heroSpecial()) hero->heroSpecial()->StartShowBarRoutine();
}

std::optional<KelvaranPlayerManager::BestStageRanking> KelvaranPlayerManager::ChooseBestStageRanking(
    int64_t noviceDay) {
    // A negative day gives no ranking at all, and WriteBestStageRanking then writes nothing.
    if (noviceDay < 0) return std::nullopt;
    if (noviceDay <= CORE_CONFIG::NOVICE_RANKING_TOTAL_DAYS) {
        // Day 0 is raised to 1, so a novice entry has days from 1 up to NOVICE_RANKING_TOTAL_DAYS,
        // that last day included. The day after it falls to the general ranking, where the day is
        // always 0.
        return BestStageRanking{.isNovice = true, .noviceDay = static_cast<int32_t>(std::max<int64_t>(1, noviceDay))};
    }
    return BestStageRanking{.isNovice = false, .noviceDay = 0};
}

void KelvaranPlayerManager::UpdateRightRankingTableInner(std::string_view serverTimeStr,
                                                         bool isUpdateBestStageStamp) {
    // The new stamp is stored and synced before the ranking is written, so the two go out in that
    // order.
    if (isUpdateBestStageStamp) {
        SetBestStageUpdatedStamp(serverTimeStr, true);
        if (services_.syncData) services_.syncData();
    }
    WriteBestStageRanking(serverTimeStr, true);
}

// Stamps the best stage with the server's time and writes it to the fitting ranking. When no time
// can be had, it stamps with the last known one and leaves the ranking alone.
void KelvaranPlayerManager::UpdateRightRankingTable() {
    if (services_.initStageRankingFetchTimes) services_.initStageRankingFetchTimes();
    auto stampWithLastKnownTime = [this] {
        KelvaranTools::LogWarning("Failed To Update Right Ranking");
        // With no source for a last known time the stamp is still built, with its time part empty.
        SetBestStageUpdatedStamp(services_.getLastServerTime ? services_.getLastServerTime() : std::string(), true);
        if (services_.syncData) services_.syncData();
    };
    if (!services_.fetchServerTime) {
        stampWithLastKnownTime();
        return;
    }
    // The answer may come after the manager is gone. The weak pointer to life_ shows that, so it
    // is checked before anything reaches through this.
    services_.fetchServerTime([this, stampWithLastKnownTime, life = std::weak_ptr<const int>(life_)](
                                  std::optional<std::string> serverTime) {
        if (life.expired()) return;
        if (serverTime) {
            UpdateRightRankingTableInner(*serverTime, true);
        } else {
            stampWithLastKnownTime();
        }
    });
}

// Writes the ranking for a time the caller already has, without a new stamp, a sync or a log
// entry.
void KelvaranPlayerManager::ForceUpdateRightRankingTable(std::string_view strictServerTimeStr) {
    WriteBestStageRanking(strictServerTimeStr, false);
}

void KelvaranPlayerManager::WriteBestStageRanking(std::string_view serverTimeStr, bool log) {
    const std::string accountKey = services_.getAccountKey ? services_.getAccountKey() : std::string();
    // The novice day, worked out from the server time and the account key, is what decides between
    // the two rankings.
    const int64_t noviceDay = KstCalendar::GetNoviceDate(serverTimeStr, accountKey);
    if (log) KelvaranTools::Log(fmt::format("UpdateRightRankingTable() NoviceDate : {}", noviceDay));
    const auto ranking = ChooseBestStageRanking(noviceDay);
    if (!ranking || !services_.updateBackendBestStage) return;
    // Each ranking has its own check of the user. A check that is not set counts as a refusal, so
    // nothing is written without a clear yes.
    const auto& isValid = ranking->isNovice ? services_.isValidNoviceRankingUser : services_.isValidGeneralRankingUser;
    if (!isValid || !isValid()) return;
    services_.updateBackendBestStage(*ranking);
}

}  // namespace Kelvaran::Core
