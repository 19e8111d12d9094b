#pragma once

#include <string>
#include <vector>

// The observed order of convergence in a run's asymptotic phase.
//
// The points a run keeps are those of its iterations without a rotation step
// (a rotation step drops its new point). From three consecutive kept
// iterations with errors e0 > e1 > e2 one estimate is
//     p ≈ ln(e2 / e1) / ln(e1 / e0),
// the computational order of convergence. Early iterations are far from the
// root, where that quotient says nothing of the method's order, and the
// errors near the rounding level are noise; so only triples whose errors all
// lie below AsymptoticBound and above the run's rounding level count. The
// result is the median of all such estimates, with their range: a single
// quotient of logarithms is easily thrown off by one lucky or unlucky step.
struct OrderEstimate {
    // The iterations (from 1) of the three errors.
    int first = 0;
    int second = 0;
    int third = 0;
    double p = 0;
};

struct ObservedOrder {
    enum class Outcome {
        Estimated,
        // Fewer than three consecutive kept iterations have a finite,
        // non-zero error.
        TooFewIterations,
        // In no three consecutive kept iterations does the error fall.
        NoConvergence,
        // The errors fall, but never three of them in a row below
        // AsymptoticBound.
        NotAsymptotic,
        // The errors fall below AsymptoticBound, but from there they reach
        // the rounding level in fewer than three kept iterations.
        RoundingLevel,
    };
    Outcome outcome = Outcome::TooFewIterations;
    // Every estimate taken, the earliest first.
    std::vector<OrderEstimate> estimates;
    double median = 0;
    double low = 0;
    double high = 0;
    // The first iteration of the first estimate and the last of the last.
    int firstIteration = 0;
    int lastIteration = 0;
};

// Errors at or above this are not yet in the asymptotic phase.
constexpr double AsymptoticBound = 1e-3;

// The order of a secant method in two variables that keeps three points:
// the real root of t³ = t² + 1.
constexpr double TheoreticalOrder = 1.4655712318767680267;

// Below this, relative to the size of the root the errors are measured
// from, an error is rounding noise: the new point is computed from function
// values in which terms near 1 cancel, and after convergence its distance
// from (-1, -1) wanders between about 1e-15 and 1e-13. Near (0, 0) nothing
// cancels and the errors keep their precision down to the smallest doubles.
constexpr double RoundingLevelPerRootSize = 1000 * 2.220446049250313e-16;

// errors[i] and rotations[i] belong to iteration i + 1; errors at or below
// roundingLevel are noise.
ObservedOrder EstimateOrder(const std::vector<double>& errors, const std::vector<bool>& rotations,
                            double roundingLevel = 0);

// p to two decimals in the user's notation, as "1,62".
std::string TwoDecimals(double p);
