#include "decimal_conversion.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "big_unsigned.h"
#include "extended_format.h"

namespace {

using extended_format::Bias;
using extended_format::IntegerBit;
using extended_format::MaxExponent;
// The weight of a significand's last bit is at least 2^-16445, that of the
// smallest subnormal.
constexpr std::int64_t lowestBitExponent = 1 - Bias - (extended_format::SignificandBits - 1);

// No midpoint between two neighbouring extended values has more significant
// decimal digits than 11515 (the longest lie near the smallest subnormal):
// digits past this many only tell that the number lies above the digits
// before them, which one more nonzero digit says as well.
constexpr std::size_t keptDigits = 11520;

// Decimal exponents of a number's leading digit beyond which it is surely an
// infinity (10^4933 > the largest finite value, about 1.19E4932) or surely a
// zero (10^-4951 < half the smallest subnormal, about 1.82E-4951).
constexpr std::int64_t overflowPower = 4933;
constexpr std::int64_t zeroPower = -4952;

ExtendedReal Make(bool negative, std::int64_t biasedExponent, std::uint64_t significand)
{
    return ExtendedReal::FromBits(
        static_cast<std::uint16_t>((negative ? extended_format::SignMask : 0) | biasedExponent), significand);
}

// How remainder / denominator (a fraction below 1) compares with one half.
int CompareFractionWithHalf(const BigUnsigned& remainder, const BigUnsigned& denominator)
{
    BigUnsigned twice = remainder;
    twice.ShiftLeft(1);
    return Compare(twice, denominator);
}

struct Kept {
    std::uint64_t bits;
    bool carried;  // rounding up overflowed 64 bits: the value is 2^64
};

// Rounds (quotient + fraction) / 2^drop to an integer, ties to even. The
// fraction in [0, 1) is given by its comparison with one half and whether it
// is zero.
Kept RoundDroppingBits(std::uint64_t quotient, std::int64_t drop, int fractionVsHalf, bool fractionIsZero)
{
    if (drop > 64)
        return {0, false};  // below one half
    bool up;
    std::uint64_t kept;
    if (drop == 0) {
        kept = quotient;
        up = fractionVsHalf > 0 || (fractionVsHalf == 0 && (kept & 1) != 0);
    } else {
        kept = drop == 64 ? 0 : quotient >> drop;
        const std::uint64_t low = drop == 64 ? quotient : quotient & ((std::uint64_t{1} << drop) - 1);
        const std::uint64_t half = std::uint64_t{1} << (drop - 1);
        up = low > half || (low == half && (!fractionIsZero || (kept & 1) != 0));
    }
    if (!up)
        return {kept, false};
    return kept == ~std::uint64_t{0} ? Kept{0, true} : Kept{kept + 1, false};
}

constexpr std::uint64_t PowerOfTen(int n)
{
    std::uint64_t p = 1;
    for (; n > 0; --n)
        p *= 10;
    return p;
}

}  // namespace

ExtendedReal DecimalToExtended(const DecimalNumber& number)
{
    const std::string_view whole = number.integerDigits, fraction = number.fractionDigits;
    const std::size_t count = whole.size() + fraction.size();
    const auto digitAt = [&](std::size_t i) { return i < whole.size() ? whole[i] : fraction[i - whole.size()]; };

    std::size_t first = 0;
    while (first < count && digitAt(first) == '0')
        ++first;
    if (first == count)
        return Make(number.negative, 0, 0);
    std::size_t last = count - 1;
    while (digitAt(last) == '0')
        --last;

    // The digit at index i stands for digit * 10^(exponent + whole.size() - 1 - i).
    const std::int64_t wholeCount = static_cast<std::int64_t>(whole.size());
    const std::int64_t leadingPower = number.exponent + wholeCount - 1 - static_cast<std::int64_t>(first);
    if (leadingPower >= overflowPower)
        return Make(number.negative, MaxExponent, IntegerBit);
    if (leadingPower <= zeroPower)
        return Make(number.negative, 0, 0);

    // value = digits * 10^power
    const std::size_t end = std::min(last + 1, first + keptDigits);
    BigUnsigned digits;
    for (std::size_t i = first; i < end;) {
        std::uint32_t chunk = 0, scale = 1;
        for (int n = 0; n < 9 && i < end; ++n, ++i) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digitAt(i) - '0');
            scale *= 10;
        }
        digits.MultiplyAdd(scale, chunk);
    }
    std::int64_t power = number.exponent + wholeCount - static_cast<std::int64_t>(end);
    if (end <= last) {
        digits.MultiplyAdd(10, 1);
        --power;
    }

    // value = numerator / denominator * 2^binaryExponent, with 10^power = 5^power * 2^power.
    BigUnsigned numerator = digits, denominator(1);
    if (power >= 0)
        numerator.MultiplyByPowerOfFive(static_cast<std::uint64_t>(power));
    else
        denominator.MultiplyByPowerOfFive(static_cast<std::uint64_t>(-power));
    std::int64_t binaryExponent = power;

    // Scale the quotient into [2^63, 2^64): exactly 64 bits.
    const std::int64_t shift =
        64 - (static_cast<std::int64_t>(numerator.BitLength()) - static_cast<std::int64_t>(denominator.BitLength()));
    if (shift > 0)
        numerator.ShiftLeft(static_cast<std::uint64_t>(shift));
    else
        denominator.ShiftLeft(static_cast<std::uint64_t>(-shift));
    binaryExponent -= shift;
    BigUnsigned limit = denominator;
    limit.ShiftLeft(64);
    if (Compare(numerator, limit) >= 0) {
        denominator.ShiftLeft(1);
        ++binaryExponent;
    }

    const std::uint64_t quotient = numerator.DivideWithSmallQuotient(denominator);
    const std::int64_t drop = std::max<std::int64_t>(0, lowestBitExponent - binaryExponent);
    const Kept kept =
        RoundDroppingBits(quotient, drop, CompareFractionWithHalf(numerator, denominator), numerator.IsZero());
    std::int64_t lastBitExponent = binaryExponent + drop;
    std::uint64_t significand = kept.bits;
    if (kept.carried) {
        significand = IntegerBit;
        ++lastBitExponent;
    }
    if (significand == 0)
        return Make(number.negative, 0, 0);
    if (significand < IntegerBit)
        return Make(number.negative, 0, significand);  // subnormal
    const std::int64_t biased = lastBitExponent + 63 + Bias;
    if (biased >= MaxExponent)
        return Make(number.negative, MaxExponent, IntegerBit);
    return Make(number.negative, biased, significand);
}

RoundedDecimal ExtendedToDecimal(ExtendedReal value, int significantDigits)
{
    const bool negative = value.SignBit();
    const int biased = value.SignAndExponent() & extended_format::ExponentMask;
    const std::uint64_t significand = value.Significand();
    if (significand == 0 || biased == MaxExponent)
        return {negative, 0, 0};

    // value = significand * 2^binaryExponent; subnormals share the exponent of biased 1.
    const int binaryExponent = std::max(biased, 1) - Bias - 63;
    const std::uint64_t lowestDigits = PowerOfTen(significantDigits - 1);
    const std::uint64_t tooManyDigits = PowerOfTen(significantDigits);

    // floor(log10(value)), nearly always, in fixed point with 32 fraction bits:
    // log2(value) from the highest bit's place plus the bits below it read as
    // a fraction (a chord under the logarithm), times 78913 / 2^18, which is
    // log10(2) a little low. The estimate is at most one too low; the loop
    // below settles that, so the estimate only saves rounds and never changes
    // the result.
    const int leadingZeros = std::countl_zero(significand);
    const std::int64_t log2Fixed = (std::int64_t{binaryExponent + 63 - leadingZeros} << 32) +
                                   static_cast<std::int64_t>(((significand << leadingZeros) << 1) >> 32);
    int exponent = static_cast<int>((log2Fixed * 78913) >> 50);
    for (;;) {
        // value * 10^power = numerator / denominator, to be rounded to an integer.
        const int power = significantDigits - 1 - exponent;
        const int twos = binaryExponent + power;
        BigUnsigned numerator(significand), denominator(1);
        if (power >= 0)
            numerator.MultiplyByPowerOfFive(static_cast<std::uint64_t>(power));
        else
            denominator.MultiplyByPowerOfFive(static_cast<std::uint64_t>(-power));
        if (twos >= 0)
            numerator.ShiftLeft(static_cast<std::uint64_t>(twos));
        else
            denominator.ShiftLeft(static_cast<std::uint64_t>(-twos));

        std::uint64_t digits = numerator.DivideWithSmallQuotient(denominator);
        if (digits < lowestDigits) {
            --exponent;
            continue;
        }
        if (digits >= tooManyDigits) {
            ++exponent;
            continue;
        }
        const int vsHalf = CompareFractionWithHalf(numerator, denominator);
        if (vsHalf > 0 || (vsHalf == 0 && (digits & 1) != 0))
            ++digits;
        if (digits == tooManyDigits) {
            digits = lowestDigits;
            ++exponent;
        }
        return {negative, digits, exponent};
    }
}
