// Not a test: how much of one click the solver's arithmetic takes. Times the
// whole click of the shown window (offscreen: fields, file, pixels) and, side
// by side in the same rounds, the 20 iterations alone with the software
// extended real, and prints the median share.

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/unit1.h"
#include "locale_environment.h"
#include "solver/run.h"
#include "solver_fixtures.h"
#include "support/shown_form.h"
#include "temporary_directory.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <class F>
double Seconds(F&& work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const LocaleEnvironment german("de_DE.UTF-8");
    const TemporaryWorkingDirectory directory("bench-click");
    const ShownForm form;

    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 201;
    std::vector<double> clicks, solver;
    double sink = 0;
    for (int round = 0; round < rounds; ++round) {
        clicks.push_back(Seconds([] { Form1->Button1->OnClick(Form1->Button1); }));
        application.processEvents();  // the repaint that the click asked for
        solver.push_back(Seconds([&sink] {
            SolverState s = StartingFromTheDefaults();
            RunIterations(s);
            sink += s.error;
        }));
    }
    std::printf("one click (offscreen): median %.1f us; its 20 iterations alone: median %.1f us\n",
                Median(clicks) * 1e6, Median(solver) * 1e6);
    std::printf("share of the solver in a click: %.1f %% (checksum %g)\n", 100 * Median(solver) / Median(clicks), sink);
    return 0;
}
