#include "observed_order.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "number_text/number_text.h"
#include "numeric/decimal_conversion.h"

namespace {

bool Usable(const std::vector<double>& errors, const std::vector<bool>& rotations, std::size_t i)
{
    return !rotations[i] && std::isfinite(errors[i]) && errors[i] > 0;
}

}  // namespace

ObservedOrder EstimateOrder(const std::vector<double>& errors, const std::vector<bool>& rotations)
{
    ObservedOrder order;
    const std::size_t n = errors.size() < rotations.size() ? errors.size() : rotations.size();
    bool threeUsable = false;
    for (std::size_t k = n; k-- > 2;) {
        if (!Usable(errors, rotations, k) || !Usable(errors, rotations, k - 1) || !Usable(errors, rotations, k - 2))
            continue;
        threeUsable = true;
        const double e0 = errors[k - 2], e1 = errors[k - 1], e2 = errors[k];
        if (!(e0 > e1 && e1 > e2))
            continue;
        // Differences of logarithms: the ratio of a subnormal error to a
        // large one would underflow.
        const double p = (std::log(e2) - std::log(e1)) / (std::log(e1) - std::log(e0));
        // Two errors a rounding apart can have the same logarithm.
        if (!std::isfinite(p))
            continue;
        order.outcome = ObservedOrder::Outcome::Estimated;
        order.p = p;
        order.firstIteration = static_cast<int>(k - 2) + 1;
        return order;
    }
    order.outcome = threeUsable ? ObservedOrder::Outcome::NoConvergence : ObservedOrder::Outcome::TooFewIterations;
    return order;
}

std::string TwoDecimals(double p)
{
    if (!(std::abs(p) < 1e15))
        return FloatToStr(p);
    // The hundredths as a whole number, correctly rounded as the fields'
    // numbers are (numeric/decimal_conversion.h).
    const double magnitude = std::abs(p);
    std::uint64_t hundredths = 0;
    if (magnitude >= 0.01) {
        // Digits from the first one down to the hundredths.
        const int digits = ExtendedToDecimal(magnitude, 18).exponent + 3;
        const RoundedDecimal rounded = ExtendedToDecimal(magnitude, digits);
        hundredths = rounded.digits;
        // Rounded up to the next power of ten, the digits count tenths.
        if (rounded.exponent - digits + 3 > 0)
            hundredths *= 10;
    } else if (magnitude >= 0.005) {
        // The double nearest 0.005 lies above it.
        hundredths = 1;
    }
    std::string fraction = std::to_string(hundredths % 100);
    if (fraction.size() < 2)
        fraction.insert(0, "0");
    const std::string sign = p < 0 && hundredths != 0 ? "-" : "";
    return sign + std::to_string(hundredths / 100) + DecimalSeparator() + fraction;
}
