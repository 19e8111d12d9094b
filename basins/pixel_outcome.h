#pragma once

#include <cstdint>

#include "solver/run.h"
#include "solver/vertex.h"

// Where one starting triangle goes in one click's run, and how that is told.

// The system's two roots.
constexpr Vertex RootA{0, 0};
constexpr Vertex RootB{-1, -1};

// The distance of (x, y) from the root, computed as the solver computes its
// error from (0, 0): extended differences and sum of squares, one rounding
// to double, our correctly rounded square root. From (0, 0) it is the
// solver's error itself, bit for bit.
double DistanceFrom(const Vertex& root, double x, double y);

// "Within 1e-6 of a root" means: DistanceFrom(root, x, y) <= OutcomeTolerance.
constexpr double OutcomeTolerance = 1e-6;

// PointWithin(root, x, y): the one test above, for every view of many runs.
bool PointWithin(const Vertex& root, double x, double y);

enum class OutcomeKind : std::uint8_t {
    NotComputed = 0,  // a map's pixel whose run has not yet been done
    RootA = 1,        // the 20th point within 1e-6 of (0, 0)
    RootB = 2,        // the 20th point within 1e-6 of (-1, -1)
    None = 3,         // the 20th point near neither root, every point finite
    Breakdown = 4,    // the 20th point near neither root, and some point (the
                      // 20th or an earlier one) a NaN or an infinity
};
// (A rotation's point may be an infinity and be dropped by its step, as in
// the default triangle's 6th iteration: the run goes on to the root, so the
// 20th point decides first.)

struct PixelOutcome {
    OutcomeKind kind = OutcomeKind::NotComputed;
    // For RootA and RootB, the number (from 1) of the first iteration whose
    // point lies within 1e-6 of that root; 0 otherwise.
    int iteration = 0;

    friend bool operator==(const PixelOutcome&, const PixelOutcome&) = default;

    // One byte: the kind in the low 3 bits, the iteration above them.
    std::uint8_t Packed() const { return static_cast<std::uint8_t>(static_cast<int>(kind) | iteration << 3); }
    static PixelOutcome Unpacked(std::uint8_t b) { return {static_cast<OutcomeKind>(b & 7), b >> 3}; }
};

// Follows a run's points in their order and tells its outcome by the rule
// of OutcomeOfRun; a summary of runs that already has their points (the
// console program's) tells them by it too.
class OutcomeTracker {
public:
    void Add(double x, double y);
    PixelOutcome Outcome() const;

private:
    int iteration_ = 0;
    int firstA_ = 0;
    int firstB_ = 0;
    bool finite_ = true;
    bool lastA_ = false;
    bool lastB_ = false;
};

// A starting triangle (P3 the newest vertex, as in SolverState).
struct StartTriangle {
    Vertex P1;
    Vertex P2;
    Vertex P3;
};

// The form's triangle moved so that P3 lies at point; P1 and P2 keep their
// offsets from P3 (each offset a double difference, added to point).
StartTriangle MovedTo(const StartTriangle& form, const Vertex& point);

// A click's run of the solver: RunIterations, or the same sources built
// over another type (a benchmark's and a test's x87 build).
using RunFunction = void (*)(SolverState&, const IterationReport&);

// One click's run of 20 iterations from the triangle, by run, told: RootA
// or RootB when the 20th point is within 1e-6 of it; else Breakdown when
// any point is not finite; else None.
PixelOutcome OutcomeOfRun(const StartTriangle& start, RunFunction run = RunIterations);
