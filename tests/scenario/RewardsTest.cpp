#include "VeteranScenario.h"

#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/ServerManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/RewardManager.h"
#include "game/shop/FarmingManager.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class Rewards : public VeteranScenario {
protected:
    // The account's row of a player table as the backend keeps it, its cells flattened to texts.
    nlohmann::json BackendRow(const std::string& table) {
        nlohmann::json row;
        bool answered = false;
        session->client().GetMyData(table, ServerManager::Instance().GetMyWhere(), 1,
                                    [&](const Platform::BackendAnswer& answer) {
                                        answered = true;
                                        if (answer.IsSuccess() && !answer.FlattenRows().empty()) row = answer.FlattenRows().at(0);
                                    });
        EXPECT_TRUE(PlayUntil([&] { return answered; }, 5.0)) << "the backend did not answer";
        return row;
    }
    static int32_t FarmingChests() { return KelvaranPropertyManager::Instance().GetItem(ItemType::FarmingChest); }
};

TEST_F(Rewards, WhatAChestPaysIsSavedAndReachesTheBackend) {
    StartAsVeteran();
    // Past stage 1: the game uploads from stage 2 on.
    KelvaranPlayerManager::Instance().SetBestStage(5, true);
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    holdings.EarnItem(ItemType::FarmingChest, 4);
    FarmingManager::Instance().UpdateFarmingChestCountText();
    const std::string stackBefore = BackendRow("PlayerInfoIdle").value("ServerStack", "");

    OpenSideIcons();
    ASSERT_TRUE(Tap(Widget("FarmingManager")));
    ASSERT_EQ(FarmingChests(), 0);
    SaveAndLoadManager::Instance().Store().WaitForWrites();  // the upload leaves once its file is on disk
    Play(2.0);  // the upload's answer
    const std::string gold = holdings.GetMonetary(MonetaryType::Gold).get_str();
    const std::vector<int32_t> items = holdings.itemList;

    const nlohmann::json row = BackendRow("PlayerInfoIdle");
    EXPECT_NE(row.value("ServerStack", ""), stackBefore) << "nothing was uploaded";
    EXPECT_EQ(row.value("ServerStack", ""), SaveAndLoadManager::Instance().ServerStack().get_str());
    EXPECT_EQ(row.value("MonetaryGold", ""), gold);

    // The same device later: the save file gives the chest's pay back.
    StartInBattle();
    EXPECT_EQ(KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::Gold).get_str(), gold);
    EXPECT_EQ(KelvaranPropertyManager::Instance().itemList, items);
}

}  // namespace
}  // namespace Scenario
