/*
 * Converts lists to the joined text of backend columns and back. The flat writers share Join and
 * differ only in how one entry becomes text, while the readers share Split and then parse part by
 * part. Skill-dock presets add an outer level, with sets parted by commas and entries inside a set
 * by slashes. Entries are written unescaped, so a string entry must not itself hold a slash.
 */
#include "game/data/BackendListText.h"

#include "game/tools/KelvaranToolsParse.h"

namespace Kelvaran::Core {

namespace {

template <class T, class Format>
std::string Join(const std::vector<T>& list, Format format) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) out += '/';
        out += format(list[i]);
    }
    return out;
}

}  // namespace

std::string BackendListText::ListToBackendListString(const std::vector<int32_t>& list) {
    return Join(list, [](int32_t v) { return std::to_string(v); });
}

std::string BackendListText::ListToBackendListString(const std::vector<mpz_class>& list) {
    return Join(list, [](const mpz_class& v) { return v.get_str(); });
}

std::string BackendListText::ListToBackendListString(const std::vector<std::string>& list) {
    return Join(list, [](const std::string& v) { return v; });
}

std::string BackendListText::SkillDockPresetToBackendListString(const std::vector<std::vector<int32_t>>& sets) {
    // Must come before front(), which is undefined on an empty vector.
    if (sets.empty()) return {};
    const size_t width = sets.front().size();
    std::string out;
    for (size_t s = 0; s < sets.size(); ++s) {
        if (s) out += ',';
        for (size_t i = 0; i < width; ++i) {
            if (i) out += '/';
            // The first set fixes the width: {1,0,0} and {5} give "1/0/0,5/0/0", while entries of
            // a later set beyond that width are not written.
            out += std::to_string(i < sets[s].size() ? sets[s][i] : 0);
        }
    }
    return out;
}

// The parts are views into the given text, so they are valid only as long as its storage lives.
std::vector<std::string_view> BackendListText::Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // After a trailing separator start equals the text's size, and substr then yields an
            // empty part, so "a/" gives "a" and "".
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::optional<std::vector<int32_t>> BackendListText::BackendListStringToList(std::string_view text) {
    std::vector<int32_t> list;
    for (auto part : Split(text, '/')) {
        auto value = KelvaranTools::ParseInt(part);
        if (!value) return std::nullopt;
        list.push_back(*value);
    }
    return list;
}

std::optional<std::vector<mpz_class>> BackendListText::BackendListStringToListBigInteger(std::string_view text) {
    std::vector<mpz_class> list;
    for (auto part : Split(text, '/')) {
        auto value = KelvaranTools::ParseBigInteger(part);
        if (!value) return std::nullopt;
        list.push_back(std::move(*value));
    }
    return list;
}

std::vector<std::string> BackendListText::BackendListStringToListString(std::string_view text) {
    std::vector<std::string> list;
    // Copies each view into its own string, so the list outlives the text; empty text gives one
    // empty string, not an empty list.
    for (auto part : Split(text, '/')) list.emplace_back(part);
    return list;
}

std::optional<std::vector<std::vector<int32_t>>> BackendListText::BackendListStringToSkillDockPreset(
    std::string_view text) {
    std::vector<std::vector<int32_t>> sets;
    // Sets are read at their own length; no common width is required here.
    for (auto set : Split(text, ',')) {
        auto list = BackendListStringToList(set);
        if (!list) return std::nullopt;
        sets.push_back(std::move(*list));
    }
    return sets;
}

}  // namespace Kelvaran::Core
