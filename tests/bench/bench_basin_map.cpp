// Not a test: times a 1000 x 1000 basin map of the default region from the
// default triangle with the software extended real on 1, 2, 4, 8 and all the
// cores this process may run on, and the same map over the x87's long
// double (the solver's sources built so, optimised as the program is) on one
// and all cores, in one run. Prints the times, the ratio to the x87 map on
// all cores and the speed-up against one core. Asserts nothing.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "basins/basin_map.h"
#include "usable_cores.h"
#include "x87_oracle/x87_solver.h"

namespace {

using Clock = std::chrono::steady_clock;

const StartTriangle kDefaultForm{{0.5, 0.3}, {1, 1.1}, {0.9, 1}};

struct Timed {
    double seconds;
    std::uint64_t hash;
};

Timed TimeMap(int side, int threads, RunFunction run)
{
    BasinMap map(kDefaultForm, {}, side, side, run);
    const auto start = Clock::now();
    map.Compute(threads);
    return {std::chrono::duration<double>(Clock::now() - start).count(), map.Hash()};
}

}  // namespace

int main(int argc, char** argv)
{
    const int side = argc > 1 ? std::max(8, std::atoi(argv[1])) : 1000;
    const int all = UsableCores();
    std::printf("basin map %d x %d, default region and triangle; %d cores to run on\n", side, side, all);

    std::vector<int> counts{1, 2, 4, 8};
    while (!counts.empty() && counts.back() >= all)
        counts.pop_back();
    counts.push_back(all);

    std::vector<Timed> software;
    for (const int threads : counts) {
        software.push_back(TimeMap(side, threads, RunIterations));
        std::printf("software extended real, %2d threads: %7.2f s  (speed-up %5.2f)\n", threads,
                    software.back().seconds, software.front().seconds / software.back().seconds);
    }
    const Timed x87One = TimeMap(side, 1, X87_RunIterations);
    const Timed x87All = TimeMap(side, all, X87_RunIterations);
    std::printf("x87 long double,        %2d threads: %7.2f s\n", 1, x87One.seconds);
    std::printf("x87 long double,        %2d threads: %7.2f s  (speed-up %5.2f)\n", all, x87All.seconds,
                x87One.seconds / x87All.seconds);

    const Timed& softwareAll = software.back();
    bool same = x87One.hash == x87All.hash;
    for (const Timed& t : software)
        same = same && t.hash == x87All.hash;
    std::printf("ratio software / x87 on all cores: %.2f (goal <= 4)\n", softwareAll.seconds / x87All.seconds);
    std::printf("speed-up on %d cores against one: %.2f = %.2f x the cores (goal >= 0.8)\n", all,
                software.front().seconds / softwareAll.seconds, software.front().seconds / softwareAll.seconds / all);
    std::printf("every map the same grid: %s (hash %016llx)\n", same ? "yes" : "NO",
                static_cast<unsigned long long>(softwareAll.hash));
    return 0;
}
