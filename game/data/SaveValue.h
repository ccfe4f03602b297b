#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gmpxx.h>
#include <nlohmann/json.hpp>

#include "platform/SaveStore.h"

namespace Kelvaran::Core {

// The kinds of value a save key holds. Big integers are kept as decimal text in the file; records
// travel as their JSON form (their owners' to_json / from_json make it).
enum class SaveKind : int32_t {
    Int,
    Long,
    Text,
    BigInteger,
    IntList,
    IntListList,
    TextList,
    BigIntegerList,
    Record,
    RecordList,
};

std::string_view SaveKindName(SaveKind kind);

// One record or one list of records in JSON form.
struct SaveRecordJson {
    nlohmann::json json;
    bool operator==(const SaveRecordJson&) const = default;
};

// A value of any save kind; the alternative matches the kind (Record and RecordList share the last).
using SaveValue =
    std::variant<int32_t, int64_t, std::string, mpz_class, std::vector<int32_t>, std::vector<std::vector<int32_t>>,
                 std::vector<std::string>, std::vector<mpz_class>, SaveRecordJson>;

// Whether the value's alternative is the one of the kind.
bool HoldsKind(const SaveValue& value, SaveKind kind);

// Reads a key of that kind; an absent or unreadable key gives the default (the store logs the second).
SaveValue ReadSaveValue(const Platform::SaveStore& store, std::string_view key, SaveKind kind,
                        const SaveValue& defaultValue);
// Writes a value of that kind; a value of another alternative is refused with a log line.
void WriteSaveValue(Platform::SaveStore& store, std::string_view key, SaveKind kind, const SaveValue& value);

// Text of a value for log lines and tests ("3/0/-1" for lists).
std::string DescribeSaveValue(const SaveValue& value);

}  // namespace Kelvaran::Core
