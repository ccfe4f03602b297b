#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace Wrenfold::Tools {

// Name tables of enumerations numbered 0, 1, 2 ... in declaration order. An enumeration takes part by
// declaring, in its own namespace, `constexpr std::span<const std::string_view> EnumNameTable(E)`
// returning its member names in value order.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumNameTable(e) } -> std::convertible_to<std::span<const std::string_view>>;
};

template <NamedEnum E>
constexpr int32_t EnumCount() {
    return static_cast<int32_t>(EnumNameTable(E{}).size());
}

template <NamedEnum E>
constexpr bool IsDefined(E value) {
    auto raw = static_cast<std::underlying_type_t<E>>(value);
    return raw >= 0 && static_cast<size_t>(raw) < EnumNameTable(E{}).size();
}

// The member name; the empty text for a value outside the enumeration.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    if (!IsDefined(value)) return {};
    return EnumNameTable(E{})[static_cast<size_t>(value)];
}

// The member of that exact name; nothing for an unknown name.
template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    auto names = EnumNameTable(E{});
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

// The member of that number; nothing outside the enumeration.
template <NamedEnum E>
constexpr std::optional<E> EnumFromInt(int64_t number) {
    if (number < 0 || number >= EnumCount<E>()) return std::nullopt;
    return static_cast<E>(number);
}

template <NamedEnum E>
constexpr int32_t ToInt(E value) {
    return static_cast<int32_t>(value);
}

}  // namespace Wrenfold::Tools
