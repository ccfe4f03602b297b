#include "game/tools/BigDecimal.h"

#include <cmath>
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

const char* const kDivideByZero = "Divisor cannot be zero.";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

mpz_class ReadDigits(std::string_view digits) {
    mpz_class value;
    value.set_str(std::string(digits), 10);
    return value;
}

// Brings both operands to the larger of the two scales: `left` and `right` get the operands'
// (signed or unsigned) scaled values multiplied by their factors, `scale` the common scale.
void Align(const BigDecimal& a, const BigDecimal& b, bool withSign, mpz_class& left, mpz_class& right,
           mpz_class& scale) {
    left = withSign ? a.scaledValue() : a.unsignedScaledValue();
    right = withSign ? b.scaledValue() : b.unsignedScaledValue();
    int order = cmp(a.scale(), b.scale());
    if (order == 0) {
        scale = a.scale();
        return;
    }
    mpz_class factor;
    if (order < 0) {
        scale = b.scale();
        mpz_tdiv_q(factor.get_mpz_t(), scale.get_mpz_t(), a.scale().get_mpz_t());
        left *= factor;
    } else {
        scale = a.scale();
        mpz_tdiv_q(factor.get_mpz_t(), scale.get_mpz_t(), b.scale().get_mpz_t());
        right *= factor;
    }
}

void MultiplyBySign(mpz_class& value, int sign) {
    if (sign == -1) {
        mpz_neg(value.get_mpz_t(), value.get_mpz_t());
    } else if (sign != 1) {
        value *= sign;
    }
}

void HashCombine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

std::size_t HashOf(const mpz_class& value) {
    std::size_t seed = static_cast<std::size_t>(mpz_sgn(value.get_mpz_t()) + 1);
    std::size_t limbs = mpz_size(value.get_mpz_t());
    for (std::size_t i = 0; i < limbs; ++i) {
        HashCombine(seed, static_cast<std::size_t>(mpz_getlimbn(value.get_mpz_t(), static_cast<mp_size_t>(i))));
    }
    return seed;
}

}  // namespace

BigDecimal::BigDecimal() : BigDecimal(1, 0, 0, 1) {}

BigDecimal::BigDecimal(const mpz_class& number)
    : sign_(number < 0 ? -1 : 1), integerValue_(abs(number)), fractionalValue_(0), scale_(1) {}

BigDecimal::BigDecimal(double number) {
    if (!std::isfinite(number)) {
        throw std::invalid_argument("BigDecimal: not a finite number: " + NumberFormat::DoubleToDecimalText(number));
    }
    std::string text = NumberFormat::DoubleToDecimalText(number);
    if (text.find('.') != std::string::npos) {
        *this = *TryParse(text);
        return;
    }
    // A whole number takes its sign from the double, so a negative too small to show stays negative.
    sign_ = number < 0 ? -1 : 1;
    integerValue_ = ReadDigits(text[0] == '-' ? std::string_view(text).substr(1) : std::string_view(text));
    fractionalValue_ = 0;
    scale_ = 1;
}

BigDecimal::BigDecimal(std::string_view text) {
    auto parsed = TryParse(text);
    if (!parsed) {
        throw std::invalid_argument("BigDecimal: not a decimal number: \"" + std::string(text) + "\"");
    }
    *this = std::move(*parsed);
}

BigDecimal::BigDecimal(int sign, mpz_class integerValue, mpz_class fractionalValue, mpz_class scale)
    : sign_(sign),
      integerValue_(std::move(integerValue)),
      fractionalValue_(std::move(fractionalValue)),
      scale_(std::move(scale)) {}

BigDecimal BigDecimal::Zero() { return BigDecimal(1, 0, 0, 1); }
BigDecimal BigDecimal::One() { return BigDecimal(1, 1, 0, 1); }
BigDecimal BigDecimal::MinusOne() { return BigDecimal(-1, 1, 0, 1); }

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
    std::string_view integerDigits = text.substr(0, point);
    std::string_view fractionDigits = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (!DecimalDigits::IsDigitText(integerDigits) ||
        (point != std::string_view::npos && !DecimalDigits::IsDigitText(fractionDigits))) {
        return std::nullopt;
    }
    if (point == std::string_view::npos) {
        return BigDecimal(sign, ReadDigits(integerDigits), 0, 1);
    }
    return BigDecimal(sign, ReadDigits(integerDigits), ReadDigits(fractionDigits),
                      DecimalDigits::PowerOfTen(fractionDigits.size()));
}

mpz_class BigDecimal::scaledValue() const {
    mpz_class value = unsignedScaledValue();
    MultiplyBySign(value, sign_);
    return value;
}

mpz_class BigDecimal::unsignedScaledValue() const {
    mpz_class value;
    mpz_mul(value.get_mpz_t(), integerValue_.get_mpz_t(), scale_.get_mpz_t());
    value += fractionalValue_;
    return value;
}

BigDecimal BigDecimal::FromScaled(const mpz_class& scaled, const mpz_class& scale) {
    BigDecimal result;
    mpz_tdiv_qr(result.integerValue_.get_mpz_t(), result.fractionalValue_.get_mpz_t(), scaled.get_mpz_t(),
                scale.get_mpz_t());
    result.sign_ = scaled < 0 ? -1 : 1;
    mpz_abs(result.integerValue_.get_mpz_t(), result.integerValue_.get_mpz_t());
    mpz_abs(result.fractionalValue_.get_mpz_t(), result.fractionalValue_.get_mpz_t());
    result.scale_ = scale;
    result.Normalize();
    return result;
}

void BigDecimal::Normalize() {
    std::size_t scaleDigits = DecimalDigits::Count(scale_);
    if (scaleDigits <= kMaxFractionDigits) {
        return;
    }
    // The fraction's leading digits that fall within the first 10 places.
    long kept = static_cast<long>(DecimalDigits::Count(fractionalValue_)) - static_cast<long>(scaleDigits) +
                static_cast<long>(kMaxFractionDigits) + 1;
    if (kept <= 0) {
        fractionalValue_ = 0;
        scale_ = 1;
        return;
    }
    DecimalDigits::DivideByPowerOfTen(fractionalValue_, scaleDigits - kMaxFractionDigits - 1);
    scale_ = DecimalDigits::PowerOfTen(kMaxFractionDigits);
}

BigDecimal operator+(const BigDecimal& a, const BigDecimal& b) {
    mpz_class left, right, scale;
    Align(a, b, true, left, right, scale);
    left += right;
    return BigDecimal::FromScaled(left, scale);
}

BigDecimal operator-(const BigDecimal& a, const BigDecimal& b) {
    mpz_class left, right, scale;
    Align(a, b, true, left, right, scale);
    left -= right;
    return BigDecimal::FromScaled(left, scale);
}

BigDecimal operator*(const BigDecimal& a, const BigDecimal& b) {
    mpz_class left, right, scale;
    Align(a, b, true, left, right, scale);
    left *= right;
    scale *= scale;
    return BigDecimal::FromScaled(left, scale);
}

BigDecimal operator/(const BigDecimal& a, const BigDecimal& b) {
    if (b.IsZero()) {
        throw std::domain_error(kDivideByZero);
    }
    mpz_class left, right, scale;
    Align(a, b, false, left, right, scale);
    std::size_t exponent = kMaxFractionDigits;
    if (left < right) {
        exponent = DecimalDigits::Count(right) - DecimalDigits::Count(left) + kMaxFractionDigits;
    }
    DecimalDigits::MultiplyByPowerOfTen(left, exponent);
    MultiplyBySign(left, a.sign_ * b.sign_);
    mpz_tdiv_q(left.get_mpz_t(), left.get_mpz_t(), right.get_mpz_t());
    return BigDecimal::FromScaled(left, DecimalDigits::PowerOfTen(exponent));
}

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

BigDecimal BigDecimal::GetIntegerOnlyDecimal() const { return BigDecimal(sign_, integerValue_, 0, 1); }

void BigDecimal::ToInteger() {
    fractionalValue_ = 0;
    scale_ = 1;
}

void BigDecimal::ToAbs() { sign_ = 1; }

bool BigDecimal::IsZero() const {
    return mpz_sgn(integerValue_.get_mpz_t()) == 0 && mpz_sgn(fractionalValue_.get_mpz_t()) == 0;
}

int BigDecimal::Compare(const BigDecimal& a, const BigDecimal& b) {
    mpz_class left, right, scale;
    Align(a, b, true, left, right, scale);
    int order = cmp(left, right);
    return (order > 0) - (order < 0);
}

int BigDecimal::CompareTo(const BigDecimal& other) const { return *this == other ? 0 : Compare(*this, other); }

bool operator==(const BigDecimal& a, const BigDecimal& b) {
    if (a.IsZero() && b.IsZero()) {
        return true;
    }
    return a.sign_ == b.sign_ && a.integerValue_ == b.integerValue_ && a.fractionalValue_ == b.fractionalValue_ &&
           a.scale_ == b.scale_;
}

BigDecimal BigDecimal::Min(const BigDecimal& a, const BigDecimal& b) { return a < b ? a : b; }

BigDecimal BigDecimal::Max(const BigDecimal& a, const BigDecimal& b) { return a > b ? a : b; }

BigDecimal BigDecimal::Clamp(const BigDecimal& value, const BigDecimal& minValue, const BigDecimal& maxValue) {
    if (value < minValue) {
        return minValue;
    }
    if (value > maxValue) {
        return maxValue;
    }
    return value;
}

std::size_t BigDecimal::GetHashCode() const {
    if (IsZero()) {
        return 0;
    }
    std::size_t seed = static_cast<std::size_t>(sign_);
    HashCombine(seed, HashOf(integerValue_));
    HashCombine(seed, HashOf(fractionalValue_));
    HashCombine(seed, HashOf(scale_));
    return seed;
}

double BigDecimal::FractionAsDouble() const {
    // A scale past the double range (a text with hundreds of fraction digits) would give inf / inf.
    constexpr std::size_t kDoubleSafeBits = 1000;
    if (mpz_sizeinbase(scale_.get_mpz_t(), 2) < kDoubleSafeBits) {
        return fractionalValue_.get_d() / scale_.get_d();
    }
    return mpq_class(fractionalValue_, scale_).get_d();
}

double BigDecimal::ToDouble() const {
    double value = integerValue_.get_d();
    if (fractionalValue_ != 0) {
        value += FractionAsDouble();
    }
    return sign_ == -1 ? -value : value;
}

float BigDecimal::ToFloat() const {
    constexpr std::size_t kFloatSafeBits = 120;
    auto value = static_cast<float>(integerValue_.get_d());
    if (fractionalValue_ != 0) {
        value += mpz_sizeinbase(scale_.get_mpz_t(), 2) < kFloatSafeBits
                     ? static_cast<float>(fractionalValue_.get_d()) / static_cast<float>(scale_.get_d())
                     : static_cast<float>(FractionAsDouble());
    }
    return sign_ == -1 ? -value : value;
}

std::size_t BigDecimal::FractionDigits() const { return DecimalDigits::Count(scale_) - 1; }

std::string BigDecimal::FractionText() const {
    std::string digits = fractionalValue_.get_str();
    std::size_t places = FractionDigits();
    if (digits.size() < places) {
        digits.insert(0, places - digits.size(), '0');
    }
    return digits;
}

std::string BigDecimal::SignedText(std::string integerText) const {
    std::string text = sign_ == -1 ? "-" : "";
    text += integerText;
    if (fractionalValue_ != 0) {
        text += '.';
        text += FractionText();
    }
    return text;
}

std::string BigDecimal::ToString() const { return SignedText(integerValue_.get_str()); }

std::string BigDecimal::ToString(std::string_view format) const {
    if (format.empty()) {
        return ToString();
    }
    auto integerText = NumberFormat::Format(integerValue_, format);
    if (!integerText) {
        throw std::invalid_argument("BigDecimal: unknown number format \"" + std::string(format) + "\"");
    }
    return SignedText(std::move(*integerText));
}

std::string BigDecimal::ToStringWithComma(int fractionalLen) const {
    std::string text = sign_ == -1 ? "-" : "";
    text += NumberFormat::Grouped(integerValue_);
    if (fractionalValue_ != 0 && fractionalLen > 0) {
        std::string fraction = FractionText();
        fraction.resize(static_cast<std::size_t>(fractionalLen), '0');
        text += '.';
        text += fraction;
    }
    return text;
}

std::string BigDecimal::ToStringInteger() const { return integerValue_.get_str(); }

std::string BigDecimal::ToStringIntegerWithComma() const { return NumberFormat::Grouped(integerValue_); }

std::string BigDecimal::ToStringCompressed() const {
    mpz_class value = integerValue_;
    MultiplyBySign(value, sign_);
    return KelvaranTools::GetCompressedStr(value);
}

void BigDecimal::PrintValues() const {
    KelvaranTools::Log("sign : " + std::to_string(sign_) + "\nintegerValue : " + integerValue_.get_str() +
                   "\nfractionalValue : " + fractionalValue_.get_str() + "\nscale : " + scale_.get_str());
}

}  // namespace Kelvaran::Core
