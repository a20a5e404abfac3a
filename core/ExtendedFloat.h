#pragma once

// An exact integer model of the x87 80-bit extended format (64-bit
// significand), each operation rounded to nearest, ties to even. The weighted
// night minutes and the hundredths of an hour are defined by that arithmetic;
// modelling it with integers gives the same results on every compiler, every
// target and under every floating-point flag (-ffast-math, -mfpmath=sse, a
// 128-bit long double), where `long double` would not.
//
// Only finite values far inside the format's exponent range occur here, so
// there are no subnormals, infinities or NaNs to model.

#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

namespace tarvell::extended {

__extension__ using Wide = unsigned __int128;

// (negative ? -1 : 1) * significand * 2^exponent. The significand is either 0
// (the value zero, never negative) or has its top bit set; every function here
// returns values of that form and relies on it in its arguments.
struct Value {
    bool negative = false;
    std::uint64_t significand = 0;
    int exponent = 0;

    friend constexpr bool operator==(const Value&, const Value&) = default;
};

constexpr int kSignificandBits = 64;

constexpr int BitLength(Wide x)
{
    const auto high = static_cast<std::uint64_t>(x >> 64);
    if (high != 0) {
        return 128 - std::countl_zero(high);
    }
    return 64 - std::countl_zero(static_cast<std::uint64_t>(x));
}

// Rounds the exact value ±magnitude * 2^exponent to a 64-bit significand.
constexpr Value Round(bool negative, Wide magnitude, int exponent)
{
    if (magnitude == 0) {
        return {};
    }
    const int excess = BitLength(magnitude) - kSignificandBits;
    if (excess <= 0) {
        return {negative, static_cast<std::uint64_t>(magnitude << -excess), exponent + excess};
    }
    Wide kept = magnitude >> excess;
    const Wide dropped = magnitude - (kept << excess);
    const Wide half = Wide{1} << (excess - 1);
    if (dropped > half || (dropped == half && (kept & 1) != 0)) {
        ++kept;
    }
    exponent += excess;
    if (BitLength(kept) > kSignificandBits) {
        kept >>= 1; // rounded up to the next power of two: the dropped bit is 0
        ++exponent;
    }
    return {negative, static_cast<std::uint64_t>(kept), exponent};
}

constexpr Value FromInteger(std::int64_t n)
{
    const auto magnitude = n < 0 ? 0u - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    return Round(n < 0, magnitude, 0);
}

constexpr Value Multiply(const Value& a, const Value& b)
{
    if (a.significand == 0 || b.significand == 0) {
        return {};
    }
    // Two 64-bit significands multiply exactly within 128 bits.
    return Round(a.negative != b.negative, Wide{a.significand} * b.significand, a.exponent + b.exponent);
}

// The correctly rounded quotient a / b; b must not be zero.
constexpr Value Divide(const Value& a, const Value& b)
{
    if (b.significand == 0) {
        throw std::domain_error("extended::Divide by zero");
    }
    if (a.significand == 0) {
        return {};
    }
    // Scale a's significand by 2^scale so that the integer quotient has exactly
    // 64 bits: both significands have their top bit set, so the quotient of the
    // unscaled significands lies in (1/2, 2) and scale is 63 or 64.
    const Wide divisor = b.significand;
    int scale = 63;
    Wide dividend = Wide{a.significand} << scale;
    if (dividend / divisor < (Wide{1} << 63)) {
        ++scale;
        dividend <<= 1;
    }
    Wide quotient = dividend / divisor;
    const Wide remainder = dividend % divisor;
    const Wide rest = divisor - remainder; // remainder vs half the divisor without overflow
    if (remainder > rest || (remainder == rest && (quotient & 1) != 0)) {
        ++quotient;
    }
    return Round(a.negative != b.negative, quotient, a.exponent - b.exponent - scale);
}

constexpr Value Add(const Value& a, const Value& b)
{
    if (a.significand == 0) {
        return b;
    }
    if (b.significand == 0) {
        return a;
    }
    const bool aLarger = a.exponent >= b.exponent;
    const Value& large = aLarger ? a : b;
    const Value& small = aLarger ? b : a;
    // Align both on a common exponent. Up to 64 bits the larger operand moves
    // up exactly; beyond that the smaller one moves down and leaves a sticky
    // bit, which rounds the same way as its lost bits would, since the larger
    // operand then has at least 127 bits and Round drops 63 or more of them.
    const int gap = large.exponent - small.exponent;
    const int lift = gap < 64 ? gap : 64;
    const Wide largePart = Wide{large.significand} << lift;
    Wide smallPart = small.significand;
    const int drop = gap - lift;
    if (drop > 0) {
        const bool lost = drop >= 64 || (smallPart & ((Wide{1} << drop) - 1)) != 0;
        smallPart = drop >= 64 ? 0 : smallPart >> drop;
        if (lost) {
            smallPart |= 1;
        }
    }
    const int exponent = large.exponent - lift;
    if (large.negative == small.negative) {
        return Round(large.negative, largePart + smallPart, exponent);
    }
    if (largePart >= smallPart) {
        return Round(large.negative, largePart - smallPart, exponent);
    }
    return Round(small.negative, smallPart - largePart, exponent);
}

// Rounds to the nearest integer, ties to even. Values beyond the int64 range
// saturate (a normalized significand with exponent >= 0 is already >= 2^63).
constexpr std::int64_t RoundToInteger(const Value& v)
{
    if (v.significand == 0) {
        return 0;
    }
    if (v.exponent >= 0) {
        return v.negative ? std::numeric_limits<std::int64_t>::min()
                          : std::numeric_limits<std::int64_t>::max();
    }
    const int shift = -v.exponent;
    if (shift > 64) {
        return 0; // below one half
    }
    const Wide magnitude = v.significand;
    Wide kept = magnitude >> shift;
    const Wide dropped = magnitude - (kept << shift);
    const Wide half = Wide{1} << (shift - 1);
    if (dropped > half || (dropped == half && (kept & 1) != 0)) {
        ++kept;
    }
    if (kept >> 63 != 0) { // only (2^64 - 1) / 2 gets here, rounded up to 2^63
        return v.negative ? std::numeric_limits<std::int64_t>::min()
                          : std::numeric_limits<std::int64_t>::max();
    }
    const auto whole = static_cast<std::int64_t>(kept);
    return v.negative ? -whole : whole;
}

} // namespace tarvell::extended
