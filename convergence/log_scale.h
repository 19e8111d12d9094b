#pragma once

#include <string>
#include <vector>

// A logarithmic scale over whole decades, 10^low to 10^high (low < high).
struct DecadeRange {
    int low = -1;
    int high = 0;
};

// What a value is on a log scale: a point on it, or a mark at the chart's
// edge with its word.
enum class ValueClass { Positive, Zero, Infinite, NotANumber };

// Zero for 0 and -0; Infinite for either infinity; NotANumber for a NaN and
// for a negative number, which no series of the chart holds (distances,
// areas, squared lengths) and which no log scale shows.
ValueClass Classify(double value);

// The smallest whole decades that hold every positive finite value, at least
// one decade; 0.1 to 1 when there is none.
DecadeRange DecadesSpanning(const std::vector<double>& values);

// log10 of a positive finite value, exact at the powers of ten that a double
// holds, so that a value on a decade lies on its line.
double DecadeOf(double value);

// Every how many decades a label goes, so that labels of the given height
// (in pixels) do not meet on an axis of that many pixels: 1, 2, 5, 10, 20,
// 50, ... decades.
int LabelStep(const DecadeRange& range, int axisPixels, int labelPixels);

// 10^exponent as the fields write numbers (FloatToStr): "0,001", "1",
// "100", "0,00001", "1E-6", "1E15", "1E-320", in the user's notation.
std::string DecadeLabel(int exponent);
