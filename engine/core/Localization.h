#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// String tables by locale. A table is a JSON file under resources/Kelvaran/Localization/<Table>.json
// of the form {"KEY": {"en": "text", "ko": "text", ...}, ...}. One locale is selected at a time;
// a lookup answers the key's text in that locale.
// Missing table, key or text: the empty text, with one log line per missing key (not one per lookup).
// Main thread only.
class Localization {
public:
    static constexpr std::string_view kFolder = "Kelvaran/Localization";

    // Loads or reloads one table from the resources; false (with a log line) when the file is missing
    // or is not a JSON object. Entries that are not {locale: text} objects are skipped with a log line.
    static bool LoadTable(std::string_view table);
    static bool LoadTableFromText(std::string_view table, std::string_view jsonText);
    // Every .json file of the folder, each as the table of its file name. Returns the number loaded.
    static int LoadAllTables();
    static bool IsTableLoaded(std::string_view table);

    // Adds or replaces one text (the localisation chart updates rows this way).
    static void SetEntry(std::string_view table, std::string_view key, std::string_view locale,
                         std::string_view text);

    // The available locales in their fixed order, so a locale can be chosen by index.
    static void SetLocales(std::vector<std::string> locales);
    static const std::vector<std::string>& Locales();
    static void SelectLocale(std::string_view locale);
    // False with a log line when the index is outside the locale list.
    static bool SelectLocaleIndex(int index);
    static const std::string& SelectedLocale();

    // The text in the selected locale, or nothing; never logs.
    static std::optional<std::string> Find(std::string_view table, std::string_view key);
    // The text in the selected locale; the empty text (logged once per table and key) when missing.
    static std::string Lookup(std::string_view table, std::string_view key);

    // Forgets every table, the locales and the log-once memory (tests).
    static void Clear();
};

}  // namespace Engine
