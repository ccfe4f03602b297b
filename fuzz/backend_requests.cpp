// Text entering the game backend: a write of a player table (and the ranking write that carries
// it), a nickname and a coupon code. Whatever the service accepts must come back in answers that
// encode as JSON. Lines: table, then column and value pairs; a value that is a decimal number is
// sent as a number.
#include <unistd.h>

#include <filesystem>

#include "fuzz/FuzzInput.h"
#include "game/tools/KelvaranToolsParse.h"
#include "platform/backend/BackendAdmin.h"
#include "platform/backend/BackendService.h"
#include "platform/backend/PlayerTableSchema.h"

namespace {

using Platform::BackendAnswer;

constexpr const char* rankingUuid = "00000000-0000-4000-8000-000000000001";

std::filesystem::path folder;
std::unique_ptr<Platform::BackendService> service;
Platform::RequestContext context{"fuzz-device", std::nullopt};

void CheckEncodes(const BackendAnswer& answer, std::string_view what)
{
    // Answers travel as JSON; one that cannot be written is the fault this target looks for.
    try {
        (void)answer.GetReturnValue().dump();
        (void)nlohmann::json(answer.GetMessage()).dump();
    } catch (const nlohmann::json::exception& failure) {
        Fuzz::Fail("an answer does not encode as JSON", what);
    }
    Fuzz::Check(answer.GetStatusCode() != "500", "the service failed inside", what);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::QuietLogs();
    folder = std::filesystem::temp_directory_path() / ("kelvaran-fuzz-backend-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    Platform::BackendConfig config;
    config.dataFolder = folder / "data";
    config.chartRoot = folder / "charts";
    std::string error;
    service = Platform::BackendService::Open(config, error);
    if (!service) Fuzz::Fail("the backend does not open", error);
    auto opened = service->GuestSignIn(context, "fuzz-guest");
    if (!opened.tokens) Fuzz::Fail("the guest sign-in failed", opened.answer.Describe());
    context.accessToken = opened.tokens->accessToken;
    for (const auto& table : Platform::PlayerTableSchema::Tables())
        (void)service->Insert(context, table.name, Platform::BackendParams());
    Platform::BackendAdmin(*service).AddRanking({rankingUuid, "fuzz", "PlayerInfoIdle", "DarkCubeTotalEarned", {}, {}});
    std::atexit([] {
        service.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto lines = Fuzz::Lines(Fuzz::Text(data, size));
    const std::string_view table = lines[0];
    Platform::BackendParams params;
    for (std::size_t i = 1; i + 1 < lines.size(); i += 2) {
        if (const auto number = Kelvaran::Core::KelvaranTools::ParseLong(lines[i + 1]))
            params.Add(lines[i], *number);
        else
            params.Add(lines[i], lines[i + 1]);
    }
    const std::string what(Fuzz::Text(data, size));
    CheckEncodes(service->Update(context, table, Platform::BackendWhere(), params), what);
    CheckEncodes(service->GetMyData(context, table, Platform::BackendWhere(), 1), what);
    if (table == "PlayerInfoIdle") {
        const auto row = service->GetMyData(context, table, Platform::BackendWhere(), 1).Rows();
        const std::string rowKey = row.empty() ? "" : row[0]["inDate"]["S"].get<std::string>();
        CheckEncodes(service->UpdateRankingScore(context, rankingUuid, table, rowKey, params), what);
        CheckEncodes(service->GetRankingList(context, rankingUuid, 10), what);
    }
    CheckEncodes(service->UpdateNickname(context, table), what);
    CheckEncodes(service->GetUserInfo(context), what);
    CheckEncodes(service->UseCoupon(context, table), what);
    return 0;
}
