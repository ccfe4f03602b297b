// The cell texts of the game-data tables; the first byte picks the column kind.
#include "fuzz/FuzzInput.h"
#include "game/data/KelvaranFileManager.h"

using namespace Kelvaran::Core;

extern "C" int LLVMFuzzerInitialize(int*, char***) { return Fuzz::QuietLogs(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The 7 covers cases 0 to 5 plus the default, which takes the wave column; a new case needs
    // this count raised with it.
    const auto [which, cell] = Fuzz::Choose(Fuzz::Text(data, size), 7);
    switch (which) {
        case 0: (void)KelvaranFileManager::ParseAttributes(cell); break;
        case 1: (void)KelvaranFileManager::ParseSynergyAttributes(cell); break;
        case 2: (void)KelvaranFileManager::ParseActionPatterns(cell); break;
        case 3: (void)KelvaranFileManager::ParseBuffSpecs(cell); break;
        case 4: (void)KelvaranFileManager::ParseSynergySteps(cell); break;
        case 5: (void)KelvaranFileManager::ParsePropertySpecs(cell); break;
        default: {
            int32_t enemies = 0;
            // The check runs on a successful parse; a refused cell passes silently.
            if (const auto ticks = KelvaranFileManager::ParseWaveSpawnInfo(cell, &enemies)) {
                // An empty list and a full wave are the two lengths allowed, so a list of five
                // ticks would fail, with the cell attached to the message.
                Fuzz::Check(ticks->empty() || ticks->size() == StageSpawnInfo::kTicksPerWave,
                            "a wave has neither no ticks nor eleven", cell);
            }
        }
    }
    return 0;
}
