// Cost of the big-number arithmetic and the letter-unit texts shown everywhere in the game, each
// operation beside the plain mpz work that computes the same fixed-point result.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "game/tools/BigDecimal.h"
#include "game/tools/CompressedNumber.h"

namespace {

using Kelvaran::Core::BigDecimal;

// A value with `integerDigits` whole digits and `fractionDigits` fraction digits.
std::string OperandText(int integerDigits, int fractionDigits, char lead) {
    std::string text(static_cast<std::size_t>(integerDigits), '7');
    text[0] = lead;
    if (fractionDigits > 0) text += "." + std::string(static_cast<std::size_t>(fractionDigits), '3');
    return text;
}

// range(0): whole digits of the first operand (the second has one fewer); range(1): fraction digits.
template <typename Operation>
void RunBinary(benchmark::State& state, Operation operation) {
    auto digits = static_cast<int>(state.range(0));
    auto fraction = static_cast<int>(state.range(1));
    BigDecimal a(std::string_view(OperandText(digits, fraction, '9')));
    BigDecimal b(std::string_view(OperandText(digits - 1, fraction, '3')));
    for (auto _ : state) {
        auto result = operation(a, b);
        benchmark::DoNotOptimize(result);
    }
}

void BM_Add(benchmark::State& state) {
    RunBinary(state, [](const BigDecimal& a, const BigDecimal& b) { return a + b; });
}
void BM_Subtract(benchmark::State& state) {
    RunBinary(state, [](const BigDecimal& a, const BigDecimal& b) { return a - b; });
}
void BM_Multiply(benchmark::State& state) {
    RunBinary(state, [](const BigDecimal& a, const BigDecimal& b) { return a * b; });
}
void BM_Divide(benchmark::State& state) {
    RunBinary(state, [](const BigDecimal& a, const BigDecimal& b) { return a / b; });
}
void BM_Compare(benchmark::State& state) {
    RunBinary(state, [](const BigDecimal& a, const BigDecimal& b) { return BigDecimal::Compare(a, b); });
}

// Results keep at most this many fraction digits.
constexpr int kResultFractionDigits = 10;

struct PlainFactors {
    mpz_class productCut;    // a product's fraction digits past ten
    mpz_class quotientLift;  // a quotient's ten fraction digits
};

// The same values as plain integers scaled by 10^fraction digits, the result kept in one
// variable: what hand-written fixed-point code on mpz costs.
template <typename Operation>
void RunPlain(benchmark::State& state, Operation operation) {
    auto digits = static_cast<int>(state.range(0));
    auto fraction = static_cast<int>(state.range(1));
    std::string a = OperandText(digits, 0, '9') + std::string(static_cast<std::size_t>(fraction), '3');
    std::string b = OperandText(digits - 1, 0, '3') + std::string(static_cast<std::size_t>(fraction), '3');
    mpz_class left(a), right(b), result;
    PlainFactors factors;
    mpz_ui_pow_ui(factors.productCut.get_mpz_t(), 10,
                  static_cast<unsigned long>(std::max(0, 2 * fraction - kResultFractionDigits)));
    mpz_ui_pow_ui(factors.quotientLift.get_mpz_t(), 10, kResultFractionDigits);
    for (auto _ : state) {
        operation(result, left, right, factors);
        benchmark::DoNotOptimize(result);
    }
}

void BM_PlainAdd(benchmark::State& state) {
    RunPlain(state, [](mpz_class& r, const mpz_class& a, const mpz_class& b, const PlainFactors&) {
        mpz_add(r.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    });
}
void BM_PlainSubtract(benchmark::State& state) {
    RunPlain(state, [](mpz_class& r, const mpz_class& a, const mpz_class& b, const PlainFactors&) {
        mpz_sub(r.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    });
}
// The product, cut back to ten fraction digits.
void BM_PlainMultiply(benchmark::State& state) {
    RunPlain(state, [](mpz_class& r, const mpz_class& a, const mpz_class& b, const PlainFactors& f) {
        mpz_mul(r.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
        mpz_tdiv_q(r.get_mpz_t(), r.get_mpz_t(), f.productCut.get_mpz_t());
    });
}
// The dividend lifted by 10^10, so the quotient has ten fraction digits.
void BM_PlainDivide(benchmark::State& state) {
    RunPlain(state, [](mpz_class& r, const mpz_class& a, const mpz_class& b, const PlainFactors& f) {
        mpz_mul(r.get_mpz_t(), a.get_mpz_t(), f.quotientLift.get_mpz_t());
        mpz_tdiv_q(r.get_mpz_t(), r.get_mpz_t(), b.get_mpz_t());
    });
}
void BM_PlainCompare(benchmark::State& state) {
    RunPlain(state, [](mpz_class& r, const mpz_class& a, const mpz_class& b, const PlainFactors&) {
        r = mpz_cmp(a.get_mpz_t(), b.get_mpz_t());
    });
}

void BM_GetCompressedStr(benchmark::State& state) {
    mpz_class number(std::string(static_cast<std::size_t>(state.range(0)), '8'));
    for (auto _ : state) {
        std::string text = Kelvaran::Core::KelvaranTools::GetCompressedStr(number);
        benchmark::DoNotOptimize(text);
    }
}

// 30 and 300 whole digits with 10 fraction digits (battle power, health, damage, prices); 30 with
// 4 fraction digits (rates and factors read from the tables).
void Sizes(benchmark::internal::Benchmark* b) { b->Args({30, 10})->Args({300, 10})->Args({30, 4}); }

}  // namespace

BENCHMARK(BM_Add)->Apply(Sizes);
BENCHMARK(BM_PlainAdd)->Apply(Sizes);
BENCHMARK(BM_Subtract)->Apply(Sizes);
BENCHMARK(BM_PlainSubtract)->Apply(Sizes);
BENCHMARK(BM_Multiply)->Apply(Sizes);
BENCHMARK(BM_PlainMultiply)->Apply(Sizes);
BENCHMARK(BM_Divide)->Apply(Sizes);
BENCHMARK(BM_PlainDivide)->Apply(Sizes);
BENCHMARK(BM_Compare)->Apply(Sizes);
BENCHMARK(BM_PlainCompare)->Apply(Sizes);
BENCHMARK(BM_GetCompressedStr)->Arg(100)->Arg(1000);
