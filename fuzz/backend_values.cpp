// What the game reads from backend answers: the cells of the player-table rows and the list texts
// inside them. The first byte picks a list text or a row (JSON).
#include "fuzz/FuzzInput.h"
#include "game/data/BackendListText.h"
#include "game/data/ServerColumnTable.h"
#include "platform/BoundedJson.h"

using namespace Kelvaran::Core;

namespace {

void ReadLists(std::string_view text)
{
    // A list the game reads goes back to the server as the same text.
    if (const auto list = BackendListText::BackendListStringToList(text)) {
        const std::string written = BackendListText::ListToBackendListString(*list);
        Fuzz::Check(BackendListText::BackendListStringToList(written) == list, "int list does not read back", written);
    }
    if (const auto list = BackendListText::BackendListStringToListBigInteger(text)) {
        const std::string written = BackendListText::ListToBackendListString(*list);
        Fuzz::Check(BackendListText::BackendListStringToListBigInteger(written) == list,
                    "big integer list does not read back", written);
    }
    (void)BackendListText::BackendListStringToListString(text);
    (void)BackendListText::BackendListStringToSkillDockPreset(text);
}

void ReadRow(std::string_view text)
{
    Platform::JsonReadFailure failure;
    const auto row = Platform::BoundedJson::Parse(text, failure);
    if (!row) return;
    const auto& tables = ServerColumnTable::Get();
    for (size_t table = 0; table < kTableCount; ++table) {
        for (const ServerColumn& column : tables.Columns(static_cast<TableType>(table))) {
            if (const auto value = ServerColumnTable::Decode(*row, column))
                Fuzz::Check(HoldsKind(*value, column.kind), "a cell read as another kind", column.name);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return Fuzz::QuietLogs(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [which, rest] = Fuzz::Choose(Fuzz::Text(data, size), 2);
    if (which == 0)
        ReadLists(rest);
    else
        ReadRow(rest);
    return 0;
}
