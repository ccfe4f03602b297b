#include "game/live/RankingPopup.h"

#include <chrono>

#include "engine/UIFactory.h"
#include "game/quests/StoredTime.h"

namespace Kelvaran::Core {

RankingPopup& RankingPopup::Build(Engine::Transform& parent) {
    Engine::GameObject& host = Engine::UIFactory::Stretched(parent, "RankingPopup");
    RankingPopup& popup = host.AddComponent<RankingPopup>();
    popup.BuildFrame({1000, 1700});
    return popup;
}

std::string RankingPopup::GetRankingUUID(RankingType rankingType, int32_t rankingIndex) {
    switch (rankingType) {
        case RankingType::StageNovice:
            if (rankingIndex < 1 || rankingIndex > static_cast<int32_t>(rankingIds.novice.size())) return {};
            return rankingIds.novice[static_cast<size_t>(rankingIndex - 1)];
        case RankingType::StageWhole:
            return rankingIds.stageWhole;
        case RankingType::DarkCube:
            return rankingIds.darkCube;
    }
    return {};
}

bool RankingPopup::IsValidGeneralRankingUser() const {
    if (!readAdmissionFacts) return false;
    const AdmissionFacts facts = readAdmissionFacts();
    return facts.isAbuser == 0 && facts.totalEarnedDiamond <= kDiamondCap && facts.diamondAbusingScore == 0;
}

void RankingPopup::InitLastRankingGetTime(RankingType rankingType) {
    if (!Wrenfold::Tools::IsDefined(rankingType)) return;
    _lastRankingGetTimeStrList[static_cast<size_t>(rankingType)] = "InvalidTime";
}

void RankingPopup::InitAllLastRankingGetItem() {
    for (auto& time : _lastRankingGetTimeStrList) time = "InvalidTime";
}

bool RankingPopup::UseCachedRanking(RankingType rankingType, const std::string& serverTimeStr) {
    if (!Wrenfold::Tools::IsDefined(rankingType)) return false;
    std::string& last = _lastRankingGetTimeStrList[static_cast<size_t>(rankingType)];
    auto lastKst = StoredTime::ReadKst(last);
    auto now = StoredTime::ReadKst(serverTimeStr);
    if (lastKst && now && *now < *lastKst + std::chrono::minutes{5}) return true;
    last = serverTimeStr;
    return false;
}

}  // namespace Kelvaran::Core
