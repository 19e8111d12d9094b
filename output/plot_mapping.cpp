#include "plot_mapping.h"

std::optional<std::int32_t> PlotPixelIndex(double v)
{
    const ExtendedReal scaled = ((static_cast<ExtendedReal>(v) - 0.8) + 1.0) * PlotScale;
    // Toward zero; a NaN or a value outside the 32-bit range gives nothing.
    return scaled.TruncateToInt32();
}

ExtendedReal PlotPixelCentre(std::int32_t index) { return (((ExtendedReal(index) + 0.5) / PlotScale) - 1.0) + 0.8; }
