#pragma once

#include <string_view>
#include <vector>

namespace Platform {

enum class CellKind { Number32, Number64, Text };

struct PlayerColumn {
    std::string_view name;
    CellKind kind;
};

struct PlayerTable {
    std::string_view name;
    std::vector<PlayerColumn> columns;
};

// The fixed list of the six player tables and their writable columns. Every table or column name that
// reaches SQL comes from here, never from a caller's text.
class PlayerTableSchema {
public:
    // The tables in their fixed order: Shop, PlayerInfoProgress, PlayerInfoLevels, PlayerInfoIdle,
    // PlayerInfoEtc, Metadata.
    static const std::vector<PlayerTable>& Tables();
    static const PlayerTable* FindTable(std::string_view name);
    static const PlayerColumn* FindColumn(const PlayerTable& table, std::string_view name);

    // The service's own columns on every row; callers may read them but never write them.
    static constexpr std::string_view RowKeyColumn = "inDate";
    static constexpr std::string_view OwnerColumn = "owner_inDate";
    static constexpr std::string_view UpdatedColumn = "updatedAt";
};

}  // namespace Platform
