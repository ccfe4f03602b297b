#include "game/tools/DecimalDigits.h"

#include <deque>

namespace Kelvaran::Core {

const mpz_class& DecimalDigits::PowerOfTen(std::size_t k) {
    // A deque keeps earlier entries in place while it grows, so handed-out references stay valid.
    thread_local std::deque<mpz_class> powers{mpz_class(1)};
    while (powers.size() <= k) {
        powers.emplace_back(powers.back() * 10);
    }
    return powers[k];
}

std::size_t DecimalDigits::Count(const mpz_class& value) {
    if (mpz_sgn(value.get_mpz_t()) == 0) {
        return 1;
    }
    // mpz_sizeinbase may answer one digit too many for base 10.
    std::size_t digits = mpz_sizeinbase(value.get_mpz_t(), 10);
    if (digits > 1 && mpz_cmpabs(value.get_mpz_t(), PowerOfTen(digits - 1).get_mpz_t()) < 0) {
        --digits;
    }
    return digits;
}

}  // namespace Kelvaran::Core
