/*
 * Does exact decimal arithmetic on a sign, an unsigned whole magnitude and a count of fraction
 * digits: -12.34 is -1, 1234 and 2. The operators bring both operands to one digit count with
 * AlignedOperands, compute with GMP in the thread's Workspace, and let FromScaled cut the result
 * to ten fraction digits and store it. Parsing does not cut, so a parsed value can hold more
 * digits. Conversions to text and floating point split the magnitude into whole part and fraction
 * again.
 */
#include "game/tools/BigDecimal.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "game/tools/CompressedNumber.h"
#include "game/tools/DecimalDigits.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/NumberFormat.h"

namespace Kelvaran::Core {

namespace {

// Results keep at most this many fraction digits.
constexpr std::size_t kMaxFractionDigits = 10;
// Ten to the power of kMaxFractionDigits; the two must change together.
constexpr unsigned long kMaxFractionScale = 10'000'000'000UL;

const char* const kDivideByZero = "Divisor cannot be zero.";

// The whole part, the fraction and the scale of a value when each is a double exactly (below 2^53,
// at most 19 fraction digits), worked out without GMP; false when they are not.
struct SmallParts {
    uint64_t integer = 0;
    uint64_t fraction = 0;
    uint64_t scale = 1;
};

// Splits by plain 64-bit division: 1234 with 2 fraction digits gives integer 12, fraction 34 and
// scale 100. A magnitude of more than one limb is refused, as is a build whose limbs are not 64
// bits wide.
bool SplitSmall(const BigDecimalMagnitude& magnitude, uint32_t fractionDigits, SmallParts& parts) {
    constexpr uint64_t kExactInDouble = uint64_t{1} << 53;
    constexpr uint32_t kMostDigits = 19;  // 10^19 still fits in 64 bits
    if (GMP_NUMB_BITS != 64 || magnitude.size() > 1 || fractionDigits > kMostDigits) return false;
    const uint64_t scaled = magnitude.IsZero() ? 0 : magnitude.limbs()[0];
    uint64_t scale = 1;
    for (uint32_t i = 0; i < fractionDigits; ++i) scale *= 10;
    parts = {scaled / scale, scaled % scale, scale};
    // The scale needs no check: powers of ten up to 10^22 are exact as doubles.
    return parts.integer < kExactInDouble && parts.fraction < kExactInDouble;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Expects bare digits, without sign or blanks. The base is given as 10, so leading zeros do no
// harm: "007" is 7.
mpz_class ReadDigits(std::string_view digits) {
    mpz_class value;
    value.set_str(std::string(digits), 10);
    return value;
}

// Where the arithmetic works: results are made here and copied into the value, so once a thread's
// work space has grown, a result of a few limbs costs no allocation.
struct Workspace {
    mpz_class left;
    mpz_class right;
    mpz_class result;
};

// One workspace per thread, so no locking is needed, but an operation overwrites what the one
// before left here. A reference to a slot must not be held across another BigDecimal operation.
Workspace& Work() {
    thread_local Workspace work;
    return work;
}

// Mixes a value into the seed in a way that depends on order, so the same limbs in another order
// generally hash differently.
void HashCombine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

}  // namespace

// Both operands at the larger of their fraction digit counts, signed or not: one already there is
// read in place, the other is brought up in the work space.
struct AlignedOperands {
    // Brings 1.5 and 0.25 to two digits as 150 and 25. Division passes withSign as false because
    // it compares sizes and counts digits, and settles the sign by itself. Both operands must
    // outlive this object, since a side that needs no scaling is read from them directly.
    AlignedOperands(const BigDecimal& a, const BigDecimal& b, bool withSign) {
        left = a.magnitude_.View(leftView, withSign ? a.sign_ : 1);
        right = b.magnitude_.View(rightView, withSign ? b.sign_ : 1);
        digits = std::max(a.fractionDigits_, b.fractionDigits_);
        if (a.fractionDigits_ < digits) {
            DecimalDigits::MultiplyByPowerOfTen(Work().left.get_mpz_t(), left, digits - a.fractionDigits_);
            left = Work().left.get_mpz_t();
        }
        if (b.fractionDigits_ < digits) {
            DecimalDigits::MultiplyByPowerOfTen(Work().right.get_mpz_t(), right, digits - b.fractionDigits_);
            right = Work().right.get_mpz_t();
        }
    }
    // left and right may point at this object's own views, so a copy would point into the object
    // it was copied from.
    AlignedOperands(const AlignedOperands&) = delete;
    AlignedOperands& operator=(const AlignedOperands&) = delete;

    mpz_t leftView;
    mpz_t rightView;
    mpz_srcptr left;
    mpz_srcptr right;
    std::size_t digits;
};

BigDecimal::BigDecimal() = default;

// The sign is kept apart from the magnitude; zero gets 1.
BigDecimal::BigDecimal(const mpz_class& number) : sign_(number < 0 ? -1 : 1) { magnitude_.Assign(number.get_mpz_t()); }

BigDecimal::BigDecimal(double number) {
    if (!std::isfinite(number)) {
        throw std::invalid_argument("BigDecimal: not a finite number: " + NumberFormat::DoubleToDecimalText(number));
    }
    // The damage path makes the same few factors again and again, and the decimal text of a double
    // is dear: the last ones made are kept, by the double's bits (so -0.0 stays apart from 0.0).
    struct Remembered {
        std::uint64_t bits = 0;
        bool filled = false;
        BigDecimal value;
    };
    constexpr int kSlotBits = 6;
    thread_local std::array<Remembered, std::size_t{1} << kSlotBits> remembered;
    const auto bits = std::bit_cast<std::uint64_t>(number);
    // The top 6 bits of the product pick one of 64 slots. Two doubles that share a slot push each
    // other out, which costs time but not correctness, as the full bits are compared next.
    Remembered& slot = remembered[(bits * 0x9E3779B97F4A7C15ULL) >> (64 - kSlotBits)];
    // The bits of 0.0 are all zero, the same as in an unused slot, so filled has to tell the two
    // apart.
    if (slot.filled && slot.bits == bits) {
        *this = slot.value;
        return;
    }
    std::string text = NumberFormat::DoubleToDecimalText(number);
    if (text.find('.') != std::string::npos) {
        *this = *TryParse(text);
    } else {
        // A whole number takes its sign from the double, so a negative too small to show stays negative.
        sign_ = number < 0 ? -1 : 1;
        magnitude_.Assign(ReadDigits(text[0] == '-' ? std::string_view(text).substr(1) : std::string_view(text)).get_mpz_t());
    }
    slot.bits = bits;
    slot.value = *this;
    slot.filled = true;
}

// The throwing counterpart of TryParse, for text that is expected to be a number.
BigDecimal::BigDecimal(std::string_view text) {
    auto parsed = TryParse(text);
    if (!parsed) {
        throw std::invalid_argument("BigDecimal: not a decimal number: \"" + std::string(text) + "\"");
    }
    *this = std::move(*parsed);
}

// Joins the parts as integer * scale + fraction: 12, 34 and 100 give 1234 with 2 digits. The scale
// must be a power of ten, because the digit count is read from its length, and the parts must
// carry no sign.
BigDecimal::BigDecimal(int sign, const mpz_class& integerValue, const mpz_class& fractionalValue,
                       const mpz_class& scale)
    : sign_(sign), fractionDigits_(static_cast<uint32_t>(DecimalDigits::Count(scale) - 1)) {
    mpz_class& scaled = Work().result;
    mpz_mul(scaled.get_mpz_t(), integerValue.get_mpz_t(), scale.get_mpz_t());
    scaled += fractionalValue;
    magnitude_.Assign(scaled.get_mpz_t());
}

BigDecimal BigDecimal::Zero() { return BigDecimal(); }
BigDecimal BigDecimal::One() { return BigDecimal(1); }
BigDecimal BigDecimal::MinusOne() { return BigDecimal(-1); }

// Accepts blanks at both ends, one sign, and digits with an optional point. Fraction digits are
// all kept, trailing zeros too: "12.050" becomes 12050 with 3 digits.
std::optional<BigDecimal> BigDecimal::TryParse(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    int sign = 1;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    std::size_t point = text.find('.');
    // Without a point, find gives npos and substr takes the whole text as the integer part.
    std::string_view integerDigits = text.substr(0, point);
    std::string_view fractionDigits = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (!DecimalDigits::IsDigitText(integerDigits) ||
        (point != std::string_view::npos && !DecimalDigits::IsDigitText(fractionDigits))) {
        return std::nullopt;
    }
    // The digits side by side are integerValue x scale + fractionalValue.
    BigDecimal value;
    value.sign_ = sign;
    value.fractionDigits_ = static_cast<uint32_t>(fractionDigits.size());
    value.magnitude_.Assign(ReadDigits(std::string(integerDigits) + std::string(fractionDigits)).get_mpz_t());
    return value;
}

// The whole part without its sign, cut and not rounded: -3.7 gives 3.
mpz_class BigDecimal::integerValue() const {
    mpz_t view;
    mpz_class integer;
    DecimalDigits::DivideByPowerOfTen(integer.get_mpz_t(), magnitude_.View(view), fractionDigits_);
    return integer;
}

// The fraction as a whole number, which loses leading zeros: 1.05 gives 5. It means something only
// together with scale or fractionDigits_.
mpz_class BigDecimal::fractionalValue() const {
    mpz_class integer, fraction;
    Split(integer, fraction);
    return fraction;
}

mpz_class BigDecimal::scale() const { return DecimalDigits::PowerOfTen(fractionDigits_); }

mpz_class BigDecimal::scaledValue() const {
    mpz_t view;
    return mpz_class(magnitude_.View(view, sign_));
}

mpz_class BigDecimal::unsignedScaledValue() const {
    mpz_t view;
    return mpz_class(magnitude_.View(view));
}

// Gets the fraction by multiplying back and subtracting, which saves a second division: 1234 with
// 2 digits gives 12, then 1200, then 34. The two outputs must be different objects, as fraction
// serves as scratch space while integer is still needed.
void BigDecimal::Split(mpz_class& integer, mpz_class& fraction) const {
    mpz_t view;
    mpz_srcptr scaled = magnitude_.View(view);
    DecimalDigits::DivideByPowerOfTen(integer.get_mpz_t(), scaled, fractionDigits_);
    DecimalDigits::MultiplyByPowerOfTen(fraction.get_mpz_t(), integer.get_mpz_t(), fractionDigits_);
    mpz_sub(fraction.get_mpz_t(), scaled, fraction.get_mpz_t());
}

// Works in place, so the caller's scaled value is used up. With 12 digits, 3000000000000 is cut to
// 30000000000, which divides by 10^10 and is stored as 3 with no digits; 2500000000000 becomes
// 25000000000 and keeps ten. Results that come in with ten digits or fewer keep their trailing
// zeros.
BigDecimal BigDecimal::FromScaled(mpz_class& scaled, std::size_t digits) {
    BigDecimal result;
    result.sign_ = scaled < 0 ? -1 : 1;
    if (digits > kMaxFractionDigits) {
        // Fraction digits past the tenth go; a fraction with nothing left in the first ten goes whole.
        DecimalDigits::DivideByPowerOfTen(scaled.get_mpz_t(), scaled.get_mpz_t(), digits - kMaxFractionDigits);
        digits = kMaxFractionDigits;
        if (mpz_divisible_ui_p(scaled.get_mpz_t(), kMaxFractionScale)) {
            mpz_divexact_ui(scaled.get_mpz_t(), scaled.get_mpz_t(), kMaxFractionScale);
            digits = 0;
        }
    }
    result.fractionDigits_ = static_cast<uint32_t>(digits);
    result.magnitude_.Assign(scaled.get_mpz_t());
    return result;
}

// Signed operands let GMP settle the signs: 1.5 + -0.25 is 150 - 25 = 125 with 2 digits, or 1.25.
BigDecimal operator+(const BigDecimal& a, const BigDecimal& b) {
    AlignedOperands operands(a, b, true);
    mpz_class& sum = Work().result;
    mpz_add(sum.get_mpz_t(), operands.left, operands.right);
    return BigDecimal::FromScaled(sum, operands.digits);
}

BigDecimal operator-(const BigDecimal& a, const BigDecimal& b) {
    AlignedOperands operands(a, b, true);
    mpz_class& difference = Work().result;
    mpz_sub(difference.get_mpz_t(), operands.left, operands.right);
    return BigDecimal::FromScaled(difference, operands.digits);
}

BigDecimal operator*(const BigDecimal& a, const BigDecimal& b) {
    AlignedOperands operands(a, b, true);
    mpz_class& product = Work().result;
    mpz_mul(product.get_mpz_t(), operands.left, operands.right);
    // Both factors carry the aligned count, so the product carries twice that: 1.5 * 0.25 is 150 *
    // 25 = 3750 with 4 digits, or 0.3750.
    return BigDecimal::FromScaled(product, 2 * operands.digits);
}

// Once aligned, the scales cancel and the magnitudes divide as whole numbers. For 1 / 300 the
// exponent is 3 - 1 + 10 = 12, the quotient 3333333333, and FromScaled drops two digits to leave
// 0.0033333333.
BigDecimal operator/(const BigDecimal& a, const BigDecimal& b) {
    if (b.IsZero()) {
        throw std::domain_error(kDivideByZero);
    }
    AlignedOperands operands(a, b, false);
    // Ten fraction digits, or as many more as the divisor has digits over the dividend.
    std::size_t exponent = kMaxFractionDigits;
    if (mpz_cmp(operands.left, operands.right) < 0) {
        exponent = DecimalDigits::Count(operands.right) - DecimalDigits::Count(operands.left) + kMaxFractionDigits;
    }
    mpz_class& quotient = Work().result;
    // The quotient has a slot of its own because left and right may lie in the other two, and
    // right is still needed for the division.
    DecimalDigits::MultiplyByPowerOfTen(quotient.get_mpz_t(), operands.left, exponent);
    if (a.sign_ * b.sign_ == -1) {
        mpz_neg(quotient.get_mpz_t(), quotient.get_mpz_t());
    }
    // Cuts towards zero, so a quotient and its negative have the same digits.
    mpz_tdiv_q(quotient.get_mpz_t(), quotient.get_mpz_t(), operands.right);
    return BigDecimal::FromScaled(quotient, exponent);
}

// The quotient is cut towards zero, so the remainder takes the dividend's sign: -7 % 3 has the
// quotient -2 and gives -7 + 6 = -1. A zero divisor throws from the division.
BigDecimal operator%(const BigDecimal& dividend, const BigDecimal& divisor) {
    BigDecimal quotient = dividend / divisor;
    quotient.ToInteger();
    return dividend - quotient * divisor;
}

BigDecimal BigDecimal::operator-() const {
    BigDecimal result = *this;
    result.sign_ = -sign_;
    return result;
}

BigDecimal BigDecimal::Abs(const BigDecimal& value) {
    BigDecimal result = value;
    result.ToAbs();
    return result;
}

BigDecimal BigDecimal::GetIntegerOnlyDecimal() const {
    BigDecimal result = *this;
    result.ToInteger();
    return result;
}

// Cuts towards zero, as the sign is not part of the division: -2.7 becomes -2. A value such as
// -0.7 becomes a zero that still has sign -1, which equality and hashing allow for.
void BigDecimal::ToInteger() {
    if (fractionDigits_ == 0) {
        return;
    }
    mpz_class& integer = Work().result;
    mpz_t view;
    DecimalDigits::DivideByPowerOfTen(integer.get_mpz_t(), magnitude_.View(view), fractionDigits_);
    magnitude_.Assign(integer.get_mpz_t());
    fractionDigits_ = 0;
}

void BigDecimal::ToAbs() { sign_ = 1; }

bool BigDecimal::IsZero() const { return magnitude_.IsZero(); }

// Compares by value, so 1.5 and 1.50 give 0. mpz_cmp promises only the sign of its answer, hence
// the reduction to -1, 0 or 1.
int BigDecimal::Compare(const BigDecimal& a, const BigDecimal& b) {
    AlignedOperands operands(a, b, true);
    int order = mpz_cmp(operands.left, operands.right);
    return (order > 0) - (order < 0);
}

// Equality goes first because it needs no alignment.
int BigDecimal::CompareTo(const BigDecimal& other) const { return *this == other ? 0 : Compare(*this, other); }

bool operator==(const BigDecimal& a, const BigDecimal& b) {
    // Zeros may differ in sign or digit count, as negation and parsing leave them, yet count as
    // equal.
    if (a.IsZero() && b.IsZero()) {
        return true;
    }
    // Compares the stored form: 1.5 and 1.50 differ here, although Compare gives 0 for them.
    return a.sign_ == b.sign_ && a.fractionDigits_ == b.fractionDigits_ && a.magnitude_ == b.magnitude_;
}

BigDecimal BigDecimal::Min(const BigDecimal& a, const BigDecimal& b) { return a < b ? a : b; }

BigDecimal BigDecimal::Max(const BigDecimal& a, const BigDecimal& b) { return a > b ? a : b; }

// The lower bound is tested first and wins if the bounds are crossed.
BigDecimal BigDecimal::Clamp(const BigDecimal& value, const BigDecimal& minValue, const BigDecimal& maxValue) {
    if (value < minValue) {
        return minValue;
    }
    if (value > maxValue) {
        return maxValue;
    }
    return value;
}

// Uses the same fields as operator==, so equal values hash alike; zeros of every form must
// therefore share one hash.
std::size_t BigDecimal::GetHashCode() const {
    if (IsZero()) {
        return 0;
    }
    std::size_t seed = static_cast<std::size_t>(sign_);
    HashCombine(seed, fractionDigits_);
    for (std::size_t i = 0; i < magnitude_.size(); ++i) {
        HashCombine(seed, static_cast<std::size_t>(magnitude_.limbs()[i]));
    }
    return seed;
}

double BigDecimal::FractionAsDouble(const mpz_class& fraction) const {
    // A scale past the double range (a text with hundreds of fraction digits) would give inf / inf.
    mpz_class scale = this->scale();
    // Doubles end just below 2^1024, so a scale under 1000 bits converts without overflow. Larger
    // ones go through a rational, which GMP divides before converting.
    constexpr std::size_t kDoubleSafeBits = 1000;
    if (mpz_sizeinbase(scale.get_mpz_t(), 2) < kDoubleSafeBits) {
        return fraction.get_d() / scale.get_d();
    }
    return mpq_class(fraction, scale).get_d();
}

double BigDecimal::ToDouble() const {
    // Every part a double exactly: the same sums as below, made without GMP (the gauges ask each frame).
    if (SmallParts parts; SplitSmall(magnitude_, fractionDigits_, parts)) {
        double value = static_cast<double>(parts.integer);
        // For 12.34 this adds 34 / 100 to 12.
        if (parts.fraction != 0) value += static_cast<double>(parts.fraction) / static_cast<double>(parts.scale);
        return sign_ == -1 ? -value : value;
    }
    mpz_class integer, fraction;
    Split(integer, fraction);
    double value = integer.get_d();
    if (fraction != 0) {
        value += FractionAsDouble(fraction);
    }
    return sign_ == -1 ? -value : value;
}

// Narrows each part to float before dividing, on both paths. Dividing as doubles and narrowing
// afterwards could round the last bit differently, so the two paths must stay alike.
float BigDecimal::ToFloat() const {
    if (SmallParts parts; SplitSmall(magnitude_, fractionDigits_, parts)) {
        auto value = static_cast<float>(static_cast<double>(parts.integer));
        if (parts.fraction != 0)
            value += static_cast<float>(static_cast<double>(parts.fraction)) / static_cast<float>(static_cast<double>(parts.scale));
        return sign_ == -1 ? -value : value;
    }
    // Floats end just below 2^128; a scale of 120 bits or more is divided as double first.
    constexpr std::size_t kFloatSafeBits = 120;
    mpz_class integer, fraction;
    Split(integer, fraction);
    auto value = static_cast<float>(integer.get_d());
    if (fraction != 0) {
        mpz_class scale = this->scale();
        value += mpz_sizeinbase(scale.get_mpz_t(), 2) < kFloatSafeBits
                     ? static_cast<float>(fraction.get_d()) / static_cast<float>(scale.get_d())
                     : static_cast<float>(FractionAsDouble(fraction));
    }
    return sign_ == -1 ? -value : value;
}

// The digit count alone is not enough: 3.00 has two fraction digits but no fraction.
bool BigDecimal::HasFraction() const { return fractionDigits_ > 0 && fractionalValue() != 0; }

// Puts back the leading zeros that the number form loses: 1.05 has the fraction 5 with 2 digits,
// so the text is "05".
std::string BigDecimal::FractionText() const {
    std::string digits = fractionalValue().get_str();
    if (digits.size() < fractionDigits_) {
        digits.insert(0, fractionDigits_ - digits.size(), '0');
    }
    return digits;
}

// Expects integerText without a sign and adds it here, since the whole part of -0.5 is 0 and could
// not carry it.
std::string BigDecimal::SignedText(std::string integerText) const {
    std::string text = sign_ == -1 ? "-" : "";
    text += integerText;
    if (HasFraction()) {
        text += '.';
        text += FractionText();
    }
    return text;
}

std::string BigDecimal::ToString() const { return SignedText(integerValue().get_str()); }

// The format shapes the whole part only; the fraction follows in full. An empty format means the
// plain text.
std::string BigDecimal::ToString(std::string_view format) const {
    if (format.empty()) {
        return ToString();
    }
    auto integerText = NumberFormat::Format(integerValue(), format);
    if (!integerText) {
        throw std::invalid_argument("BigDecimal: unknown number format \"" + std::string(format) + "\"");
    }
    return SignedText(std::move(*integerText));
}

std::string BigDecimal::ToStringWithComma(int fractionalLen) const {
    std::string text = sign_ == -1 ? "-" : "";
    text += NumberFormat::Grouped(integerValue());
    if (HasFraction() && fractionalLen > 0) {
        std::string fraction = FractionText();
        // Cuts or pads without rounding: at length 2, .999 becomes .99, and at length 3, .5
        // becomes .500. The test above keeps a negative length from turning into a huge size.
        fraction.resize(static_cast<std::size_t>(fractionalLen), '0');
        text += '.';
        text += fraction;
    }
    return text;
}

std::string BigDecimal::ToStringInteger() const { return integerValue().get_str(); }

std::string BigDecimal::ToStringIntegerWithComma() const { return NumberFormat::Grouped(integerValue()); }

std::string BigDecimal::ToStringCompressed() const {
    mpz_class value = integerValue();
    // integerValue has no sign, so it is put back before the number is shortened.
    if (sign_ == -1) {
        mpz_neg(value.get_mpz_t(), value.get_mpz_t());
    }
    return KelvaranTools::GetCompressedStr(value);
}

void BigDecimal::PrintValues() const {
    KelvaranTools::Log("sign : " + std::to_string(sign_) + "\nintegerValue : " + integerValue().get_str() +
                       "\nfractionalValue : " + fractionalValue().get_str() + "\nscale : " + scale().get_str());
}

}  // namespace Kelvaran::Core
