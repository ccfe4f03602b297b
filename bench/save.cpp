// The save layer as a player feels it: SyncData of a full save (every key of the account set) and an
// upload of all six backend tables, answer included. Goal: each under 20 ms in Release; the main
// thread's share of an upload well under that.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"
#include "game/assembly/SignInWiring.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/data/SaveKeyTable.h"
#include "game/data/ServerManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/live/MailPopupManager.h"
#include "game/shop/PurchaseManager.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendService.h"
#include "platform/backend/FileTokenStore.h"

namespace {

using namespace Kelvaran::Core;

// One signed-in game on a temporary folder with every save key of its account written.
class SavedGame {
public:
    SavedGame() : folder_(std::filesystem::temp_directory_path() / ("save-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "charts");
        Engine::Log::SetConsoleEnabled(false);
        Platform::BackendConfig config;
        config.dataFolder = folder_ / "service";
        config.chartRoot = folder_ / "charts";
        config.log = [](std::string_view) {};
        std::string error;
        service_ = Platform::BackendService::Open(config, error);
        settings_ = std::make_unique<Engine::SettingsStore>(folder_);
        tokens_ = std::make_unique<Platform::FileTokenStore>(folder_ / "tokens.json", nullptr);
        client_ = std::make_unique<Platform::BackendClient>(*service_, *tokens_, Platform::BackendClientOptions{});
        SaveFileSettings file;
        file.folder = folder_;
        SaveAndLoadManager::Configure(file);
        ServerManager::Configure({client_.get(), settings_.get()});
        runtime_ = std::make_unique<Engine::Runtime>();
        auto& object = runtime_->activeScene().CreateGameObject("Managers");
        object.AddComponent<ServerManager>();
        object.AddComponent<SaveAndLoadManager>();
        object.AddComponent<KelvaranPlayerManager>();
        object.AddComponent<KelvaranPropertyManager>();
        object.AddComponent<PurchaseManager>();
        object.AddComponent<MailPopupManager>();
        SignInWiring::BindBackend(ServerManager::Instance(), &SaveAndLoadManager::Instance(), nullptr);
        SignInWiring::BindPlayerManager(KelvaranPlayerManager::Instance());
        ServerManager::Instance().InitializeBackEnd();
        runtime_->RunFrames(2);
        bool signedIn = false;
        client_->GuestLogin([&](const Platform::BackendAnswer&) { signedIn = true; });
        Until([&] { return signedIn; });
        bool created = false;
        ServerManager::Instance().SignUpInitialize([&] { created = true; });
        Until([&] { return created; });
        std::string inDate;
        client_->GetUserInfo([&](const Platform::BackendAnswer& a) { inDate = a.GetReturnValue()["row"]["inDate"]; });
        Until([&] { return !inDate.empty(); });
        ServerManager::Instance().myInDate = inDate;
        KelvaranPlayerManager::Instance().SetBestStage(2000, false);
        FillEveryKey(inDate);
    }

    ~SavedGame() {
        runtime_.reset();
        client_.reset();
        service_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void Until(const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) runtime_->RunFrame();
    }

    SaveAndLoadManager& Save() { return SaveAndLoadManager::Instance(); }
    void Frame() { runtime_->RunFrame(); }

private:
    // Every key of the table, from its owner where one is wired, else its default; long texts for the
    // mail history as a late-game account has.
    void FillEveryKey(const std::string& account) {
        auto& save = Save();
        for (const auto& item : SaveKeyTable::Get().Items()) {
            const auto* reader = save.Bindings().ReaderOf(item.field);
            WriteSaveValue(save.Store(), account + item.field, item.kind, reader ? (*reader)() : item.makeDefault());
        }
        auto& holdings = KelvaranPropertyManager::Instance();
        holdings.SetMonetary(MonetaryType::Gold, mpz_class("987654321098765432109876543210"), true);
        for (int32_t idx = 1; idx <= 80; ++idx) holdings.SetPropertyAmount(PropertyType::Hero, idx, idx * 3, true);
        auto* mail = Engine::Runtime::Current().FindObjectOfType<MailPopupManager>(true);
        std::vector<MailHistoryInfo> history(50);
        for (auto& h : history) {
            h.mailInfo.titleCode = "MAIL_TITLE_RANKING_REWARD";
            h.mailInfo.messageCode = "MAIL_MESSAGE_RANKING_REWARD";
            h.mailInfo.reward = Reward(RewardType::Gem, mpz_class(500));
            h.rewardedTime = "2026-12-26T09:00:00.0000000Z";
        }
        mail->SetMailHistoryListByList(history, true);
        save.SyncData();
    }

    std::filesystem::path folder_;
    std::unique_ptr<Platform::BackendService> service_;
    std::unique_ptr<Engine::SettingsStore> settings_;
    std::unique_ptr<Platform::FileTokenStore> tokens_;
    std::unique_ptr<Platform::BackendClient> client_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

void SyncDataOfAFullSave(benchmark::State& state) {
    SavedGame game;
    int32_t gold = 0;
    for (auto _ : state) {
        KelvaranPropertyManager::Instance().SetMonetary(MonetaryType::Gold, mpz_class(++gold), true);
        auto result = game.Save().SyncData();
        benchmark::DoNotOptimize(result);
    }
    state.counters["keys"] = static_cast<double>(SaveKeyTable::Get().Items().size());
}
BENCHMARK(SyncDataOfAFullSave)->Unit(benchmark::kMillisecond);

// A stage clear's frame: five save points, each after a change, written once when the frame ends.
void FiveSavePointsOfOneFrame(benchmark::State& state) {
    SavedGame game;
    int32_t gold = 0;
    for (auto _ : state) {
        for (int point = 0; point < 5; ++point) {
            KelvaranPropertyManager::Instance().SetMonetary(MonetaryType::Gold, mpz_class(++gold), true);
            game.Save().SyncDataAtFrameEnd();
        }
        game.Frame();
    }
}
BENCHMARK(FiveSavePointsOfOneFrame)->Unit(benchmark::kMillisecond);

// Uploads of all six tables, each answered. The upload leaves once its save file is on disk, so the
// answer comes after the write; `mainThreadShare` times only what the upload call itself costs (the
// columns built, the file handed to the writer), since the write and the answer come while the
// game goes on.
void UploadsOfAllSixTables(benchmark::State& state, bool mainThreadShare) {
    SavedGame game;
    for (auto _ : state) {
        std::optional<bool> answered;
        for (size_t t = 0; t < kTableCount; ++t) game.Save().MarkTable(static_cast<TableType>(t));
        game.Save().UploadToServer([&](bool ok) { answered = ok; });
        if (mainThreadShare) state.PauseTiming();
        game.Save().Store().WaitForWrites();
        game.Until([&] { return answered.has_value(); });
        if (!answered.value_or(false)) state.SkipWithError("the upload failed");
        if (mainThreadShare) state.ResumeTiming();
    }
}

void UploadOfAllSixTables(benchmark::State& state) { UploadsOfAllSixTables(state, false); }
BENCHMARK(UploadOfAllSixTables)->Unit(benchmark::kMillisecond);

void UploadOnTheMainThread(benchmark::State& state) { UploadsOfAllSixTables(state, true); }
BENCHMARK(UploadOnTheMainThread)->Unit(benchmark::kMillisecond);

}  // namespace
