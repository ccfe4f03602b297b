/*
 * Checks the conversions between enum values, their names and their numbers. Parsing a name or a
 * number yields an optional, while naming a value yields text that is empty for an undefined
 * value.
 */
#include <gtest/gtest.h>

#include "game/tools/DataEventType.h"
#include "game/tools/GeneralEventType.h"
#include "game/common/PropertyType.h"

namespace {

using namespace Kelvaran::Core;
using namespace Wrenfold::Tools;

TEST(EnumNames, NamesAndNumbersRoundTrip) {
    EXPECT_EQ(EnumCount<DataEventType>(), 99);
    EXPECT_EQ(EnumName(DataEventType::ModifyShopProductPurchasedCountList), "ModifyShopProductPurchasedCountList");
    EXPECT_EQ(ToInt(DataEventType::ModifyShopProductPurchasedCountList), 52);
    // With 99 members and numbers that start at 0, the last member is 98, and 99 is the first
    // undefined number.
    EXPECT_EQ(ToInt(DataEventType::ModifyIsAbuser), 98);
    EXPECT_EQ(ParseEnum<DataEventType>("ModifyIsAbuser"), DataEventType::ModifyIsAbuser);
    EXPECT_EQ(ParseEnum<GeneralEventType>("ApplicationResumed"), GeneralEventType::ApplicationResumed);
    EXPECT_EQ(EnumFromInt<PropertyType>(6), PropertyType::Hero);
}

TEST(EnumNames, UnknownNamesAndNumbersGiveNothing) {
    EXPECT_FALSE(ParseEnum<PropertyType>("hero").has_value());  // names are exact
    EXPECT_FALSE(ParseEnum<PropertyType>("").has_value());
    EXPECT_FALSE(EnumFromInt<PropertyType>(7).has_value());
    EXPECT_FALSE(EnumFromInt<PropertyType>(-1).has_value());
    // A cast can produce a value without a member, so EnumName has to cope with it.
    EXPECT_EQ(EnumName(static_cast<PropertyType>(7)), "");
    EXPECT_FALSE(IsDefined(static_cast<DataEventType>(99)));
}

}  // namespace
