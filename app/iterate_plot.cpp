/*
 * Sets single pixels on a canvas; for an iterate, y gives the row and x the column.
 */
#include "iterate_plot.h"

#include "output/plot_mapping.h"

void DrawRootMarker(TCanvas& canvas) { canvas.SetPixel(RootMarkerPixel, RootMarkerPixel, clRed); }

void DrawIterate(TCanvas& canvas, double x, double y)
{
    const auto row = PlotPixelIndex(y);
    const auto column = PlotPixelIndex(x);
    if (row && column)
        canvas.SetPixel(*column, *row, clBlack);
}
