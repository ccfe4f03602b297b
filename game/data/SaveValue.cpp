/*
 * Moves values of ten save kinds between a Platform::SaveStore and the SaveValue variant, and
 * turns a value into text. The SaveKind number drives it: it indexes a table of names and a table
 * of variant alternatives, and the switches use it to pick the C++ type handed to the store.
 * HoldsKind ties a value to a kind, and both the read and the write function run it first. Big
 * integers and records take an extra conversion, to decimal text and to JSON.
 */
#include "game/data/SaveValue.h"

#include <array>

#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsParse.h"

namespace Kelvaran::Core {

namespace {

// Indexed by the SaveKind number, like kAlternative below, so both arrays follow the order of the
// enum. A kind added in the middle of the enum shifts the later entries unless both arrays get an
// entry at the same place.
constexpr std::array<std::string_view, 10> kKindNames = {
    "int",    "long",        "text", "big integer", "int list", "int list list", "text list", "big integer list",
    "record", "record list",
};

// The variant alternative of each kind.
constexpr std::array<size_t, 10> kAlternative = {0, 1, 2, 3, 4, 5, 6, 7, 8, 8};

// Puts '/' between elements and none at the ends: {3, 0, -1} gives "3/0/-1", and an empty list
// gives an empty text.
template <class T>
std::string JoinList(const std::vector<T>& values) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += '/';
        // The branch is picked at compile time because std::to_string has no overload for
        // mpz_class or std::string.
        if constexpr (std::is_same_v<T, mpz_class>)
            out += values[i].get_str();
        else if constexpr (std::is_same_v<T, std::string>)
            out += values[i];
        else
            out += std::to_string(values[i]);
    }
    return out;
}

}  // namespace

std::string_view SaveKindName(SaveKind kind) { return kKindNames[static_cast<size_t>(kind)]; }

bool HoldsKind(const SaveValue& value, SaveKind kind) {
    // Record and RecordList both map to alternative 8, so this test cannot tell them apart.
    // WriteSaveValue looks at the JSON itself for that.
    return value.index() == kAlternative[static_cast<size_t>(kind)];
}

SaveValue ReadSaveValue(const Platform::SaveStore& store, std::string_view key, SaveKind kind,
                        const SaveValue& defaultValue) {
    if (!HoldsKind(defaultValue, kind)) {
        KelvaranTools::LogError("save key " + std::string(key) + ": the default is not a " +
                                std::string(SaveKindName(kind)));
    }
    switch (kind) {
        case SaveKind::Int:
            return store.Get<int32_t>(key, std::get<int32_t>(defaultValue));
        case SaveKind::Long:
            return store.Get<int64_t>(key, std::get<int64_t>(defaultValue));
        case SaveKind::Text:
            return store.Get<std::string>(key, std::get<std::string>(defaultValue));
        case SaveKind::BigInteger: {
            // An absent key is settled before the parse, so the error line below is written only
            // for a key that is there.
            if (!store.HasKey(key)) return defaultValue;
            std::string text = store.Get<std::string>(key, std::string());
            auto parsed = KelvaranTools::ParseBigInteger(text);
            if (!parsed) {
                KelvaranTools::LogError("save key " + std::string(key) + " holds \"" + text +
                                        "\", not a decimal integer: the default is used");
                return defaultValue;
            }
            return *parsed;
        }
        case SaveKind::IntList:
            return store.Get<std::vector<int32_t>>(key, std::get<std::vector<int32_t>>(defaultValue));
        case SaveKind::IntListList:
            return store.Get<std::vector<std::vector<int32_t>>>(
                key, std::get<std::vector<std::vector<int32_t>>>(defaultValue));
        case SaveKind::TextList:
            return store.Get<std::vector<std::string>>(key, std::get<std::vector<std::string>>(defaultValue));
        case SaveKind::BigIntegerList:
            return store.Get<std::vector<mpz_class>>(key, std::get<std::vector<mpz_class>>(defaultValue));
        case SaveKind::Record:
            return SaveRecordJson{store.GetRecord<nlohmann::json>(key, std::get<SaveRecordJson>(defaultValue).json)};
        case SaveKind::RecordList: {
            auto list = store.GetRecordList<nlohmann::json>(key, {});
            // An absent key gives the caller's default instead of the list fetched above. A stored
            // list is wrapped as one JSON value, the form WriteSaveValue takes apart again.
            if (!store.HasKey(key)) return defaultValue;
            return SaveRecordJson{nlohmann::json(list)};
        }
    }
    return defaultValue;
}

void WriteSaveValue(Platform::SaveStore& store, std::string_view key, SaveKind kind, const SaveValue& value) {
    if (!HoldsKind(value, kind)) {
        KelvaranTools::LogError("save key " + std::string(key) + " was not written: the value is not a " +
                                std::string(SaveKindName(kind)));
        return;
    }
    switch (kind) {
        case SaveKind::Int:
            store.Set(key, std::get<int32_t>(value));
            break;
        case SaveKind::Long:
            store.Set(key, std::get<int64_t>(value));
            break;
        case SaveKind::Text:
            store.Set(key, std::get<std::string>(value));
            break;
        case SaveKind::BigInteger:
            // get_str() writes base 10, the form ReadSaveValue parses back, so the number is not
            // bound to 64 bits.
            store.Set(key, std::get<mpz_class>(value).get_str());
            break;
        case SaveKind::IntList:
            store.Set(key, std::get<std::vector<int32_t>>(value));
            break;
        case SaveKind::IntListList:
            store.Set(key, std::get<std::vector<std::vector<int32_t>>>(value));
            break;
        case SaveKind::TextList:
            store.Set(key, std::get<std::vector<std::string>>(value));
            break;
        case SaveKind::BigIntegerList:
            store.Set(key, std::get<std::vector<mpz_class>>(value));
            break;
        case SaveKind::Record:
            store.SetRecord(key, std::get<SaveRecordJson>(value).json);
            break;
        case SaveKind::RecordList: {
            const auto& json = std::get<SaveRecordJson>(value).json;
            // The shape check that HoldsKind cannot make: a single record, such as a JSON object,
            // is refused here, while an empty JSON array passes.
            if (!json.is_array()) {
                KelvaranTools::LogError("save key " + std::string(key) + " was not written: not a list of records");
                return;
            }
            store.SetRecordList(key, json.get<std::vector<nlohmann::json>>());
            break;
        }
    }
}

std::string DescribeSaveValue(const SaveValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>)
                return std::to_string(v);
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, mpz_class>)
                return v.get_str();
            else if constexpr (std::is_same_v<T, SaveRecordJson>)
                return v.json.dump();
            else if constexpr (std::is_same_v<T, std::vector<std::vector<int32_t>>>) {
                // Inner lists keep '/' and the lists themselves are split by ',': {{1, 2}, {3}}
                // gives "1/2,3".
                std::string out;
                for (size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + JoinList(v[i]);
                return out;
            } else
                return JoinList(v);
        },
        value);
}

}  // namespace Kelvaran::Core
