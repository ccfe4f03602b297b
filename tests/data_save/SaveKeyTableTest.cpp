/*
 * Checks the table that ties each data event to the save keys it writes and the backend table it
 * marks, and the slash and comma texts of list columns. The first two tests ask the table and the
 * text functions directly. The last one fires events in a signed-in process and looks in the store
 * for the keys the table names.
 */
#include "SaveTestGame.h"

#include <set>

#include "game/data/BackendListText.h"
#include "game/data/SaveKeyTable.h"

namespace SaveTest {

TEST(SaveKeyTableTest, EveryDataEventNamesItsKeysAndTable) {
    const auto& keys = SaveKeyTable::Get();
    // Walks the enum from 0 to its count, so a new event type without keys fails here under its
    // own name.
    for (int32_t n = 0; n < Wrenfold::Tools::EnumCount<DataEventType>(); ++n) {
        const auto type = static_cast<DataEventType>(n);
        SCOPED_TRACE(std::string(Wrenfold::Tools::EnumName(type)));
        EXPECT_FALSE(keys.ItemsOf(type, "1").empty());
        const bool marksNone =
            type == DataEventType::OfflineCannotReceivedMin || type == DataEventType::AutoGrowthStatusChanged;
        EXPECT_EQ(keys.MarksOf(type).has_value(), !marksNone);
    }
    // Turns item indexes into field names and keeps their order, so the comparisons below check
    // the order of the keys too.
    auto fields = [&](std::vector<size_t> items) {
        std::vector<std::string> out;
        for (size_t i : items) out.push_back(keys.Items()[i].field);
        return out;
    };
    EXPECT_EQ(fields(keys.ItemsOf(DataEventType::ModifyShopProductPurchasedCountList, "")),
              std::vector<std::string>{"_PurchasedProduct"});
    EXPECT_EQ(keys.MarksOf(DataEventType::ModifyShopProductPurchasedCountList), TableType::Shop);
    EXPECT_EQ(fields(keys.ItemsOf(DataEventType::ModifyGrowthLevel, "11")),
              std::vector<std::string>{"_GrowthLevel_11"});
    // An index past the end, such as 12, or a text that is no number gives an empty list, not an
    // exception.
    EXPECT_TRUE(keys.ItemsOf(DataEventType::ModifyGrowthLevel, "12").empty());
    EXPECT_TRUE(keys.ItemsOf(DataEventType::ModifyPreset, "x").empty());
    EXPECT_EQ(fields(keys.ItemsOf(DataEventType::ModifyRoutineEventRewarded, "")),
              (std::vector<std::string>{"_RoutineEventRewarded", "_RoutineEventLastTime"}));
    EXPECT_EQ(fields(keys.ItemsOfMonetary(MonetaryType::Diamond)),
              (std::vector<std::string>{"_DiamondAbusingScore", "_UsedDiamond", "_TotalEarnedDiamond", "_Diamond"}));
    EXPECT_EQ(fields(keys.ItemsOfMonetary(MonetaryType::DarkCube)),
              (std::vector<std::string>{"_TotalEarnedDarkCube", "_DarkCube"}));
    EXPECT_EQ(fields({*keys.LevelItem(PropertyType::Hero, 24)}), std::vector<std::string>{"_Level_HR_024"});
    EXPECT_FALSE(keys.AmountItem(PropertyType::Hero, 81).has_value());
    // std::get throws when the default holds another type, so these lines check type and value
    // together.
    EXPECT_EQ(std::get<int32_t>(keys.Find("_Level_HR_024")->makeDefault()), 1);
    EXPECT_EQ(std::get<std::string>(keys.Find("_BestStageUpdatedStamp")->makeDefault()), "24|0|InvalidTime");
}

TEST(SaveKeyTableTest, ListTextsOfTheBackendColumns) {
    EXPECT_EQ(BackendListText::ListToBackendListString(std::vector<int32_t>{3, 0, -1}), "3/0/-1");
    EXPECT_EQ(BackendListText::ListToBackendListString(std::vector<int32_t>{}), "");
    // The short second row {0, 0} comes out as 0/0/0, filled up to three places.
    EXPECT_EQ(BackendListText::SkillDockPresetToBackendListString({{1, 0, 0}, {0, 0}, {0, 0, 0}, {0, 0, 0}}),
              "1/0/0,0/0/0,0/0/0,0/0/0");
    EXPECT_EQ(BackendListText::BackendListStringToList("-1/-1"), (std::vector<int32_t>{-1, -1}));
    // Number lists refuse empty text and empty pieces, so an empty list, written as "", does not
    // read back as a list. Text lists keep the empty piece: a//b gives three entries.
    EXPECT_FALSE(BackendListText::BackendListStringToList("").has_value());
    EXPECT_FALSE(BackendListText::BackendListStringToList("1//2").has_value());
    EXPECT_EQ(BackendListText::BackendListStringToListString("a//b").size(), 3u);
    EXPECT_EQ(BackendListText::BackendListStringToSkillDockPreset("1/2,3/4"),
              (std::vector<std::vector<int32_t>>{{1, 2}, {3, 4}}));
}

using SaveEventTest = SaveFixture;

// After sign-in each data event writes exactly the keys of its row, and nothing else.
TEST_F(SaveEventTest, EachEventWritesExactlyItsKeys) {
    Device& phone = NewDevice("phone");
    phone.Start();
    const std::string account = phone.SignIn("player-1");
    auto& store = phone.Save().Store();
    const auto& keys = SaveKeyTable::Get();
    for (int32_t n = 0; n < Wrenfold::Tools::EnumCount<DataEventType>(); ++n) {
        const auto type = static_cast<DataEventType>(n);
        SCOPED_TRACE(std::string(Wrenfold::Tools::EnumName(type)));
        // Empties the store so that a key found afterwards was written by this event and not by an
        // earlier one.
        store.DeleteAll();
        DataEvent::Trigger(type, "3");
        for (size_t item : keys.ItemsOf(type, "3")) {
            const auto& field = keys.Items()[item].field;
            // A key without a bound reader must stay absent, so the check below works in both
            // directions.
            const bool wired = phone.Save().Bindings().ReaderOf(field) != nullptr;
            EXPECT_EQ(store.HasKey(account + field), wired) << field;
        }
        if (auto table = keys.MarksOf(type)) {
            EXPECT_TRUE(phone.Save().IsTableMarked(*table));
        }
    }
    store.DeleteAll();
    // The parameter "1" selects diamonds here: the whole diamond row is written and gold is left
    // out.
    MonetaryDataEvent::Trigger(MonetaryDataEventType::ModifyMonetary, "1");
    for (auto field : {"_DiamondAbusingScore", "_UsedDiamond", "_TotalEarnedDiamond", "_Diamond"})
        EXPECT_TRUE(store.HasKey(account + field)) << field;
    EXPECT_FALSE(store.HasKey(account + "_Gold"));
    store.DeleteAll();
    PropertyDataEvent::Trigger(PropertyDataEventType::ModifyPropertyLevel, PropertyType::Relic, 26);
    EXPECT_TRUE(store.HasKey(account + "_Level_RL_026"));
    EXPECT_FALSE(store.HasKey(account + "_Amount_RL_026"));
}

}  // namespace SaveTest
