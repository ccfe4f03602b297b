#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "VeteranScenario.h"
#include "engine/core/Rect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDriver.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/PropertyType.h"
#include "game/data/ServerManager.h"
#include "game/frame/GameManager.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/PropertyIcon.h"
#include "game/holdings/PropertyPopup.h"
#include "game/tools/KelvaranToolsLocalization.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;
using Kelvaran::CORE_CONFIG;

// The property screen opened by its footer button, for a player with some tutorials behind him and
// a best stage; the battle clock stopped.
class PropertyScreen : public VeteranScenario {
protected:
    PropertyPopup& OpenAt(int32_t finishedTutorials, int32_t bestStage, const std::function<void()>& before = {}) {
        StartWithTutorialsDone(finishedTutorials);
        if (before) before();
        GameManager::Instance().TimeOff();
        KelvaranPlayerManager::Instance().SetBestStage(bestStage, true);
        PropertyPopup& property = *KelvaranPopupManager::Instance().propertyPopup.Get();
        EXPECT_TRUE(Tap(FooterButton(XPopupType::Property)));
        Play(0.5);
        EXPECT_TRUE(property.isOpen());
        return property;
    }
    static Engine::GameObject& Part(PropertyPopup& property, const std::string& path) {
        return Engine::UIDriver::Require(property.gameObject(), "PopupObj/Panel/" + path);
    }
    static Engine::Rect Box(Engine::GameObject& object) { return Engine::RectTransform::Of(object).WorldRect(); }
    static std::string TextOf(Engine::GameObject& object) { return object.GetComponent<Engine::Text>()->text; }
    static std::string General(const char* key, int32_t value) { return KelvaranTools::GetLocalizedString("General", key, value); }
};

// A new player's locked tabs keep their names, each above its lock and what opens it (the guide
// quest whose claim opens the equipment, the stage of the first relic and wing slots); a tap on
// one leaves the shown tab as it was.
TEST_F(PropertyScreen, ALockedTabShowsItsNameItsLockAndWhatOpensIt) {
    PropertyPopup& property = OpenAt(5, 10);
    struct TabCase {
        PropertyType kind;
        bool locked;
        std::string condition;
    };
    const TabCase cases[] = {
        {PropertyType::BasicSkill, false, ""},
        {PropertyType::ActiveSkill, false, ""},
        {PropertyType::Weapon, true, General("OPENS_AT_QUEST_N", 7)},
        {PropertyType::Armor, true, General("OPENS_AT_QUEST_N", 7)},
        {PropertyType::Relic, true, General("OPENS_AT_STAGE_N", CORE_CONFIG::PROPERTY_RELIC_UNLOCK_STAGE[0])},
        {PropertyType::Wing, true, General("OPENS_AT_STAGE_N", CORE_CONFIG::PROPERTY_WING_UNLOCK_STAGE[0])},
    };
    const PropertyType shown = property.currentFocusedTabType;
    for (const TabCase& tab : cases) {
        const std::string name = "Tab" + std::to_string(static_cast<int>(tab.kind));
        SCOPED_TRACE(name);
        Engine::GameObject& label = Part(property, name + "/Label");
        EXPECT_TRUE(Shown(&label));
        EXPECT_FALSE(TextOf(label).empty());
        Engine::GameObject& lock = Part(property, name + "/Lock");
        EXPECT_EQ(Shown(&lock), tab.locked);
        if (!tab.locked) continue;
        Engine::GameObject& condition = Part(property, name + "/Lock/Condition");
        EXPECT_EQ(TextOf(condition), tab.condition);
        EXPECT_TRUE(Shown(&Part(property, name + "/Lock/LockIcon")));
        // The name stands clear above the lock's line.
        EXPECT_GE(Box(label).y, Box(condition).y + Box(condition).height);
        ASSERT_TRUE(Tap(lock));
        Play(0.3);
        EXPECT_EQ(property.currentFocusedTabType, shown);
    }
}

// The player-information view's slots: a worn item shows its own picture, an open empty slot the
// add mark, a locked one its lock with the stage that opens it; each lock covers its own slot
// exactly, and no two slots overlap.
TEST_F(PropertyScreen, EachSlotShowsItsItemItsAddMarkOrItsLock) {
    // Relic slots 0 and 1 open, wings not yet; a weapon and a relic worn.
    PropertyPopup& property = OpenAt(kAllTutorials, CORE_CONFIG::PROPERTY_RELIC_UNLOCK_STAGE[1], [] {
        KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
        holdings.SetPropertyLevel(PropertyType::Weapon, 5, 1, true, true);
        holdings.SetEquippedProperty(PropertyType::Weapon, 5, 0, true, true);
        holdings.SetPropertyLevel(PropertyType::Relic, 12, 1, true, true);
        holdings.SetEquippedProperty(PropertyType::Relic, 12, 0, true, true);
    });
    enum class Shows { Item, Add, Lock };
    struct SlotCase {
        int slot;
        Shows shows;
        std::string item;  // the picture of a worn item, or what opens a locked slot
    };
    const SlotCase cases[] = {
        {0, Shows::Item, KelvaranPropertyManager::GetPropertyIdByIdx(PropertyType::Weapon, 5)},
        {1, Shows::Add, ""},
        {2, Shows::Item, KelvaranPropertyManager::GetPropertyIdByIdx(PropertyType::Relic, 12)},
        {3, Shows::Add, ""},
        {4, Shows::Lock, General("OPENS_AT_STAGE_N", CORE_CONFIG::PROPERTY_RELIC_UNLOCK_STAGE[2])},
        {7, Shows::Lock, General("OPENS_AT_STAGE_N", CORE_CONFIG::PROPERTY_WING_UNLOCK_STAGE[0])},
    };
    for (const SlotCase& c : cases) {
        const std::string slot = "PlayerInfoView/SlotIcon" + std::to_string(c.slot);
        SCOPED_TRACE(slot);
        Engine::GameObject& picture = Part(property, slot + "/Icon/Icon");
        EXPECT_EQ(Shown(&picture), c.shows == Shows::Item);
        if (c.shows == Shows::Item) EXPECT_EQ(picture.GetComponent<Engine::Image>()->spriteName, c.item);
        EXPECT_EQ(Shown(&Part(property, slot + "/Add")), c.shows == Shows::Add);
        Engine::GameObject& lock = Part(property, slot + "/Lock");
        EXPECT_EQ(Shown(&lock), c.shows == Shows::Lock);
        if (c.shows == Shows::Lock) EXPECT_EQ(TextOf(Part(property, slot + "/Lock/Condition")), c.item);
        const Engine::Rect slotBox = Box(Part(property, slot)), lockBox = Box(lock);
        EXPECT_EQ(lockBox.x, slotBox.x);
        EXPECT_EQ(lockBox.y, slotBox.y);
        EXPECT_EQ(lockBox.width, slotBox.width);
        EXPECT_EQ(lockBox.height, slotBox.height);
    }
    for (int slot = 0; slot + 1 < static_cast<int>(property.playerInfoViewIcons.size()); ++slot) {
        const Engine::Rect left = Box(Part(property, "PlayerInfoView/SlotIcon" + std::to_string(slot)));
        const Engine::Rect right = Box(Part(property, "PlayerInfoView/SlotIcon" + std::to_string(slot + 1)));
        EXPECT_LT(left.x + left.width, right.x) << "slots " << slot << " and " << slot + 1 << " overlap";
    }
}

// The view names the player and shows the party's three places: the leader's hero, and an empty
// follower's place as one to fill.
TEST_F(PropertyScreen, TheViewShowsTheNicknameAndEveryPartyPlace) {
    PropertyPopup& property = OpenAt(kAllTutorials, 10);
    const std::string nickname = ServerManager::Instance().myNickName;
    ASSERT_FALSE(nickname.empty());
    EXPECT_EQ(TextOf(Part(property, "PlayerInfoView/NicknameText")), nickname);
    const auto& party = HoldingsLinks::Current().partyHeroAt;
    ASSERT_TRUE(party);
    ASSERT_GT(party(0), 0);
    for (int pos = 1; pos < 3; ++pos) {
        SCOPED_TRACE(pos);
        EXPECT_EQ(Shown(&Part(property, "PlayerInfoView/PartyHero" + std::to_string(pos) + "/EmptyPlace")), party(pos) == 0);
    }
}

}  // namespace
}  // namespace Scenario
