// Not a test: what one click of the shown window costs where a screen reader
// listens, against where none does. Run on a display twice, once with a
// screen reader on the accessibility bus and once without one; each run
// prints one line with the median of its clicks and whether Qt's
// accessibility was on (tests/e2e/screen_reader_test.sh prints the ratio).
// Each click goes through the button, as a key's does, and the window is
// given the events that follow it (its repaint, a screen reader's questions)
// before the next click, outside the time taken.

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QString>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/unit1.h"
#include "locale_environment.h"
#include "support/shown_form.h"
#include "temporary_directory.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const LocaleEnvironment german("de_DE.UTF-8");
    const TemporaryWorkingDirectory directory("bench-reader-click");
    const ShownForm form;
    QWindow* window = Form1->Window()->windowHandle();
    while (!window || !window->isExposed()) {
        application.processEvents(QEventLoop::WaitForMoreEvents);
        window = Form1->Window()->windowHandle();
    }

    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 101;
    auto* button = static_cast<QPushButton*>(Form1->Button1->Widget());
    std::vector<double> clicks;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        button->click();
        clicks.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        application.processEvents();
    }
    std::sort(clicks.begin(), clicks.end());
    // With a point whatever the locale, for the script that reads it.
    std::printf("one click (%s, accessibility %s): median %s us over %d clicks\n",
                qPrintable(QGuiApplication::platformName()), QAccessible::isActive() ? "on" : "off",
                qPrintable(QString::number(clicks[clicks.size() / 2] * 1e6, 'f', 1)), rounds);
    return 0;
}
