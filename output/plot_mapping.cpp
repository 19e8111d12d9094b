#include "plot_mapping.h"

#include <cmath>

std::optional<std::int32_t> PlotPixelIndex(double v)
{
    const ExtendedReal scaled = ((static_cast<ExtendedReal>(v) - 0.8) + 1.0) * PlotScale;
    // Truncation toward zero fits in 32 bits exactly for -2^31 - 1 < scaled < 2^31;
    // anything else (NaN included) must not reach the conversion.
    if (!(scaled > -2147483649.0L && scaled < 2147483648.0L))
        return std::nullopt;
    return static_cast<std::int32_t>(scaled);
}
