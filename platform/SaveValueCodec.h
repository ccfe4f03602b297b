/*
 * Pairs each storable C++ type with a kind name and with conversions to and from JSON. SaveStore
 * writes the name beside the encoded value and compares it before calling Decode, so names and
 * JSON forms are both part of the save format: rename a kind and the values already saved under it
 * read as defaults. Decode answers JSON of the wrong type or range with nullopt, which SaveStore
 * logs before it uses the default. The list codecs go through the codec of their element, so the
 * same checks hold inside lists.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmpxx.h>
#include <nlohmann/json.hpp>

namespace Platform {

// How one kind of save value is written into, and read back from, the JSON
// payload of a save file. Only the kinds specialised here can be stored; any
// other type fails to compile instead of being stored in some guessed form.
// Records go through SaveStore::SetRecord / GetRecord instead.
template <class T>
struct SaveValueCodec;

namespace SaveValueDetail {

// Accepts a JSON integer only if it fits Int. For int32_t, 2147483647 decodes and 2147483648 gives
// nullopt; so does 5.0, which the parser holds as a floating-point number.
template <class Int>
std::optional<Int> DecodeInteger(const nlohmann::json& json)
{
    // Has to come before the signed test, because is_number_integer is true for unsigned numbers
    // as well. Read as int64_t, 18446744073709551615 would turn into -1 and pass the range check.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
        return static_cast<Int>(value);
    }
    if (json.is_number_integer()) {
        // Reached by negative numbers from a parsed file, and by values of either sign that were
        // encoded from a signed integer and not yet read back from text.
        const auto value = json.get<std::int64_t>();
        if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) return std::nullopt;
        return static_cast<Int>(value);
    }
    return std::nullopt;
}

// JSON has no NaN or infinity, so those are written as texts.
template <class Real>
nlohmann::json EncodeReal(Real value)
{
    // Left as numbers, these would be dumped as null, which DecodeReal does not accept, so the
    // value would be lost once the file is read back.
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return value;
}

// Takes integers too, so a stored 3 reads as 3.0. Of texts, only the three exact spellings written
// by EncodeReal count; "NaN" or "1.5" gives nullopt.
template <class Real>
std::optional<Real> DecodeReal(const nlohmann::json& json)
{
    if (json.is_number()) return json.get<Real>();
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "nan") return std::numeric_limits<Real>::quiet_NaN();
        if (text == "inf") return std::numeric_limits<Real>::infinity();
        if (text == "-inf") return -std::numeric_limits<Real>::infinity();
    }
    return std::nullopt;
}

template <class Element>
nlohmann::json EncodeList(const std::vector<Element>& values)
{
    // Made an array explicitly so that an empty list is stored as [] and reads back as an empty
    // list. A default-constructed json is null, which DecodeList refuses.
    auto array = nlohmann::json::array();
    for (const auto& value : values) array.push_back(SaveValueCodec<Element>::Encode(value));
    return array;
}

// All or nothing: one bad element makes the whole list unreadable.
template <class Element>
std::optional<std::vector<Element>> DecodeList(const nlohmann::json& json)
{
    if (!json.is_array()) return std::nullopt;
    std::vector<Element> values;
    values.reserve(json.size());
    for (const auto& element : json) {
        auto value = SaveValueCodec<Element>::Decode(element);
        if (!value) return std::nullopt;
        values.push_back(std::move(*value));
    }
    return values;
}

// Plain decimal digits with an optional leading "-", nothing else.
inline bool IsDecimalInteger(std::string_view text)
{
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    // Tested after the sign is dropped, so "" and "-" both fail. "007" and "-0" pass, while "+5"
    // and "1 000" do not.
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace SaveValueDetail

template <>
struct SaveValueCodec<std::int32_t> {
    static constexpr std::string_view kind = "int";
    static nlohmann::json Encode(std::int32_t value) { return value; }
    static std::optional<std::int32_t> Decode(const nlohmann::json& json)
    {
        return SaveValueDetail::DecodeInteger<std::int32_t>(json);
    }
};

template <>
struct SaveValueCodec<std::int64_t> {
    // Differs from the int32_t name although both encode as JSON integers: a key set as int32_t
    // and read as int64_t yields the default, even when the number would fit.
    static constexpr std::string_view kind = "long";
    static nlohmann::json Encode(std::int64_t value) { return value; }
    static std::optional<std::int64_t> Decode(const nlohmann::json& json)
    {
        return SaveValueDetail::DecodeInteger<std::int64_t>(json);
    }
};

template <>
struct SaveValueCodec<float> {
    static constexpr std::string_view kind = "float";
    // The float is widened to the double that JSON numbers are held in, which is exact: 0.1f is
    // written as 0.10000000149011612 and narrows back to the same float.
    static nlohmann::json Encode(float value) { return SaveValueDetail::EncodeReal(value); }
    static std::optional<float> Decode(const nlohmann::json& json) { return SaveValueDetail::DecodeReal<float>(json); }
};

template <>
struct SaveValueCodec<double> {
    static constexpr std::string_view kind = "double";
    static nlohmann::json Encode(double value) { return SaveValueDetail::EncodeReal(value); }
    static std::optional<double> Decode(const nlohmann::json& json) { return SaveValueDetail::DecodeReal<double>(json); }
};

template <>
struct SaveValueCodec<bool> {
    static constexpr std::string_view kind = "bool";
    static nlohmann::json Encode(bool value) { return value; }
    static std::optional<bool> Decode(const nlohmann::json& json)
    {
        // There is no conversion from 0 or 1: get<bool> throws on a number, and this test turns
        // that case into nullopt.
        if (!json.is_boolean()) return std::nullopt;
        return json.get<bool>();
    }
};

template <>
struct SaveValueCodec<std::string> {
    static constexpr std::string_view kind = "text";
    // The bytes are not checked here. Text that is not UTF-8 shows up when SaveStore::Store dumps
    // the entry, and the entry is refused there.
    static nlohmann::json Encode(const std::string& value) { return value; }
    static std::optional<std::string> Decode(const nlohmann::json& json)
    {
        if (!json.is_string()) return std::nullopt;
        return json.get<std::string>();
    }
};

// Arbitrary-precision integers as decimal text, whatever the locale.
template <>
struct SaveValueCodec<mpz_class> {
    static constexpr std::string_view kind = "big_integer";
    // Stored as text because a JSON number beyond 64 bits, such as 18446744073709551616, would be
    // parsed as a double and lose digits.
    static nlohmann::json Encode(const mpz_class& value) { return value.get_str(10); }
    static std::optional<mpz_class> Decode(const nlohmann::json& json)
    {
        if (!json.is_string()) return std::nullopt;
        const auto& text = json.get_ref<const std::string&>();
        // Needed before the constructor, which throws on malformed text and, as GMP skips white
        // space, would read "1 000" as 1000.
        if (!SaveValueDetail::IsDecimalInteger(text)) return std::nullopt;
        return mpz_class(text, 10);
    }
};

template <>
struct SaveValueCodec<std::vector<std::int32_t>> {
    static constexpr std::string_view kind = "int_list";
    static nlohmann::json Encode(const std::vector<std::int32_t>& value) { return SaveValueDetail::EncodeList(value); }
    static std::optional<std::vector<std::int32_t>> Decode(const nlohmann::json& json)
    {
        return SaveValueDetail::DecodeList<std::int32_t>(json);
    }
};

// Element is itself a list here, so EncodeList and DecodeList call themselves through the int_list
// codec, and one bad number makes the whole outer list unreadable. That codec must stay declared
// above this one, since a specialization has to precede its first use.
template <>
struct SaveValueCodec<std::vector<std::vector<std::int32_t>>> {
    static constexpr std::string_view kind = "int_list_list";
    static nlohmann::json Encode(const std::vector<std::vector<std::int32_t>>& value)
    {
        return SaveValueDetail::EncodeList(value);
    }
    static std::optional<std::vector<std::vector<std::int32_t>>> Decode(const nlohmann::json& json)
    {
        return SaveValueDetail::DecodeList<std::vector<std::int32_t>>(json);
    }
};

template <>
struct SaveValueCodec<std::vector<std::string>> {
    static constexpr std::string_view kind = "text_list";
    static nlohmann::json Encode(const std::vector<std::string>& value) { return SaveValueDetail::EncodeList(value); }
    static std::optional<std::vector<std::string>> Decode(const nlohmann::json& json)
    {
        return SaveValueDetail::DecodeList<std::string>(json);
    }
};

template <>
struct SaveValueCodec<std::vector<mpz_class>> {
    // Its elements are JSON texts, as in ["1","-20"], the same form a text_list has; only the kind
    // name tells the two apart.
    static constexpr std::string_view kind = "big_integer_list";
    static nlohmann::json Encode(const std::vector<mpz_class>& value) { return SaveValueDetail::EncodeList(value); }
    static std::optional<std::vector<mpz_class>> Decode(const nlohmann::json& json)
    {
        return SaveValueDetail::DecodeList<mpz_class>(json);
    }
};

}  // namespace Platform
