#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "game/tools/DataEvent.h"
#include "game/tools/EventRegister.h"

// Counts every allocation, so the benchmark can show that raising an event makes none.
namespace {
std::atomic<int64_t> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The replacement new above takes its memory from malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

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
    int64_t before = g_allocations.load();
    for (auto _ : state) DataEvent::Trigger(DataEventType::ModifyItem, "7");
    int64_t allocations = g_allocations.load() - before;
    benchmark::DoNotOptimize(listeners.front()->sum);
    state.SetItemsProcessed(state.iterations());
    state.counters["allocations_per_event"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TriggerDataEvent)->Arg(1)->Arg(10)->Arg(50);

}  // namespace
