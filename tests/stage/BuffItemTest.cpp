/*
 * Checks what consuming a buff item does on each path: the timed modifiers entered in
 * KelvaranSpecManager, and the callbacks through which the item reaches the player side. The
 * fixture supplies those callbacks as lambdas that append to two lists, so a test reads the
 * effects back as ordered strings. Both the callbacks and the localization table are static state,
 * which is why they are set before every test and cleared after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Localization.h"
#include "engine/core/Runtime.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/stage/BuffItem.h"

namespace Kelvaran::Core {
namespace {

struct BuffItemTest : ::testing::Test {
    Engine::Runtime runtime;
    std::vector<std::string> shown;
    std::vector<std::string> calls;

    void SetUp() override {
        Engine::Localization::Clear();
        ASSERT_TRUE(Engine::Localization::LoadTableFromText(
            "Localization", R"({"BUFF_ITEM_INFO_PowerUp": {"en": "Power +{0}%"}, "BUFF_ITEM_INFO_SuperArmor": {"en": "Armour {0}s"}})"));
        Engine::Localization::SelectLocale("en");
        BuffItem::SetServices({.castSkill = [this] { calls.push_back("cast"); return std::string("Meteor!"); },
                               .healHalfMaxHealth = [this] { calls.push_back("heal"); },
                               .addSuperArmorBuff = [this](const std::string& key, float seconds) {
                                   // The seconds are cut to a whole number, so a duration of 3.0
                                   // is recorded as "/3".
                                   calls.push_back(key + "/" + std::to_string(static_cast<int>(seconds)));
                               },
                               .showBuffText = [this](const std::string& text) { shown.push_back(text); }});
    }
    void TearDown() override {
        // The installed lambdas capture this, so they must be gone before the fixture is
        // destroyed.
        BuffItem::SetServices({});
        Engine::Localization::Clear();
    }
    BuffItem& Item(BuffItemType type) {
        BuffItem& item = runtime.activeScene().CreateGameObject("BuffItem").AddComponent<BuffItem>();
        item.buffItemType = type;
        return item;
    }
};

TEST_F(BuffItemTest, StatEffectsAreTimedModifiersThatReplaceThemselves) {
    auto& hub = KelvaranSpecManager::Instance();
    BuffItem& first = Item(BuffItemType::PowerUp);
    first.Consume();
    EXPECT_FALSE(first.gameObject().activeSelf());
    ASSERT_EQ(hub.timingBuffDewTimes().count(SpecTimingBuffType::BUFF_ITEM_PowerUp), 1u);
    const double firstExpiry = hub.timingBuffDewTimes().at(SpecTimingBuffType::BUFF_ITEM_PowerUp);
    runtime.RunSeconds(1.0);
    Item(BuffItemType::PowerUp).Consume();
    // The second item is consumed one second after the first, so a replaced entry expires 1.0
    // later; added durations would push it further.
    EXPECT_NEAR(hub.timingBuffDewTimes().at(SpecTimingBuffType::BUFF_ITEM_PowerUp) - firstExpiry, 1.0, 0.05);
    EXPECT_EQ(shown, (std::vector<std::string>{"Power +10%", "Power +10%"}));
}

TEST_F(BuffItemTest, CharacterEffectsGoToThePlayerSide) {
    Item(BuffItemType::SuperArmor).Consume();
    Item(BuffItemType::GetHealth).Consume();
    Item(BuffItemType::CastSkill).Consume();
    // The key joins "BUFF_ITEM" and the type name without the underscore that the enumerator has.
    EXPECT_EQ(calls, (std::vector<std::string>{"BUFF_ITEMSuperArmor/3", "heal", "cast"}));
    EXPECT_EQ(shown.front(), "Armour 3s");
    EXPECT_EQ(shown.back(), "Meteor!");
    EXPECT_EQ(KelvaranSpecManager::Instance().timingBuffDewTimes().count(SpecTimingBuffType::BUFF_ITEM_SuperArmor), 1u);
}

}  // namespace
}  // namespace Kelvaran::Core
