/*
 * Checks that a holder of unsigned big integers keeps its value through copies, moves and new
 * assignments, whichever storage it uses. Values go in through Of and come back through Read as
 * ordinary GMP numbers that can be compared directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/tools/BigDecimalMagnitude.h"
#include <gmpxx.h>

namespace Kelvaran::Core {
namespace {

mpz_class Read(const BigDecimalMagnitude& magnitude, int sign = 1) {
    mpz_t view;
    // Copies the number out, so the result depends on neither the local view nor the magnitude.
    return mpz_class(magnitude.View(view, sign));
}

BigDecimalMagnitude Of(const mpz_class& value) {
    BigDecimalMagnitude magnitude;
    magnitude.Assign(value.get_mpz_t());
    return magnitude;
}

// Sizes on both sides of the in-place limit, so every copy and move crosses between the two kinds
// of storage both ways.
std::vector<mpz_class> Values() {
    // The last three have 77, 79 and 701 digits; the first of these still fits in 256 bits, the
    // second does not.
    return {mpz_class(0), mpz_class("18446744073709551615"), mpz_class("1" + std::string(76, '7')),
            mpz_class("1" + std::string(78, '3')), mpz_class("9" + std::string(700, '1'))};
}

TEST(BigDecimalMagnitude, CopiesAndMovesKeepTheValueWhereverItIsHeld) {
    for (const mpz_class& from : Values()) {
        for (const mpz_class& to : Values()) {
            SCOPED_TRACE(from.get_str().substr(0, 20) + " into " + to.get_str().substr(0, 20));
            BigDecimalMagnitude source = Of(from);
            // The target already holds a value, so assignment has to replace old contents of
            // either kind.
            BigDecimalMagnitude copied = Of(to);
            copied = source;
            EXPECT_EQ(Read(copied), from);
            EXPECT_EQ(Read(source), from);
            EXPECT_TRUE(copied == source);

            BigDecimalMagnitude moved = Of(to);
            moved = std::move(copied);
            EXPECT_EQ(Read(moved), from);
            BigDecimalMagnitude built(std::move(moved));
            EXPECT_EQ(Read(built), from);
            BigDecimalMagnitude copy(built);
            EXPECT_EQ(Read(copy), from);

            // A value that moved out is still a value and can be written again.
            moved.Assign(to.get_mpz_t());
            EXPECT_EQ(Read(moved), to);
        }
    }
}

TEST(BigDecimalMagnitude, ViewsCarryTheSignAndAssignTakesTheSize) {
    // Assign drops the sign; only View puts one back.
    BigDecimalMagnitude magnitude = Of(mpz_class("-" + std::string(90, '4')));
    EXPECT_EQ(Read(magnitude), mpz_class(std::string(90, '4')));
    EXPECT_EQ(Read(magnitude, -1), mpz_class("-" + std::string(90, '4')));
    EXPECT_EQ(Read(BigDecimalMagnitude(42), -1), -42);
    EXPECT_TRUE(BigDecimalMagnitude(0).IsZero());
    // Zero stays zero even when viewed with a negative sign.
    EXPECT_EQ(Read(BigDecimalMagnitude(0), -1), 0);
    EXPECT_FALSE(BigDecimalMagnitude(1) == BigDecimalMagnitude(2));
}

}  // namespace
}  // namespace Kelvaran::Core
