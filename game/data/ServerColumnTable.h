#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/SaveValue.h"
#include "game/data/TableType.h"
#include "platform/backend/BackendParams.h"
#include "platform/backend/PlayerTableSchema.h"

namespace Kelvaran::Core {

// One column of a backend player table: its cell kind, the kind its text is read as, and the save
// key it copies when it is a plain copy of one (the others are built and read by their owners).
struct ServerColumn {
    std::string name;
    Platform::CellKind cell = Platform::CellKind::Text;
    SaveKind kind = SaveKind::Text;
    std::optional<size_t> mirror;  // index into SaveKeyTable::Items()
    bool optional = false;         // read only when the row holds it (the collection columns)
};

// A step of a table's download: one column, or a pair handed to one setter.
struct DownloadStep {
    std::vector<size_t> columns;  // indexes into Columns(table)
};

// The columns of the six tables (in the order they are sent) and the order the download reads them.
class ServerColumnTable {
public:
    static const ServerColumnTable& Get();

    const std::vector<ServerColumn>& Columns(TableType table) const { return _columns[static_cast<size_t>(table)]; }
    const std::vector<DownloadStep>& DownloadOrder(TableType table) const {
        return _download[static_cast<size_t>(table)];
    }
    std::optional<size_t> IndexOf(TableType table, std::string_view column) const;

    // The cell of a value of that kind; a big integer for a 64-bit number column is clamped with a log line.
    static std::optional<Platform::BackendCell> Encode(const SaveValue& value, SaveKind kind, Platform::CellKind cell,
                                                       std::string_view column);
    // A row's cell ({"N": ..} or {"S": ..}) read as that kind; nothing when absent or unreadable.
    static std::optional<SaveValue> Decode(const nlohmann::json& row, const ServerColumn& column);

    static constexpr std::string_view kForceUpdate = "ForceUpdate";
    static constexpr std::string_view kServerStack = "ServerStack";

private:
    ServerColumnTable();

    std::array<std::vector<ServerColumn>, kTableCount> _columns;
    std::array<std::vector<DownloadStep>, kTableCount> _download;
};

}  // namespace Kelvaran::Core
