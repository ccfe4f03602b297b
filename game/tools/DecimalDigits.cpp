#include "game/tools/DecimalDigits.h"

#include <deque>

namespace Kelvaran::Core {

namespace {

// Enough for every letter unit and every double; beyond it powers are not kept.
constexpr std::size_t kCachedPowers = 1200;

// 10^k from the cache, or nullptr when k is beyond it.
const mpz_class* Cached(std::size_t k) {
    if (k >= kCachedPowers) {
        return nullptr;
    }
    // A deque keeps earlier entries in place while it grows.
    thread_local std::deque<mpz_class> powers{mpz_class(1)};
    while (powers.size() <= k) {
        powers.emplace_back(powers.back() * 10);
    }
    return &powers[k];
}

mpz_class Computed(std::size_t k) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(k));
    return power;
}

}  // namespace

mpz_class DecimalDigits::PowerOfTen(std::size_t k) {
    const mpz_class* cached = Cached(k);
    return cached ? *cached : Computed(k);
}

void DecimalDigits::MultiplyByPowerOfTen(mpz_class& value, std::size_t k) {
    if (const mpz_class* cached = Cached(k)) {
        value *= *cached;
    } else {
        value *= Computed(k);
    }
}

void DecimalDigits::DivideByPowerOfTen(mpz_class& value, std::size_t k) {
    const mpz_class* cached = Cached(k);
    mpz_class computed;
    if (!cached) {
        computed = Computed(k);
    }
    mpz_tdiv_q(value.get_mpz_t(), value.get_mpz_t(), (cached ? *cached : computed).get_mpz_t());
}

std::size_t DecimalDigits::Count(const mpz_class& value) {
    if (mpz_sgn(value.get_mpz_t()) == 0) {
        return 1;
    }
    // mpz_sizeinbase may answer one digit too many for base 10.
    std::size_t digits = mpz_sizeinbase(value.get_mpz_t(), 10);
    if (digits > 1) {
        const mpz_class* cached = Cached(digits - 1);
        mpz_class computed;
        if (!cached) {
            computed = Computed(digits - 1);
        }
        if (mpz_cmpabs(value.get_mpz_t(), (cached ? *cached : computed).get_mpz_t()) < 0) {
            --digits;
        }
    }
    return digits;
}

bool DecimalDigits::IsDigitText(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

}  // namespace Kelvaran::Core
