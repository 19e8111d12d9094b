/*
 * Sorts values into classes and gives the positive ones a place on a scale of powers of ten, with
 * the steps and labels for its axis. DecadeOf is meant for positive values, so DecadesSpanning
 * asks Classify first.
 */
#include "log_scale.h"

#include <cmath>
#include <string>

#include "number_text/decimal_separator.h"

ValueClass Classify(double value)
{
    // Tested before the sign, so negative infinity is Infinite while other negative values join
    // NaN.
    if (std::isinf(value))
        return ValueClass::Infinite;
    if (std::isnan(value) || value < 0)
        return ValueClass::NotANumber;
    if (value == 0)
        return ValueClass::Zero;
    return ValueClass::Positive;
}

double DecadeOf(double value)
{
    // log10 may miss an exact power of ten by a rounding: a value whose
    // nearest whole decade gives it back is on that decade.
    const double decade = std::log10(value);
    const double whole = std::round(decade);
    // The limit of 308 keeps pow within the range of a double, as 1E309 would overflow.
    if (std::abs(decade - whole) < 1e-9 && std::abs(whole) <= 308 && std::pow(10.0, whole) == value)
        return whole;
    return decade;
}

DecadeRange DecadesSpanning(const std::vector<double>& values)
{
    bool any = false;
    double low = 0, high = 0;
    for (double v : values) {
        if (Classify(v) != ValueClass::Positive)
            continue;
        const double d = DecadeOf(v);
        if (!any || d < low)
            low = d;
        if (!any || d > high)
            high = d;
        any = true;
    }
    if (!any)
        return {};
    // Values 0.003 and 20 have logarithms of about -2.52 and 1.30, which gives -3 to 2.
    DecadeRange range{static_cast<int>(std::floor(low)), static_cast<int>(std::ceil(high))};
    // A lone 1000 would give 3 to 3; widened to 3 to 4, the range has a height to divide by.
    if (range.high == range.low)
        ++range.high;
    return range;
}

// Tries 1, 2, 5, 10, 20 and so on until labels fit: 20 decades on 200 pixels with 30-pixel labels
// need a step of 3, so 5 is taken. Reaching the number of decades ends the search.
int LabelStep(const DecadeRange& range, int axisPixels, int labelPixels)
{
    const int decades = range.high - range.low;
    for (int scale = 1;; scale *= 10)
        for (int step : {1 * scale, 2 * scale, 5 * scale})
            if (step >= decades || static_cast<long long>(axisPixels) * step >= 1LL * labelPixels * decades)
                return step;
}

std::string DecadeLabel(int exponent)
{
    // FloatToStr writes 1E-6 and 1E15 with an exponent, the powers between
    // in fixed notation.
    if (exponent >= 0 && exponent < 15)
        return "1" + std::string(static_cast<std::size_t>(exponent), '0');
    if (exponent < 0 && exponent >= -5)
        return "0" + DecimalSeparator() + std::string(static_cast<std::size_t>(-exponent - 1), '0') + "1";
    return "1E" + std::to_string(exponent);
}
