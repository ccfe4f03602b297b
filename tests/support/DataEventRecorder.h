/*
 * Two listeners that register on construction, unregister on destruction and keep the events
 * between as pairs of type and extra text, in order of arrival. A test declares one before the
 * action it watches and reads the list afterwards.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/tools/BattleEvent.h"
#include "game/tools/DataEvent.h"
#include "game/tools/EventRegister.h"

namespace TestSupport {

// Collects every data event raised while it lives.
struct DataEventRecorder : Wrenfold::Tools::WFEventListener<Kelvaran::Core::DataEvent> {
    // Only the type and the extra text are kept; other fields of the event are not available
    // later.
    std::vector<std::pair<Kelvaran::Core::DataEventType, std::string>> events;
    DataEventRecorder() { Wrenfold::Tools::EventRegister::WFEventStartListening<Kelvaran::Core::DataEvent>(this); }
    ~DataEventRecorder() override { Wrenfold::Tools::EventRegister::WFEventStopListening<Kelvaran::Core::DataEvent>(this); }
    void OnWFEvent(const Kelvaran::Core::DataEvent& e) override { events.emplace_back(e.dataEventType, e.extraInfo); }
    // Counts from construction or from the last Clear, whichever came later.
    size_t Count(Kelvaran::Core::DataEventType type) const {
        size_t n = 0;
        for (const auto& [t, extra] : events) n += t == type ? 1 : 0;
        return n;
    }
    // Forgets past events but keeps listening, so a test can check its next step alone.
    void Clear() { events.clear(); }
};

// Collects every battle event raised while it lives.
struct BattleEventRecorder : Wrenfold::Tools::WFEventListener<Kelvaran::Core::BattleEvent> {
    std::vector<std::pair<Kelvaran::Core::BattleEventType, std::string>> events;
    BattleEventRecorder() { Wrenfold::Tools::EventRegister::WFEventStartListening<Kelvaran::Core::BattleEvent>(this); }
    ~BattleEventRecorder() override {
        Wrenfold::Tools::EventRegister::WFEventStopListening<Kelvaran::Core::BattleEvent>(this);
    }
    void OnWFEvent(const Kelvaran::Core::BattleEvent& e) override { events.emplace_back(e.battleEventType, e.extraInfo); }
};

}  // namespace TestSupport
