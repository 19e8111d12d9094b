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

#include "solver/run.h"
#include "solver_fixtures.h"
#include "x87_oracle/x87_solver.h"

namespace {

using Clock = std::chrono::steady_clock;

using Run = void (*)(SolverState&, const IterationReport&);

// One click's worth of solver work per triangle; the sum of the final bits
// keeps the work from being optimised away.
std::uint64_t RunAll(Run run, const std::vector<SolverState>& starts)
{
    std::uint64_t sum = 0;
    for (SolverState s : starts) {
        run(s, {});
        std::uint64_t bits;
        std::memcpy(&bits, &s.error, sizeof bits);
        sum += bits;
    }
    return sum;
}

double SecondsFor(Run run, const std::vector<SolverState>& starts, std::uint64_t& sink)
{
    const auto start = Clock::now();
    sink += RunAll(run, starts);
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
        starts.push_back(
            StartingFrom({unit(random), unit(random)}, {unit(random), unit(random)}, {unit(random), unit(random)}));

    const int kRounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 301;
    std::uint64_t sink = 0;
    std::vector<double> software, x87, ratios;
    for (int round = 0; round < kRounds; ++round) {
        // Alternate which goes first, so neither always meets a warm or cold machine.
        double s, h;
        if (round % 2 == 0) {
            s = SecondsFor(RunIterations, starts, sink);
            h = SecondsFor(X87_RunIterations, starts, sink);
        } else {
            h = SecondsFor(X87_RunIterations, starts, sink);
            s = SecondsFor(RunIterations, starts, sink);
        }
        software.push_back(s);
        x87.push_back(h);
        ratios.push_back(s / h);
    }
    const double perRun = 1e6 / static_cast<double>(starts.size());
    std::printf("20-iteration runs: %zu triangles x %d interleaved rounds (checksum %016llx)\n", starts.size(), kRounds,
                static_cast<unsigned long long>(sink));
    std::printf("software extended real: median %.2f us per run\n", Median(software) * perRun);
    std::printf("x87 long double:        median %.2f us per run\n", Median(x87) * perRun);
    std::printf("ratio software / x87:   median %.2f (of per-round ratios), %.2f (of the fastest rounds)\n",
                Median(ratios),
                *std::min_element(software.begin(), software.end()) / *std::min_element(x87.begin(), x87.end()));
    return 0;
}
