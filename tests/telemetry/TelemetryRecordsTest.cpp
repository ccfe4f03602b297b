/*
 * Compares the minified JSON of telemetry records as text, so field order and number formatting
 * count as well as the values.
 */
#include <gtest/gtest.h>

#include "game/data/TelemetryRecords.h"

using namespace Kelvaran::Core;

namespace {

TEST(TelemetryRecords, ListsAndNestedRecordsKeepTheirFieldOrder) {
    MissionClearData mission;
    mission.playTime = 61;
    mission.missionIds = {"3", "12"};
    mission.isAdClear = "False";
    mission.currencies = {{"Diamond", "100", "50", "150"}, {"Gold", "1.2a", "3b", "3b"}};
    EXPECT_EQ(MinifiedJson(mission.ToJson()),
              R"({"playTime":61,"missionIds":["3","12"],"isAdClear":"False","currencies":[)"
              R"({"key":"Diamond","prevValue":"100","changed":"50","nowValue":"150"},)"
              R"({"key":"Gold","prevValue":"1.2a","changed":"3b","nowValue":"3b"}]})");

    // A record nobody filled still writes all four fields.
    MissionClearData empty;
    EXPECT_EQ(MinifiedJson(empty.ToJson()), R"({"playTime":0,"missionIds":[],"isAdClear":"","currencies":[]})");
}

TEST(TelemetryRecords, TextThatIsNotUtf8IsMendedInsteadOfStoppingTheLog) {
    SelectSoulWeaponData record;
    record.playTime = 5;
    // Neither byte can occur in UTF-8. Each becomes its own replacement character, EF BF BD, so
    // two bad bytes give two marks.
    record.info = "Blade\xff\xfe";
    std::string text;
    EXPECT_NO_THROW(text = MinifiedJson(record.ToJson()));
    EXPECT_EQ(text, "{\"playTime\":5,\"info\":\"Blade\xEF\xBF\xBD\xEF\xBF\xBD\"}");
}

}  // namespace
