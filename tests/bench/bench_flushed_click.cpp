// Not a test: what it costs a click that its block is on the disk before the
// click is done. Times whole clicks of the shown window (offscreen: fields,
// file, pixels), in the same rounds with the flush and with the system's
// flush call skipped (flush_calls.h), in turns, and prints the medians and
// their ratio. The file lies in the temporary directory (TMPDIR): the cost
// is that disk's.

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/unit1.h"
#include "flush_calls.h"
#include "locale_environment.h"
#include "support/shown_form.h"
#include "temporary_directory.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One click and the repaint it asked for; the click alone is timed.
double ClickSeconds(QApplication& application, FlushCalls::Mode mode, int& flushes)
{
    const FlushCalls calls(mode);
    const auto start = Clock::now();
    Form1->Button1->OnClick(Form1->Button1);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    flushes += calls.Count();
    application.processEvents();
    return seconds;
}

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const LocaleEnvironment german("de_DE.UTF-8");
    const TemporaryWorkingDirectory directory("bench-flushed-click");
    const ShownForm form;

    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 201;
    std::vector<double> flushed, unflushed;
    int flushes = 0, skipped = 0;
    for (int round = 0; round < rounds; ++round) {
        // In turns, each first every other round, so that neither always
        // meets the disk just after the other's write.
        if (round % 2 == 0) {
            flushed.push_back(ClickSeconds(application, FlushCalls::Mode::PassOn, flushes));
            unflushed.push_back(ClickSeconds(application, FlushCalls::Mode::Skip, skipped));
        } else {
            unflushed.push_back(ClickSeconds(application, FlushCalls::Mode::Skip, skipped));
            flushed.push_back(ClickSeconds(application, FlushCalls::Mode::PassOn, flushes));
        }
    }
    const auto size = std::filesystem::file_size("result.txt");
    std::printf("result.txt in %s: %d clicks each, %ju bytes at the end\n", directory.Path().string().c_str(), rounds,
                static_cast<std::uintmax_t>(size));
    std::printf("click with its flush: median %.1f us (%d flushes); without: median %.1f us (%d skipped)\n",
                Median(flushed) * 1e6, flushes, Median(unflushed) * 1e6, skipped);
    std::printf("with the flush a click takes %.2f times as long (%+.1f us)\n", Median(flushed) / Median(unflushed),
                (Median(flushed) - Median(unflushed)) * 1e6);
    return 0;
}
