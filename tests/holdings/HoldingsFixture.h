/*
 * Supplies what the holdings tests share: a runtime with the holdings and stat components, a
 * replaceable set of links to the neighbouring systems, and a log of raised events. Constructing
 * the fixture resets the links, installs simple rules and then creates the components. Tests
 * override single links, act on the holdings and compare the text lines in the log.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/combat/KelvaranBuffingSystem.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/tools/DataEvent.h"
#include "game/tools/EventRegister.h"
#include "game/tools/MonetaryDataEvent.h"
#include "game/common/PropertyDataEvent.h"
#include "game/tools/WFEventListener.h"

namespace HoldingsTest {

using namespace Kelvaran::Core;

// Every data event raised, written as "<kind>:<type number>:<text>".
class EventLog : public Wrenfold::Tools::WFEventListener<DataEvent>,
                 public Wrenfold::Tools::WFEventListener<MonetaryDataEvent>,
                 public Wrenfold::Tools::WFEventListener<PropertyDataEvent> {
public:
    std::vector<std::string> lines;
    EventLog() {
        Wrenfold::Tools::EventRegister::WFEventStartListening<DataEvent>(this);
        Wrenfold::Tools::EventRegister::WFEventStartListening<MonetaryDataEvent>(this);
        Wrenfold::Tools::EventRegister::WFEventStartListening<PropertyDataEvent>(this);
    }
    // An event without extra text still ends in a colon, as in "data:80:".
    void OnWFEvent(const DataEvent& e) override {
        lines.push_back("data:" + std::to_string(static_cast<int>(e.dataEventType)) + ":" + e.extraInfo);
    }
    void OnWFEvent(const MonetaryDataEvent& e) override {
        lines.push_back("monetary:" + std::to_string(static_cast<int>(e.monetaryDataEventType)) + ":" + e.extraInfo);
    }
    void OnWFEvent(const PropertyDataEvent& e) override {
        lines.push_back("property:" + std::to_string(static_cast<int>(e.eventType)) + ":" +
                        std::to_string(static_cast<int>(e.propertyType)) + "/" + std::to_string(e.propertyIdx));
    }
};

// The value is taken as text so that BigDecimal parses the decimal digits themselves. The pointer
// must not be null.
inline SpecBuff Spec(BuffType type, int32_t enumIdx, const char* value, SpecBuffCalcType calc = SpecBuffCalcType::Add,
                     int32_t target = 0) {
    SpecBuff buff;
    buff.buffType = type;
    buff.enumIdx = enumIdx;
    buff.targetIdx = target;
    buff.buffValue = BigDecimal(std::string_view(value));
    buff.calcType = calc;
    return buff;
}

// The copies a non-hero level costs, as the game data's rule has it.
inline int32_t UpgradeCount(int32_t level, int32_t maxLevel) {
    if (level == 0) return 1;
    // The step onto the maximum level is free. Level 0 is tested first, so the first copy costs 1
    // even when maxLevel is 1.
    if (level + 1 == maxLevel) return 0;
    return std::min((level + 1) / 2, 15);
}

// A scene with the holdings and the stat hub, the data rule for upgrade counts, and an event log.
struct HoldingsFixture : ::testing::Test {
    Engine::Runtime runtime;
    EventLog events;
    // A reference to the shared set, so assigning through it replaces the links for code that asks
    // for the current ones.
    HoldingsLinks& links = HoldingsLinks::Current();
    KelvaranSpecManager* spec = nullptr;
    KelvaranPropertyManager* holdings = nullptr;

    HoldingsFixture() {
        links = HoldingsLinks{};
        links.upgradeCount = UpgradeCount;
        links.heroLevelCost = [](int32_t level) { return level + 1; };
        links.isLessBetter = &KelvaranBuffingSystem::IsLessBetter;
        spec = &runtime.activeScene().CreateGameObject("Spec").AddComponent<KelvaranSpecManager>();
        holdings = &runtime.activeScene().CreateGameObject("Holdings").AddComponent<KelvaranPropertyManager>();
        // The table is static and outlives a test, so it is rebuilt once this test's upgradeCount
        // rule is in place.
        KelvaranPropertyManager::RebuildUpgradeCountPartialSumTable();
    }
    // Runs before the members are destroyed and drops callbacks that captured test locals, so none
    // of them can be called while the runtime is torn down or in the next test.
    ~HoldingsFixture() override { links = HoldingsLinks{}; }
};

}  // namespace HoldingsTest
