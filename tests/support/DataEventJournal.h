/*
 * Stores a copy of each data event in order of arrival, so a test can count a type or inspect the
 * whole event later.
 */
#pragma once

#include <vector>

#include "game/tools/DataEvent.h"
#include "game/tools/EventRegister.h"
#include "game/tools/WFEventListener.h"

// Records the data events raised while it lives.
struct DataEventJournal : Wrenfold::Tools::WFEventListener<Kelvaran::Core::DataEvent> {
    DataEventJournal() { Wrenfold::Tools::EventRegister::WFEventStartListening<Kelvaran::Core::DataEvent>(this); }
    // The listener was registered by its address, so it must be removed before the object goes.
    ~DataEventJournal() override {
        Wrenfold::Tools::EventRegister::WFEventStopListening<Kelvaran::Core::DataEvent>(this);
    }
    void OnWFEvent(const Kelvaran::Core::DataEvent& e) override { events.push_back(e); }
    // Returns 0 for a type that was not raised.
    size_t Count(Kelvaran::Core::DataEventType type) const {
        size_t n = 0;
        for (const auto& e : events) n += e.dataEventType == type ? 1 : 0;
        return n;
    }
    std::vector<Kelvaran::Core::DataEvent> events;
};
