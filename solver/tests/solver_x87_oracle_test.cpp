#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "double_bits.h"
#include "solver/run.h"
#include "solver_fixtures.h"
#include "x87_oracle/x87_solver.h"

// The whole 20-iteration run with the software extended real against the same
// solver sources built over the x87's long double: every field of the state,
// bit for bit, after every step, and the same choice of step.

namespace {

constexpr int kRandomTriangles = 4000;
constexpr std::uint64_t kSeed = 0x5EC4'27A1'9E00'2024ull;

struct Triangle {
    Vertex P1, P2, P3;
};

std::vector<Triangle> EdgeTriangles()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double tiny = std::numeric_limits<double>::denorm_min();
    const double huge = std::numeric_limits<double>::max();
    return {
        {{0.5, 0.3}, {1, 1.1}, {0.9, 1}},  // the window's defaults
        {{0, 0}, {1, 0}, {0, 1}},
        {{0, 0}, {1, 1}, {2, 2}},                // collinear
        {{0, 2}, {0, 0}, {0, 1}},                // collinear, area -0
        {{1, 2}, {1, 2}, {3, -1}},               // two vertices coincide
        {{1, 1}, {1, 1}, {1, 1}},                // all coincide
        {{0, 0}, {0, 0}, {0, 0}},                // at the root
        {{-1, -1}, {-1.1, -0.9}, {-0.9, -1.2}},  // around the other root
        {{0, 0}, {50, 0}, {25, 1}},              // flat by exactly the boundary
        {{nan, 0}, {1, 0}, {0, 1}},
        {{0, nan}, {1, 0}, {0, 1}},
        {{inf, 0}, {1, 0}, {0, 1}},
        {{-inf, inf}, {1, 0}, {0, 1}},
        {{1e300, 1e300}, {-1e300, 2e300}, {3e300, -1e300}},
        {{huge, 0}, {0, huge}, {-huge, -huge}},
        {{1e-300, 2e-300}, {3e-300, -1e-300}, {-2e-300, 5e-301}},
        {{tiny, 0}, {0, tiny}, {tiny, tiny}},
        {{1e-160, 1e-160}, {2e-160, 0}, {0, 3e-160}},
        {{1e150, 1}, {1, 1e150}, {1e-150, 1e-150}},
        {{0.1, 0.2}, {0.1 + 1e-16, 0.2}, {0.1, 0.2 + 1e-16}},
    };
}

// Random triangles of several kinds: moderate, anywhere in the double range,
// tiny near the root, nearly degenerate, and any bits at all.
Triangle RandomTriangle(std::mt19937_64& random)
{
    std::uniform_real_distribution<double> unit(-2.0, 2.0);
    auto anyMagnitude = [&] {
        const int exponent = static_cast<int>(random() % 2000) - 1000;
        return std::ldexp(unit(random), exponent);
    };
    Triangle t{};
    switch (random() % 5) {
    case 0:
        t = {{unit(random), unit(random)}, {unit(random), unit(random)}, {unit(random), unit(random)}};
        break;
    case 1:
        t = {{anyMagnitude(), anyMagnitude()}, {anyMagnitude(), anyMagnitude()}, {anyMagnitude(), anyMagnitude()}};
        break;
    case 2: {
        const double scale = std::ldexp(1.0, -static_cast<int>(random() % 60));
        t = {{unit(random) * scale, unit(random) * scale},
             {unit(random) * scale, unit(random) * scale},
             {unit(random) * scale, unit(random) * scale}};
        break;
    }
    case 3: {  // P3 on or next to the line through P1 and P2
        const Vertex P1{unit(random), unit(random)}, P2{unit(random), unit(random)};
        const double s = unit(random);
        const double nudge = std::ldexp(unit(random), -static_cast<int>(random() % 64));
        t = {P1, P2, {P1.x + s * (P2.x - P1.x) + nudge, P1.y + s * (P2.y - P1.y)}};
        break;
    }
    default:
        t = {
            {FromBits(random()), FromBits(random())}, {unit(random), unit(random)}, {FromBits(random()), unit(random)}};
        break;
    }
    return t;
}

// Names the fields that differ, with both values' bits.
std::string Differences(const SolverState& soft, const SolverState& x87)
{
    struct Field {
        const char* name;
        double SolverState::*member;
    };
    static const Field fields[] = {{"x", &SolverState::x},   {"y", &SolverState::y},         {"SqT", &SolverState::SqT},
                                   {"Sq", &SolverState::Sq}, {"error", &SolverState::error}, {"A1", &SolverState::A1},
                                   {"B1", &SolverState::B1}, {"R1", &SolverState::R1},       {"A2", &SolverState::A2},
                                   {"B2", &SolverState::B2}, {"R2", &SolverState::R2}};
    std::string out;
    auto compare = [&](const std::string& name, double a, double b) {
        if (BitsOf(a) == BitsOf(b))
            return;
        char text[96];
        std::snprintf(text, sizeof text, " %s %016" PRIx64 " (x87 %016" PRIx64 ")", name.c_str(), BitsOf(a), BitsOf(b));
        out += text;
    };
    for (const auto& f : fields)
        compare(f.name, soft.*f.member, x87.*f.member);
    const Vertex SolverState::*vertices[] = {&SolverState::P1, &SolverState::P2, &SolverState::P3};
    for (int i = 0; i < 3; ++i) {
        compare("P" + std::to_string(i + 1) + ".x", (soft.*vertices[i]).x, (x87.*vertices[i]).x);
        compare("P" + std::to_string(i + 1) + ".y", (soft.*vertices[i]).y, (x87.*vertices[i]).y);
    }
    return out;
}

struct RunSummary {
    bool same = true;
    bool metNaN = false;
    bool rotated = false;
};

// Every iteration's state as the run reports it, and the state it ends in.
struct RecordedRun {
    std::vector<SolverState> iterations;
    std::vector<bool> rotations;
    SolverState last;
};

RecordedRun Record(void (*run)(SolverState&, const IterationReport&), const Triangle& t)
{
    RecordedRun out;
    out.last = StartingFrom(t.P1, t.P2, t.P3);
    run(out.last, [&out](const SolverState& s, bool rotation) {
        out.iterations.push_back(s);
        out.rotations.push_back(rotation);
    });
    return out;
}

RunSummary CompareRun(const Triangle& t, const std::string& label)
{
    RunSummary summary;
    const RecordedRun soft = Record(RunIterations, t), x87 = Record(X87_RunIterations, t);
    for (int i = 0; i < IterationsPerRun && summary.same; ++i) {
        // Each iteration's state holds the vertices its predecessor's step left.
        std::string differences = Differences(soft.iterations[i], x87.iterations[i]);
        if (soft.rotations[i] != x87.rotations[i])
            differences += " the step taken";
        if (differences.empty() && i + 1 == IterationsPerRun)
            differences = Differences(soft.last, x87.last);
        if (!differences.empty()) {
            ADD_FAILURE() << label << ", iteration " << i + 1 << ":" << differences;
            summary.same = false;
        }
        const SolverState& state = soft.iterations[i];
        summary.metNaN = summary.metNaN || std::isnan(state.x) || std::isnan(state.SqT) || std::isnan(state.A1);
        summary.rotated = summary.rotated || soft.rotations[i];
    }
    return summary;
}

std::string Describe(const Triangle& t)
{
    char text[200];
    std::snprintf(text, sizeof text, "triangle (%a, %a), (%a, %a), (%a, %a)", t.P1.x, t.P1.y, t.P2.x, t.P2.y, t.P3.x,
                  t.P3.y);
    return text;
}

TEST(SolverAgainstX87, TwentyIterationsOfEdgeTrianglesGiveTheSameBits)
{
    for (const Triangle& t : EdgeTriangles())
        CompareRun(t, Describe(t));
}

TEST(SolverAgainstX87, TwentyIterationsOfRandomTrianglesGiveTheSameBits)
{
    std::mt19937_64 random(kSeed);
    int mismatches = 0, withNaN = 0, withRotation = 0;
    for (int i = 0; i < kRandomTriangles && mismatches < 10; ++i) {
        const Triangle t = RandomTriangle(random);
        const RunSummary s = CompareRun(t, Describe(t) + " (number " + std::to_string(i) + ")");
        mismatches += !s.same;
        withNaN += s.metNaN;
        withRotation += s.rotated;
    }
    EXPECT_EQ(mismatches, 0);
    // Runs that meet NaNs (whose signs the term order decides) and rotations
    // must be among them, or the comparison proves little.
    EXPECT_GE(withNaN, 100);
    EXPECT_GE(withRotation, 1000);
}

}  // namespace
