#pragma once

#include <gmpxx.h>

#include <cstddef>

namespace Kelvaran::Core {

// Powers of ten and exact decimal digit counts of big integers, shared by the decimal type,
// the letter-unit texts and the number formats.
class DecimalDigits {
public:
    // 10^k. The reference stays valid for the life of the calling thread.
    static const mpz_class& PowerOfTen(std::size_t k);

    // Number of decimal digits of |value|; 1 for zero.
    static std::size_t Count(const mpz_class& value);
};

}  // namespace Kelvaran::Core
