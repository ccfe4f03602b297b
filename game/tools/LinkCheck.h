#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Kelvaran::Core {

// Whether one member of a links or services struct has been set.
template <class Signature>
bool IsLinkSet(const std::function<Signature>& link) {
    return static_cast<bool>(link);
}
template <class T>
bool IsLinkSet(T* const& pointer) {
    return pointer != nullptr;
}
template <class T>
bool IsLinkSet(const Engine::Handle<T>& handle) {
    return static_cast<bool>(handle);
}
// A configured address (a web page, a mail box) counts as set once it is not empty.
inline bool IsLinkSet(const std::string& address) { return !address.empty(); }
// A list of parts is set when it has parts and every one is set.
template <class T>
bool IsLinkSet(const std::vector<T>& parts) {
    if (parts.empty()) return false;
    for (const T& part : parts)
        if (!IsLinkSet(part)) return false;
    return true;
}
template <class T, size_t N>
bool IsLinkSet(const std::array<T, N>& parts) {
    for (const T& part : parts)
        if (!IsLinkSet(part)) return false;
    return true;
}

// Names ("Owner.member") of the members of a links or services struct that nothing has set. A
// struct takes part by offering `template <class F> void VisitLinks(F&& f) const`, which calls
// f("member", member) for each of its members; the visitor sits next to the members, so a new
// member and its line go in together.
template <class Links>
std::vector<std::string> UnsetLinks(const Links& links, std::string_view owner) {
    std::vector<std::string> unset;
    links.VisitLinks([&](std::string_view name, const auto& member) {
        if (!IsLinkSet(member)) unset.push_back(std::string(owner) + "." + std::string(name));
    });
    return unset;
}

}  // namespace Kelvaran::Core
