/*
 * Sorts the rounding of a sum or product into cases, using 128-bit integers built from the
 * operands' significands. The given result decides only the range cases and whether the operation
 * is classified; the rounding case comes from the operands. Both entry points split the exact
 * value into 64 kept bits and a dropped part, which CountRounding compares with half. One
 * operation can add to several counters.
 */
#include "rounding_cases.h"

namespace {

__extension__ typedef unsigned __int128 Uint128;

bool IsNormal(ExtendedReal v)
{
    const unsigned e = v.SignAndExponent() & 0x7FFF;
    return e != 0 && e != 0x7FFF;
}

void Count(RoundingCaseCounts& counts, RoundingCase c) { ++counts[static_cast<int>(c)]; }

// value = kept + (dropped + (sticky ? a fraction in (0, 1) : 0)) / 2^droppedBits,
// with kept holding exactly 64 bits.
void CountRounding(std::uint64_t kept, Uint128 dropped, bool sticky, int droppedBits, RoundingCaseCounts& counts)
{
    // With 2 dropped bits half is 2: dropped 2 is a tie, or above half when sticky; dropped 1
    // stays below half even when sticky.
    const Uint128 half = Uint128(1) << (droppedBits - 1);
    bool up = false;
    if (dropped == 0 && !sticky) {
        Count(counts, RoundingCase::Exact);
    } else if (dropped < half) {
        Count(counts, RoundingCase::BelowHalf);
    } else if (dropped > half || sticky) {
        Count(counts, RoundingCase::AboveHalf);
        up = true;
    } else {
        up = kept & 1;
        Count(counts, up ? RoundingCase::TieRoundedUp : RoundingCase::TieKeptEven);
    }
    if (up && kept == ~0ull)
        Count(counts, RoundingCase::CarryIntoNextBinade);
}

void CountResultRange(ExtendedReal result, RoundingCaseCounts& counts)
{
    const unsigned e = result.SignAndExponent() & 0x7FFF;
    if (e == 0 && result.Significand() != 0)
        Count(counts, RoundingCase::SubnormalResult);
    if (result.IsInfinite())
        Count(counts, RoundingCase::Overflow);
}

}  // namespace

void CountSumCase(ExtendedReal a, ExtendedReal b, ExtendedReal result, RoundingCaseCounts& counts)
{
    CountResultRange(result, counts);
    if (!IsNormal(a) || !IsNormal(b) || !IsNormal(result)) {
        Count(counts, RoundingCase::Unclassified);
        return;
    }
    int ea = a.SignAndExponent() & 0x7FFF, eb = b.SignAndExponent() & 0x7FFF;
    std::uint64_t sa = a.Significand(), sb = b.Significand();
    // The larger magnitude goes first, so that x - y cannot fall below zero.
    if (ea < eb || (ea == eb && sa < sb)) {
        std::swap(ea, eb);
        std::swap(sa, sb);
    }
    const int gap = ea - eb;
    if (gap >= 63 && gap <= 66)
        Count(counts, RoundingCase::WideExponentGap);
    // Both significands at a scale of 2^62 below a's; b's bits shifted out
    // only matter as "something below", which the 62 extra bits leave room for.
    const Uint128 x = Uint128(sa) << 62;
    const Uint128 y = gap < 128 ? (Uint128(sb) << 62) >> gap : 0;
    // The low 62 bits of sb << 62 are zero, so a gap up to 62 loses nothing. A shift by 128 or
    // more would be undefined.
    const bool lost = gap >= 128 || (gap > 62 && (Uint128(sb) << 62) != (y << gap));
    const bool subtract = a.SignBit() != b.SignBit();
    // x - y - fraction = (x - y - 1) + (1 - fraction), with 1 - fraction in (0, 1).
    const Uint128 exact = subtract ? x - y - (lost ? 1 : 0) : x + y;
    if (exact == 0) {
        Count(counts, RoundingCase::Exact);
        return;
    }
    int top = 127;
    while (!((exact >> top) & 1))
        --top;
    // A normal x has its leading bit at 125, so a lead at 123 or lower has lost at least two.
    if (subtract && top <= 123)
        Count(counts, RoundingCase::Cancellation);
    const int droppedBits = top - 63;
    // The whole value fits in 64 bits. Nothing is lost here either: that takes a gap above 62,
    // which leaves top at 124 or more.
    if (droppedBits <= 0) {
        Count(counts, RoundingCase::Exact);
        return;
    }
    const Uint128 mask = (Uint128(1) << droppedBits) - 1;
    CountRounding(static_cast<std::uint64_t>(exact >> droppedBits), exact & mask, lost, droppedBits, counts);
}

void CountProductCase(ExtendedReal a, ExtendedReal b, ExtendedReal result, RoundingCaseCounts& counts)
{
    CountResultRange(result, counts);
    if (!IsNormal(a) || !IsNormal(b) || !IsNormal(result)) {
        Count(counts, RoundingCase::Unclassified);
        return;
    }
    const Uint128 p = Uint128(a.Significand()) * b.Significand();
    // Two significands with bit 63 set have a product of at least 2^126 and below 2^128. For
    // example, 2^63 times 2^63 is 2^126: 63 bits drop and 2^63 is kept.
    const int droppedBits = (p >> 127) ? 64 : 63;
    const Uint128 mask = (Uint128(1) << droppedBits) - 1;
    CountRounding(static_cast<std::uint64_t>(p >> droppedBits), p & mask, false, droppedBits, counts);
}

const char* RoundingCaseName(RoundingCase c)
{
    static const char* const names[] = {
        "exact",        "below half",         "tie kept even",    "tie rounded up", "above half",  "carry",
        "cancellation", "exponent gap 63-66", "subnormal result", "overflow",       "unclassified"};
    // The names follow the order of RoundingCase; Count has no name and must not be passed.
    return names[static_cast<int>(c)];
}
