// Writing the save: one Sync of a full player's save (about 400 keys of every
// kind, with the long list texts of mail and coupon history), as the game does
// after every purchase, upgrade and auto-save tick. Goal: well under 20 ms.
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "platform/EncryptedFileStore.h"

namespace {

const std::string account = "2024-05-01T09:12:33.123Z";

class BenchFolder {
public:
    BenchFolder() : path_(std::filesystem::temp_directory_path() / ("savefile-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~BenchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string Id(const char* prefix, int index)
{
    std::string digits = std::to_string(index);
    return prefix + std::string(3 - digits.size(), '0') + digits;
}

Platform::EncryptedFileStoreOptions Options(const std::filesystem::path& folder)
{
    Platform::EncryptedFileStoreOptions options;
    options.folder = folder;
    options.log = [](std::string) {};
    return options;
}

// Roughly the shape of a late-game save: per-collectible amounts and levels,
// currencies as decimal text, the lists of every manager, a few long texts.
void FillFullSave(Platform::SaveStore& store)
{
    const auto key = [](const std::string& field) { return account + "_" + field; };
    const std::vector<std::pair<const char*, int>> kinds{{"SB_", 24}, {"SA_", 24}, {"EW_", 32}, {"EA_", 26},
                                                         {"RL_", 26}, {"WG_", 24}, {"HR_", 20}};
    int count = 0;
    for (const auto& [prefix, size] : kinds)
        for (int i = 1; i <= size && count < 300; ++i, count += 2) {
            store.Set(key("_Amount_" + Id(prefix, i)), i * 37);
            store.Set(key("_Level_" + Id(prefix, i)), i % 50);
        }
    for (const char* currency : {"Gold", "Diamond", "DarkStone", "HeroCrystal", "RelicFragment", "Feather",
                                 "RuneSummonStone", "RunePowder", "DarkCube"})
        store.Set(key(currency), "98765432109876543210987654321");
    for (int i = 1; i <= 11; ++i) store.Set(key("GrowthLevel_" + std::to_string(i)), 1000 + i);
    for (int i = 0; i < 30; ++i) store.Set(key("List" + std::to_string(i)), std::vector<std::int32_t>(40, i));
    for (int i = 0; i < 12; ++i)
        store.Set(key("Preset_" + std::to_string(i)), std::vector<std::vector<std::int32_t>>(6, {1, 2, 3, 4, 5}));
    store.Set(key("DailyQuestList"), std::vector<mpz_class>(20, mpz_class("123456789012345678901234")));
    store.Set(key("SpecialAdLastTimes"), std::vector<std::string>(10, "2024-05-01T09:12:33.123Z"));
    store.Set(key("TotalPlayedSeconds"), std::int64_t{3'456'789'012});
    for (int i = 0; i < 8; ++i) {
        // The history lists are joined texts of a few kilobytes each.
        std::string history;
        while (history.size() < 3000) history += "MAIL_TITLE_" + std::to_string(i) + "/Diamond/500/2024-05-01T00:00:00Z|";
        store.Set(key("History" + std::to_string(i)), history);
    }
    for (int i = 0; i < 20; ++i) store.Set(key("Flag" + std::to_string(i)), i % 2 == 0);
    store.Set(key("BattleSpeed"), 1.5f);
    store.Set(key("DropRate"), 0.125);
}

// Each iteration changes one key and writes the full save through `write`, which answers `expected`.
void WriteEachIteration(benchmark::State& state, Platform::SaveSyncResult (Platform::EncryptedFileStore::*write)(),
                        Platform::SaveSyncStatus expected)
{
    BenchFolder folder;
    Platform::EncryptedFileStore store(Options(folder.Path()));
    FillFullSave(store);
    store.Sync();
    std::int32_t stage = 0;
    for (auto _ : state) {
        store.Set(account + "_BestStage", ++stage);
        const auto result = (store.*write)();
        if (result.status != expected) state.SkipWithError(result.message.c_str());
    }
    if (store.WaitForWrites().status != Platform::SaveSyncStatus::Written) state.SkipWithError("the last write failed");
    state.counters["file_bytes"] =
        static_cast<double>(std::filesystem::file_size(folder.Path() / Platform::DEFAULT_SAVE_FILE_NAME));
}

void BM_SyncFullSave(benchmark::State& state)
{
    WriteEachIteration(state, &Platform::EncryptedFileStore::Sync, Platform::SaveSyncStatus::Written);
}
BENCHMARK(BM_SyncFullSave)->Unit(benchmark::kMillisecond);

// The main thread's share of a save point's write: the content is built and handed to the writer
// thread, which seals, writes and flushes it meanwhile (the newest one of those handed over).
void BM_HandOverFullSave(benchmark::State& state)
{
    WriteEachIteration(state, &Platform::EncryptedFileStore::SyncInBackground, Platform::SaveSyncStatus::Pending);
}
BENCHMARK(BM_HandOverFullSave)->Unit(benchmark::kMillisecond);

// Opening derives two keys at the default iteration count: the start-up cost.
void BM_OpenFullSave(benchmark::State& state)
{
    BenchFolder folder;
    {
        Platform::EncryptedFileStore store(Options(folder.Path()));
        FillFullSave(store);
        store.Sync();
    }
    for (auto _ : state) {
        Platform::EncryptedFileStore store(Options(folder.Path()));
        benchmark::DoNotOptimize(store.HasKey(account + "_BestStage"));
    }
}
BENCHMARK(BM_OpenFullSave)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
