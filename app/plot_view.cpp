/*
 * Gives the plot image its menu, tooltip and description. ConnectPlotView only stores callbacks,
 * which build their texts or open the save dialog when they are called. They hold plot and newest
 * by reference, so both must outlive them.
 */
#include "plot_view.h"

#include <cmath>
#include <utility>

#include "output/plot_mapping.h"
#include "number_text/number_text.h"
#include "vcl/save_dialog.h"
#include "messages/translated_text.h"

namespace {

// Rounds by way of thousandths: a middle of 0.1644 becomes 164.4, then 164, then 0.164.
std::string CoordinateText(std::int32_t index)
{
    const double middle = static_cast<double>(PlotPixelCentre(index));
    // + 0.0 turns the -0 of a small negative middle into 0.
    return FloatToStr(std::round(middle * 1000) / 1000 + 0.0);
}

void SavePlot(TImage& plot)
{
    TSaveDialog dialog;
    dialog.Title = TranslatedText("TForm1", "Save plot as");
    dialog.Filter = TranslatedText("TForm1", "PNG images (*.png)");
    dialog.DefaultExt = "png";
    dialog.FileName = TranslatedText("TForm1", "plot.png");
    // A dialog that is not confirmed leaves without writing anything.
    if (dialog.Execute(&plot))
        plot.SaveToFile(dialog.FileName);
}

}  // namespace

std::string PlotPointText(int X, int Y) { return "x = " + CoordinateText(X) + "\ny = " + CoordinateText(Y); }

std::string PlotDescription(const std::string& hint, const std::optional<Vertex>& newest)
{
    if (!newest)
        return hint + " " + TranslatedText("TForm1", "No point has been drawn yet.");
    const auto column = PlotPixelIndex(newest->x);
    const auto row = PlotPixelIndex(newest->y);
    const std::string x = FloatToStr(newest->x), y = FloatToStr(newest->y);
    // An index can be missing or lie off the surface, so both are tested before use; valid ones
    // run from 0 to PlotSide - 1. Otherwise the coordinates are told without a pixel.
    if (column && row && *column >= 0 && *column < PlotSide && *row >= 0 && *row < PlotSide)
        return hint + " " +
               FillIn(TranslatedText("TForm1", "Newest point: x = %1; y = %2; at pixel column %3, row %4."),
                      {x, y, std::to_string(*column), std::to_string(*row)});
    return hint + " " + FillIn(TranslatedText("TForm1", "Newest point: x = %1; y = %2; outside the plot."), {x, y});
}

void ConnectPlotView(TImage& plot, const std::optional<Vertex>& newest, TNotifyEvent openConvergence)
{
    plot.AddPopupMenuItem(TranslatedText("TForm1", "Copy plot"), [&plot](TObject*) { plot.CopyToClipboard(); });
    plot.AddPopupMenuItem(TranslatedText("TForm1", "Save plot as…"), [&plot](TObject*) { SavePlot(plot); });
    plot.AddPopupMenuItem(TranslatedText("TForm1", "Convergence…"), std::move(openConvergence), "Ctrl+K");
    // The tooltip also tells of the menu and its shortcut, which nothing else on the form shows.
    plot.PointHint = [](int X, int Y) {
        return PlotPointText(X, Y) + "\n" + TranslatedText("TForm1", "Right button: menu; Ctrl+K: convergence chart");
    };
    // Hint and newest are read at each request, so a later point is described without connecting
    // again.
    plot.DescriptionSource = [&plot, &newest] { return PlotDescription(plot.GetHint(), newest); };
}
