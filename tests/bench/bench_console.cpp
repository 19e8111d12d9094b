// Not a test: times trisecant-run --summary on 100 000 triangles from its
// standard input, against the same runs in this process (the software
// extended real's figure of bench_twenty_iterations), in interleaved rounds,
// and prints the median of each and their ratio: what reading the lines,
// starting the program and writing the summary add to the solver's work.
// Usage: bench_console TRISECANT_RUN [TRIANGLES [ROUNDS]]
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "solver/run.h"
#include "solver_fixtures.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s TRISECANT_RUN [TRIANGLES [ROUNDS]]\n", argv[0]);
        return 2;
    }
    const std::string program = argv[1];
    const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100'000;
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;

    // Moderate random triangles, as bench_twenty_iterations has them, and
    // the same as the lines of a file, with digits enough to be the same doubles.
    std::mt19937_64 random(2024);
    std::uniform_real_distribution<double> unit(-2.0, 2.0);
    std::vector<SolverState> starts;
    const std::filesystem::path input =
        std::filesystem::temp_directory_path() / ("bench-console-" + std::to_string(random()) + ".txt");
    std::FILE* lines = std::fopen(input.c_str(), "w");
    if (!lines) {
        std::perror(input.c_str());
        return 1;
    }
    for (int i = 0; i < count; ++i) {
        double v[6];
        for (double& d : v)
            d = unit(random);
        starts.push_back(StartingFrom({v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}));
        std::fprintf(lines, "%.17g %.17g %.17g %.17g %.17g %.17g\n", v[0], v[1], v[2], v[3], v[4], v[5]);
    }
    std::fclose(lines);

    const std::string command = "'" + program + "' --summary --input - <'" + input.string() + "' >/dev/null";
    std::uint64_t sink = 0;
    std::vector<double> inProcess, console, ratios;
    int failures = 0;
    const auto runInProcess = [&] {
        const auto start = Clock::now();
        for (SolverState s : starts) {
            RunIterations(s, {});
            std::uint64_t bits;
            std::memcpy(&bits, &s.error, sizeof bits);
            sink += bits;
        }
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    const auto runConsole = [&] {
        const auto start = Clock::now();
        if (std::system(command.c_str()) != 0)
            ++failures;
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    for (int round = 0; round < rounds; ++round) {
        // Alternate which goes first, so neither always meets a warm or cold machine.
        double p, c;
        if (round % 2 == 0) {
            p = runInProcess();
            c = runConsole();
        } else {
            c = runConsole();
            p = runInProcess();
        }
        inProcess.push_back(p);
        console.push_back(c);
        ratios.push_back(c / p);
    }
    std::filesystem::remove(input);

    std::printf("%d triangles x %d interleaved rounds (checksum %016llx)\n", count, rounds,
                static_cast<unsigned long long>(sink));
    std::printf("in process, 20-iteration runs:       median %.3f s (%.2f us per run)\n", Median(inProcess),
                Median(inProcess) * 1e6 / count);
    std::printf("trisecant-run --summary from stdin:  median %.3f s (%.2f us per run)\n", Median(console),
                Median(console) * 1e6 / count);
    std::printf("ratio trisecant-run / in process:    median %.2f (of per-round ratios); the aim is 1.5 at most\n",
                Median(ratios));
    if (failures > 0)
        std::printf("trisecant-run failed in %d of %d rounds: its times are not those of whole runs\n", failures,
                    rounds);
    return 0;
}
