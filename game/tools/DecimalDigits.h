#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <string_view>

namespace Kelvaran::Core {

// Powers of ten and exact decimal digit counts of big integers, shared by the decimal type,
// the letter-unit texts and the number formats. Powers that fit in a limb are plain numbers, small
// ones come from a per-thread cache, and large ones (from outside text with thousands of digits)
// are computed on the spot and never kept.
class DecimalDigits {
public:
    static mpz_class PowerOfTen(std::size_t k);
    static void MultiplyByPowerOfTen(mpz_class& value, std::size_t k);
    // result = value x 10^k; result may be value.
    static void MultiplyByPowerOfTen(mpz_ptr result, mpz_srcptr value, std::size_t k);
    // Cut toward zero.
    static void DivideByPowerOfTen(mpz_class& value, std::size_t k);
    // result = value / 10^k, cut toward zero; result may be value.
    static void DivideByPowerOfTen(mpz_ptr result, mpz_srcptr value, std::size_t k);

    // Number of decimal digits of |value|; 1 for zero.
    static std::size_t Count(const mpz_class& value);
    static std::size_t Count(mpz_srcptr value);

    // True for one or more ASCII digits and nothing else.
    static bool IsDigitText(std::string_view text);
};

}  // namespace Kelvaran::Core
