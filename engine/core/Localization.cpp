/*
 * Keeps the string tables in one process-wide state and answers text lookups for the selected
 * locale. Both ways of loading end in LoadTableFromText, which parses and filters the JSON and
 * then swaps in the finished table; SetEntry edits single texts in place. Find is the silent
 * lookup and Lookup wraps it, working out which level was missing so that each problem is logged
 * once. The selected locale is read at lookup time, so changing it affects the next lookup without
 * reloading.
 */
#include "engine/core/Localization.h"

#include <map>
#include <set>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Engine {

namespace {

// key -> locale -> text
using Table = std::unordered_map<std::string, std::unordered_map<std::string, std::string>>;

struct LocalizationState {
    // The transparent comparator lets tables be searched with a string_view directly; the
    // unordered maps inside a Table have none, so keys are copied into a std::string first.
    std::map<std::string, Table, std::less<>> tables;
    std::vector<std::string> locales;
    std::string selected;
    // Ids of the problems already logged. Loading a table does not remove ids, only Clear does.
    std::set<std::string, std::less<>> reported;
};

LocalizationState& State() {
    static LocalizationState state;
    return state;
}

// The id decides whether a problem is new, not the message: insert reports true only for the first
// occurrence.
void ReportOnce(std::string id, std::string_view message) {
    auto& reported = State().reported;
    if (reported.insert(std::move(id)).second) Log::Warning(message);
}

}  // namespace

bool Localization::LoadTable(std::string_view table) {
    auto text = Resources::LoadText(fmt::format("{}/{}.json", kFolder, table));
    if (!text) {
        Log::Error(fmt::format("Localization: string table \"{}\" could not be loaded", table));
        return false;
    }
    return LoadTableFromText(table, *text);
}

// The new table is built aside and stored only at the end, so a text that fails to parse leaves an
// earlier table of that name untouched. A successful load replaces the whole table, including
// texts added through SetEntry.
bool Localization::LoadTableFromText(std::string_view table, std::string_view jsonText) {
    // With exceptions switched off by the last argument, malformed JSON comes back as a discarded
    // value, which the next check catches.
    nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error(fmt::format("Localization: string table \"{}\" is not a JSON object; not loaded", table));
        return false;
    }
    Table loaded;
    for (auto entry = doc.begin(); entry != doc.end(); ++entry) {
        if (!entry.value().is_object()) {
            Log::Error(fmt::format("Localization: entry \"{}\" of table \"{}\" is not an object of texts; skipped",
                                   entry.key(), table));
            continue;
        }
        // The key is created before its texts are checked. An entry whose texts are all skipped
        // therefore still exists, and Lookup reports a missing text, not a missing key.
        auto& texts = loaded[entry.key()];
        for (auto text = entry.value().begin(); text != entry.value().end(); ++text) {
            if (!text.value().is_string()) {
                Log::Error(fmt::format("Localization: text \"{}\" of entry \"{}\" in table \"{}\" is not a text; "
                                       "skipped",
                                       text.key(), entry.key(), table));
                continue;
            }
            texts[text.key()] = text.value().get<std::string>();
        }
    }
    State().tables.insert_or_assign(std::string(table), std::move(loaded));
    return true;
}

int Localization::LoadAllTables() {
    int loaded = 0;
    for (const std::string& file : Resources::ListFiles(kFolder, ".json")) {
        std::string_view name = file;
        // ListFiles returns paths that start with the folder, so the folder, its slash and the
        // five characters of ".json" are cut off: "Kelvaran/Localization/UI.json" loses 22
        // characters in front and becomes "UI". The view points into file, which outlives its use
        // here.
        name.remove_prefix(kFolder.size() + 1);
        name.remove_suffix(5);
        // A file that can't be read or parsed is left out of the count and the loop goes on with
        // the next one.
        if (auto text = Resources::LoadText(file); text && LoadTableFromText(name, *text)) ++loaded;
    }
    return loaded;
}

bool Localization::IsTableLoaded(std::string_view table) {
    return State().tables.find(table) != State().tables.end();
}

// Creates the table and the key when they don't exist yet, so IsTableLoaded answers true for a
// table that was only ever filled here.
void Localization::SetEntry(std::string_view table, std::string_view key, std::string_view locale,
                            std::string_view text) {
    auto& tables = State().tables;
    auto it = tables.find(table);
    if (it == tables.end()) it = tables.emplace(std::string(table), Table{}).first;
    it->second[std::string(key)][std::string(locale)] = std::string(text);
}

// Leaves the selected locale as it is, even if the new list doesn't contain it.
void Localization::SetLocales(std::vector<std::string> locales) { State().locales = std::move(locales); }

const std::vector<std::string>& Localization::Locales() { return State().locales; }

// The name is not checked against the locale list; a locale without texts shows up only when
// lookups find nothing.
void Localization::SelectLocale(std::string_view locale) { State().selected = std::string(locale); }

// A bad index keeps the previous selection. The chosen name is copied, so replacing the list later
// does not change what is selected.
bool Localization::SelectLocaleIndex(int index) {
    const auto& locales = State().locales;
    if (index < 0 || static_cast<size_t>(index) >= locales.size()) {
        Log::Error(fmt::format("Localization: no locale at index {} (there are {})", index, locales.size()));
        return false;
    }
    State().selected = locales[static_cast<size_t>(index)];
    return true;
}

const std::string& Localization::SelectedLocale() { return State().selected; }

// Walks table, key and locale in turn and stops at the first level that is missing. A text that is
// present but empty counts as found.
std::optional<std::string> Localization::Find(std::string_view table, std::string_view key) {
    const auto& state = State();
    auto tableIt = state.tables.find(table);
    if (tableIt == state.tables.end()) return std::nullopt;
    auto keyIt = tableIt->second.find(std::string(key));
    if (keyIt == tableIt->second.end()) return std::nullopt;
    auto textIt = keyIt->second.find(state.selected);
    if (textIt == keyIt->second.end()) return std::nullopt;
    return textIt->second;
}

// Runs the search again level by level only after Find has failed, to name the level that was
// missing. Each id starts with its kind and separates its parts with line breaks, so a missing
// table and a missing key don't share an id. The locale is part of the text id, so the same key is
// reported again for another locale.
std::string Localization::Lookup(std::string_view table, std::string_view key) {
    if (auto text = Find(table, key)) return *std::move(text);
    const auto& state = State();
    auto tableIt = state.tables.find(table);
    if (tableIt == state.tables.end()) {
        ReportOnce(fmt::format("table\n{}", table),
                   fmt::format("Localization: string table \"{}\" is not loaded", table));
    } else if (tableIt->second.find(std::string(key)) == tableIt->second.end()) {
        ReportOnce(fmt::format("key\n{}\n{}", table, key),
                   fmt::format("Localization: no key \"{}\" in table \"{}\"", key, table));
    } else {
        ReportOnce(fmt::format("text\n{}\n{}\n{}", table, key, state.selected),
                   fmt::format("Localization: key \"{}\" of table \"{}\" has no text for locale \"{}\"", key, table,
                               state.selected));
    }
    return {};
}

// The reported ids go too, so a problem that was logged before is logged again after this.
void Localization::Clear() { State() = LocalizationState{}; }

}  // namespace Engine
