/*
 * Turns the iterations of a run into series of values, a layout and sentences about the result.
 * SetIterations stores the run and works out its root; everything else is computed anew from the
 * stored state at each call. Shown decides which series count, and through Visible it also shapes
 * the decades, the edge rows and the tooltip, so a switched-off series can change the scale.
 * OrderSeries picks the distance that both the estimate and its wording use. The start triangle is
 * set separately and affects only StartSentence.
 */
#include "convergence_chart.h"

#include <limits>
#include <utility>

#include "convergence/root_distance.h"
#include "messages/translated_text.h"
#include "number_text/number_text.h"

namespace {

// The same context word that the TRANSLATABLE entries below carry; Text passes it on with the
// source text, so the two have to change together.
const char* const context = "Convergence";

std::string Text(const char* source) { return TranslatedText(context, source); }

std::string RootText(const Vertex& root) { return "(" + FloatToStr(root.x) + ", " + FloatToStr(root.y) + ")"; }

}  // namespace

void ConvergenceChart::SetIterations(ClickIterations iterations)
{
    iterations_ = std::move(iterations);
    // Reads the member, because the parameter has been moved from by now. The root has to be
    // renewed with each new run, since Shown and OrderSeries depend on it.
    root_ = ApproachedRoot(iterations_);
}

void ConvergenceChart::SetShown(SeriesId series, bool shown)
{
    if (series == SeriesId::SqT)
        showSqT_ = shown;
    else if (series == SeriesId::Sq)
        showSq_ = shown;
}

bool ConvergenceChart::Shown(SeriesId series) const
{
    switch (series) {
    case SeriesId::Error:
        return true;
    case SeriesId::OtherRootDistance:
        // The comparison is exact: a root that differs from OtherRoot in the last bit would not
        // bring this series up. Without a root the first test already gives false, so root_ is not
        // dereferenced.
        return root_ && root_->x == OtherRoot.x && root_->y == OtherRoot.y;
    case SeriesId::SqT:
        return showSqT_;
    case SeriesId::Sq:
        return showSq_;
    }
    return false;
}

// Error is shown in every case, so the result has at least one entry.
std::vector<SeriesId> ConvergenceChart::Visible() const
{
    std::vector<SeriesId> visible;
    for (SeriesId series : {SeriesId::Error, SeriesId::OtherRootDistance, SeriesId::SqT, SeriesId::Sq})
        if (Shown(series))
            visible.push_back(series);
    return visible;
}

// Gives one value per record in the order of the run, so iteration i is at index i - 1;
// IterationText relies on this. The vector is built anew at each call.
std::vector<double> ConvergenceChart::Values(SeriesId series) const
{
    std::vector<double> values;
    values.reserve(iterations_.size());
    for (const IterationRecord& r : iterations_) {
        switch (series) {
        case SeriesId::Error:
            values.push_back(r.error);
            break;
        case SeriesId::OtherRootDistance:
            values.push_back(DistanceFrom(OtherRoot, r.x, r.y));
            break;
        case SeriesId::SqT:
            values.push_back(r.SqT);
            break;
        case SeriesId::Sq:
            values.push_back(r.Sq);
            break;
        }
    }
    return values;
}

std::vector<bool> ConvergenceChart::Rotations() const
{
    std::vector<bool> rotations;
    for (const IterationRecord& r : iterations_)
        rotations.push_back(r.rotation);
    return rotations;
}

// In a run toward (-1, -1) the distance from (0, 0) settles near the distance between the two
// roots, about 1.41, and does not fall to zero. Only the distance from the root approached can
// show an order.
SeriesId ConvergenceChart::OrderSeries() const
{
    return Shown(SeriesId::OtherRootDistance) ? SeriesId::OtherRootDistance : SeriesId::Error;
}

// Doubles near -1 lie about 1E-16 to 2E-16 apart, so a distance from (-1, -1) becomes coarse at
// about that size. The level passed for it therefore grows with that root's distance from the
// origin; for the error it is 0.
ObservedOrder ConvergenceChart::Order() const
{
    // The distance from (0, 0) keeps its precision down to the smallest
    // doubles; one from (-1, -1) does not.
    const double level = OrderSeries() == SeriesId::OtherRootDistance
                             ? RoundingLevelPerRootSize * DistanceFrom(OriginRoot, OtherRoot.x, OtherRoot.y)
                             : 0;
    // Values and Rotations both walk iterations_ from the front, so equal indexes mean the same
    // iteration.
    return EstimateOrder(Values(OrderSeries()), Rotations(), level);
}

// Pools the visible series into one range, so that they share a scale. Zeros, infinities and NaN
// are passed along too; DecadesSpanning skips them, and Has reports them for the edge rows.
DecadeRange ConvergenceChart::Decades() const
{
    std::vector<double> all;
    for (SeriesId series : Visible())
        for (double v : Values(series))
            all.push_back(v);
    return DecadesSpanning(all);
}

bool ConvergenceChart::Has(ValueClass kind) const
{
    for (SeriesId series : Visible())
        for (double v : Values(series))
            if (Classify(v) == kind)
                return true;
    return false;
}

ChartLayout ConvergenceChart::Layout(int width, int height) const
{
    // Before the first run the axis is divided into 20 iterations. There are no values then, so
    // Decades gives the default range and no edge row appears.
    const int iterations = Empty() ? 20 : static_cast<int>(iterations_.size());
    return ChartLayout(width, height, Decades(), iterations, Has(ValueClass::NotANumber), Has(ValueClass::Infinite),
                       Has(ValueClass::Zero));
}

std::string ConvergenceChart::SeriesName(SeriesId series)
{
    switch (series) {
    case SeriesId::Error:
        return Text(TRANSLATABLE("Convergence", "error (distance from (0, 0))"));
    case SeriesId::OtherRootDistance:
        return Text(TRANSLATABLE("Convergence", "distance from (-1, -1)"));
    case SeriesId::SqT:
        return Text(TRANSLATABLE("Convergence", "SqT (triangle area)"));
    case SeriesId::Sq:
        return Text(TRANSLATABLE("Convergence", "Sq (longest side squared)"));
    }
    return {};
}

std::string ConvergenceChart::EdgeWord(ValueClass kind)
{
    // The words of the fields (FloatToStr).
    switch (kind) {
    case ValueClass::Zero:
        return FloatToStr(0.0);
    case ValueClass::Infinite:
        return FloatToStr(std::numeric_limits<double>::infinity());
    case ValueClass::NotANumber:
        return FloatToStr(std::numeric_limits<double>::quiet_NaN());
    case ValueClass::Positive:
        // A positive value has its place on the scale and no edge row, so it gets an empty text.
        break;
    }
    return {};
}

// The sentences about a run have no full stop at their end, while the one for an empty chart has
// its own. Description depends on this difference when it joins the texts.
std::string ConvergenceChart::OrderSentence() const
{
    if (Empty())
        return Text(TRANSLATABLE("Convergence", "Nothing to show yet: click Button1 to run the method."));
    const ObservedOrder order = Order();
    const std::string bound = FloatToStr(AsymptoticBound);
    const bool distances = OrderSeries() == SeriesId::OtherRootDistance;
    switch (order.outcome) {
    case ObservedOrder::Outcome::Estimated: {
        // A single estimate has no median or range to speak of, so this text names its three
        // iterations instead.
        if (order.estimates.size() == 1) {
            const OrderEstimate& e = order.estimates.front();
            const char* text =
                distances ? TRANSLATABLE("Convergence", "observed order p ≈ %1, the only estimate, from the distances "
                                                        "from (-1, -1) below %5 in iterations %2, %3 and %4")
                          : TRANSLATABLE("Convergence", "observed order p ≈ %1, the only estimate, from the errors "
                                                        "below %5 in iterations %2, %3 and %4");
            // The list follows the numbers of the placeholders, not their places in the sentence:
            // the bound comes last as %5, though it is read before %2. Both wordings share this
            // list, so their numbering has to stay the same.
            return FillIn(Text(text), {TwoDecimals(order.median), std::to_string(e.first), std::to_string(e.second),
                                       std::to_string(e.third), bound});
        }
        const char* text =
            distances ? TRANSLATABLE("Convergence", "observed order p ≈ %1, the median of %2 estimates from the "
                                                    "distances from (-1, -1) below %3 in iterations %4 to %5, "
                                                    "ranging from %6 to %7")
                      : TRANSLATABLE("Convergence", "observed order p ≈ %1, the median of %2 estimates from the "
                                                    "errors below %3 in iterations %4 to %5, ranging from %6 to %7");
        // Here the bound is %3, unlike in the text for a single estimate.
        return FillIn(Text(text), {TwoDecimals(order.median), std::to_string(order.estimates.size()), bound,
                                   std::to_string(order.firstIteration), std::to_string(order.lastIteration),
                                   TwoDecimals(order.low), TwoDecimals(order.high)});
    }
    case ObservedOrder::Outcome::TooFewIterations:
        return Text(TRANSLATABLE("Convergence", "No order can be read from this run: fewer than three consecutive "
                                                "iterations without a rotation step have a finite, non-zero error"));
    case ObservedOrder::Outcome::NoConvergence:
        return Text(TRANSLATABLE("Convergence", "No order can be read from this run: in no three consecutive "
                                                "iterations without a rotation step does the error fall, so the run "
                                                "does not converge"));
    case ObservedOrder::Outcome::NotAsymptotic:
        return FillIn(Text(TRANSLATABLE("Convergence", "No order can be read from this run: its errors never fall "
                                                       "below %1 in three consecutive iterations without a rotation "
                                                       "step, so it does not reach the phase where the order shows")),
                      {bound});
    case ObservedOrder::Outcome::RoundingLevel:
        return FillIn(Text(TRANSLATABLE("Convergence", "No order can be read from this run: below %1 its errors "
                                                       "reach the rounding level in fewer than three iterations "
                                                       "without a rotation step")),
                      {bound});
    }
    return {};
}

std::string ConvergenceChart::ReferenceSentence() const
{
    if (Empty())
        return {};
    // That root is about 1.4656: its cube and its square plus 1 both come to about 3.148.
    return FillIn(Text(TRANSLATABLE("Convergence", "For reference, the theoretical order of this secant method with "
                                                   "three points is about %1, the real root of t³ = t² + 1.")),
                  {TwoDecimals(TheoreticalOrder)});
}

std::string ConvergenceChart::StartSentence() const
{
    // SetStart and SetIterations are separate calls, so either part can be there without the
    // other; the sentence needs both.
    if (Empty() || !start_)
        return {};
    const auto& [p1, p2, p3] = *start_;
    // The semicolon keeps the two coordinates of a point apart even where the numbers have a
    // decimal comma.
    return FillIn(
        Text(TRANSLATABLE("Convergence", "Starting triangle: P1 (%1; %2), P2 (%3; %4), P3 (%5; %6).")),
        {FloatToStr(p1.x), FloatToStr(p1.y), FloatToStr(p2.x), FloatToStr(p2.y), FloatToStr(p3.x), FloatToStr(p3.y)});
}

std::string ConvergenceChart::RootSentence() const
{
    if (Empty())
        return {};
    if (!root_)
        return Text(TRANSLATABLE("Convergence", "The run approaches neither root."));
    // This series is shown exactly when the root is OtherRoot, so the test also tells which root
    // was reached. The figure for %2 is the distance between the two roots, the square root of 2
    // or about 1.41, not a value measured in the run.
    if (Shown(SeriesId::OtherRootDistance))
        return FillIn(
            Text(TRANSLATABLE("Convergence", "The run approaches the other root %1: its error from (0, 0) stays near "
                                             "%2, and the chart also shows its distance from %1.")),
            {RootText(*root_), TwoDecimals(DistanceFrom(OriginRoot, OtherRoot.x, OtherRoot.y))});
    return FillIn(Text(TRANSLATABLE("Convergence", "The run approaches the root %1.")), {RootText(*root_)});
}

std::string ConvergenceChart::Description() const
{
    const std::string what = Text(TRANSLATABLE(
        "Convergence", "Convergence chart: the error of each iteration of the last click on a log scale."));
    if (Empty())
        return what + " " + OrderSentence();
    // The return above has dealt with an empty run, so there is a last record to read.
    const IterationRecord& last = iterations_.back();
    // The ". " after the order closes a sentence that comes without its full stop; the other parts
    // bring their own.
    return what + " " + OrderSentence() + ". " + ReferenceSentence() + " " +
           FillIn(Text(TRANSLATABLE("Convergence", "Last error: %1.")), {FloatToStr(last.error)}) + " " +
           RootSentence() + " " + KeysHint();
}

std::string ConvergenceChart::KeysHint()
{
    return Text(TRANSLATABLE("Convergence", "Left and Right arrows go from iteration to iteration, Home and End to "
                                            "the first and last."));
}

// Gives SqT and Sq whether or not they are switched on, whereas IterationText lists only the
// visible series.
std::string ConvergenceChart::CursorText(int iteration) const
{
    // Iterations count from 1 and the vector from 0. A number outside the run, which includes any
    // number while the run is empty, gives an empty text.
    if (iteration < 1 || iteration > static_cast<int>(iterations_.size()))
        return {};
    const IterationRecord& r = iterations_[static_cast<std::size_t>(iteration - 1)];
    const std::string number = std::to_string(iteration), count = std::to_string(iterations_.size());
    std::string text = FillIn(Text(r.rotation ? TRANSLATABLE("Convergence", "Iteration %1 of %2, a rotation step:")
                                              : TRANSLATABLE("Convergence", "Iteration %1 of %2, no rotation step:")),
                              {number, count});
    text += " " + FillIn(Text(TRANSLATABLE("Convergence", "error %1;")), {FloatToStr(r.error)});
    if (Shown(SeriesId::OtherRootDistance))
        text += " " + FillIn(Text(TRANSLATABLE("Convergence", "distance from (-1, -1) %1;")),
                             {FloatToStr(DistanceFrom(OtherRoot, r.x, r.y))});
    text += " " + FillIn(Text(TRANSLATABLE("Convergence", "SqT %1; Sq %2.")), {FloatToStr(r.SqT), FloatToStr(r.Sq)});
    return text;
}

std::string ConvergenceChart::IterationText(int iteration) const
{
    if (iteration < 1 || iteration > static_cast<int>(iterations_.size()))
        return {};
    const IterationRecord& r = iterations_[static_cast<std::size_t>(iteration - 1)];
    std::string text = FillIn(Text(TRANSLATABLE("Convergence", "Iteration %1")), {std::to_string(iteration)});
    if (r.rotation)
        text += " (" + Text(TRANSLATABLE("Convergence", "rotation step")) + ")";
    text += "\nx = " + FloatToStr(r.x) + "\ny = " + FloatToStr(r.y);
    // The range check above also covers this index, since Values has as many entries as the run.
    // Each visible series is built in full to read one value from it, so the cost grows with the
    // length of the run.
    for (SeriesId series : Visible())
        text += "\n" + SeriesName(series) + " = " + FloatToStr(Values(series)[static_cast<std::size_t>(iteration - 1)]);
    return text;
}
