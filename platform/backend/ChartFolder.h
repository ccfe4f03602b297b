#pragma once

#include "platform/backend/BackendConfig.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

struct ChartEntry {
    std::string name;     // the file's stem, e.g. "Mail"
    std::string explain;  // the version marker ("chartExplain")
    std::string fileId;   // changes with every new version of the chart
};

// Charts published by the operators as files: <root>/<folder>/<chartName>.json holding
// {"version": 3, "chartExplain": "Force", "rows": [{"Key": "A", "en": "..."}]}. Paths are never built
// from a caller's text: the folder comes from its number and a download finds its file by listing.
class ChartFolder {
public:
    ChartFolder(std::filesystem::path root, BackendLog log) : _root(std::move(root)), _log(std::move(log)) {}

    // Charts of the folder in name order; unreadable files are logged and left out.
    std::vector<ChartEntry> List(int folder) const;
    // The chart contents of a file id as {"rows": [...]} with text cells, or empty when unknown.
    std::optional<nlohmann::json> Load(std::string_view fileId) const;

private:
    struct LoadedChart {
        ChartEntry entry;
        nlohmann::json rows;
    };
    std::vector<LoadedChart> ReadFolder(int folder) const;

    std::filesystem::path _root;
    BackendLog _log;
};

}  // namespace Platform
