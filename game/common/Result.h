#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace Kelvaran::Core {

// The error half of a Result, tagged so that a Result<std::string> can still carry a text error.
template <class E>
struct Failure {
    E error;
};

template <class E>
Failure<std::decay_t<E>> Fail(E&& error) {
    return Failure<std::decay_t<E>>{std::forward<E>(error)};
}

// A value or the reason there is none. Parsers of outside text (table cells, reward texts) answer
// with it instead of throwing.
template <class T, class E = std::string>
class [[nodiscard]] Result {
public:
    using ValueType = T;

    Result(T value) : data_(std::in_place_index<0>, std::move(value)) {}
    template <class F>
    requires std::is_convertible_v<F, E> Result(Failure<F> failure)
        : data_(std::in_place_index<1>, std::move(failure.error)) {}

    bool ok() const { return data_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<0>(data_); }
    T& value() & { return std::get<0>(data_); }
    T&& value() && { return std::get<0>(std::move(data_)); }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    const T* operator->() const { return &value(); }

    const E& error() const { return std::get<1>(data_); }

private:
    std::variant<T, E> data_;
};

}  // namespace Kelvaran::Core
