/*
 * Feeds the logger with the game state it attaches to its logs and routes currency changes to it.
 * The readings are callbacks that fetch the value when a log is made, with a stand-by value while
 * the manager is absent. The currency hooks run the other way: the holdings and the gem manager
 * call them after a change, and they pass the amounts on to the logger.
 */
#include "game/assembly/TelemetryWiring.h"

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranLogger.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranGrowthManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/quests/GuideQuestManager.h"
#include "game/shop/AdManager.h"
#include "game/shop/KelvaranGemManager.h"
#include "game/stage/DungeonManager.h"

namespace Kelvaran::Core {

namespace {

// A reading of a manager, or `absent` while the scene has none, so a log sent early in the start-up
// never creates a manager before its configuration is set.
template <class Manager, class Read>
auto Reading(Read read, std::invoke_result_t<Read, const Manager&> absent) {
    // The instance is checked on each call, not at linking. The best stage, for example, reads 0
    // until the player manager exists and its real value from then on.
    return [read, absent] { return Manager::HasInstance() ? read(Manager::Instance()) : absent; };
}

void LinkReadings(KelvaranLogger::Services& s) {
    using Player = KelvaranPlayerManager;
    using Holdings = KelvaranPropertyManager;
    using Specs = KelvaranSpecManager;
    s.playTime = Reading<Player>([](const Player& m) { return m.totalPlayedSeconds; }, 0);
    s.bestStage = Reading<Player>([](const Player& m) { return m.bestStage; }, 0);
    // The fallback is 1 here, unlike the zeros of the other numeric readings.
    s.guideQuestProgress = Reading<GuideQuestManager>([](const GuideQuestManager& m) { return m.guideQuestProgress; }, 1);
    s.battlePowerString = Reading<Specs>([](const Specs& m) { return m.battlePower.ToStringCompressed(); }, "0");
    s.maxHealthString = Reading<Specs>([](const Specs& m) { return m.maxHealth().ToStringCompressed(); }, "0");
    s.totalEarnedDiamond = Reading<Holdings>([](const Holdings& m) { return m.totalEarnedDiamond; }, 0);
    s.usedDiamond = Reading<Holdings>([](const Holdings& m) { return m.usedDiamond; }, 0);
    s.gold = Reading<Holdings>([](const Holdings& m) { return m.GetMonetary(MonetaryType::Gold); }, 0);
    // The fallback has one entry more than kGrowthCount, all zero, so index kGrowthCount is still
    // valid in it.
    s.growthLevelList = Reading<KelvaranGrowthManager>([](const KelvaranGrowthManager& m) { return m.growthLevelList; },
                                                       std::vector<int32_t>(KelvaranGrowthManager::kGrowthCount + 1, 0));
    s.adWatched = Reading<AdManager>([](const AdManager& m) { return m.adWatched; }, 0);
    s.dungeonRewardType = [](DungeonType type) -> std::optional<RewardType> {
        // The unsigned cast lets one comparison catch both ends: a negative value becomes very
        // large and is rejected like one past the table. With a table of four entries, 3 is read
        // and 4 gives nullopt.
        const auto kind = static_cast<size_t>(type);
        if (kind >= DungeonManager::DUNGEON_REWARD_TYPES.size()) return std::nullopt;
        return DungeonManager::DUNGEON_REWARD_TYPES[kind];
    };
}

// HoldingsLinks is shared with other wiring, so only the three log members are set here and the
// rest is left as it is.
void LinkCurrencyLogs(HoldingsLinks& links, KelvaranGemManager& gems) {
    links.logCurrencyChanged = [](RewardType type, const std::string& source, const mpz_class& before,
                                  const mpz_class& change, const mpz_class& after) {
        KelvaranLogger::Instance().SendMainCurrencyChangedLog(type, source, before, change, after);
    };
    links.logDiamond = [](const std::string& source, const mpz_class& before, const mpz_class& change,
                          const mpz_class& after, int64_t totalEarned, int64_t used, int64_t abusingScore) {
        KelvaranLogger::Instance().SendDiamondChangedLog(source, before, change, after, totalEarned, used, abusingScore);
    };
    links.logAbuse = [](RewardType type, const std::string& held, const std::string& earned, const std::string& used,
                        const std::string& score) { KelvaranLogger::Instance().SendAbusingLog(type, held, earned, used, score); };
    // The amounts come from the caller, but the earned and used totals and the score are read from
    // the gem manager when the hook runs. They are therefore whatever the manager holds at that
    // moment, so it should update them before it reports a change.
    gems.onGemChanged = [](std::string_view source, int32_t before, int64_t changed, int32_t after) {
        const KelvaranGemManager& gems = KelvaranGemManager::Instance();
        KelvaranLogger::Instance().SendDetailMainCurrencyChangedLog(RewardType::Gem, source, before, changed, after,
                                                                    gems.totalEarnedGem, gems.usedGem, gems.gemAbusingScore);
    };
}

}  // namespace

// The logger's services are filled in place, and the holdings hooks go to the current
// HoldingsLinks, so that has to be the set the running scene uses.
void TelemetryWiring::Link(KelvaranLogger& logger, KelvaranGemManager& gems) {
    LinkReadings(logger.services);
    LinkCurrencyLogs(HoldingsLinks::Current(), gems);
}

}  // namespace Kelvaran::Core
