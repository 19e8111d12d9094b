/*
 * Tells where a solver run from one starting triangle ends. OutcomeOfRun feeds each reported point
 * to an OutcomeTracker, which tests it against both roots and, after the run, names the outcome by
 * the last point. Points must be added in run order, because the iteration number is just a count
 * of Add calls.
 */
#include "pixel_outcome.h"

#include <cmath>

#include "numeric/extended_real.h"
#include "numeric/square_root.h"

double DistanceFrom(const Vertex& root, double x, double y)
{
    const ExtendedReal dx = ExtendedReal(root.x) - x;
    const ExtendedReal dy = ExtendedReal(root.y) - y;
    return SquareRoot(static_cast<double>(dx * dx + dy * dy));
}

// A NaN coordinate fails the comparisons, so the negated test returns false for it.
bool PointWithin(const Vertex& root, double x, double y)
{
    // A point farther than 2e-6 from the root along an axis is more than
    // 1e-6 away whatever the roundings; the exact distance only near it.
    if (!(std::fabs(x - root.x) <= 2e-6 && std::fabs(y - root.y) <= 2e-6))
        return false;
    return DistanceFrom(root, x, y) <= OutcomeTolerance;
}

StartTriangle MovedTo(const StartTriangle& form, const Vertex& point)
{
    const Vertex d1{form.P1.x - form.P3.x, form.P1.y - form.P3.y};
    const Vertex d2{form.P2.x - form.P3.x, form.P2.y - form.P3.y};
    return {{point.x + d1.x, point.y + d1.y}, {point.x + d2.x, point.y + d2.y}, point};
}

void OutcomeTracker::Add(double x, double y)
{
    ++iteration_;
    if (!std::isfinite(x) || !std::isfinite(y)) {
        finite_ = false;
        // An earlier hit must not pass for the last point's; firstA_ and firstB_ stay, in case the
        // run comes back.
        lastA_ = lastB_ = false;
        return;
    }
    lastA_ = PointWithin(RootA, x, y);
    lastB_ = !lastA_ && PointWithin(RootB, x, y);
    // Hits at iterations 4 and 20 report 4, even if the run strayed between them.
    if (lastA_ && firstA_ == 0)
        firstA_ = iteration_;
    if (lastB_ && firstB_ == 0)
        firstB_ = iteration_;
}

PixelOutcome OutcomeTracker::Outcome() const
{
    if (lastA_)
        return {OutcomeKind::RootA, firstA_};
    if (lastB_)
        return {OutcomeKind::RootB, firstB_};
    return {finite_ ? OutcomeKind::None : OutcomeKind::Breakdown, 0};
}

PixelOutcome OutcomeOfRun(const StartTriangle& start, RunFunction run)
{
    SolverState s{};
    s.P1 = start.P1;
    s.P2 = start.P2;
    s.P3 = start.P3;
    OutcomeTracker tracker;
    run(s, [&tracker](const SolverState& it, bool) { tracker.Add(it.x, it.y); });
    return tracker.Outcome();
}
