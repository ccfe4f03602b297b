#include "game/live/MonthlyPassView.h"

#include <fmt/format.h>

#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "game/common/COLOR_PRESET.h"
#include "game/common/CORE_CONFIG.h"
#include "game/live/LevelCircle.h"
#include "game/live/MonthlyPassEntry.h"
#include "game/live/MonthlyPassManager.h"
#include "game/live/MonthlyPassQuestListIndex.h"
#include "game/quests/MissionPopup.h"
#include "game/ui/IconButton.h"

namespace Kelvaran::Core {

MonthlyPassView& MonthlyPassView::Build(MissionPopup& mission) {
    using Engine::UIFactory;
    MonthlyPassManager& pass = MonthlyPassManager::Instance();
    Engine::Transform& monthly = mission.tabContentObjs[2].Get()->transform();
    Engine::GameObject& root = UIFactory::Stretched(monthly, "MonthlyPassView");
    MonthlyPassView& view = root.AddComponent<MonthlyPassView>();
    view.remainingTimeText =
        &UIFactory::AddText(UIFactory::Box(root.transform(), "RemainingTimeText", {0.7f, 0.9f}, {400, 50}), "", 26);

    // Under the tab's ticket icon and time left, two rows of 80 from the top of the area under the
    // inner tabs: the pass level with its ticket bar (both tabs show it: the quests earn the
    // tickets), then the rewards tab's own row of the bonus chest, its bar and the price. The
    // premium pass button ends the level row, on the rewards tab only.
    constexpr float kTabArea = 1140.0f, kLevelRowTop = 1045.0f, kRowHeight = 80.0f, kGap = 10.0f;
    Engine::GameObject& levelRow =
        UIFactory::Box(root.transform(), "PassLevel", {0.5f, 0.0f}, {920, kRowHeight}, {0, kLevelRowTop - kRowHeight});
    Engine::Transform& rewards = mission.monthlyPassInnerTabContentObjs[0].Get()->transform();
    constexpr float kHeaderHeight = 2 * kRowHeight, kEntriesBottom = 140.0f;
    constexpr float kEntriesHeight = kLevelRowTop - kHeaderHeight - kGap - kEntriesBottom;
    Engine::GameObject& header =
        UIFactory::Box(rewards, "Header", {0.5f, 0.0f}, {920, kHeaderHeight}, {0, kLevelRowTop - kHeaderHeight});
    view.headerObj = &header;
    constexpr float kTopRow = kRowHeight / 2, kBottomRow = -kRowHeight / 2;
    // A box of a row by its left edge and its height from the row's middle.
    auto at = [](Engine::GameObject& row, const std::string& name, float left, float y, Engine::Vector2 size) -> Engine::GameObject& {
        return UIFactory::Box(row.transform(), name, {0.0f, 0.5f}, size, {left, y});
    };
    // A bar whose fill grows from the left under the count it shows.
    auto bar = [&at](Engine::GameObject& row, const std::string& name, const std::string& textName, float y, Engine::Vector2 size,
                     float fontSize, Engine::Handle<Engine::Image>& fill, Engine::Handle<Engine::Text>& text) {
        Engine::GameObject& box = at(row, name, 200, y, size);
        UIFactory::AddImage(box, "SliderBackground", COLOR_PRESET::KELVARAN_COLOR_BLACK[2], false);
        fill = &UIFactory::AddImage(UIFactory::Box(box.transform(), "Fill", {0.0f, 0.5f}, size), "SliderFill", Engine::Color{1, 1, 1, 1},
                                    false);
        text = &UIFactory::AddText(UIFactory::Stretched(box.transform(), textName), "", fontSize);
    };
    view.levelText = &UIFactory::AddText(at(levelRow, "LevelText", 20, 0, {160, 60}), "", 36);
    bar(levelRow, "TicketBar", "TicketText", 0, {400, 30}, 22, view.ticketFillImage, view.ticketText);
    Engine::Button& headerBuy = UIFactory::MakeButton(header.transform(), "HeaderPurchaseButton", {0.0f, 0.5f}, {240, 70}, {660, kTopRow},
                                                      "", [&pass] { pass.OnClickPurchaseButton(); });
    mission.labels.AddButtonLabel(headerBuy, "PREMIUM_PASS_TITLE");
    view.headerPurchaseButton = &headerBuy;
    Engine::Button& buy = UIFactory::MakeButton(header.transform(), "PurchaseButton", {0.0f, 0.5f}, {240, 70}, {660, kBottomRow}, "",
                                                [&pass] { pass.OnClickPurchaseButton(); });
    view.purchaseButton = &buy;
    view.purchasePriceText = &UIFactory::AddText(UIFactory::Box(buy.transform(), "PriceText", {0.5f, 0.5f}, {230, 60}), "", 26);
    Engine::Button& chest = IconButton::Build(header.transform(), "BonusChestButton", {0.0f, 0.5f}, {70, 70}, {65, kBottomRow},
                                              "PassBonusChest", [&pass] { pass.OnClickBonusChestReward(); });
    view.bonusChestButton = &chest;
    Engine::GameObject& count = UIFactory::Box(chest.transform(), "BonusCount", {0.9f, 0.9f}, {60, 40});
    view.bonusCountText = &UIFactory::AddText(count, "", 22);
    view.bonusCountHolderObj = &count;
    bar(header, "BonusBar", "BonusText", kBottomRow, {400, 24}, 20, view.bonusFillImage, view.bonusFillText);

    Engine::GameObject& background = UIFactory::Box(rewards, "EntriesBackground", {0.5f, 0.0f}, {920, kEntriesHeight}, {0, kEntriesBottom});
    UIFactory::AddImage(background, "PassEntriesBackground", Engine::Color{1, 1, 1, 1}, false);
    view.entriesBackgroundObj = &background;
    // One line a level, one below another, in a list that scrolls.
    constexpr float kLineHeight = 140.0f, kLineSpacing = 10.0f, kPitch = kLineHeight + kLineSpacing;
    constexpr int32_t kLevels = Kelvaran::CORE_CONFIG::MONTHLY_PASS_REWARDS;
    view.entriesScrollRect = &UIFactory::MakeScrollList(UIFactory::Box(background.transform(), "Entries", {0.5f, 0.5f}, {900, kEntriesHeight}),
                                                        "Levels", kLineSpacing);
    Engine::Transform& levels = view.entriesScrollRect->content->transform();
    for (int32_t k = 0; k < kLevels; ++k) {
        Engine::GameObject& line = UIFactory::Box(levels, fmt::format("Level{}", k + 1), {0.5f, 1.0f}, {900, kLineHeight});
        if (k == 0) {
            // The level bar hangs from the first level's circle, so that it scrolls with the track
            // and every later line's circle lies over it; it runs down to the last circle. Its fill
            // grows from its top a line's pitch for each level's tickets, so that it reaches the
            // circle of the level they make; past the last level it is cut at the bar's end.
            Engine::GameObject& bar = UIFactory::Box(line.transform(), "LevelBar", {0.5f, 0.5f}, {12, kPitch * (kLevels - 1)});
            Engine::RectTransform::Of(bar).pivot = Engine::Vector2{0.5f, 1.0f};
            bar.AddComponent<Engine::RectMask2D>();
            UIFactory::AddImage(bar, "SliderBackground", COLOR_PRESET::KELVARAN_COLOR_BLACK[2], false);
            view.levelFillImage = &UIFactory::AddImage(UIFactory::Box(bar.transform(), "Fill", {0.5f, 1.0f}, {12, kPitch * kLevels}),
                                                       "SliderFill", Engine::Color{1, 1, 1, 1}, false);
        }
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
    // The list runs from below the level row down to the tab's foot, its view six whole rows, the
    // rest scrolling in from below; the claim-all button ends the level row, beside the tickets the
    // quests pay, where the rewards tab has its premium pass button.
    constexpr float kLevelRowRoom = kTabArea - kLevelRowTop + kRowHeight + 5.0f;
    Engine::GameObject& list = QuestListIndex::MakeList(quests, "PassQuestList", kLevelRowRoom, 0.0f);
    for (int32_t i = 0; i < Kelvaran::CORE_CONFIG::MONTHLY_PASS_QUEST_CNT; ++i)
        view.questRows.emplace_back(
            &QuestListIndex::BuildRow<MonthlyPassQuestListIndex>(list.transform(), fmt::format("PassQuest{}", i), i));
    Engine::Button& allQuests =
        UIFactory::MakeButton(quests, "RewardAllQuestsButton", {0.0f, 0.5f}, {240, 70}, {660, kLevelRowTop - kRowHeight / 2 - kTabArea / 2},
                              "", [&pass] { pass.OnClickRewardAllQuests(); });
    mission.labels.AddButtonLabel(allQuests, "REWARD_ALL");
    view.rewardAllQuestsButton = &allQuests;
    return view;
}

}  // namespace Kelvaran::Core
