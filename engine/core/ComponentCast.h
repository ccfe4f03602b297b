#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

namespace detail {
uint32_t NewComponentTypeIndex();
}  // namespace detail

// The small number of a component class, given when the class is first asked for: a component
// carries the one of its own class, so a lookup by class reads a table instead of casting.
template <class T>
uint32_t ComponentTypeIndex() {
    static const uint32_t index = detail::NewComponentTypeIndex();
    return index;
}

// The component as a T, or null. A final class is known by its number alone; for any other, whether
// a component class is a T is cast once per class and kept, as a dynamic cast walks the bases and
// compares their names: the layout, hit tests and event deliveries ask this of every component of
// every object they pass, every frame.
template <class T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
        return component->typeIndex() == ComponentTypeIndex<T>() ? static_cast<T*>(component) : nullptr;
    } else {
        enum Verdict : signed char { kUnknown = 0, kIs = 1, kIsNot = -1 };
        static std::vector<Verdict> verdicts;  // by component class number
        const uint32_t type = component->typeIndex();
        if (type >= verdicts.size()) verdicts.resize(type + 1, kUnknown);
        Verdict& verdict = verdicts[type];
        if (verdict == kUnknown) verdict = dynamic_cast<T*>(component) ? kIs : kIsNot;
        if (verdict == kIsNot) return nullptr;
        // A class beside Component (an interface) sits at an offset that only a cast can find.
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(component);
        else
            return dynamic_cast<T*>(component);
    }
}

template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<T>(const_cast<Component*>(component));
}

}  // namespace Engine
