#pragma once

#include <cstdint>
#include <vector>

namespace Kelvaran::Core::KelvaranTools {

// A new list of `len` entries, each its own copy of `initValue` (changing one entry never changes
// another); `len` of 0 or less gives an empty list.
template <class T>
std::vector<T> GetNewList(int32_t len, const T& initValue) {
    return len > 0 ? std::vector<T>(static_cast<size_t>(len), initValue) : std::vector<T>{};
}

}  // namespace Kelvaran::Core::KelvaranTools
