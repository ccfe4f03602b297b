/*
 * Turns a numbered folder of JSON chart files into a name-ordered list of entries, or into the
 * rows of one chart. List and Load both go through ReadFolder, which reads the folder from disk on
 * each call and keeps nothing between calls, so edited files show up at once. A file with any
 * fault is logged and left out as a whole while its neighbours still load. Load accepts a file id
 * only if a fresh reading of the folder produces exactly that id.
 */
#include "platform/backend/ChartFolder.h"

#include "platform/BoundedJson.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace Platform {

namespace {

// The name becomes the middle part of the file id, so '-' must stay excluded: it is the separator
// there. The ranges are spelled out so that the result doesn't depend on the locale.
bool IsChartName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Wraps a plain value as {"S": text}. Numbers and booleans keep their JSON spelling, so 12 becomes
// {"S": "12"} and true becomes {"S": "true"}; null becomes the text "null". Arrays and objects
// give nullopt, which makes ReadFolder refuse the whole chart.
std::optional<nlohmann::json> TypedCell(const nlohmann::json& value) {
    if (value.is_string()) {
        return nlohmann::json{{"S", value.get<std::string>()}};
    }
    if (value.is_number() || value.is_boolean()) {
        return nlohmann::json{{"S", value.dump()}};
    }
    if (value.is_null()) {
        return nlohmann::json{{"S", "null"}};
    }
    return std::nullopt;
}

}  // namespace

std::vector<ChartFolder::LoadedChart> ChartFolder::ReadFolder(int folder) const {
    std::vector<LoadedChart> charts;
    std::filesystem::path directory = _root / std::to_string(folder);
    std::error_code error;
    // A negative number or a missing folder counts as an empty one. The error_code overload keeps
    // a failed lookup from throwing.
    if (folder < 0 || !std::filesystem::is_directory(directory, error)) {
        return charts;
    }
    for (const auto& file : std::filesystem::directory_iterator(directory, error)) {
        if (!file.is_regular_file() || file.path().extension() != ".json") {
            continue;
        }
        std::string name = file.path().stem().string();
        // Only writes the log line; each caller must still continue with the next file.
        auto reject = [&](std::string_view reason) {
            if (_log) {
                _log("chart " + file.path().string() + " skipped: " + std::string(reason));
            }
        };
        if (!IsChartName(name)) {
            reject("the name may hold only letters, digits and '_'");
            continue;
        }
        std::ifstream stream(file.path(), std::ios::binary);
        std::stringstream text;
        text << stream.rdbuf();
        JsonReadFailure failure;
        auto parsed = BoundedJson::Parse(text.str(), failure);
        if (!parsed || !parsed->is_object()) {
            reject(parsed ? "not a JSON object" : "not a JSON object: " + failure.Describe());
            continue;
        }
        // The document is moved out before the lookups because the three iterators point into it
        // and are used until the chart is built.
        nlohmann::json document = std::move(*parsed);
        auto version = document.find("version");
        auto explain = document.find("chartExplain");
        auto rows = document.find("rows");
        // The check goes by the stored JSON type, so 3 passes while 3.0 and "3" are refused.
        if (version == document.end() || !version->is_number_integer() || version->get<long long>() < 0) {
            reject("\"version\" must be a whole number of 0 or more");
            continue;
        }
        if (explain == document.end() || !explain->is_string()) {
            reject("\"chartExplain\" must be a text");
            continue;
        }
        if (rows == document.end() || !rows->is_array()) {
            reject("\"rows\" must be an array");
            continue;
        }
        nlohmann::json typed = nlohmann::json::array();
        bool valid = true;
        for (const auto& row : *rows) {
            if (!row.is_object()) {
                valid = false;
                break;
            }
            nlohmann::json cells = nlohmann::json::object();
            // The loop condition also tests valid, so the first nested value ends the row, and the
            // check after it ends the chart.
            for (auto cell = row.begin(); cell != row.end() && valid; ++cell) {
                auto typedCell = TypedCell(cell.value());
                if (!typedCell) {
                    valid = false;
                } else {
                    cells[cell.key()] = *typedCell;
                }
            }
            if (!valid) {
                break;
            }
            typed.push_back(std::move(cells));
        }
        if (!valid) {
            reject("every row must be an object of plain values");
            continue;
        }
        LoadedChart chart;
        chart.entry.name = name;
        chart.entry.explain = explain->get<std::string>();
        // Folder 7, chart Mail and version 3 give "7-Mail-3". Raising the version therefore makes
        // the former id unknown to Load.
        chart.entry.fileId = std::to_string(folder) + "-" + name + "-" + std::to_string(version->get<long long>());
        chart.rows = std::move(typed);
        charts.push_back(std::move(chart));
    }
    // Directory iteration has no defined order, so sorting is what makes the listing repeatable.
    std::sort(charts.begin(), charts.end(),
              [](const LoadedChart& a, const LoadedChart& b) { return a.entry.name < b.entry.name; });
    return charts;
}

std::vector<ChartEntry> ChartFolder::List(int folder) const {
    std::vector<ChartEntry> entries;
    for (auto& chart : ReadFolder(folder)) {
        entries.push_back(std::move(chart.entry));
    }
    return entries;
}

std::optional<nlohmann::json> ChartFolder::Load(std::string_view fileId) const {
    // The folder number is the leading digits of the id; anything else in it only has to match a listed id.
    auto dash = fileId.find('-');
    // A dash in front leaves no folder digits, which also rules out negative numbers such as
    // "-1-Mail-3".
    if (dash == std::string_view::npos || dash == 0) {
        return std::nullopt;
    }
    int folder = 0;
    auto [end, error] = std::from_chars(fileId.data(), fileId.data() + dash, folder);
    // The number must fill everything before the dash: "12a-Mail-3" stops early at 'a', and a
    // number too large for int sets the error.
    if (error != std::errc() || end != fileId.data() + dash) {
        return std::nullopt;
    }
    for (auto& chart : ReadFolder(folder)) {
        // The full comparison also refuses other spellings of a number: "007-Mail-3" reads folder
        // 7, but the id listed there is "7-Mail-3".
        if (chart.entry.fileId == fileId) {
            return nlohmann::json{{"rows", std::move(chart.rows)}};
        }
    }
    return std::nullopt;
}

}  // namespace Platform
