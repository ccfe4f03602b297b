#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Kelvaran::Core {

class LevelCircle;
class MissionPopup;
class MonthlyPassEntry;
class MonthlyPassQuestListIndex;

// The monthly-pass tab of the mission window: over both inner tabs the time left and the level with
// its ticket bar; the rewards tab with one free and one premium entry and a level circle per level,
// the bonus chest, the claim-all and purchase buttons; the quests tab with the pass quest rows and
// their claim-all.
class MonthlyPassView : public Engine::Component {
public:
    Engine::Handle<Engine::Text> remainingTimeText;
    Engine::Handle<Engine::Text> levelText;
    Engine::Handle<Engine::Text> ticketText;
    Engine::Handle<Engine::Image> ticketFillImage;
    // The rewards tab.
    Engine::Handle<Engine::GameObject> headerObj;
    Engine::Handle<Engine::Image> levelFillImage;
    Engine::Handle<Engine::GameObject> entriesBackgroundObj;
    std::vector<Engine::Handle<MonthlyPassEntry>> normalEntries;
    std::vector<Engine::Handle<MonthlyPassEntry>> premiumEntries;
    std::vector<Engine::Handle<LevelCircle>> levelCircles;
    Engine::Handle<Engine::Button> purchaseButton;
    Engine::Handle<Engine::Text> purchasePriceText;
    Engine::Handle<Engine::Button> headerPurchaseButton;
    Engine::Handle<Engine::Button> rewardAllButton;
    Engine::Handle<Engine::Button> bonusChestButton;
    Engine::Handle<Engine::GameObject> bonusCountHolderObj;
    Engine::Handle<Engine::Text> bonusCountText;
    Engine::Handle<Engine::Image> bonusFillImage;
    Engine::Handle<Engine::Text> bonusFillText;
    // The quests tab.
    std::vector<Engine::Handle<MonthlyPassQuestListIndex>> questRows;
    Engine::Handle<Engine::Button> rewardAllQuestsButton;
    // The entries scroll in it (1 the first level).
    Engine::Handle<Engine::ScrollRect> entriesScrollRect;

    // Builds into the mission window's monthly-pass contents.
    static MonthlyPassView& Build(MissionPopup& mission);
};

}  // namespace Kelvaran::Core
