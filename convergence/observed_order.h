#pragma once

#include <string>
#include <vector>

// The observed order of convergence, p ≈ ln(e[k+1]/e[k]) / ln(e[k]/e[k-1]),
// from the last three consecutive iterations that are no rotation steps and
// whose errors are finite, non-zero and falling.
struct ObservedOrder {
    enum class Outcome {
        Estimated,
        // Fewer than three consecutive iterations without rotation have a
        // finite, non-zero error.
        TooFewIterations,
        // There are such iterations, but in none three of them is the error
        // falling.
        NoConvergence,
    };
    Outcome outcome = Outcome::TooFewIterations;
    double p = 0;
    // The number (from 1) of the first of the three iterations.
    int firstIteration = 0;
};

// errors[i] and rotations[i] belong to iteration i + 1.
ObservedOrder EstimateOrder(const std::vector<double>& errors, const std::vector<bool>& rotations);

// p to two decimals in the user's notation, as "1,62".
std::string TwoDecimals(double p);
