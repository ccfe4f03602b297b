#pragma once

#include <gmp.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace Kelvaran::Core {

// The size of a BigDecimal without its sign: a whole number in GMP's limbs, held inside the value
// while it fits in a few limbs (about 77 decimal digits) and on the heap beyond. The arithmetic
// reads it as a read-only mpz and writes it from one, so a small value costs no allocation.
class BigDecimalMagnitude {
public:
    static constexpr std::size_t kInlineLimbs = 4;

    BigDecimalMagnitude() = default;  // zero
    explicit BigDecimalMagnitude(uint64_t value);
    BigDecimalMagnitude(const BigDecimalMagnitude& other);
    BigDecimalMagnitude(BigDecimalMagnitude&& other) noexcept;
    BigDecimalMagnitude& operator=(const BigDecimalMagnitude& other);
    BigDecimalMagnitude& operator=(BigDecimalMagnitude&& other) noexcept;
    ~BigDecimalMagnitude() { Release(); }

    // Takes |value|.
    void Assign(mpz_srcptr value) {
        const std::size_t limbs = mpz_size(value);
        Reserve(limbs);
        std::copy_n(mpz_limbs_read(value), limbs, writableLimbs());
        size_ = static_cast<uint32_t>(limbs);
    }
    // This value as a read-only mpz, negated for sign -1, held in `view`: valid while both live
    // and this value is not changed.
    mpz_srcptr View(mpz_ptr view, int sign = 1) const {
        const auto limbCount = static_cast<int>(size_);
        // GMP's own initializer of a read-only mpz: it only reads the limbs, so the cast is safe.
        mpz_t readOnly = MPZ_ROINIT_N(const_cast<mp_limb_t*>(limbs()), sign < 0 ? -limbCount : limbCount);
        *view = *readOnly;
        return view;
    }

    bool IsZero() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    const mp_limb_t* limbs() const { return capacity_ > kInlineLimbs ? heap_ : inline_; }
    friend bool operator==(const BigDecimalMagnitude& a, const BigDecimalMagnitude& b);

private:
    mp_limb_t* writableLimbs() { return capacity_ > kInlineLimbs ? heap_ : inline_; }
    // Room for `limbs` limbs; the value held is lost.
    void Reserve(std::size_t limbs) {
        if (limbs > capacity_) Grow(limbs);
    }
    void Grow(std::size_t limbs);
    void Release() {
        if (capacity_ > kInlineLimbs) delete[] heap_;
        capacity_ = kInlineLimbs;
    }

    uint32_t size_ = 0;
    uint32_t capacity_ = kInlineLimbs;
    union {
        mp_limb_t inline_[kInlineLimbs] = {};
        mp_limb_t* heap_;
    };
};

}  // namespace Kelvaran::Core
