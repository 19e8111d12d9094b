/*
 * Does unsigned arithmetic in place on 32-bit limbs, lowest first. Zero is an empty vector and the
 * top limb is otherwise nonzero; comparison, bit length and division judge size by the limb count,
 * so each change must restore that form. Callers scale numbers by multiplying and shifting, then
 * divide once, which turns the dividend into the remainder.
 */
#include "big_unsigned.h"

#include <bit>

BigUnsigned::BigUnsigned(std::uint64_t value)
{
    // 2^32 becomes the limbs {0, 1}; zero pushes none.
    for (; value != 0; value >>= 32)
        limbs_.push_back(static_cast<std::uint32_t>(value));
}

void BigUnsigned::MultiplyAdd(std::uint32_t factor, std::uint32_t addend)
{
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
        // Cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is below 2^64.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    // For zero the loop has not run, so a nonzero addend becomes the first limb here.
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    // A zero factor leaves zero limbs behind.
    Trim();
}

void BigUnsigned::MultiplyByPowerOfFive(std::uint64_t exponent)
{
    // 5^13 is the largest power of five that fits in a limb.
    constexpr std::uint32_t fiveToThe13 = 1220703125;
    for (; exponent >= 13; exponent -= 13)
        MultiplyAdd(fiveToThe13);
    // At most 12 fives remain, which fit in a limb: exponent 30 takes two rounds of 13, then 5^4 =
    // 625.
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent)
        rest *= 5;
    MultiplyAdd(rest);
}

void BigUnsigned::ShiftLeft(std::uint64_t bits)
{
    // Zero must stay empty: the insertion below would give it zero limbs.
    if (IsZero() || bits == 0)
        return;
    const std::size_t wholeLimbs = static_cast<std::size_t>(bits / 32);
    const unsigned partBits = static_cast<unsigned>(bits % 32);
    // With partBits 0 the carry would need a shift by 32, which is undefined for a 32-bit limb.
    if (partBits != 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - partBits);
            limb = (limb << partBits) | carry;
            carry = next;
        }
        if (carry != 0)
            limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), wholeLimbs, 0);
}

std::uint64_t BigUnsigned::DivideWithSmallQuotient(const BigUnsigned& divisor)
{
    // *this is already the remainder. Past this point m >= n, which the digit count m - n + 1
    // needs.
    if (Compare(*this, divisor) < 0)
        return 0;
    constexpr std::uint64_t base = std::uint64_t{1} << 32;
    const std::size_t n = divisor.limbs_.size();
    std::uint64_t quotient = 0;  // its upper digits are zero: shifting them out loses nothing
    // The general case reads the divisor's second limb, so a single limb gets plain long division.
    if (n == 1) {
        const std::uint64_t d = divisor.limbs_[0];
        std::uint64_t remainder = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            const std::uint64_t current = (remainder << 32) | limbs_[i];
            quotient = (quotient << 32) | (current / d);
            remainder = current % d;
        }
        *this = BigUnsigned(remainder);
        return quotient;
    }

    // Knuth's algorithm D in base 2^32, on copies shifted so that the
    // divisor's top limb has its top bit set.
    const std::size_t m = limbs_.size();
    const unsigned shift = static_cast<unsigned>(std::countl_zero(divisor.limbs_.back()));
    BigUnsigned v = divisor, u = *this;
    v.ShiftLeft(shift);
    u.ShiftLeft(shift);
    std::vector<std::uint32_t>& un = u.limbs_;
    const std::vector<std::uint32_t>& vn = v.limbs_;
    // The shift may or may not have added a limb; the first round reads un[m] either way.
    un.resize(m + 1, 0);
    for (std::size_t j = m - n + 1; j-- > 0;) {
        const std::uint64_t top = (std::uint64_t{un[j + n]} << 32) | un[j + n - 1];
        std::uint64_t qhat = top / vn[n - 1], rhat = top % vn[n - 1];
        // The two-limb estimate can be too large; the next limb corrects nearly all such cases.
        // Once rhat reaches the base the test can no longer hold, and rhat << 32 would overflow.
        while (qhat >= base || qhat * vn[n - 2] > ((rhat << 32) | un[j + n - 2])) {
            --qhat;
            rhat += vn[n - 1];
            if (rhat >= base)
                break;
        }
        // un[j .. j+n] -= qhat * vn
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t product = qhat * vn[i];
            const std::int64_t t = std::int64_t{un[i + j]} - borrow - static_cast<std::int64_t>(product & 0xFFFFFFFF);
            un[i + j] = static_cast<std::uint32_t>(t);
            // t >> 32 is zero or negative, so subtracting it adds to the borrow: 0 - 1 stores
            // 0xFFFFFFFF and borrows 1.
            borrow = static_cast<std::int64_t>(product >> 32) - (t >> 32);
        }
        const std::int64_t t = std::int64_t{un[j + n]} - borrow;
        un[j + n] = static_cast<std::uint32_t>(t);
        if (t < 0) {
            // qhat was one too large: add the divisor back.
            --qhat;
            std::uint64_t carry = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint64_t sum = std::uint64_t{un[i + j]} + vn[i] + carry;
                un[i + j] = static_cast<std::uint32_t>(sum);
                carry = sum >> 32;
            }
            // The carry out of this limb is dropped; it cancels the borrow that made t negative.
            un[j + n] = static_cast<std::uint32_t>(un[j + n] + carry);
        }
        quotient = (quotient << 32) | qhat;
    }

    // The remainder is in the low n limbs, still shifted.
    limbs_.assign(n, 0);
    // A zero shift is split off because shifting a limb by 32 is undefined.
    for (std::size_t i = 0; i < n; ++i)
        limbs_[i] = shift == 0 ? un[i] : (un[i] >> shift) | (un[i + 1] << (32 - shift));
    Trim();
    return quotient;
}

std::uint64_t BigUnsigned::BitLength() const
{
    if (IsZero())
        return 0;
    // Relies on a nonzero top limb: {0, 1} gives 32 + 1 = 33.
    std::uint64_t bits = 32 * (limbs_.size() - 1);
    for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1)
        ++bits;
    return bits;
}

int Compare(const BigUnsigned& a, const BigUnsigned& b)
{
    // Without leading zero limbs, more limbs means a larger number.
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;)
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    return 0;
}

void BigUnsigned::Trim()
{
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}
