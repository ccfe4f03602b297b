/*
 * Tests the event bus that delivers typed records to subscribed listeners. Listeners subscribe per
 * record type through EventRegister, a record's static Trigger calls them one after another, and
 * WFEventManager answers questions about the current lists. Most tests change the list or trigger
 * again from inside a listener, and read the exact call order from a shared journal. The lists
 * outlive a single test, so each test must leave the DataEvent list empty.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/tools/BattleEvent.h"
#include "game/tools/DataEvent.h"
#include "game/tools/EventRegister.h"
#include "game/tools/GeneralEvent.h"
#include "game/common/PropertyDataEvent.h"
#include "game/tools/WFEventManager.h"

namespace {

using Kelvaran::Core::BattleEvent;
using Kelvaran::Core::BattleEventType;
using Kelvaran::Core::DataEvent;
using Kelvaran::Core::DataEventType;
using Kelvaran::Core::GeneralEvent;
using Kelvaran::Core::GeneralEventType;
using Kelvaran::Core::PropertyDataEvent;
using Kelvaran::Core::PropertyDataEventType;
using Kelvaran::Core::PropertyType;
using Wrenfold::Tools::EventRegister;
using Wrenfold::Tools::WFEventListener;
using Wrenfold::Tools::WFEventManager;

// Records "<name>:<event type>:<extra>" into a shared journal and then runs its action.
struct Recorder : WFEventListener<DataEvent> {
    // The journal is held by reference, so several recorders write into one list and their
    // relative order shows. It belongs to the fixture and so outlives recorders local to a test.
    Recorder(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}
    // A recorder takes itself off the bus when it dies, which keeps a later trigger from calling a
    // destroyed object. Removing one that never subscribed, or has already stopped, does nothing.
    ~Recorder() override { EventRegister::WFEventStopListening<DataEvent>(this); }
    void OnWFEvent(const DataEvent& e) override {
        // The entry is written before the action runs, so entries from a nested trigger follow the
        // entry of the listener that caused them.
        journal.push_back(name + ":" + std::to_string(static_cast<int>(e.dataEventType)) + ":" + e.extraInfo);
        if (action) action(e);
    }
    void Listen() { EventRegister::WFEventStartListening<DataEvent>(this); }
    void Stop() { EventRegister::WFEventStopListening<DataEvent>(this); }

    std::string name;
    std::vector<std::string>& journal;
    std::function<void(const DataEvent&)> action;
};

class EventBusTest : public ::testing::Test {
protected:
    // Recorders local to a test body are destroyed before TearDown runs, so a listener still
    // listed here was left behind and would receive events from later tests.
    void TearDown() override { EXPECT_FALSE(WFEventManager::HasListeners(typeid(DataEvent))); }
    std::vector<std::string> journal;
};

TEST_F(EventBusTest, ListenersRunInSubscriptionOrderOncePerSubscription) {
    Recorder a("a", journal), b("b", journal);
    // Subscribing b before a shows that order follows subscription, not declaration.
    b.Listen();
    a.Listen();
    a.Listen();  // a second subscription is ignored
    DataEvent::Trigger(DataEventType::ModifyItem, "7");
    EXPECT_EQ(journal, (std::vector<std::string>{"b:1:7", "a:1:7"}));
    EXPECT_EQ(WFEventManager::ListenerCount(typeid(DataEvent)), 2u);
}

TEST_F(EventBusTest, TriggerWithoutListenersCreatesNoEntry) {
    // Triggering a type nobody listens to must not leave an empty list behind.
    GeneralEvent::Trigger(GeneralEventType::Logout);
    EXPECT_FALSE(WFEventManager::HasListeners(typeid(GeneralEvent)));
    Recorder a("a", journal);
    a.Stop();  // removing a listener that never subscribed is silent
    EXPECT_FALSE(WFEventManager::SubscriptionExists(typeid(DataEvent), &a));
}

TEST_F(EventBusTest, RemovingTheOnlyListenerDropsTheEntryAndANewSubscriptionStartsFresh) {
    Recorder a("a", journal);
    a.Listen();
    EXPECT_TRUE(WFEventManager::SubscriptionExists<DataEvent>(&a));
    a.Stop();
    EXPECT_FALSE(WFEventManager::SubscriptionExists<DataEvent>(&a));
    EXPECT_FALSE(WFEventManager::HasListeners(typeid(DataEvent)));
    a.Listen();
    DataEvent::Trigger(DataEventType::CharacterChanged);
    // A single entry shows that the earlier subscription is really gone: the second Listen does
    // not add to an old one.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:0:"}));
    a.Stop();
}

TEST_F(EventBusTest, AListenerSubscribedDuringADispatchRunsInItLast) {
    Recorder a("a", journal), b("b", journal), late("late", journal);
    // The newcomer is appended while the dispatch is running, so the loop has to look at the
    // current end of the list instead of a length taken at the start.
    a.action = [&](const DataEvent&) { late.Listen(); };
    a.Listen();
    b.Listen();
    DataEvent::Trigger(DataEventType::ModifyBestStage);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:2:", "b:2:", "late:2:"}));
}

// The bus never skips a listener that is still subscribed, whoever unsubscribes during a dispatch.
TEST_F(EventBusTest, UnsubscribingItselfDuringADispatchDoesNotSkipTheNextListener) {
    Recorder first("first", journal), second("second", journal), third("third", journal);
    // Erasing the entry at once would move second into the place just handled and the loop would
    // step over it. The journal shows that second still runs.
    first.action = [&](const DataEvent&) { first.Stop(); };
    first.Listen();
    second.Listen();
    third.Listen();
    DataEvent::Trigger(DataEventType::ModifyTotalLogin);
    EXPECT_EQ(journal, (std::vector<std::string>{"first:62:", "second:62:", "third:62:"}));
    EXPECT_FALSE(WFEventManager::SubscriptionExists<DataEvent>(&first));
    // Once the dispatch is over, the count no longer includes the removed listener.
    EXPECT_EQ(WFEventManager::ListenerCount(typeid(DataEvent)), 2u);

    journal.clear();
    DataEvent::Trigger(DataEventType::ModifyTotalLogin);
    EXPECT_EQ(journal, (std::vector<std::string>{"second:62:", "third:62:"}));
}

TEST_F(EventBusTest, AListenerRemovedLaterInTheListIsNotCalled) {
    Recorder first("first", journal), second("second", journal), third("third", journal);
    // Here the removed listener has not had its turn yet, so the bus must check again before each
    // call whether the entry is still subscribed.
    first.action = [&](const DataEvent&) { third.Stop(); };
    first.Listen();
    second.Listen();
    third.Listen();
    DataEvent::Trigger(DataEventType::ModifyIsAbuser);
    EXPECT_EQ(journal, (std::vector<std::string>{"first:98:", "second:98:"}));
}

TEST_F(EventBusTest, EmptyingTheListDuringADispatchStillLetsANewListenerRunInIt) {
    Recorder only("only", journal), newcomer("newcomer", journal);
    // Between the two calls no listener is subscribed, although the dispatch is still running. The
    // list must survive that moment, so that newcomer can join it and get the same event.
    only.action = [&](const DataEvent&) {
        only.Stop();
        newcomer.Listen();
    };
    only.Listen();
    DataEvent::Trigger(DataEventType::AdRemoved);
    EXPECT_EQ(journal, (std::vector<std::string>{"only:14:", "newcomer:14:"}));
    EXPECT_EQ(WFEventManager::ListenerCount(typeid(DataEvent)), 1u);
}

TEST_F(EventBusTest, NestedTriggersCompleteFirstAndLaterListenersGetTheOuterRecord) {
    Recorder outer("outer", journal), after("after", journal);
    outer.action = [&](const DataEvent& e) {
        // The type check ends the recursion: the inner event has another type, so outer only
        // records it and does not trigger again.
        if (e.dataEventType == DataEventType::ModifyBestStage) DataEvent::Trigger(DataEventType::ModifyLatestStage, "inner");
    };
    outer.Listen();
    after.Listen();
    DataEvent::Trigger(DataEventType::ModifyBestStage, "outer");
    // Both listeners finish the inner event before after sees the outer one. It still gets type 2
    // with the text outer, so the nested trigger must not overwrite the record in flight.
    EXPECT_EQ(journal, (std::vector<std::string>{"outer:2:outer", "outer:4:inner", "after:4:inner", "after:2:outer"}));
}

TEST_F(EventBusTest, ARemovalInsideANestedDispatchIsCompactedAfterTheOutermost) {
    Recorder a("a", journal), b("b", journal), c("c", journal);
    // The text tells the two levels apart: only outer starts another trigger, and b only leaves on
    // inner.
    a.action = [&](const DataEvent& e) {
        if (e.extraInfo == "outer") DataEvent::Trigger(DataEventType::ModifyItem, "inner");
    };
    b.action = [&](const DataEvent& e) {
        if (e.extraInfo == "inner") b.Stop();
    };
    a.Listen();
    b.Listen();
    c.Listen();
    DataEvent::Trigger(DataEventType::ModifyItem, "outer");
    // After the inner pass, the outer one goes on behind a, skips the removed b and reaches c.
    // Shifting entries when the inner pass ends would move c into b's place while the outer loop
    // still holds its old position.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1:outer", "a:1:inner", "b:1:inner", "c:1:inner", "c:1:outer"}));
    EXPECT_EQ(WFEventManager::ListenerCount(typeid(DataEvent)), 2u);
}

TEST_F(EventBusTest, ADestroyedListenerLeavesEveryList) {
    auto gone = std::make_unique<Recorder>("gone", journal);
    Recorder stays("stays", journal);
    gone->Listen();
    // gone subscribed first, so it has already been called when stays destroys it. On the second
    // trigger the pointer is empty and reset does nothing.
    stays.action = [&](const DataEvent&) { gone.reset(); };
    stays.Listen();
    // Destroyed inside the dispatch, after its turn; then once more before any dispatch.
    DataEvent::Trigger(DataEventType::ModifyPreset, "1");
    DataEvent::Trigger(DataEventType::ModifyPreset, "2");
    EXPECT_EQ(journal, (std::vector<std::string>{"gone:73:1", "stays:73:1", "stays:73:2"}));
}

// One component listening to several record types gets each through its own interface.
struct MultiListener : WFEventListener<BattleEvent>, WFEventListener<PropertyDataEvent> {
    // The two overrides differ only in the record type, and each fills its own list, so a record
    // sent to the wrong interface would show up.
    void OnWFEvent(const BattleEvent& e) override { battles.push_back(e.extraInfo); }
    void OnWFEvent(const PropertyDataEvent& e) override { properties.push_back(e.propertyIdx); }
    std::vector<std::string> battles;
    std::vector<int32_t> properties;
};

TEST_F(EventBusTest, RecordTypesAreSeparate) {
    {
        MultiListener listener;
        // The template argument chooses which of the two base interfaces is registered, so each
        // record type has to be subscribed and stopped on its own.
        EventRegister::WFEventStartListening<BattleEvent>(&listener);
        EventRegister::WFEventStartListening<PropertyDataEvent>(&listener);
        BattleEvent::Trigger(BattleEventType::EndBattle, "CLEAR");
        PropertyDataEvent::Trigger(PropertyDataEventType::ModifyPropertyLevel, PropertyType::Hero, 24);
        EventRegister::WFEventStopListening<BattleEvent>(&listener);
        BattleEvent::Trigger(BattleEventType::EndBattle, "DEFEAT");
        PropertyDataEvent::Trigger(PropertyDataEventType::ModifyProperty, PropertyType::Wing, 3);
        // DEFEAT is missing because the battle subscription was stopped before it, while the
        // property list still receives 3.
        EXPECT_EQ(listener.battles, (std::vector<std::string>{"CLEAR"}));
        EXPECT_EQ(listener.properties, (std::vector<int32_t>{24, 3}));
    }
    // Destroyed while still subscribed to PropertyDataEvent.
    EXPECT_FALSE(WFEventManager::HasListeners(typeid(PropertyDataEvent)));
    // MultiListener has no destructor of its own that unsubscribes, so the check above relies on
    // the listener base or the bus to drop it. The battle list was emptied by the explicit stop.
    EXPECT_FALSE(WFEventManager::HasListeners(typeid(BattleEvent)));
}

}  // namespace
