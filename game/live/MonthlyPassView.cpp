#include "game/live/MonthlyPassView.h"

#include <fmt/format.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "game/common/CORE_CONFIG.h"
#include "game/live/LevelCircle.h"
#include "game/live/MonthlyPassEntry.h"
#include "game/live/MonthlyPassManager.h"
#include "game/live/MonthlyPassQuestListIndex.h"
#include "game/quests/MissionPopup.h"

namespace Kelvaran::Core {

MonthlyPassView& MonthlyPassView::Build(MissionPopup& mission) {
    using Engine::UIFactory;
    MonthlyPassManager& pass = MonthlyPassManager::Instance();
    Engine::Transform& monthly = mission.tabContentObjs[2].Get()->transform();
    Engine::GameObject& root = UIFactory::Stretched(monthly, "MonthlyPassView");
    MonthlyPassView& view = root.AddComponent<MonthlyPassView>();
    view.remainingTimeText =
        &UIFactory::AddText(UIFactory::Box(root.transform(), "RemainingTimeText", {0.7f, 0.9f}, {400, 50}), "", 26);

    // The rewards tab.
    Engine::Transform& rewards = mission.monthlyPassInnerTabContentObjs[0].Get()->transform();
    Engine::GameObject& header = UIFactory::Box(rewards, "Header", {0.5f, 0.92f}, {920, 160});
    view.headerObj = &header;
    view.levelText = &UIFactory::AddText(UIFactory::Box(header.transform(), "LevelText", {0.12f, 0.7f}, {160, 60}), "", 36);
    Engine::GameObject& ticketBar = UIFactory::Box(header.transform(), "TicketBar", {0.45f, 0.7f}, {400, 30});
    view.ticketFillImage = &UIFactory::AddImage(ticketBar, "SliderFill", Engine::Color{1, 1, 1, 1}, false);
    view.ticketText = &UIFactory::AddText(UIFactory::Box(ticketBar.transform(), "TicketText", {0.5f, 0.5f}, {300, 30}), "", 22);
    Engine::Button& headerBuy = UIFactory::MakeButton(header.transform(), "HeaderPurchaseButton", {0.85f, 0.7f}, {240, 80}, {},
                                                      "", [&pass] { pass.OnClickPurchaseButton(); });
    mission.labels.AddButtonLabel(headerBuy, "PREMIUM_PASS_TITLE");
    view.headerPurchaseButton = &headerBuy;
    Engine::Button& buy = UIFactory::MakeButton(header.transform(), "PurchaseButton", {0.85f, 0.2f}, {240, 70}, {}, "",
                                                [&pass] { pass.OnClickPurchaseButton(); });
    view.purchaseButton = &buy;
    view.purchasePriceText = &UIFactory::AddText(UIFactory::Box(buy.transform(), "PriceText", {0.5f, 0.5f}, {230, 60}), "", 26);
    Engine::Button& chest = UIFactory::MakeButton(header.transform(), "BonusChestButton", {0.12f, 0.2f}, {150, 70}, {}, "",
                                                  [&pass] { pass.OnClickBonusChestReward(); });
    view.bonusChestButton = &chest;
    Engine::GameObject& count = UIFactory::Box(chest.transform(), "BonusCount", {0.9f, 0.9f}, {60, 40});
    view.bonusCountText = &UIFactory::AddText(count, "", 22);
    view.bonusCountHolderObj = &count;
    Engine::GameObject& bonusBar = UIFactory::Box(header.transform(), "BonusBar", {0.45f, 0.2f}, {400, 24});
    view.bonusFillImage = &UIFactory::AddImage(bonusBar, "SliderFill", Engine::Color{1, 1, 1, 1}, false);
    view.bonusFillText = &UIFactory::AddText(UIFactory::Box(bonusBar.transform(), "BonusText", {0.5f, 0.5f}, {300, 24}), "", 20);

    Engine::GameObject& background = UIFactory::Box(rewards, "EntriesBackground", {0.5f, 0.45f}, {920, 760});
    UIFactory::AddImage(background, "PassEntriesBackground", Engine::Color{1, 1, 1, 1}, false);
    view.entriesBackgroundObj = &background;
    Engine::GameObject& levelBar = UIFactory::Box(background.transform(), "LevelBar", {0.5f, 0.5f}, {12, 760});
    view.levelFillImage = &UIFactory::AddImage(levelBar, "SliderFill", Engine::Color{1, 1, 1, 1}, false);
    // One line a level, one below another, in a list that scrolls over the level bar.
    view.entriesScrollRect = &UIFactory::MakeScrollList(UIFactory::Box(background.transform(), "Entries", {0.5f, 0.5f}, {900, 760}),
                                                        "Levels", 10.0f);
    Engine::Transform& levels = view.entriesScrollRect->content->transform();
    for (int32_t k = 0; k < Kelvaran::CORE_CONFIG::MONTHLY_PASS_REWARDS; ++k) {
        Engine::GameObject& line = UIFactory::Box(levels, fmt::format("Level{}", k + 1), {0.5f, 1.0f}, {900, 140});
        view.normalEntries.emplace_back(&MonthlyPassEntry::Build(line.transform(), "NormalEntry", {0.2f, 0.5f}, false));
        view.levelCircles.emplace_back(&LevelCircle::Build(line.transform(), "LevelCircle", {0.5f, 0.5f}));
        view.premiumEntries.emplace_back(&MonthlyPassEntry::Build(line.transform(), "PremiumEntry", {0.8f, 0.5f}, true));
    }
    Engine::Button& all = UIFactory::MakeButton(rewards, "RewardAllButton", {0.5f, 0.03f}, {360, 100}, {}, "",
                                                [&pass] { pass.OnClickRewardAllRewards(); });
    mission.labels.AddButtonLabel(all, "REWARD_ALL");
    view.rewardAllButton = &all;

    // The quests tab.
    Engine::Transform& quests = mission.monthlyPassInnerTabContentObjs[1].Get()->transform();
    Engine::GameObject& list = QuestListIndex::MakeList(quests, "PassQuestList");
    for (int32_t i = 0; i < Kelvaran::CORE_CONFIG::MONTHLY_PASS_QUEST_CNT; ++i)
        view.questRows.emplace_back(
            &QuestListIndex::BuildRow<MonthlyPassQuestListIndex>(list.transform(), fmt::format("PassQuest{}", i), i));
    Engine::Button& allQuests = UIFactory::MakeButton(quests, "RewardAllQuestsButton", {0.5f, 0.03f}, {360, 100}, {}, "",
                                                      [&pass] { pass.OnClickRewardAllQuests(); });
    mission.labels.AddButtonLabel(allQuests, "REWARD_ALL");
    view.rewardAllQuestsButton = &allQuests;
    return view;
}

}  // namespace Kelvaran::Core
