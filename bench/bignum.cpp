// Cost of the big-number arithmetic and the letter-unit texts shown everywhere in the game.
#include <benchmark/benchmark.h>

#include <string>

#include "game/tools/BigDecimal.h"
#include "game/tools/CompressedNumber.h"

namespace {

using Kelvaran::Core::BigDecimal;

// A value with `integerDigits` whole digits and 4 fraction digits, as battle power and health carry.
BigDecimal Operand(int integerDigits, char lead) {
    std::string text(static_cast<std::size_t>(integerDigits), '7');
    text[0] = lead;
    return BigDecimal(std::string_view(text + ".1234"));
}

template <typename Operation>
void RunBinary(benchmark::State& state, Operation operation) {
    auto digits = static_cast<int>(state.range(0));
    BigDecimal a = Operand(digits, '9');
    BigDecimal b = Operand(digits - 1, '3');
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

void BM_GetCompressedStr(benchmark::State& state) {
    mpz_class number(std::string(static_cast<std::size_t>(state.range(0)), '8'));
    for (auto _ : state) {
        std::string text = Kelvaran::Core::KelvaranTools::GetCompressedStr(number);
        benchmark::DoNotOptimize(text);
    }
}

}  // namespace

BENCHMARK(BM_Add)->Arg(30)->Arg(300);
BENCHMARK(BM_Subtract)->Arg(30)->Arg(300);
BENCHMARK(BM_Multiply)->Arg(30)->Arg(300);
BENCHMARK(BM_Divide)->Arg(30)->Arg(300);
BENCHMARK(BM_Compare)->Arg(30)->Arg(300);
BENCHMARK(BM_GetCompressedStr)->Arg(100)->Arg(1000);
