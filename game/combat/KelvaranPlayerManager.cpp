#include "game/combat/KelvaranPlayerManager.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/GameObject.h"
#include "game/combat/KelvaranCharacter.h"
#include "game/combat/KelvaranCharacterHealthPlayer.h"
#include "game/frame/CORE_CONFIG.h"
#include "game/frame/KstCalendar.h"
#include "game/heroes/HeroManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {

constexpr int32_t kPartySize = CORE_CONFIG::MAX_PARTY_SIZE;

KelvaranCharacterHealthPlayer* LeaderHealth(const Engine::Handle<KelvaranCharacter>& leader) {
    KelvaranCharacter* character = leader.Get();
    if (!character) return nullptr;
    auto* health = character->gameObject().GetComponent<KelvaranCharacterHealthPlayer>();
    return health && health->isInitialized ? health : nullptr;
}


}  // namespace

void KelvaranPlayerManager::OnCreate() {
    WFSingleton<KelvaranPlayerManager>::OnCreate();
    specialSkillTierPowers.fill(0.0);
}

std::optional<double> KelvaranPlayerManager::GetPlayerHealthRatio() const {
    const KelvaranCharacterHealthPlayer* health = LeaderHealth(linkedCharacter);
    if (!health) return std::nullopt;
    return health->GetCurrentHealthRatio();
}

void KelvaranPlayerManager::RestorePlayerHealthRatio(double ratio) {
    KelvaranCharacterHealthPlayer* health = LeaderHealth(linkedCharacter);
    if (!health) return;
    health->UpdateMaxHealth();
    health->ModifyCurrentHealthWithRatio(static_cast<float>(ratio));
}

std::vector<int32_t> KelvaranPlayerManager::GetNewJoinedCharacters() { return {kNewLeaderHero, 0, 0}; }

int32_t KelvaranPlayerManager::GetJoinedPos(int32_t heroIdx) const {
    if (!joinedCharacterNameTypes) return -1;
    const auto& party = *joinedCharacterNameTypes;
    const auto found = std::find(party.begin(), party.end(), heroIdx);
    return found == party.end() ? -1 : static_cast<int32_t>(found - party.begin());
}

bool KelvaranPlayerManager::JoinedCharacter(int32_t nameType) const { return GetJoinedPos(nameType) >= 0; }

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
    return fmt::format("{:03}{}{:03}{}{}", leaderHero, kStampSeparator, wingIdx, kStampSeparator, serverTimeStr);
}

void KelvaranPlayerManager::SetBestStageUpdatedStamp(std::string_view serverTimeStr, bool isTrigger) {
    const auto& wings = KelvaranPropertyManager::Instance().equippedWings;
    const int32_t wing = wings.empty() ? 0 : wings.front();
    bestStageUpdatedStamp = MakeBestStageStamp(GetLeader(), wing, serverTimeStr);
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyBestStageUpdatedStamp);
}

void KelvaranPlayerManager::SetBestStageUpdatedStampInForce(std::string_view stampString, bool isTrigger) {
    bestStageUpdatedStamp = std::string(stampString);
    DataEvent::TriggerIf(isTrigger, DataEventType::ModifyBestStageUpdatedStamp);
}

void KelvaranPlayerManager::SetCharacterNameType(int32_t nameType, int32_t pos, bool isTrigger) {
    if (pos < 0 || pos >= kPartySize) {
        KelvaranTools::LogError(fmt::format("SetCharacterNameType: party slot {} is not a slot of the party", pos));
        return;
    }
    if (nameType < 0 || nameType > CORE_CONFIG::HERO_CNT) {
        KelvaranTools::LogError(fmt::format("SetCharacterNameType: {} is not a hero", nameType));
        return;
    }
    if (!joinedCharacterNameTypes) joinedCharacterNameTypes.emplace(kPartySize, 0);
    if (static_cast<int32_t>(joinedCharacterNameTypes->size()) <= pos) joinedCharacterNameTypes->resize(pos + 1, 0);
    (*joinedCharacterNameTypes)[pos] = nameType;

    if (pos == 0) HeroManager::Instance().ApplyLeaderEffect();
    auto& holdings = KelvaranPropertyManager::Instance();
    if (nameType != 0) {
        holdings.UpdateJoinedHeroAttributePower(pos, nameType, holdings.GetPropertyLevel(PropertyType::Hero, nameType));
    } else {
        holdings.RemoveJoinedHeroAttributePower(pos);
    }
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
    joinedCharacterNameTypes.emplace();
    for (int32_t pos = 0; pos < kPartySize; ++pos) {
        joinedCharacterNameTypes->push_back(0);
        const int32_t hero = pos < static_cast<int32_t>(lst.size()) ? lst[pos] : 0;
        SetCharacterNameType(hero, pos, false);
    }
    if (isTrigger) {
        DataEvent::Trigger(DataEventType::CharacterChanged, "");
        UpdateSpecialSkillTierPowerList();
    }
}

void KelvaranPlayerManager::JoinCharacter(int32_t nameType, int32_t pos) {
    SetCharacterNameType(nameType, pos, true);
    if (services_.syncData) services_.syncData();
}

void KelvaranPlayerManager::UpdateSpecialSkillTierPowerList() {
    const auto& powers = CORE_CONFIG::SPECIAL_POWER_BY_TIER;
    for (int32_t slot = 0; slot < kPartySize; ++slot) {
        const int32_t hero = joinedCharacterNameTypes && slot < static_cast<int32_t>(joinedCharacterNameTypes->size())
                                 ? (*joinedCharacterNameTypes)[slot]
                                 : 0;
        if (hero <= 0) {
            specialSkillTierPowers[slot] = 0.0;
            continue;
        }
        const int32_t level = KelvaranPropertyManager::Instance().GetPropertyLevel(PropertyType::Hero, hero);
        const int32_t tier = KelvaranPropertyManager::GetPropertyTier(PropertyType::Hero, hero, level);
        const int32_t clamped = std::clamp(tier, 0, static_cast<int32_t>(powers.size()) - 1);
        specialSkillTierPowers[slot] = powers[static_cast<size_t>(clamped)];
    }
}

void KelvaranPlayerManager::SpawnPlayerCharacter() { KelvaranSpecManager::Instance().ResetAllTimingBuffs(); }

std::optional<KelvaranPlayerManager::BestStageRanking> KelvaranPlayerManager::ChooseBestStageRanking(
    int64_t noviceDay) {
    if (noviceDay < 0) return std::nullopt;
    if (noviceDay <= CORE_CONFIG::NOVICE_RANKING_TOTAL_DAYS) {
        return BestStageRanking{.isNovice = true, .noviceDay = static_cast<int32_t>(std::max<int64_t>(1, noviceDay))};
    }
    return BestStageRanking{.isNovice = false, .noviceDay = 0};
}

void KelvaranPlayerManager::UpdateRightRankingTableInner(std::string_view serverTimeStr,
                                                         bool isUpdateBestStageStamp) {
    if (isUpdateBestStageStamp) {
        SetBestStageUpdatedStamp(serverTimeStr, true);
        if (services_.syncData) services_.syncData();
    }
    WriteBestStageRanking(serverTimeStr, true);
}

void KelvaranPlayerManager::UpdateRightRankingTable() {
    if (services_.initStageRankingFetchTimes) services_.initStageRankingFetchTimes();
    auto stampWithLastKnownTime = [this] {
        KelvaranTools::LogWarning("Failed To Update Right Ranking");
        SetBestStageUpdatedStamp(services_.getLastServerTime ? services_.getLastServerTime() : std::string(), true);
        if (services_.syncData) services_.syncData();
    };
    if (!services_.fetchServerTime) {
        stampWithLastKnownTime();
        return;
    }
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

void KelvaranPlayerManager::ForceUpdateRightRankingTable(std::string_view strictServerTimeStr) {
    WriteBestStageRanking(strictServerTimeStr, false);
}

void KelvaranPlayerManager::WriteBestStageRanking(std::string_view serverTimeStr, bool log) {
    const std::string accountKey = services_.getAccountKey ? services_.getAccountKey() : std::string();
    const int64_t noviceDay = KstCalendar::GetNoviceDate(serverTimeStr, accountKey);
    if (log) KelvaranTools::Log(fmt::format("UpdateRightRankingTable() NoviceDate : {}", noviceDay));
    const auto ranking = ChooseBestStageRanking(noviceDay);
    if (!ranking || !services_.updateBackendBestStage) return;
    const auto& isValid = ranking->isNovice ? services_.isValidNoviceRankingUser : services_.isValidGeneralRankingUser;
    if (!isValid || !isValid()) return;
    services_.updateBackendBestStage(*ranking);
}

}  // namespace Kelvaran::Core
