#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Kelvaran::Core {

// What the chart loading does with one chart: whether this app version needs it, and how its rows
// overwrite the localisation, mail texts, products and summon odds. Rows are the chart's "rows",
// whose cells are text cells ({"S": ...}).
class BackEndChartRules {
public:
    // "Force" anywhere in the trimmed marker, or the position-by-position rule: chosen as soon as a
    // compared part of the marker is greater than the app's. A marker that is not numbers joined by
    // "." or is shorter than the app version is logged and not chosen.
    static bool IsChartChosen(std::string_view chartName, std::string_view marker, std::string_view appVersion);

    // The text of a cell, or nothing.
    static std::optional<std::string> Cell(const nlohmann::json& row, std::string_view column);

    // The "Key" rows' texts of the current language into these string tables; rows without the
    // language's column are skipped with a log line. False when a table is not loaded.
    static bool UpdateLocalizationTable(const nlohmann::json& rows);
    static bool UpdateMailTable(const nlohmann::json& rows);
    // Products already in the registry take the chart's price, counts, reward and contents; a row
    // that cannot be read stops the update there (the rows before it stay applied).
    static void UpdateProductTable(const nlohmann::json& rows);
    static void UpdateSummonProbTable(const nlohmann::json& rows);

    // The column named after the current language ("en", "ko" ...).
    static std::string LanguageColumn();
};

}  // namespace Kelvaran::Core
