/*
 * Keeps an unsigned integer of any size as 32-bit limbs, lowest first, and changes it in place.
 * Zero has no limbs and the top limb is never zero; Compare and BitLength rely on this, so
 * operations that can clear top limbs end with Trim.
 */
#include "big_unsigned.h"

#include <algorithm>

BigUnsigned::BigUnsigned(std::uint64_t value)
{
    for (; value != 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(value));
}

void BigUnsigned::MultiplyAdd(std::uint32_t factor, std::uint32_t addend)
{
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
        // Cannot overflow: (2^32-1)·(2^32-1) + (2^32-1) is below 2^64, and the carry again fits in
        // 32 bits.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    // Needed for a factor of 0, which leaves zero limbs behind.
    Trim();
}

void BigUnsigned::MultiplyByPowerOfFive(std::uint64_t exponent)
{
    // 5^13 is the largest power of five that fits in a limb.
    constexpr std::uint32_t fiveToThe13 = 1220703125;
    // An exponent of 30 takes two rounds here and leaves 4, so the last factor is 625.
    for (; exponent >= 13; exponent -= 13) MultiplyAdd(fiveToThe13);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 5;
    MultiplyAdd(rest);
}

void BigUnsigned::ShiftLeft(std::uint64_t bits)
{
    // Zero must stay without limbs; the insertion below would give it zero ones.
    if (IsZero() || bits == 0) return;
    const std::size_t wholeLimbs = static_cast<std::size_t>(bits / 32);
    const unsigned partBits = static_cast<unsigned>(bits % 32);
    // Shifting a 32-bit limb by 32 is undefined, so a shift by whole limbs skips this pass.
    if (partBits != 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - partBits);
            limb = (limb << partBits) | carry;
            carry = next;
        }
        if (carry != 0) limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), wholeLimbs, 0);
}

void BigUnsigned::ShiftRightOne()
{
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        // Going upward, the next limb is still unshifted and its lowest bit can be taken.
        const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << 31 : 0;
        limbs_[i] = (limbs_[i] >> 1) | high;
    }
    Trim();
}

// Requires smaller <= *this: a borrow out of the top limb is dropped.
void BigUnsigned::Subtract(const BigUnsigned& smaller)
{
    std::uint32_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        // 64 bits wide, since 0xFFFFFFFF plus a borrow does not fit in a limb.
        const std::uint64_t subtrahend = std::uint64_t{i < smaller.limbs_.size() ? smaller.limbs_[i] : 0} + borrow;
        borrow = limbs_[i] < subtrahend ? 1 : 0;
        limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - subtrahend);
        if (borrow == 0 && i + 1 >= smaller.limbs_.size()) break;
    }
    Trim();
}

std::uint64_t BigUnsigned::BitLength() const
{
    if (IsZero()) return 0;
    // Limbs {0, 5} give 32 + 3 = 35 bits.
    std::uint64_t bits = 32 * (limbs_.size() - 1);
    for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1) ++bits;
    return bits;
}

int Compare(const BigUnsigned& a, const BigUnsigned& b)
{
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;)
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    return 0;
}

void BigUnsigned::Trim()
{
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}
