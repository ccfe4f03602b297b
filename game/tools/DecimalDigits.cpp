#include "game/tools/DecimalDigits.h"

#include <array>
#include <deque>

namespace Kelvaran::Core {

namespace {

// Enough for every letter unit and every double; beyond it powers are not kept.
constexpr std::size_t kCachedPowers = 1200;

// 10^0 .. 10^19, every power of ten an unsigned long holds.
constexpr std::array<unsigned long, 20> kLimbPowers = [] {
    std::array<unsigned long, 20> powers{};
    unsigned long power = 1;
    for (auto& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();
static_assert(sizeof(unsigned long) == 8, "an unsigned long holds 10^19");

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

// 10^k from the cache, or computed into `room`.
mpz_srcptr Power(std::size_t k, mpz_class& room) {
    if (const mpz_class* cached = Cached(k)) {
        return cached->get_mpz_t();
    }
    room = Computed(k);
    return room.get_mpz_t();
}

// result = value op 10^k, by the limb operation while the power fits in a limb.
template <auto ByLimb, auto ByNumber>
void WithPowerOfTen(mpz_ptr result, mpz_srcptr value, std::size_t k) {
    if (k < kLimbPowers.size()) {
        ByLimb(result, value, kLimbPowers[k]);
        return;
    }
    mpz_class room;
    ByNumber(result, value, Power(k, room));
}

}  // namespace

mpz_class DecimalDigits::PowerOfTen(std::size_t k) {
    const mpz_class* cached = Cached(k);
    return cached ? *cached : Computed(k);
}

void DecimalDigits::MultiplyByPowerOfTen(mpz_class& value, std::size_t k) {
    MultiplyByPowerOfTen(value.get_mpz_t(), value.get_mpz_t(), k);
}

void DecimalDigits::MultiplyByPowerOfTen(mpz_ptr result, mpz_srcptr value, std::size_t k) {
    WithPowerOfTen<mpz_mul_ui, mpz_mul>(result, value, k);
}

void DecimalDigits::DivideByPowerOfTen(mpz_class& value, std::size_t k) {
    DivideByPowerOfTen(value.get_mpz_t(), value.get_mpz_t(), k);
}

void DecimalDigits::DivideByPowerOfTen(mpz_ptr result, mpz_srcptr value, std::size_t k) {
    WithPowerOfTen<mpz_tdiv_q_ui, mpz_tdiv_q>(result, value, k);
}

std::size_t DecimalDigits::Count(const mpz_class& value) { return Count(value.get_mpz_t()); }

std::size_t DecimalDigits::Count(mpz_srcptr value) {
    if (mpz_sgn(value) == 0) {
        return 1;
    }
    // mpz_sizeinbase may answer one digit too many for base 10.
    std::size_t digits = mpz_sizeinbase(value, 10);
    if (digits > 1) {
        std::size_t k = digits - 1;
        mpz_class room;
        int order = k < kLimbPowers.size() ? mpz_cmpabs_ui(value, kLimbPowers[k]) : mpz_cmpabs(value, Power(k, room));
        if (order < 0) {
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
