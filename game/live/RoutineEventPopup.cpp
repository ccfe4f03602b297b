/*
 * Builds the event screen, fills it from the event, holdings and summon managers, and carries out
 * joining, the daily claim and the summons. Opening and claiming ask for the server time first and
 * go on in a callback, which holds a handle because the popup may be gone by then. DisplayPopup
 * opens the popup if needed and SetUI redraws it; a player who has not joined gets only the cover.
 * A summon is paid, drawn, counted and granted in that order, and its upload is put off so that a
 * series shares one.
 */
#include "game/live/RoutineEventPopup.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/ScrollList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/KstCalendar.h"
#include "game/holdings/ItemInfoPopup.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/RewardManager.h"
#include "game/live/LiveServices.h"
#include "game/live/RoutineEventManager.h"
#include "game/quests/StoredTime.h"
#include "game/shop/KelvaranGemManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/SummonManager.h"
#include "game/common/COLOR_PRESET.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsRemainingTime.h"
#include "game/tools/NumberFormat.h"
#include "game/ui/InfoPopup.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/PopupCloseButton.h"

namespace Kelvaran::Core {

using Kelvaran::CORE_CONFIG;

namespace {
constexpr auto kDarkCubeRow = static_cast<size_t>(SummonType::DarkCube);
constexpr int32_t kBoardColumns = 4;
constexpr float kBoardListHeight = 240.0f;
// Comes to HR_078 for hero 78. It serves as the reward id, as the id for the hero's info popup and
// as the key of the localized name, so all three depend on this format.
const std::string kEventHeroId = fmt::format("HR_{:03d}", RoutineEventManager::EVENT_HERO_IDX);

// An empty handle is skipped, so the update methods can run even when a text was not built or is
// already gone.
void SetText(const Engine::Handle<Engine::Text>& handle, std::string value) {
    if (Engine::Text* text = handle.Get()) text->text = std::move(value);
}
void SetShown(const Engine::Handle<Engine::GameObject>& handle, bool shown) {
    if (Engine::GameObject* obj = handle.Get()) obj->SetActive(shown);
}
// Takes a value already in percent, 60 and not 0.6. A value the formatter refuses leaves the
// number empty.
std::string Percent(double value) {
    return KelvaranTools::GetLocalizedString("General", "PERCENT_N", NumberFormat::Format(value, "#,0").value_or(""));
}
// countType is used as the column just as it stands, 1 to 3 for the three buttons; there is no
// shift to a zero-based index and no range check.
int32_t SummonPrice(int32_t countType) { return CORE_CONFIG::SUMMON_PRICE[kDarkCubeRow][static_cast<size_t>(countType)]; }
}  // namespace

// Creates the whole object tree and stores handles to the parts that change later. Creation order
// matters, because siblings made later are drawn on top: first the event's parts, then the join
// cover over them, then the probability panel. The two initialisers come at the end, since they
// fill the board and the icons made here.
RoutineEventPopup& RoutineEventPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "RoutineEventPopup");
    RoutineEventPopup& popup = host.AddComponent<RoutineEventPopup>();
    Engine::Transform& panel = popup.BuildFrame({1000, 1750});
    Engine::GameObject& title = UIFactory::Box(panel, "TitleText", {0.5f, 0.96f}, {800, 80});
    popup.labels.Add(UIFactory::AddText(title, "", 46), "EVENT_RoutineEvent");
    Engine::Button& close = PopupCloseButton::Build(panel, {0.94f, 0.96f}, {80, 80}, {}, [&popup] { popup.ClosePopup(); });
    popup.eventPeriodRemainingTimeText =
        &UIFactory::AddText(UIFactory::Box(panel, "EventPeriodRemainingTime", {0.5f, 0.92f}, {700, 50}), "", 28);

    // The event hero and the bonuses.
    Engine::GameObject& hero = UIFactory::Box(panel, "Hero", {0.25f, 0.78f}, {360, 360});
    popup.uiCharacter = &UICharacter::Build(hero.transform(), "UICharacter");
    // Below the figure's feet.
    popup.characterNameText = &UIFactory::AddText(UIFactory::Box(panel, "CharacterName", {0.25f, 0.652f}, {400, 50}), "", 32);
    popup.honorLevelBonusText = &UIFactory::AddText(UIFactory::Box(panel, "HonorLevelBonus", {0.7f, 0.84f}, {400, 50}), "", 28);
    // The element's row stands at 0.78 and the class's at 0.78 - 0.06 = 0.72. The icon loop
    // further down repeats this formula to put each icon beside its text, so a change here has to
    // be made there too.
    for (size_t i = 0; i < popup.eventSynergyBonusTexts.size(); ++i)
        popup.eventSynergyBonusTexts[i] = &UIFactory::AddText(
            UIFactory::Box(panel, fmt::format("SynergyBonus{}", i), {0.7f, 0.78f - 0.06f * static_cast<float>(i)}, {400, 50}),
            "", 28);
    popup.gemText = &UIFactory::AddText(UIFactory::Box(panel, "GemText", {0.8f, 0.92f}, {200, 50}), "", 28);

    // Summons and the 200-pull gauge.
    // The dark cubes held: the cube's picture, the count right of it.
    UIFactory::AddImage(UIFactory::Box(panel, "DarkCubeIcon", {0.5f, 0.612f}, {60, 60}, {-50, 0}),
                        RewardIcon::GetRewardIconName(Reward(RewardType::DarkCube, 0)), Engine::Color{1, 1, 1, 1}, false);
    popup.darkCubeStatusAmountText = &UIFactory::AddText(UIFactory::Box(panel, "DarkCubeAmount", {0.5f, 0.612f}, {300, 50}, {140, 0}),
                                                         "", 32, Engine::TextAlignment::Left);
    // One row with gaps: the three summons, then the odds button at its right end.
    constexpr float kSummonWidth = 250.0f, kSummonPitch = 270.0f, kSummonRowLeft = -465.0f;
    for (int32_t i = 0; i < kSummonButtonCount; ++i) {
        const auto u = static_cast<size_t>(i);
        // The centres come to -465 + 125 = -340, then -70 and 200. Pitch less width, 270 - 250,
        // leaves a gap of 20 between the buttons.
        const Engine::Vector2 at{kSummonRowLeft + kSummonWidth * 0.5f + kSummonPitch * static_cast<float>(i), 0.0f};
        // The index is captured by value, because the callback runs long after the loop has ended.
        // The count type passed on is one more than the index: button 0 asks for type 1, which is
        // 35 pulls.
        Engine::Button& button = UIFactory::MakeButton(panel, fmt::format("SummonButton{}", i), {0.5f, 0.55f},
                                                       {kSummonWidth, 110}, at, "",
                                                       [&popup, i] { popup.OnClickDarkCubeSummonButton(i + 1); });
        popup.summonButtons[u] = &button;
        // The dark cube's picture beside the price, as on the shop's price buttons.
        popup.summonButtonPriceTexts[u] =
            &UIFactory::AddText(UIFactory::Box(button.transform(), "PriceText", {0.5f, 0.5f}, {kSummonWidth, 100}), "", 30);
        // Needs the price text made just above, as the icon is placed together with it.
        ShopListIndex::ShowPriceIcon(&ShopListIndex::BuildPriceIcon(button), popup.summonButtonPriceTexts[u],
                                     RewardIcon::GetRewardIconName(Reward(RewardType::DarkCube, 0)));
        // Set once, as the price comes from constant configuration; what changes later is whether
        // the button can be pressed, in UpdateDarkCubeStatusAmountText.
        SetText(popup.summonButtonPriceTexts[u], KelvaranTools::GetCompressedStr(mpz_class(SummonPrice(i + 1))));
    }
    // The fill grows from the left under the count, which keeps its size.
    constexpr Engine::Vector2 kGaugeSize{700, 30};
    Engine::GameObject& gauge = UIFactory::Box(panel, "SummonGauge", {0.45f, 0.48f}, kGaugeSize);
    UIFactory::AddImage(gauge, "SliderBackground", COLOR_PRESET::KELVARAN_COLOR_BLACK[2], false);
    popup.summonCountFillImage =
        &UIFactory::AddImage(UIFactory::Box(gauge.transform(), "Fill", {0.0f, 0.5f}, kGaugeSize), "SliderFill", Engine::Color{1, 1, 1, 1}, false);
    // A child of the gauge and not of the fill: UpdateSummonCountGauge scales the fill's
    // transform, which would squeeze any text placed beneath it.
    popup.summonCountText = &UIFactory::AddText(UIFactory::Box(gauge.transform(), "CountText", {0.5f, 0.5f}, {300, 30}), "", 24);
    popup.gaugeRewardIcon = &RewardIcon::Build(panel, "GaugeRewardIcon", {0.9f, 0.48f}, {90, 90});

    // The daily reward board: a line of days and the peek of the next in view, the button and
    // the time below.
    Engine::GameObject& board = UIFactory::Box(panel, "DailyRewards", {0.5f, 0.244f}, {940, 521});
    // The board only reports the tap. GetDailyRewards decides on a fresh server time whether
    // anything is paid.
    popup.board = DayRewardBoard::Build(board.transform(), popup.labels, kDays, kBoardColumns,
                                        [&popup] { popup.GetDailyRewards(); }, kBoardListHeight);

    // The honour level's medal beside its bonus, as the synergies' icons beside theirs.
    UIFactory::AddImage(UIFactory::Box(panel, "HonorLevelIcon", {0.52f, 0.84f}, {60, 60}),
                        RewardIcon::GetRewardIconName(Reward(RewardType::HonorMedal, 0)), Engine::Color{1, 1, 1, 1}, false);
    // The event hero's element and class, the info buttons.
    for (size_t i = 0; i < popup.eventSynergyIcons.size(); ++i) {
        Engine::GameObject& icon = UIFactory::Box(panel, i == 0 ? "ElemSynergyIcon" : "ClassSynergyIcon",
                                                  {0.52f, 0.78f - 0.06f * static_cast<float>(i)}, {60, 60});
        UIFactory::AddImage(icon, "", Engine::Color{1, 1, 1, 1}, false);
        // Index 0 is the element and index 1 the class, the same order as the bonus texts.
        // InitRewardIcons tells each icon which synergy to show.
        popup.eventSynergyIcons[i] = &icon.AddComponent<SynergyIcon>();
    }
    // The hero itself is tapped: its button takes the tap without hiding it.
    Engine::Button& heroButton =
        UIFactory::MakeButton(hero.transform(), "HeroButton", {0.5f, 0.5f}, {360, 360}, {}, "", [&popup] { popup.OnClickHero(); });
    heroButton.gameObject().GetComponent<Engine::Image>()->color = Engine::Color{1, 1, 1, 0};
    Engine::Button& info = UIFactory::MakeButton(panel, "InfoButton", {0.06f, 0.96f}, {70, 70}, {}, "?", [&popup] { popup.OnClickInfo(); });
    UIFactory::MakeButton(panel, "GaugeInfoButton", {0.05f, 0.48f}, {60, 60}, {}, "?", [&popup] { popup.OnClickGaugeInfo(); });
    popup.currentGemRewardIcon = &RewardIcon::Build(panel, "GemIcon", {0.7f, 0.92f}, {50, 50});
    // Amount 0, because the icon stands only for the kind of currency; gemText beside it carries
    // the number held.
    popup.currentGemRewardIcon.Get()->SetRewardIcon(Reward(RewardType::Gem, 0));

    // The prizes, the probability button, and the event's gem shop.
    Engine::GameObject& prizes = UIFactory::Box(panel, "RewardableIcons", {0.5f, 0.41f}, {940, 100});
    popup.rewardableIconsWrapperObj = &prizes;
    // Counted from the static list and not from the manager's summonList, which stays empty until
    // the manager's Start. The 7 in the position is the present length of that list: the centres
    // run from 0.5/7 to 6.5/7, and an eighth icon at 7.5/7 would lie past the right edge, so a
    // longer list needs a new divisor.
    for (size_t i = 0; i < RoutineEventManager::GetSummonList().size(); ++i)
        popup.rewardableIcons.emplace_back(&RewardIcon::Build(
            prizes.transform(), fmt::format("PrizeIcon{}", i), {(static_cast<float>(i) + 0.5f) / 7.0f, 0.5f}, {90, 90}));
    constexpr float kOddsWidth = 120.0f;
    // With three summon buttons this is -465 + 810 + 60 = 405, so the odds button covers 345 to
    // 465. That keeps the gap of 20 after the last summon, which ends at 325, and makes the row
    // symmetric about the centre.
    const float oddsAt = kSummonRowLeft + kSummonPitch * static_cast<float>(kSummonButtonCount) + kOddsWidth * 0.5f;
    UIFactory::MakeButton(panel, "SummonProbButton", {0.5f, 0.55f}, {kOddsWidth, 80}, {oddsAt, 0.0f}, "%",
                          [&popup] { popup.OpenSummonProbPopup(); });
    // Side by side with a gap, each narrower than a shop row: its name across the top, its value
    // below, the icons at the left and the price at the right.
    constexpr float kShopRowWidth = 310.0f, kShopRowPitch = 320.0f;
    // Anchors and pivot share one point, so the part sits flush against that point of its parent:
    // x = 1 puts its right edge on the parent's right edge. The position is cleared because an
    // offset left over from the row's own layout would push it away again. A missing part is
    // skipped.
    auto place = [](Engine::GameObject* object, Engine::Vector2 anchor, Engine::Vector2 size) {
        if (!object) return;
        Engine::RectTransform& rect = Engine::RectTransform::Of(*object);
        rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
        rect.sizeDelta = size;
        rect.anchoredPosition = {};
    };
    for (size_t i = 0; i < kGemShopProductIds.size(); ++i) {
        ShopListIndexByGem& row = ShopListIndex::Build<ShopListIndexByGem>(panel, std::string(kGemShopProductIds[i]), 2,
                                                                          {0.5f, 0.06f}, {kShopRowWidth, 190});
        // Replaces the position given by the row's Build, which would leave all rows at the same
        // place. Width 310 at a pitch of 320 leaves 10 between neighbours.
        Engine::RectTransform::Of(row.gameObject()).anchoredPosition =
            UIFactory::RowOffset(i, kGemShopProductIds.size(), kShopRowPitch);
        // The name kept off the row's edges (a longer one is set smaller).
        place(row.titleText.Get() ? &row.titleText.Get()->gameObject() : nullptr, {0.5f, 1.0f}, {kShopRowWidth - 24.0f, 50});
        place(row.badges.efficiencyObj.Get(), {0.5f, 0.68f}, {160, 24});
        // The icons at the left and the button at the right are 150 wide each, which leaves 10 of
        // the row's 310 between them; widening either one by more than that makes them overlap.
        place(row.rewardIconWrapper.Get(), {0.0f, 0.3f}, {150, 80});
        place(row.purchaseButton.Get() ? &row.purchaseButton.Get()->gameObject() : nullptr, {1.0f, 0.4f}, {150, 64});
        place(row.purchaseCountObj.Get(), {1.0f, 0.05f}, {150, 24});
        popup.shopListIndexByGems.emplace_back(&row);
    }

    // The join cover hides the event (not filled in before the player joins) until the player joins: the
    // whole panel up to the frame's rim, so nothing of the event peeks out, with what the event is about
    // over the button; the title and its buttons are drawn over it.
    Engine::GameObject& cover = UIFactory::Box(panel, "StartDimming", {0.5f, 0.0f}, {950, 1700}, {0, 24});
    UIFactory::AddImage(cover, "Dimming", Engine::Color{0.12f, 0.15f, 0.24f, 1});
    // The event's dark cube over what the event is about.
    UIFactory::AddImage(UIFactory::Box(cover.transform(), "DarkCubePicture", {0.5f, 0.64f}, {360, 360}),
                        RewardIcon::GetRewardIconName(Reward(RewardType::DarkCube, 0)), Engine::Color{1, 1, 1, 1}, false);
    // A language whose words run longer is set smaller.
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(cover.transform(), "JoinInfoText", {0.5f, 0.43f}, {800, 240}), "", 36),
                     "ROUTINE_EVENT_INFO_DETAIL").autoSizing = true;
    Engine::Button& join = UIFactory::MakeButton(cover.transform(), "JoinButton", {0.5f, 0.28f}, {440, 130}, {}, "",
                                                 [&popup] { popup.OnClickJoinButton(); });
    popup.labels.AddButtonLabel(join, "JOIN_EVENT");
    popup.startDimmingObj = &cover;
    // Has to come after the cover is made, since moving to the last place only passes the siblings
    // that exist by then. Without it a player who has not joined could not see the title, the info
    // button or the close button.
    for (Engine::GameObject* onTop : {&title, &close.gameObject(), &info.gameObject()}) onTop->transform().SetAsLastSibling();

    // The probability panel over the popup, which it dims so that none of the event's texts mix with it.
    Engine::Transform& odds = popup.BuildInnerPanel("SummonProbPopup", {900, 1300});
    popup.labels.Add(UIFactory::AddText(UIFactory::Box(odds, "TitleText", {0.5f, 0.95f}, {600, 80}), "", 44), "SUMMON_PROB_SMART");
    PopupCloseButton::Build(odds, {0.93f, 0.95f}, {80, 80}, {}, [&popup] { popup.CloseSummonProbPopup(); });
    // One row per prize icon, so both follow the length of the prize list. Seven rows end at 0.86
    // - 6 * 0.065 = 0.47, above the skill tiers that start at 0.34; a ninth row would land right
    // on the first of them.
    for (size_t i = 0; i < popup.rewardableIcons.size(); ++i) {
        Engine::GameObject& rowObj = UIFactory::Box(odds, fmt::format("SummonProbIndex{}", i),
                                                    {0.5f, 0.86f - 0.065f * static_cast<float>(i)}, {820, 80});
        SummonProbIndex& row = rowObj.AddComponent<SummonProbIndex>();
        row.propertyIcon = &RewardIcon::Build(rowObj.transform(), "PropertyIcon", {0.1f, 0.5f}, {70, 70});
        row.propertyText = &UIFactory::AddText(UIFactory::Box(rowObj.transform(), "Name", {0.45f, 0.5f}, {420, 60}), "", 26);
        row.probabilityText = &UIFactory::AddText(UIFactory::Box(rowObj.transform(), "Chance", {0.85f, 0.5f}, {200, 60}), "", 26);
        popup.summonProbIndices.emplace_back(&row);
    }
    for (size_t k = 0; k < popup.skillSummonProbTitleTexts.size(); ++k) {
        const float y = 0.34f - 0.04f * static_cast<float>(k);
        popup.skillSummonProbTitleTexts[k] =
            &UIFactory::AddText(UIFactory::Box(odds, fmt::format("SkillTierTitle{}", k), {0.35f, y}, {500, 45}), "", 24);
        popup.skillSummonProbProbTexts[k] =
            &UIFactory::AddText(UIFactory::Box(odds, fmt::format("SkillTierProb{}", k), {0.8f, y}, {250, 45}), "", 24);
    }
    // The panel's parent is kept, not the panel itself, so that the dimming around the panel is
    // shown and hidden along with it.
    popup.summonProbPopupObj = &odds.parent()->gameObject();
    popup.Initialization();
    popup.InitRewardIcons();
    return popup;
}

// Goes by the manager's current list: icons beyond its end are hidden, and an empty list hides all
// of them. It therefore has to run again when the list or the event hero's attributes are set
// after Build.
void RoutineEventPopup::InitRewardIcons() {
    const RoutineEventManager& manager = RoutineEventManager::Instance();
    for (size_t i = 0; i < rewardableIcons.size(); ++i) {
        RewardIcon* icon = rewardableIcons[i].Get();
        if (!icon) continue;
        const bool shown = i < manager.summonList.size();
        icon->gameObject().SetActive(shown);
        if (shown) icon->SetRewardIcon(manager.summonList[i].first);
    }
    if (SynergyIcon* elem = eventSynergyIcons[0].Get()) elem->SetSynergyIcon(manager.eventElemAttr);
    if (SynergyIcon* cls = eventSynergyIcons[1].Get()) cls->SetSynergyIcon(manager.eventClassAttr);
}

// The rows are filled on each opening and before the panel appears, so they follow the current
// prize list and language.
void RoutineEventPopup::OpenSummonProbPopup() {
    UpdateSummonProbIndices();
    SetShown(summonProbPopupObj, true);
    KelvaranAudioManager::Instance().PlayUiSound(OPEN_SOUND);
}

void RoutineEventPopup::CloseSummonProbPopup() {
    SetShown(summonProbPopupObj, false);
    KelvaranAudioManager::Instance().PlayUiSound(CLOSE_SOUND);
}

void RoutineEventPopup::UpdateSummonProbIndices() {
    const RoutineEventManager& manager = RoutineEventManager::Instance();
    for (size_t i = 0; i < summonProbIndices.size(); ++i) {
        SummonProbIndex* row = summonProbIndices[i].Get();
        if (!row) continue;
        row->gameObject().SetActive(i < manager.summonList.size());
        if (i < manager.summonList.size()) row->SetIndexSimple(manager.summonList[i].first, manager.summonList[i].second);
    }
    // Titles come in pairs, basic and active skill, from tier 4 downwards: k = 0 gives tier 4, k =
    // 2 tier 3, k = 4 tier 2. The test on k + 1 keeps a pair from reaching past the end. More than
    // ten titles would need a tier below 0, which a size_t cannot hold.
    for (size_t k = 0; k + 1 < skillSummonProbTitleTexts.size(); k += 2) {
        const size_t tier = 4 - k / 2;
        const std::string tierName = KelvaranTools::GetLocalizedString("General", fmt::format("TIER_{}", tier));
        SetText(skillSummonProbTitleTexts[k], KelvaranTools::GetLocalizedString("General", "TIER_TEXT_SkillBasic", tierName));
        SetText(skillSummonProbTitleTexts[k + 1], KelvaranTools::GetLocalizedString("General", "TIER_TEXT_SkillActive", tierName));
        // The table holds fractions per tier and skill type, so one percentage serves both titles
        // of the pair.
        const std::string percent = SummonProbIndex::PercentText(SKILL_SUMMON_PROB_BY_TIER_PER_SKILL_TYPE[tier] * 100.0);
        SetText(skillSummonProbProbTexts[k], percent);
        SetText(skillSummonProbProbTexts[k + 1], percent);
    }
}

// One call closes one layer: the probability panel if it is showing, and only the next call the
// popup itself.
void RoutineEventPopup::OnPopUIStack() {
    const Engine::GameObject* odds = summonProbPopupObj.Get();
    if (odds && odds->activeSelf())
        CloseSummonProbPopup();
    else
        ClosePopup();
}

void RoutineEventPopup::OnClickHero() {
    if (ItemInfoPopup* info = itemInfoPopup ? itemInfoPopup() : nullptr) info->OpenPopup(RewardType::Hero, kEventHeroId);
}

// The hook is tested before it is called, because calling an empty std::function throws; without a
// hook or a popup the tap does nothing.
void RoutineEventPopup::OnClickGaugeInfo() {
    const LiveServices& services = LiveServices::Current();
    if (InfoPopup* info = services.infoPopup ? services.infoPopup() : nullptr)
        info->ShowInfoPopup(KelvaranTools::GetLocalizedString("General", "EVENT_RoutineEvent"),
                            KelvaranTools::GetLocalizedString("General", "ROUTINE_SUMMON_INFO_2"), Engine::TextAlignment::Center);
}

void RoutineEventPopup::OnClickInfo() {
    const LiveServices& services = LiveServices::Current();
    if (InfoPopup* info = services.infoPopup ? services.infoPopup() : nullptr)
        info->ShowInfoPopup(KelvaranTools::GetLocalizedString("General", "EVENT_RoutineEvent"),
                            KelvaranTools::GetLocalizedString("General", "ROUTINE_EVENT_INFO_DETAIL"), Engine::TextAlignment::Left);
}

// Called from Build and again on each display; the flag makes the later calls return at once. The
// board must already exist, as it receives the daily rewards in the order of their days.
void RoutineEventPopup::Initialization() {
    if (isInitialized) return;
    isInitialized = true;
    std::vector<Reward> rewards;
    for (int32_t count : dailyRewardCounts) rewards.emplace_back(RewardType::DarkCube, count);
    board.SetRewards(rewards);
}

mpz_class RoutineEventPopup::DarkCubesHeld() const {
    return KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::DarkCube);
}

// A level above 0 counts as owned. This decides which prize the full gauge pays.
bool RoutineEventPopup::IsHeroOwned() const {
    return KelvaranPropertyManager::Instance().GetPropertyLevel(PropertyType::Hero, RoutineEventManager::EVENT_HERO_IDX) > 0;
}

// Shows the loading cover while the server time is fetched and opens nothing before the answer.
// The popup may already be open, since the join button comes through here too; that is why the two
// refusals close it. A failed or invalid time also brings up the network message, while a time
// outside the event closes without a word.
void RoutineEventPopup::OnClickOpenPopup() {
    UIManager::Instance().IsLoading(true, 0.75f);
    Engine::Handle<RoutineEventPopup> self(this);
    Live::FetchServerTime([self](bool success, const std::string& serverTime) {
        RoutineEventPopup* popup = self.Get();
        if (!popup) return;
        UIManager::Instance().IsLoading(false, 0.75f);
        if (!success || serverTime == KstCalendar::kInvalidTime) {
            popup->ClosePopupWithNoSound();
            Live::ShowNetworkCheck();
            return;
        }
        if (!RoutineEventManager::IsEventInTime(serverTime)) {
            popup->ClosePopupWithNoSound();
            return;
        }
        // The event screen comes first, so that an offer popup opened by the next call appears
        // after it.
        popup->DisplayPopup(serverTime, true, true);
        RoutineEventManager::Instance().CheckAndShowEventTokenConditionalProduct();
    });
}

// Sound and animation only count when the popup is still closed. On an open one this is a plain
// redraw, which is how the daily claim and the join use it.
void RoutineEventPopup::DisplayPopup(const std::string& serverTimeStr, bool playSound, bool playAnim) {
    if (!isOpen()) KelvaranPopup::OpenPopup(playSound, playAnim);
    Initialization();
    SetUI(serverTimeStr);
}

void RoutineEventPopup::SetUI(const std::string& serverTimeStr) {
    // Leaves early, so none of the texts, the board or the notification is brought up to date
    // before the player joins; joining runs this method again and fills them all.
    if (!RoutineEventManager::Instance().IsJoinedCurrentEvent()) {
        SetShown(startDimmingObj, true);
        return;
    }
    UpdateHonorLevelBonus();
    UpdateSynergyBonus();
    UpdateGemText();
    UpdateDarkCubeStatusAmountText();
    UpdateSummonCountGauge();
    SetShown(startDimmingObj, false);
    const bool can = CanGetDailyReward(serverTimeStr);
    const int32_t received = RoutineEventManager::Instance().dailyRewardReceivedIdx;
    // Days count from 0 and received is the last one taken, -1 for none. With received = 2, days 0
    // to 2 show as taken and day 3 can be claimed if today's claim is still open.
    board.Show(can, [&](int32_t day) { return can && day == received + 1; }, [&](int32_t day) { return received >= day; });
    // The day to claim eases into view; otherwise the next day (the last once all are taken) is
    // there at once.
    const float target = board.PositionOfDay(std::min(received + 1, kDays - 1));
    if (can) {
        StartScrollRoutine(target);
    } else if (Engine::ScrollRect* list = board.scrollRect.Get()) {
        // A scroll still running from an earlier display has to stop first, or it would go on
        // moving the list away from the position set next.
        StopScrollRoutine();
        Engine::ScrollList::MoveTo(*list, target);
    }
    UpdateRemainingTimeText();
    RefreshAndUpdateNoti();
    UpdateAllShopListIndices();
    if (UICharacter* figure = uiCharacter.Get()) figure->SetCharacterGeneral(RoutineEventManager::EVENT_HERO_IDX, 0, true);
    SetText(characterNameText, KelvaranTools::GetLocalizedString("CharacterName", kEventHeroId));
}

// Two conditions: a day is left, and the KST date is later than that of the last claim. The date
// counts and not 24 hours, so a claim at 23:50 allows the next at 00:10. The event's window is not
// tested here; GetDailyRewards and RefreshAndUpdateNoti do that themselves.
bool RoutineEventPopup::CanGetDailyReward(const std::string& serverTimeStr) const {
    const RoutineEventManager& manager = RoutineEventManager::Instance();
    if (manager.dailyRewardReceivedIdx >= kDays - 1) return false;
    return StoredTime::IsLaterKstDate(manager.dailyRewardReceivedLastTime, serverTimeStr);
}

void RoutineEventPopup::RefreshAndUpdateNoti() {
    const std::string now = Live::LastServerTime();
    const RoutineEventManager& manager = RoutineEventManager::Instance();
    // Within the window one reason is enough: not joined yet, a daily reward to claim, or enough
    // dark cubes for the first summon button. Outside the window the notification is off whatever
    // the player holds.
    const bool on = RoutineEventManager::IsEventInTime(now) &&
                    (!manager.IsJoinedCurrentEvent() || CanGetDailyReward(now) || DarkCubesHeld() >= SummonPrice(1));
    if (onNotificationChanged) onNotificationChanged(on);
}

void RoutineEventPopup::UpdateProductInfo() {
    for (const auto& row : shopListIndexByGems)
        if (ShopListIndexByGem* r = row.Get()) r->InitProduct();
}

void RoutineEventPopup::UpdateAllShopListIndices() {
    for (const auto& row : shopListIndexByGems)
        if (ShopListIndexByGem* r = row.Get()) r->UpdateUI();
}

// The buttons compare the exact amount, not the shortened text, and holding precisely the price is
// enough. It has to run after anything that changes the cubes held.
void RoutineEventPopup::UpdateDarkCubeStatusAmountText() {
    const mpz_class held = DarkCubesHeld();
    SetText(darkCubeStatusAmountText, KelvaranTools::GetCompressedStr(held));
    for (int32_t i = 0; i < kSummonButtonCount; ++i)
        if (Engine::Button* button = summonButtons[static_cast<size_t>(i)].Get()) button->interactable = held >= SummonPrice(i + 1);
}

void RoutineEventPopup::UpdateSummonCountGauge() {
    const int32_t count = SummonManager::Instance().GetSummonCount(SummonType::DarkCube);
    if (RewardIcon* icon = gaugeRewardIcon.Get()) {
        const bool memory = IsHeroOwned() && count >= RoutineEventManager::SUMMON_BONUS_CYCLE;
        icon->SetRewardIcon(memory ? Reward(RewardType::DarkMemory, 0) : Reward(RewardType::Hero, 0, kEventHeroId));
    }
    // The stored count runs on across cycles and only the remainder is shown: 430 pulls read 30 /
    // 200 with a fill of 0.15, and exactly 400 read 0 / 200 with an empty gauge.
    const int32_t n = count % RoutineEventManager::SUMMON_BONUS_CYCLE;
    SetText(summonCountText, fmt::format("{} / {}", n, RoutineEventManager::SUMMON_BONUS_CYCLE));
    if (Engine::Image* fill = summonCountFillImage.Get())
        fill->transform().localScale.x = static_cast<float>(n) / static_cast<float>(RoutineEventManager::SUMMON_BONUS_CYCLE);
}

void RoutineEventPopup::UpdateHonorLevelBonus() {
    const RoutineEventManager& manager = RoutineEventManager::Instance();
    const int32_t level = manager.readBonusInputs ? manager.readBonusInputs().honorLevel : 0;
    // The same threshold as in RecalculateCurrentBonus, where level 7 raises the factor from 1 to
    // 2; the 100 percent shown here is that extra 1. The two places have to change together.
    const bool bonus = level >= 7;
    SetText(honorLevelBonusText, Percent(bonus ? 100.0 : 0.0));
    if (Engine::Text* text = honorLevelBonusText.Get())
        text->color = bonus ? COLOR_PRESET::KELVARAN_COLOR_POISON[3] : COLOR_PRESET::KELVARAN_GRAY;
}

void RoutineEventPopup::UpdateSynergyBonus() {
    const RoutineEventManager& manager = RoutineEventManager::Instance();
    const RoutineEventManager::BonusInputs inputs = manager.readBonusInputs ? manager.readBonusInputs()
                                                                            : RoutineEventManager::BonusInputs{};
    // Element first, then class, matching the order in which Build made the texts.
    const std::array<std::pair<int32_t, bool>, 2> parts = {{{inputs.elemAttributeCount, inputs.elemIsMaxSynergy},
                                                             {inputs.classAttributeCount, inputs.classIsMaxSynergy}}};
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto [count, top] = parts[i];
        // Repeats the formula of RecalculateCurrentBonus for display: count 4 at the top step
        // gives (0.4 + 0.3) * 100 = 70 percent. A count of 0 is tested first for the colour, so it
        // turns the text grey whatever the top flag says.
        SetText(eventSynergyBonusTexts[i], Percent((count * 0.1 + (top ? 0.3 : 0.0)) * 100.0));
        if (Engine::Text* text = eventSynergyBonusTexts[i].Get())
            text->color = count == 0 ? COLOR_PRESET::KELVARAN_GRAY
                          : top      ? COLOR_PRESET::KELVARAN_COLOR_POISON[3]
                                     : COLOR_PRESET::KELVARAN_WHITE;
    }
}

void RoutineEventPopup::UpdateGemText() { SetText(gemText, std::to_string(KelvaranGemManager::Instance().gem)); }

// If the last server time cannot be read, both texts keep what they showed. The board counts to
// the next KST midnight, so at 21:30 it has 2 hours 30 minutes left, while the other text counts
// to the event's configured end.
void RoutineEventPopup::UpdateRemainingTimeText() {
    const auto now = StoredTime::ReadKst(Live::LastServerTime());
    if (!now) return;
    board.SetRemainingTime(KstCalendar::GetNextMidnightDateTime(*now) - *now);
    if (const auto end = StoredTime::ReadKst(CORE_CONFIG::EVENT_END_TIME[static_cast<size_t>(EventType::RoutineEvent)]))
        SetText(eventPeriodRemainingTimeText, KelvaranTools::GetLocalizedRemainingTimeString(*end - *now));
}

void RoutineEventPopup::StartScrollRoutine(float targetPos) { _scrollAnimation.Start(*this, board.scrollRect, targetPos); }

void RoutineEventPopup::StopScrollRoutine() { _scrollAnimation.Stop(*this); }

// The index is set before the popup is reopened, because SetUI reads it to decide whether the
// cover goes away. Reopening fetches the server time once more and then fills the panel, which has
// not been drawn up to now.
void RoutineEventPopup::OnClickJoinButton() {
    RoutineEventManager::Instance().SetUserRoutineEventIdx(RoutineEventManager::CURRENT_ROUTINE_EVENT_IDX, true);
    Live::SyncAndUpload();
    KelvaranAudioManager::Instance().PlayUiSound(CONFIRM_SOUND);
    OnClickOpenPopup();
}

void RoutineEventPopup::GetDailyRewards() {
    // Once the last day is taken there is nothing left to ask the server for, so neither the
    // request nor the loading cover is started.
    if (RoutineEventManager::Instance().dailyRewardReceivedIdx >= kDays - 1) return;
    UIManager::Instance().IsLoading(true, 0.0f);
    Engine::Handle<RoutineEventPopup> self(this);
    Live::FetchServerTime([self](bool success, const std::string& serverTime) {
        RoutineEventPopup* popup = self.Get();
        if (!popup) return;
        UIManager::Instance().IsLoading(false, 0.0f);
        if (!success || serverTime == KstCalendar::kInvalidTime) {
            Live::ShowNetworkCheck();
            return;
        }
        // Tested again on the fresh time: a board drawn before midnight, after the event's end or
        // tapped twice pays nothing more.
        if (!RoutineEventManager::IsEventInTime(serverTime) || !popup->CanGetDailyReward(serverTime)) {
            // Nothing is paid, but the board is redrawn on the fresh time so that it no longer
            // offers a claim that was refused.
            popup->DisplayPopup(serverTime, false, false);
            return;
        }
        RoutineEventManager& manager = RoutineEventManager::Instance();
        const int32_t day = manager.dailyRewardReceivedIdx + 1;
        // The day is marked as taken before the reward is granted, so a second answer from a
        // double tap finds today's claim used up. The day is in range because CanGetDailyReward
        // has just ruled out a finished board; the first claim goes from -1 to day 0.
        manager.SetDailyRewardedStatus(day, serverTime, true);
        const Reward reward(RewardType::DarkCube, dailyRewardCounts[static_cast<size_t>(day)]);
        RewardManager::Instance().GetReward(reward, ChangeSourceType::RoutineEventDaily, true);
        RewardManager::Instance().ShowRewardsPopup({reward}, true);
        popup->DisplayPopup(serverTime, false, false);
    });
}

// Types 1, 2 and 3 give 35, 105 and 1000 pulls, and any other value falls back to 35. The types
// are also the columns read by SummonPrice, so price and pulls have to be kept in step.
int32_t RoutineEventPopup::GetPullCount(int32_t countType) {
    return countType == 3 ? 1000 : countType == 2 ? 105 : 35;
}

Reward RoutineEventPopup::GetPrizeReward(bool heroOwned) {
    return heroOwned ? Reward(RewardType::DarkMemory, 1) : Reward(RewardType::Hero, 1, kEventHeroId);
}

// Each pull whose running number is a multiple of 200 pays the gauge prize in place of a random
// draw. With 190 pulls before and 35 new ones, i = 9 reaches 200 and pays it, and the remaining
// pulls are drawn as usual. Ownership of the hero is read once before the loop, so all gauge
// prizes of one call are of the same kind; 1000 pulls contain five. Zero or fewer pulls give an
// empty list.
std::vector<Reward> RoutineEventPopup::DrawSummonRewards(int32_t countBefore, int32_t pulls) const {
    const Reward prize = GetPrizeReward(IsHeroOwned());
    std::vector<Reward> rewards;
    rewards.reserve(static_cast<size_t>(std::max(0, pulls)));
    for (int32_t i = 0; i < pulls; ++i) {
        if ((countBefore + i + 1) % RoutineEventManager::SUMMON_BONUS_CYCLE == 0)
            rewards.push_back(prize);
        else if (drawDarkCubeReward)
            rewards.push_back(drawDarkCubeReward());
    }
    return rewards;
}

void RoutineEventPopup::OnClickDarkCubeSummonButton(int32_t countType) {
    // The summon belongs to the event: none outside its window, even from a board left open.
    if (!RoutineEventManager::IsEventInTime(Live::LastServerTime())) return;
    // Both hooks are tested before the payment, so no dark cubes are spent when nothing could be
    // drawn.
    if (!payForSummon || !drawDarkCubeReward) {
        KelvaranTools::LogError("RoutineEventPopup: no summon payment or draw; nothing is summoned");
        return;
    }
    // The payment decides: when it is refused, neither the count nor the holdings change.
    if (!payForSummon(countType)) return;
    SummonManager& summons = SummonManager::Instance();
    const int32_t pulls = GetPullCount(countType);
    // The draw needs the count as it was before these pulls, so it has to come before
    // IncreaseSummonCount; the other way round the gauge prize would fall on the wrong pull.
    const std::vector<Reward> drawn = DrawSummonRewards(summons.GetSummonCount(SummonType::DarkCube), pulls);
    summons.IncreaseSummonCount(SummonType::DarkCube, pulls);
    // The converted list is used both for granting and for the popup, so the player sees what was
    // actually given.
    const std::vector<Reward> rewards = PurchaseManager::ConvertRewardsToUnpackedRewards(drawn);
    RewardManager::Instance().GetReward(rewards, ChangeSourceType::DarkCubeSummon, false);
    RewardManager::Instance().ShowRewardsPopup(rewards, true);
    // One upload after a series of summons.
    CancelInvoke("ServerSync");
    // Each summon cancels the waiting upload and starts the delay anew, so the upload runs
    // kUploadDelaySeconds after the last summon of the series.
    Invoke("ServerSync", kUploadDelaySeconds, [] { Live::Upload(); });
    // Both updates come last, as they read the raised summon count and the cubes left after
    // payment and rewards.
    UpdateSummonCountGauge();
    UpdateDarkCubeStatusAmountText();
}

}  // namespace Kelvaran::Core
