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

    // The rewards tab: the head in two rows (level, tickets and the premium pass; the bonus chest,
    // its bar and the price) above the track, clear of the tab's ticket icon and time left, and the
    // track above the claim-all button.
    Engine::Transform& rewards = mission.monthlyPassInnerTabContentObjs[0].Get()->transform();
    constexpr float kHeaderHeight = 160.0f, kHeaderTop = 1045.0f, kEntriesBottom = 140.0f, kGap = 10.0f;
    constexpr float kEntriesHeight = kHeaderTop - kHeaderHeight - kGap - kEntriesBottom;
    constexpr float kTopRow = 40.0f, kBottomRow = -40.0f;
    Engine::GameObject& header = UIFactory::Box(rewards, "Header", {0.5f, 0.0f}, {920, kHeaderHeight}, {0, kHeaderTop - kHeaderHeight});
    view.headerObj = &header;
    // A box of the head by its left edge and its row.
    auto at = [&header](const std::string& name, float left, float row, Engine::Vector2 size) -> Engine::GameObject& {
        return UIFactory::Box(header.transform(), name, {0.0f, 0.5f}, size, {left, row});
    };
    // A bar whose fill grows from the left under the count it shows.
    auto bar = [&at](const std::string& name, const std::string& textName, float row, Engine::Vector2 size, float fontSize,
                     Engine::Handle<Engine::Image>& fill, Engine::Handle<Engine::Text>& text) {
        Engine::GameObject& box = at(name, 200, row, size);
        UIFactory::AddImage(box, "SliderBackground", COLOR_PRESET::KELVARAN_COLOR_BLACK[2], false);
        fill = &UIFactory::AddImage(UIFactory::Box(box.transform(), "Fill", {0.0f, 0.5f}, size), "SliderFill", Engine::Color{1, 1, 1, 1},
                                    false);
        text = &UIFactory::AddText(UIFactory::Stretched(box.transform(), textName), "", fontSize);
    };
    view.levelText = &UIFactory::AddText(at("LevelText", 20, kTopRow, {160, 60}), "", 36);
    bar("TicketBar", "TicketText", kTopRow, {400, 30}, 22, view.ticketFillImage, view.ticketText);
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
    bar("BonusBar", "BonusText", kBottomRow, {400, 24}, 20, view.bonusFillImage, view.bonusFillText);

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
    // The list starts below the pass's time left, which the view shows over both tabs, and far enough
    // down that its view ends between two rows rather than across a claim button.
    constexpr float kTimeLeftRoom = 95.0f;
    Engine::GameObject& list = QuestListIndex::MakeList(quests, "PassQuestList", kTimeLeftRoom);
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
