/*
 * Applies downloaded chart rows to the string tables and to the asset registry. Each update reads
 * its rows through Cell, which yields text or nothing, and parses numbers from that text. They
 * differ in how they meet a bad row: the string tables and the summon odds skip what they cannot
 * read and go on, whereas the product update stops.
 */
#include "game/data/BackEndChartRules.h"

#include <fmt/format.h>

#include "engine/core/Localization.h"
#include "game/data/BackendListText.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/GameConfiguration.h"
#include "game/data/RewardTextForms.h"
#include "game/common/SummonProbType.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsParse.h"

namespace Kelvaran::Core {

namespace {

namespace Log = KelvaranTools;

// Works on a view and copies nothing, so the result points into the caller's text and lives no
// longer than it. A text of blanks only becomes empty.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::string Locale() {
    const std::string& selected = Engine::Localization::SelectedLocale();
    return selected.empty() ? BackEndChartRules::LanguageColumn() : selected;
}

bool UpdateTables(const nlohmann::json& rows, std::initializer_list<std::string_view> tables) {
    // All tables are checked before the first write, so a table that is not loaded leaves the
    // others untouched too.
    for (auto table : tables)
        if (!Engine::Localization::IsTableLoaded(table)) return false;
    const std::string column = BackEndChartRules::LanguageColumn();
    const std::string locale = Locale();
    for (const auto& row : rows) {
        // A row needs both its key and a text in the column of the configured language; otherwise
        // it is skipped and the remaining rows still apply. The result stays true, as it reports
        // only whether the tables were loaded.
        auto key = BackEndChartRules::Cell(row, "Key");
        auto text = BackEndChartRules::Cell(row, column);
        if (!key || !text) {
            Log::LogError("chart row without \"Key\" or \"" + column + "\": skipped");
            continue;
        }
        for (auto table : tables) Engine::Localization::SetEntry(table, *key, locale, *text);
    }
    return true;
}

}  // namespace

std::string BackEndChartRules::LanguageColumn() {
    return std::string(Wrenfold::Tools::EnumName(Kelvaran::GameConfiguration::language));
}

std::optional<std::string> BackEndChartRules::Cell(const nlohmann::json& row, std::string_view column) {
    if (!row.is_object()) return std::nullopt;
    auto it = row.find(column);
    if (it == row.end()) return std::nullopt;
    // A cell wraps its text in an object, so {"PRICE": {"S": "300"}} gives "300", while a bare
    // "300" or a wrapped number gives nothing. The contains test must precede the lookup, because
    // operator[] on a const object is undefined for a missing key.
    if (it->is_object() && it->contains("S") && (*it)["S"].is_string()) return (*it)["S"].get<std::string>();
    return std::nullopt;
}

bool BackEndChartRules::IsChartChosen(std::string_view chartName, std::string_view marker,
                                      std::string_view appVersion) {
    const std::string_view trimmed = Trim(marker);
    // Looked for before the marker is split, since a marker with this word need not hold readable
    // version numbers. The word may stand anywhere in the marker, but its case must match.
    if (trimmed.find("Force") != std::string_view::npos) return true;
    const auto markerParts = BackendListText::Split(trimmed, '.');
    const auto appParts = BackendListText::Split(appVersion, '.');
    for (size_t i = 0; i < appParts.size(); ++i) {
        auto app = KelvaranTools::ParseInt(appParts[i]);
        auto mine = i < markerParts.size() ? KelvaranTools::ParseInt(markerParts[i]) : std::nullopt;
        if (!app || !mine) {
            Log::Log(std::string(chartName) + ", " + std::string(marker) + " : Invalid Chart Version");
            return false;
        }
        if (*app < *mine) return true;
    }
    return false;
}

bool BackEndChartRules::UpdateLocalizationTable(const nlohmann::json& rows) {
    Log::Log("UpdateLocalizationTable Called!");
    if (UpdateTables(rows, {"Localization", "General"})) return true;
    Log::LogError("테이블을 로드하는 데 실패했습니다.");
    return false;
}

bool BackEndChartRules::UpdateMailTable(const nlohmann::json& rows) {
    if (UpdateTables(rows, {"Mail"})) return true;
    Log::Log("the string table \"Mail\" is not loaded: the mail chart was not applied");
    return false;
}

void BackEndChartRules::UpdateProductTable(const nlohmann::json& rows) {
    auto& registry = KelvaranAssetManager::Instance();
    for (const auto& row : rows) {
        const auto id = Cell(row, "PRODUCT_ID");
        const auto price = KelvaranTools::ParseInt(Cell(row, "PRICE").value_or(""));
        const auto maxCount = KelvaranTools::ParseInt(Cell(row, "MAX_PURCHASE_COUNT").value_or(""));
        const auto honor = KelvaranTools::ParseInt(Cell(row, "HONOR_MEDAL").value_or(""));
        const auto efficiency = KelvaranTools::ParseFloat(Cell(row, "EFFICIENCY").value_or(""));
        auto reward = RewardTextForms::ParseOneRewardString(Cell(row, "REWARD").value_or(""));
        // One unreadable row ends the whole update. Rows before it have already been written to
        // the registry and stay so; later ones are not looked at.
        if (!id || !price || !maxCount || !honor || !efficiency || !reward) {
            Log::LogError("product chart row " + id.value_or("?") + " cannot be read: the product update stops here");
            return;
        }
        const Product* old = registry.FindProduct(*id);
        if (!old) continue;  // a chart cannot add products
        std::vector<Reward> contents;
        if (reward->rewardType == RewardType::Package || id->starts_with("PP")) {
            auto listed = RewardTextForms::TryGetRewardsByStr(Cell(row, "PACKAGE_CONTENTS").value_or(""));
            // REWARDS is the second choice, read only when PACKAGE_CONTENTS cannot be parsed. If
            // both fail, the contents stay empty and the product is still replaced.
            if (!listed) listed = RewardTextForms::TryGetRewardsByStr(Cell(row, "REWARDS").value_or(""));
            if (listed) contents = std::move(listed.value());
        }
        // Replaces the whole product: unlock progress, purchase method and purchase period carry
        // over from the old record, the rest comes from the chart. The new Product is built before
        // the call, so old is read before its entry is replaced.
        registry.SetProduct(
            *id, Product(*id, old->unlockProgress, old->purchaseMethodType, *price, old->purchasePeriodType, *maxCount,
                         reward.value(), *efficiency, std::move(contents), *honor));
    }
}

void BackEndChartRules::UpdateSummonProbTable(const nlohmann::json& rows) {
    const auto& counts = Kelvaran::CORE_CONFIG::SUMMON_ENTRY_COUNTS;
    // Listed in SummonProbType order, while the indexes into counts match SummonType values. Hero
    // is group 1 here but SummonType 4, hence counts[4] in second place. The last group, Soul, has
    // a fixed 6.
    const std::array<int32_t, 6> entries = {counts[0], counts[4], counts[2], counts[3], counts[5], 6};
    auto& registry = KelvaranAssetManager::Instance();
    for (const auto& row : rows) {
        auto level = KelvaranTools::ParseInt(Cell(row, "SummonLevel").value_or(""));
        if (!level) {
            Log::LogError("summon odds chart row without a readable SummonLevel: skipped");
            continue;
        }
        for (int32_t group = 0; group < 6; ++group) {
            const auto type = static_cast<SummonProbType>(group);
            for (int32_t entry = 1; entry <= entries[group]; ++entry) {
                // Entries count from 1 and are padded to three digits, so entry 7 of group Hero is
                // read from column "Hero007".
                const std::string column = fmt::format("{}{:03d}", Wrenfold::Tools::EnumName(type), entry);
                auto value = KelvaranTools::ParseDouble(Cell(row, column).value_or(""));
                if (!value) {
                    Log::LogError("summon odds chart: " + column + " is not a number");
                    // Only this entry is skipped; the registry is not told of it, and the row's
                    // other columns are still applied.
                    continue;
                }
                registry.SetSummonProb(type, *level, entry, static_cast<float>(*value));
            }
        }
    }
}

}  // namespace Kelvaran::Core
