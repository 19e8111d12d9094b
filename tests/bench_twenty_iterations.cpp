// Not a test: times the 20-iteration run with the software extended real and
// with the same solver sources built over the x87's long double (optimised
// as the program is), interleaved in one process, and prints the median ratio.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "solver/iteration_steps.h"
#include "solver_fixtures.h"
#include "x87_oracle/x87_solver.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Steps {
    void (*compute)(SolverState&);
    bool (*isFlat)(const SolverState&);
    void (*rotate)(SolverState&);
    void (*plain)(SolverState&);
};

const Steps kSoftware{ComputeIterate, IsFlat, RotationStep, PlainStep};
const Steps kX87{X87_ComputeIterate, X87_IsFlat, X87_RotationStep, X87_PlainStep};

// One click's worth of solver work per triangle; the sum of the final bits
// keeps the work from being optimised away.
std::uint64_t RunAll(const Steps& steps, const std::vector<SolverState>& starts)
{
    std::uint64_t sum = 0;
    for (SolverState s : starts) {
        for (int i = 0; i < 20; ++i) {
            steps.compute(s);
            steps.isFlat(s) ? steps.rotate(s) : steps.plain(s);
        }
        std::uint64_t bits;
        std::memcpy(&bits, &s.error, sizeof bits);
        sum += bits;
    }
    return sum;
}

double SecondsFor(const Steps& steps, const std::vector<SolverState>& starts, std::uint64_t& sink)
{
    const auto start = Clock::now();
    sink += RunAll(steps, starts);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    // The window's defaults and moderate random triangles.
    std::vector<SolverState> starts{StartingFromTheDefaults()};
    std::mt19937_64 random(2024);
    std::uniform_real_distribution<double> unit(-2.0, 2.0);
    while (starts.size() < 64)
        starts.push_back(StartingFrom({unit(random), unit(random)}, {unit(random), unit(random)},
                                      {unit(random), unit(random)}));

    const int kRounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 301;
    std::uint64_t sink = 0;
    std::vector<double> software, x87, ratios;
    for (int round = 0; round < kRounds; ++round) {
        // Alternate which goes first, so neither always meets a warm or cold machine.
        double s, h;
        if (round % 2 == 0) {
            s = SecondsFor(kSoftware, starts, sink);
            h = SecondsFor(kX87, starts, sink);
        } else {
            h = SecondsFor(kX87, starts, sink);
            s = SecondsFor(kSoftware, starts, sink);
        }
        software.push_back(s);
        x87.push_back(h);
        ratios.push_back(s / h);
    }
    const double perRun = 1e6 / static_cast<double>(starts.size());
    std::printf("20-iteration runs: %zu triangles x %d interleaved rounds (checksum %016llx)\n", starts.size(),
                kRounds, static_cast<unsigned long long>(sink));
    std::printf("software extended real: median %.2f us per run\n", Median(software) * perRun);
    std::printf("x87 long double:        median %.2f us per run\n", Median(x87) * perRun);
    std::printf("ratio software / x87:   median %.2f (of per-round ratios), %.2f (of the fastest rounds)\n",
                Median(ratios), *std::min_element(software.begin(), software.end()) /
                                    *std::min_element(x87.begin(), x87.end()));
    return 0;
}
