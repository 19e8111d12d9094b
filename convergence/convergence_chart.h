#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "convergence/chart_layout.h"
#include "convergence/iteration_record.h"
#include "convergence/log_scale.h"
#include "convergence/observed_order.h"
#include "solver/vertex.h"

// The series a chart can draw, each one value per iteration.
enum class SeriesId {
    Error,              // the distance from (0, 0), the result file's error
    OtherRootDistance,  // the distance from (-1, -1)
    SqT,                // the triangle's area
    Sq,                 // the square of its longest side
};

// The convergence chart of a click: its series, the root the run
// approaches, the observed order and the texts that say them, in the
// user's language and notation. The error is always drawn, the distance
// from (-1, -1) when the run approaches that root, SqT and Sq while they
// are switched on (as they are at first).
class ConvergenceChart {
public:
    // The iterations of the last click; nothing before the first.
    void SetIterations(ClickIterations iterations);
    // The triangle the last click started from (P1, P2, P3).
    void SetStart(const std::array<Vertex, 3>& start) { start_ = start; }
    const ClickIterations& Iterations() const { return iterations_; }
    bool Empty() const { return iterations_.empty(); }

    // Switches SqT or Sq on or off; the other series are not switchable.
    void SetShown(SeriesId series, bool shown);
    bool Switchable(SeriesId series) const { return series == SeriesId::SqT || series == SeriesId::Sq; }
    bool Shown(SeriesId series) const;
    // The series drawn, in the order of the legend.
    std::vector<SeriesId> Visible() const;

    std::vector<double> Values(SeriesId series) const;
    std::vector<bool> Rotations() const;

    std::optional<Vertex> Root() const { return root_; }
    // The distance the order is measured in: from (-1, -1) when the run
    // approaches it, the error otherwise.
    SeriesId OrderSeries() const;
    ObservedOrder Order() const;

    // The decades that hold the drawn series, and whether any of them has a
    // value of the class (for the edge rows).
    DecadeRange Decades() const;
    bool Has(ValueClass kind) const;
    // The places of everything in a picture of that size.
    ChartLayout Layout(int width, int height) const;

    // The texts, in the user's language and notation.
    static std::string SeriesName(SeriesId series);
    static std::string EdgeWord(ValueClass kind);
    // The observed order, or why none can be read; and the theoretical
    // order it is to be compared with (nothing before the first click).
    std::string OrderSentence() const;
    std::string ReferenceSentence() const;
    std::string RootSentence() const;
    // The triangle the click started from, as the fields write numbers;
    // nothing before the first click.
    std::string StartSentence() const;
    // What a screen reader reads: what the chart shows, the order and the
    // last error.
    std::string Description() const;
    // The values of iteration i (from 1), one a line, for the tooltip.
    std::string IterationText(int iteration) const;
    // Iteration i (from 1) as one sentence for a screen reader, when the
    // keyboard's cursor is on it: its number, whether it was a rotation
    // step, its error (and distance from (-1, -1) where the chart shows it),
    // SqT and Sq, as the fields write numbers.
    std::string CursorText(int iteration) const;
    // How the keyboard moves through the chart.
    static std::string KeysHint();

private:
    ClickIterations iterations_;
    std::optional<Vertex> root_;
    std::optional<std::array<Vertex, 3>> start_;
    bool showSqT_ = true;
    bool showSq_ = true;
};
