#include "observed_order.h"

#include <charconv>
#include <cmath>
#include <cstddef>

#include "number_text/decimal_separator.h"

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
    // to_chars, unlike printf, ignores the C library's locale.
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, p, std::chars_format::fixed, 2);
    std::string digits(text, result.ptr);
    const auto point = digits.find('.');
    if (point != std::string::npos)
        digits.replace(point, 1, DecimalSeparator());
    return digits;
}
