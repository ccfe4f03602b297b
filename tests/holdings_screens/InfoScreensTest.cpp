/*
 * Opens the information popups and icons and compares what they show with the holdings, the assets
 * and the stat hub they draw from. The result reveal and the item layout spread over several
 * frames, so the tests step the runtime and look at the state halfway as well as at the end.
 * Expected texts are largely built with the shared formatting helpers, which keeps the checks
 * independent of the wording. The links and stats a screen reads are set before it is opened,
 * since the stat list, for one, does not follow later changes.
 */
#include "ScreensFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/tools/BattleEvent.h"
#include "game/holdings/BuffIcon.h"
#include "game/holdings/DebuffIcon.h"

namespace ScreensTest {
namespace {

// Builds one modifier. The value comes in as text so that the decimal is taken digit by digit and
// not from the nearest double; fields not named here keep their defaults.
SpecBuff Spec(BuffType type, int32_t enumIdx, const char* value, SpecBuffCalcType calc = SpecBuffCalcType::Add) {
    SpecBuff buff;
    buff.buffType = type;
    buff.enumIdx = enumIdx;
    buff.buffValue = BigDecimal(std::string_view(value));
    buff.calcType = calc;
    return buff;
}

TEST_F(ScreensFixture, UpgradeResultRevealsRowByRowAndSkipsAtOnce) {
    std::vector<UpgradeResultPopup::UpgradeInfo> infos;
    // Each entry holds the item, its old level and its new level. The sixth is 6, 6, 9, which is
    // why the last row has to show 9 below.
    for (int32_t idx = 1; idx <= 6; ++idx) infos.emplace_back(idx, idx, idx + 3);
    result->StartUpgradeResultRoutine(PropertyType::Armor, BigDecimal(1), BigDecimal(2), infos);
    runtime.RunFrame();
    ASSERT_TRUE(result->isRevealing());
    EXPECT_TRUE(Shown(result->skipObj));
    EXPECT_FALSE(Shown(result->closeButtonObj));
    EXPECT_FALSE(Shown(result->totalTextsObj));
    // After a single frame fewer than six rows may be visible, which proves that the rows come one
    // after another.
    size_t shownBefore = 0;
    for (auto* row : result->_upgradeResultIndices) shownBefore += row->gameObject().activeSelf() ? 1 : 0;
    EXPECT_LT(shownBefore, 6u);

    // Emptied so that the first sound in the list is the one made by the tap.
    sounds.clear();
    Tap(*result->skipObj.Get());
    EXPECT_EQ(sounds.front(), 14);
    // The skip takes effect within the next frames. The limit of three keeps a reveal that never
    // ends from hanging the test, and the assertion after the loop reports it.
    for (int i = 0; i < 3 && result->isRevealing(); ++i) runtime.RunFrame();
    ASSERT_FALSE(result->isRevealing());
    for (auto* row : result->_upgradeResultIndices) {
        EXPECT_TRUE(row->gameObject().activeSelf());
        // Skipping has to finish each row's animation as well as show the row, or rows would be
        // left halfway through their entrance.
        EXPECT_TRUE(row->anim.Get()->IsComplete());
    }
    EXPECT_EQ(TextOf(result->_upgradeResultIndices[5]->resultLevelText), "9");
    // Armour totals are health-multiplier totals.
    EXPECT_TRUE(TextOf(result->prevTotalSpecText).starts_with(
        KelvaranSpecManager::GetOptionNameText(BuffType::PlayerOnlyBuff, static_cast<int32_t>(PlayerOnlyBuff::HealthMultiplier))));
    EXPECT_TRUE(Shown(result->closeButtonObj));

    // Heroes show their summed levels as whole numbers.
    result->StartUpgradeResultRoutine(PropertyType::Hero, BigDecimal(1234), BigDecimal(1290), {{4, 10, 12}});
    for (int i = 0; i < 5 && result->isRevealing(); ++i) runtime.RunFrame();
    EXPECT_EQ(TextOf(result->prevTotalSpecText), "1,234");
    EXPECT_EQ(TextOf(result->resultTotalSpecText), "1,290");
    EXPECT_EQ(TextOf(result->totalTitleText), General("HEROES_TOTAL_LEVEL_TITLE"));
}

TEST_F(ScreensFixture, ARewardIconTapOpensItsInformation) {
    // Level and copies are set before the tap, because the popup takes its count and effects from
    // the holdings. RL_003 is relic 3.
    holdings->SetPropertyLevel(PropertyType::Relic, 3, 3, true, false);
    holdings->SetPropertyAmount(PropertyType::Relic, 3, 3, false);
    confirm->SetRewardIcon(Reward(RewardType::Relic, 0, "RL_003"));
    confirm->ShowConfirmPopup("?", {}, {}, true, false, Engine::TextAlignment::Center);
    runtime.RunFrame();
    ASSERT_TRUE(confirm->rewardIcon.Get());
    EXPECT_TRUE(confirm->rewardIcon.Get()->propertyIcon.Get()->gameObject().activeSelf());
    Tap(confirm->rewardIcon.Get()->gameObject());

    // Invisible while the layout settles (hidden and shown four times), then shown at once.
    ASSERT_TRUE(itemInfo->isLayingOut());
    EXPECT_EQ(itemInfo->rewardType, RewardType::Relic);
    EXPECT_EQ(itemInfo->extraInfo, "RL_003");
    EXPECT_FLOAT_EQ(itemInfo->canvasGroup.Get()->alpha, 0.0f);
    int frames = 0;
    // Alpha is read before each frame runs, because the frame that ends the layout also sets it to
    // 1. The limit of 20 stops the loop if the layout never ends.
    while (itemInfo->isLayingOut() && frames < 20) {
        EXPECT_FLOAT_EQ(itemInfo->canvasGroup.Get()->alpha, 0.0f);
        runtime.RunFrame();
        ++frames;
    }
    EXPECT_GE(frames, 4);
    EXPECT_FLOAT_EQ(itemInfo->canvasGroup.Get()->alpha, 1.0f);
    EXPECT_TRUE(itemInfo->isOpen());

    // A relic lists every equip and holding effect, one per line; 3 copies against the 2 level 4 needs.
    std::string equip, holding;
    // The line break goes in front of each effect except the first, so the expected text has no
    // empty line at either end.
    for (const SpecBuff& s : assets->GetPropertyEquipSpecsWithLevel(PropertyType::Relic, 3, 3)) {
        equip += (equip.empty() ? "" : "\n") + KelvaranSpecManager::GetSpecString(s);
    }
    for (const SpecBuff& s : assets->GetPropertyPassiveSpecsWithLevel(PropertyType::Relic, 3, 3, true)) {
        holding += (holding.empty() ? "" : "\n") + KelvaranSpecManager::GetSpecString(s);
    }
    EXPECT_EQ(TextOf(itemInfo->descriptionText), equip);
    EXPECT_EQ(TextOf(itemInfo->holdingEffectText), holding);
    EXPECT_EQ(TextOf(itemInfo->countText), "3 / 2");
    // 3 copies out of 2 would be 1.5, but the bar stops at full.
    EXPECT_FLOAT_EQ(itemInfo->countFill.Get()->gameObject().transform().localScale.x, 1.0f);
    EXPECT_FALSE(Shown(itemInfo->howToObtainObj));
    itemInfo->ClosePopup();

    // A currency: icon, tier line and how to obtain.
    itemInfo->OpenPopup(RewardType::Diamond, "");
    EXPECT_EQ(itemInfo->iconImage.Get()->spriteName, "MON_001");
    EXPECT_EQ(TextOf(itemInfo->tierText), General("MONETARY"));
    EXPECT_TRUE(Shown(itemInfo->howToObtainObj));
    EXPECT_FALSE(Shown(itemInfo->countBarObj));
    itemInfo->ClosePopup();

    // A buff at ad level 1 explains its 50 per cent. Closing it mid-layout ends the layout for good.
    itemInfo->OpenPopup(RewardType::Buff, "Power");
    // The strength at this level is 0.5, passed to the text as 50.
    EXPECT_EQ(TextOf(itemInfo->descriptionText), KelvaranTools::GetLocalizedString("General", "ITEM_INFO_BUFF_Power", "50"));
    runtime.RunFrame();
    itemInfo->ClosePopup();
    EXPECT_FALSE(itemInfo->isLayingOut());
    // The layout needs at least four frames, so ten are enough for one left running to show the
    // popup again.
    runtime.RunFrames(10);
    EXPECT_FALSE(itemInfo->isOpen());

    // A hero goes to the hero detail; a package opens nothing.
    int heroShown = -1;
    links.openHeroDetail = [&heroShown](int32_t hero) { heroShown = hero; };
    itemInfo->OpenPopup(RewardType::Hero, "HR_012");
    EXPECT_EQ(heroShown, 12);
    EXPECT_FALSE(itemInfo->isOpen());
    itemInfo->OpenPopup(RewardType::Package, "PRD_001");
    EXPECT_FALSE(itemInfo->isOpen());
    EXPECT_FALSE(itemInfo->isLayingOut());
}

TEST_F(ScreensFixture, StatDetailsListTheHubsValues) {
    // One modifier for each part of the list the test reads: move speed and its multiplier, a
    // player-only value and a synergy attribute.
    spec->AddBuff("TEST", {Spec(BuffType::CharacterStat, 9, "2"), Spec(BuffType::CharacterStat, 10, "0.5", SpecBuffCalcType::Multiply),
                           Spec(BuffType::PlayerOnlyBuff, 0, "100"), Spec(BuffType::SynergyAttribute, 3, "0.25")});
    specDetail->OpenPopup();
    EXPECT_TRUE(specDetail->isOpen());
    EXPECT_EQ(TextOf(specDetail->battlePowerText), spec->battlePower.ToStringCompressed());
    EXPECT_EQ(TextOf(specDetail->maxHealthText), spec->maxHealth().ToStringCompressed());
    // Row 8 shows move speed times its multiplier; row 9, the multiplier, is hidden.
    SpecDetailIndex& moveSpeed = *specDetail->characterStatIndices[8];
    EXPECT_EQ(TextOf(moveSpeed.valueText),
              KelvaranSpecManager::GetOptionValueText(BuffType::CharacterStat, 9, spec->moveSpeed() * spec->moveSpeedMultiplier(), true,
                                                      false, SpecBuffCalcType::Add));
    EXPECT_FALSE(specDetail->characterStatIndices[9]->gameObject().activeSelf());
    // Character rows start at stat 1, so row n shows stat n + 1. The player-only and synergy rows
    // use the index as it is.
    EXPECT_EQ(TextOf(specDetail->characterStatIndices[0]->titleText), KelvaranSpecManager::GetOptionNameText(BuffType::CharacterStat, 1));
    EXPECT_EQ(TextOf(specDetail->playerOnlyIndices[0]->valueText),
              KelvaranSpecManager::GetOptionValueText(BuffType::PlayerOnlyBuff, 0, spec->playerOnlyBuffStats[0], true, false,
                                                      SpecBuffCalcType::Add));
    EXPECT_EQ(TextOf(specDetail->synergyIndices[3]->valueText),
              KelvaranSpecManager::GetOptionValueText(BuffType::SynergyAttribute, 3, spec->synergyAttributeStats[3], true, false,
                                                      SpecBuffCalcType::Add));
    EXPECT_EQ(specDetail->synergyIndices[3]->iconImage.Get()->spriteName, "SynergyIcons_3");

    // Nothing refreshes it while open; opening again does.
    const std::string before = TextOf(specDetail->playerOnlyIndices[0]->valueText);
    spec->RemoveBuff("TEST");
    EXPECT_EQ(TextOf(specDetail->playerOnlyIndices[0]->valueText), before);
    specDetail->ClosePopup();
    specDetail->OpenPopup();
    EXPECT_NE(TextOf(specDetail->playerOnlyIndices[0]->valueText), before);
}

TEST_F(ScreensFixture, AdBuffIconsCountRealTimeWhilePickUpsStandStillAtTimeScaleZero) {
    const std::array<BuffIcon*, 3> icons = BuffIcon::BuildAdBuffIcons(canvas->transform(), links);
    EXPECT_EQ(icons[1]->rewardIcon.Get()->rewardIconImage, "Buff_Health");
    const std::string now = "2026-12-26T09:00:00Z";
    // Product 0 with a term of one minute. It was watched at the current server time, so the full
    // 60 seconds are left.
    links.adBuffRows = [] { return std::vector<AdBuffRow>{AdBuffRow{AdBuffType::Power, 0, 1}}; };
    links.specialAdLastTime = [now](int32_t) { return now; };
    // This server time never moves, so the countdown below can only come from the runtime's own
    // real-time clock.
    links.lastServerTime = [now] { return now; };
    links.isBoosterOn = [] { return false; };
    spec->CheckAndStartBuffRoutineAll(now);
    BattleEvent::Trigger(BattleEventType::StartBattle);
    spec->AddTimingBuff(SpecTimingBuffType::BUFF_ITEM_PowerUp, {Spec(BuffType::PlayerOnlyBuff, 2, "0.1", SpecBuffCalcType::Multiply)}, 5.0f);
    runtime.RunFrame();
    ASSERT_TRUE(icons[0]->gameObject().activeSelf());
    // The icons have a fixed place for each buff type, and only those with a running buff are
    // shown.
    EXPECT_FALSE(icons[2]->gameObject().activeSelf());
    EXPECT_EQ(TextOf(icons[0]->remainedTimeText), "1m");

    Engine::Time::setTimeScale(0.0f);
    runtime.RunSeconds(10.0);
    EXPECT_EQ(TextOf(icons[0]->remainedTimeText), "50s");
    // The fill shows the part already used, 10 of 60 seconds. The tolerance of 0.02 is a little
    // over one second, room for a fill that is updated in steps.
    EXPECT_NEAR(icons[0]->fillImage.Get()->fillAmount(), 10.0f / 60.0f, 0.02f);
    EXPECT_TRUE(spec->timingBuffDewTimes().contains(SpecTimingBuffType::BUFF_ITEM_PowerUp));  // game time stood still

    Engine::Time::setTimeScale(1.0f);
    // The pick-up still had its whole 5 seconds after the pause, so 6 seconds of game time end it.
    // The ad buff has now used 16.
    runtime.RunSeconds(6.0);
    EXPECT_FALSE(spec->timingBuffDewTimes().contains(SpecTimingBuffType::BUFF_ITEM_PowerUp));
    // 10 + 6 + 45 = 61 seconds of real time, just past the one-minute term.
    runtime.RunSeconds(45.0);
    EXPECT_FALSE(icons[0]->gameObject().activeSelf());
    EXPECT_FALSE(spec->IsAdBuffRunning(AdBuffType::Power));
}

TEST_F(ScreensFixture, DebuffIconExplainsASlowAndKeepsItsIconForOthers) {
    DebuffIcon& icon = *property->debuffIcons[0];
    // A marker that no icon uses, so any change of sprite by SetIcon would show.
    icon.iconImage.Get()->spriteName = "before";
    BuffSpec stun;
    stun.enumIdx = 12;
    icon.SetIcon(stun);
    EXPECT_EQ(icon.iconImage.Get()->spriteName, "before");
    BuffSpec slow;
    slow.enumIdx = 9;
    slow.buffDuration = 2.0f;
    // The duration goes into the text as 2, and the value as a percentage: 0.3 becomes 30.
    slow.buffValue = 0.3;
    icon.SetIcon(slow);
    EXPECT_EQ(icon.iconImage.Get()->spriteName, "Debuff_Slow");
    // The text is read while the pointer is over the icon; leaving hides the panel again.
    icon.OnPointerEnterIcon();
    EXPECT_TRUE(property->debuffInfoObj.Get()->activeSelf());
    EXPECT_EQ(TextOf(property->debuffInfoText),
              KelvaranTools::GetLocalizedString("General", "DEBUFF_INFO_SLOW", "2",
                                                KelvaranTools::GetLocalizedString("General", "PERCENT_N", "30")));
    icon.OnPointerExitIcon();
    EXPECT_FALSE(property->debuffInfoObj.Get()->activeSelf());
}

}  // namespace
}  // namespace ScreensTest
