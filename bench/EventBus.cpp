#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/tools/DataEvent.h"
#include "game/tools/EventRegister.h"

namespace {

using Kelvaran::Core::DataEvent;
using Kelvaran::Core::DataEventType;

struct Counter : Wrenfold::Tools::WFEventListener<DataEvent> {
    void OnWFEvent(const DataEvent& e) override { sum += static_cast<int64_t>(e.dataEventType) + 1; }
    int64_t sum = 0;
};

// One data event raised with a short extra text to N listeners: the path every setter of saved state takes.
void BM_TriggerDataEvent(benchmark::State& state) {
    std::vector<std::unique_ptr<Counter>> listeners;
    for (int64_t i = 0; i < state.range(0); ++i) {
        listeners.push_back(std::make_unique<Counter>());
        Wrenfold::Tools::EventRegister::WFEventStartListening<DataEvent>(listeners.back().get());
    }
    for (auto _ : state) DataEvent::Trigger(DataEventType::ModifyItem, "7");
    benchmark::DoNotOptimize(listeners.front()->sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TriggerDataEvent)->Arg(1)->Arg(8)->Arg(50);

}  // namespace
