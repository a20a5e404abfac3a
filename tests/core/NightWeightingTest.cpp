#include "core/NightRule.h"
#include "tests/reference/ReferenceDayNight.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

namespace tarvell {
namespace {

__extension__ using Int128 = __int128;

// An exact rational, always reduced, with a positive denominator. Every value
// in these tests has a numerator and a denominator well below 2^100; Check()
// makes sure of it, so no operation here overflows silently.
struct Rational {
    Int128 num = 0;
    Int128 den = 1;
};

Int128 Abs(Int128 x)
{
    return x < 0 ? -x : x;
}

void Check(const Rational& r)
{
    const Int128 limit = Int128{1} << 100;
    if (Abs(r.num) >= limit || r.den >= limit || r.den <= 0) {
        std::abort();
    }
}

Rational Reduced(Int128 num, Int128 den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    Int128 a = Abs(num);
    Int128 b = den;
    while (b != 0) {
        const Int128 t = a % b;
        a = b;
        b = t;
    }
    const Rational r{num / a, den / a};
    Check(r);
    return r;
}

Rational operator+(const Rational& x, const Rational& y)
{
    return Reduced(x.num * y.den + y.num * x.den, x.den * y.den);
}

Rational operator*(const Rational& x, const Rational& y)
{
    return Reduced(x.num * y.num, x.den * y.den);
}

Int128 PowerOfTwo(int k)
{
    return Int128{1} << k;
}

// |x| compared with 2^k: negative, zero or positive.
int CompareWithPowerOfTwo(const Rational& x, int k)
{
    const Int128 lhs = k >= 0 ? Abs(x.num) : Abs(x.num) * PowerOfTwo(-k);
    const Int128 rhs = k >= 0 ? x.den * PowerOfTwo(k) : x.den;
    return lhs < rhs ? -1 : (lhs > rhs ? 1 : 0);
}

// The integer nearest to num/den (den > 0), halves to the even one.
Int128 NearestEven(Int128 num, Int128 den)
{
    Int128 floor = num / den;
    Int128 rem = num % den;
    if (rem < 0) {
        floor -= 1;
        rem += den;
    }
    if (2 * rem > den || (2 * rem == den && floor % 2 != 0)) {
        floor += 1;
    }
    return floor;
}

// x rounded to the nearest value with a 64-bit significand: find the binade
// 2^e <= |x| < 2^(e+1), then round x / 2^(e-63) to an integer.
Rational RoundToExtended(const Rational& x)
{
    if (x.num == 0) {
        return x;
    }
    int e = 0;
    while (CompareWithPowerOfTwo(x, e + 1) >= 0) {
        ++e;
    }
    while (CompareWithPowerOfTwo(x, e) < 0) {
        --e;
    }
    const int shift = 63 - e; // x / 2^(e-63) = x * 2^shift
    // Take the powers of two out of the denominator first to keep the numbers small.
    Int128 num = x.num;
    Int128 den = x.den;
    int scale = shift;
    while (scale > 0 && den % 2 == 0) {
        den /= 2;
        --scale;
    }
    if (scale >= 0) {
        num *= PowerOfTwo(scale);
    } else {
        den *= PowerOfTwo(-scale);
    }
    const Int128 significand = NearestEven(num, den);
    return shift >= 0 ? Reduced(significand, PowerOfTwo(shift))
                      : Reduced(significand * PowerOfTwo(-shift), 1);
}

std::int64_t OracleWeightedMinutes(std::int32_t weight, std::int32_t minutes)
{
    const Rational q = RoundToExtended(Reduced(weight, 10000));
    const Rational f = RoundToExtended(q + Rational{1, 1});
    const Rational p = RoundToExtended(f * Rational{minutes, 1});
    return static_cast<std::int64_t>(NearestEven(p.num, p.den));
}

std::vector<std::int32_t> SpreadOfWeights()
{
    std::vector<std::int32_t> weights = {
        INT32_MIN, INT32_MIN + 1, -2000000000, -1000001,      -20001,   -20000, -15000, -10001, -10000,
        -9999,     -5001,         -5000,       -4999,         -1,       0,      1,      2,      499,
        500,       501,           1428,        4999,          5000,     5001,   9999,   10000,  10001,
        20000,     1000001,       2000000000,  INT32_MAX - 1, INT32_MAX};
    std::mt19937 random(1428);
    std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
    std::uniform_int_distribution<std::int32_t> near(-30000, 30000);
    for (int i = 0; i < 60; ++i) {
        weights.push_back(any(random));
        weights.push_back(near(random));
    }
    return weights;
}

TEST(NightWeighting, MatchesExactRationalModelForEveryNightMinuteCount)
{
    for (const std::int32_t weight : SpreadOfWeights()) {
        const extended::Value factor = WeightFactor(weight);
        for (std::int32_t minutes = 0; minutes < 1440; ++minutes) {
            ASSERT_EQ(WeightedMinutes(factor, minutes), OracleWeightedMinutes(weight, minutes))
                << "weight " << weight << ", minutes " << minutes;
        }
    }
}

TEST(NightWeighting, StepRoundingDecidesExactHalves)
{
    // The exact product 31.5 lies just above the rounded one.
    EXPECT_EQ(WeightedMinutes(WeightFactor(500), 30), 31);
    EXPECT_EQ(OracleWeightedMinutes(500, 30), 31);
    // Exact halves where the steps are exact go to the even integer.
    EXPECT_EQ(WeightedMinutes(WeightFactor(-5000), 1), 0);
    EXPECT_EQ(WeightedMinutes(WeightFactor(-5000), 5), 2);
    EXPECT_EQ(WeightedMinutes(WeightFactor(5000), 1), 2);
    EXPECT_EQ(WeightedMinutes(WeightFactor(5000), 3), 4);
}

// The hardware this arithmetic models, where the build has it: x87 long double
// in the default rounding mode.
#if !defined(__FAST_MATH__)
constexpr bool kHaveX87 = std::numeric_limits<long double>::digits == 64;
#else
constexpr bool kHaveX87 = false;
#endif

long double ToLongDouble(const extended::Value& v)
{
    const long double magnitude = std::ldexp(static_cast<long double>(v.significand), v.exponent);
    return v.negative ? -magnitude : magnitude;
}

extended::Value FromLongDouble(long double x)
{
    if (x == 0) {
        return {};
    }
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(x), &exponent); // [0.5, 1)
    return {x < 0, static_cast<std::uint64_t>(std::ldexp(fraction, 64)), exponent - 64};
}

TEST(NightWeighting, MatchesX87LongDouble)
{
    if (!kHaveX87 || std::fegetround() != FE_TONEAREST) {
        GTEST_SKIP() << "no x87 extended arithmetic in this build";
    }
    for (const std::int32_t weight : SpreadOfWeights()) {
        const extended::Value factor = WeightFactor(weight);
        ASSERT_EQ(ToLongDouble(factor), reference::ReferenceWeightFactor(weight)) << "weight " << weight;
        for (std::int32_t minutes = 0; minutes < 1440; ++minutes) {
            ASSERT_EQ(WeightedMinutes(factor, minutes), reference::ReferenceWeightedMinutes(weight, minutes))
                << "weight " << weight << ", minutes " << minutes;
        }
    }
}

// The model's operations on their own, against the hardware, on operands far
// apart in size (the sticky path of Add) and of both signs.
TEST(ExtendedFloat, OperationsMatchX87LongDouble)
{
    if (!kHaveX87 || std::fegetround() != FE_TONEAREST) {
        GTEST_SKIP() << "no x87 extended arithmetic in this build";
    }
    std::mt19937_64 random(64);
    std::uniform_int_distribution<int> exponent(-90, 10);
    // Significands at and next to powers of two, where ties, carries and the
    // sticky bit of far-apart operands decide the result.
    const std::uint64_t top = 1ull << 63;
    const std::uint64_t special[] = {
        top, top + 1, top + 2, top | (top >> 1), top | 1ull << 62 | 1, ~0ull, ~0ull - 1};
    auto randomSignificand = [&] {
        const std::uint64_t bits = random();
        switch (random() % 3) {
        case 0:
            return special[random() % std::size(special)];
        case 1:
            return (bits & 0xFFFF000000000000u) | top;
        default:
            return bits | top;
        }
    };
    auto randomPair = [&] {
        const extended::Value a{random() % 2 == 0, randomSignificand(), exponent(random)};
        // Often a gap around 64 bits, where the smaller operand stops fitting.
        const int gap =
            random() % 2 == 0 ? 60 + static_cast<int>(random() % 10) : exponent(random) - a.exponent;
        return std::pair{a, extended::Value{random() % 2 == 0, randomSignificand(), a.exponent - gap}};
    };
    for (int i = 0; i < 200000; ++i) {
        const auto [a, b] = randomPair();
        volatile long double x = ToLongDouble(a);
        volatile long double y = ToLongDouble(b);
        ASSERT_EQ(extended::Add(a, b), FromLongDouble(x + y)) << i;
        ASSERT_EQ(extended::Multiply(a, b), FromLongDouble(x * y)) << i;
        ASSERT_EQ(extended::Divide(a, b), FromLongDouble(x / y)) << i;
        const long double small = std::ldexp(static_cast<long double>(a.significand), -64 + i % 62);
        ASSERT_EQ(extended::RoundToInteger(FromLongDouble(small)),
                  static_cast<std::int64_t>(std::nearbyint(small)))
            << i;
    }
}

TEST(ExtendedFloat, EdgesOfAddAndRounding)
{
    using extended::Add;
    using extended::FromInteger;
    // x - x is zero, and adding zero changes nothing.
    EXPECT_EQ(Add(FromInteger(5), FromInteger(-5)), extended::Value{});
    EXPECT_EQ(Add(FromInteger(0), FromInteger(-7)), FromInteger(-7));
    // 2^64 + 1 is a tie between 2^64 and 2^64 + 2 and goes to the even
    // significand, 2^64; as an integer that lies beyond int64 and saturates.
    const extended::Value twoTo64 = extended::Round(false, (extended::Wide{1} << 64) + 1, 0);
    EXPECT_EQ(twoTo64, (extended::Value{false, 1ull << 63, 1}));
    EXPECT_EQ(extended::RoundToInteger(twoTo64), std::numeric_limits<std::int64_t>::max());
    // Halves of integers go to even, on both sides of zero.
    for (const int n : {-5, -3, -1, 1, 3, 5}) {
        const extended::Value half = extended::Divide(FromInteger(n), FromInteger(2));
        const std::int64_t down = (n - 1) / 2;
        const std::int64_t up = (n + 1) / 2;
        EXPECT_EQ(extended::RoundToInteger(half), down % 2 == 0 ? down : up) << n;
    }
}

} // namespace
} // namespace tarvell
