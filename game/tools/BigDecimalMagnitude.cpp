/*
 * Stores a magnitude either in the object's own limbs or in a heap block, and capacity_ alone
 * tells which union member is in use. Every write therefore goes through Reserve or Release before
 * limbs are stored. A block is owned by one object: copying duplicates limbs, while moving hands
 * the block over.
 */
#include "game/tools/BigDecimalMagnitude.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Kelvaran::Core {

static_assert(GMP_NUMB_BITS == 64 && GMP_NAIL_BITS == 0, "a limb holds a whole uint64_t");

// Zero has size 0 rather than one zero limb; operator== compares sizes first, so both ways of
// making zero must agree.
BigDecimalMagnitude::BigDecimalMagnitude(uint64_t value) : size_(value == 0 ? 0 : 1) { inline_[0] = value; }

BigDecimalMagnitude::BigDecimalMagnitude(const BigDecimalMagnitude& other) { *this = other; }

BigDecimalMagnitude::BigDecimalMagnitude(BigDecimalMagnitude&& other) noexcept { *this = std::move(other); }

BigDecimalMagnitude& BigDecimalMagnitude::operator=(const BigDecimalMagnitude& other) {
    if (this == &other) return *this;
    Reserve(other.size_);
    std::copy_n(other.limbs(), other.size_, writableLimbs());
    size_ = other.size_;
    return *this;
}

BigDecimalMagnitude& BigDecimalMagnitude::operator=(BigDecimalMagnitude&& other) noexcept {
    if (this == &other) return *this;
    if (other.capacity_ <= kInlineLimbs) {
        // Inline limbs always fit, in place or in a heap block of this value's.
        std::copy_n(other.inline_, other.size_, writableLimbs());
        size_ = other.size_;
        return *this;
    }
    // Free the old block before heap_ is overwritten, or it would leak. The source ends as an
    // inline zero, so its destructor frees nothing.
    Release();
    heap_ = std::exchange(other.heap_, nullptr);
    capacity_ = std::exchange(other.capacity_, static_cast<uint32_t>(kInlineLimbs));
    size_ = std::exchange(other.size_, 0);
    return *this;
}

void BigDecimalMagnitude::Grow(std::size_t limbs) {
    if (limbs > UINT32_MAX) throw std::length_error("BigDecimal: number too large");
    // Allocate before releasing: if new throws, the old block and value are still intact.
    auto* block = new mp_limb_t[limbs];
    Release();
    heap_ = block;
    capacity_ = static_cast<uint32_t>(limbs);
}

bool operator==(const BigDecimalMagnitude& a, const BigDecimalMagnitude& b) {
    return a.size_ == b.size_ && std::equal(a.limbs(), a.limbs() + a.size_, b.limbs());
}

}  // namespace Kelvaran::Core
