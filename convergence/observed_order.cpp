#include "observed_order.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "number_text/number_text.h"
#include "numeric/decimal_conversion.h"

namespace {

bool Usable(double error) { return std::isfinite(error) && error > 0; }

// The median of values, sorted in place: the middle one, or the mean of the
// two middle ones.
double Median(std::vector<double>& values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : values[n / 2 - 1] / 2 + values[n / 2] / 2;
}

}  // namespace

ObservedOrder EstimateOrder(const std::vector<double>& errors, const std::vector<bool>& rotations,
                            double roundingLevel)
{
    ObservedOrder order;
    const std::size_t n = errors.size() < rotations.size() ? errors.size() : rotations.size();
    // The kept iterations, by index.
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < n; ++i)
        if (!rotations[i])
            kept.push_back(i);

    bool anyTriple = false, anyFalling = false, anyFallingBelowBound = false;
    std::vector<double> ps;
    for (std::size_t j = 2; j < kept.size(); ++j) {
        const std::size_t i0 = kept[j - 2], i1 = kept[j - 1], i2 = kept[j];
        const double e0 = errors[i0], e1 = errors[i1], e2 = errors[i2];
        if (!Usable(e0) || !Usable(e1) || !Usable(e2))
            continue;
        anyTriple = true;
        if (!(e0 > e1 && e1 > e2))
            continue;
        anyFalling = true;
        if (!(e0 < AsymptoticBound))
            continue;
        anyFallingBelowBound = true;
        if (!(e2 > roundingLevel))
            continue;
        // Differences of logarithms: the ratio of a subnormal error to a
        // large one would underflow.
        const double p = (std::log(e2) - std::log(e1)) / (std::log(e1) - std::log(e0));
        // Two errors a rounding apart can have the same logarithm.
        if (!std::isfinite(p))
            continue;
        order.estimates.push_back({static_cast<int>(i0) + 1, static_cast<int>(i1) + 1, static_cast<int>(i2) + 1, p});
        ps.push_back(p);
    }
    if (ps.empty()) {
        order.outcome = !anyTriple                ? ObservedOrder::Outcome::TooFewIterations
                        : !anyFalling             ? ObservedOrder::Outcome::NoConvergence
                        : !anyFallingBelowBound   ? ObservedOrder::Outcome::NotAsymptotic
                                                  : ObservedOrder::Outcome::RoundingLevel;
        return order;
    }
    order.outcome = ObservedOrder::Outcome::Estimated;
    order.median = Median(ps);
    order.low = ps.front();
    order.high = ps.back();
    order.firstIteration = order.estimates.front().first;
    order.lastIteration = order.estimates.back().third;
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
