#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "game/live/RankingType.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The backend's ranking ids: seven novice days, the whole-stage ranking and the dark-cube
// ranking of the running event. Configuration of the backend service; these defaults are the
// ids the local backend's operator command is given.
struct RankingIds {
    std::array<std::string, 7> novice = {
        "5b0c1a52-7d0e-4c61-9f1e-000000000001", "5b0c1a52-7d0e-4c61-9f1e-000000000002",
        "5b0c1a52-7d0e-4c61-9f1e-000000000003", "5b0c1a52-7d0e-4c61-9f1e-000000000004",
        "5b0c1a52-7d0e-4c61-9f1e-000000000005", "5b0c1a52-7d0e-4c61-9f1e-000000000006",
        "5b0c1a52-7d0e-4c61-9f1e-000000000007"};
    std::string stageWhole = "5b0c1a52-7d0e-4c61-9f1e-000000000100";
    std::string darkCube = "5b0c1a52-7d0e-4c61-9f1e-000000000200";
};

// The rankings: which backend ranking an account writes to and sees, the admission test, and the
// five-minute fetch cache per ranking kind. (The list rows and the backend calls come with the
// popup's widgets and the backend manager.)
class RankingPopup : public KelvaranPopup {
public:
    static constexpr int64_t kDiamondCap = 100'000'000;

    static inline RankingIds rankingIds;

    // The admission facts from the holdings and the player manager.
    struct AdmissionFacts {
        int32_t isAbuser = 0;
        int64_t totalEarnedDiamond = 0;
        int64_t diamondAbusingScore = 0;
    };
    std::function<AdmissionFacts()> readAdmissionFacts;

    RankingType currentRankingType = RankingType::StageNovice;
    int32_t currentRankingIndex = 1;
    // Server time of the last list fetch per ranking kind; "InvalidTime" forces the next fetch.
    std::vector<std::string> _lastRankingGetTimeStrList =
        std::vector<std::string>(kRankingTypeNames.size(), "InvalidTime");

    static RankingPopup& Build(Engine::Transform& parent);

    // The id of a ranking kind; for StageNovice that of novice day 1 to 7, else the empty text.
    static std::string GetRankingUUID(RankingType rankingType, int32_t rankingIndex);
    // Not flagged, at most 100,000,000 diamonds earned, and a diamond abuse score of 0. Without
    // facts to read nobody is admitted.
    bool IsValidGeneralRankingUser() const;
    bool IsValidNoviceRankingUser() const { return IsValidGeneralRankingUser(); }
    void InitLastRankingGetTime(RankingType rankingType);
    void InitAllLastRankingGetItem();
    // Whether the cached rows of a kind are still fresh at that server time (under five minutes);
    // when not, the fetch time becomes that time and the caller fetches.
    bool UseCachedRanking(RankingType rankingType, const std::string& serverTimeStr);
};

}  // namespace Kelvaran::Core
