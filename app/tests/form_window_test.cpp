// The program's windows on the screen of the test: CTest starts this program
// on Qt's offscreen platform once for each screen of screens/
// (tests/CMakeLists.txt), and the rule of platform/window_placement.h puts
// them there.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

#include "convergence_window/convergence_window.h"
#include "support/shown_form_test.h"

namespace {

const QRect designed(276, 300, 812, 612);

// The program's window on the test's screen (its size in Qt's logical
// pixels, which a scale of 200 % halves): outer place and size, frame included.
class FormWindowTest : public ShownFormTest {};

TEST_F(FormWindowTest, LiesWhollyOnTheScreen)
{
    const struct {
        QSize screen;
        QRect window;
    } screens[] = {
        {{1280, 1024}, designed},             // screens/large.json
        {{1024, 768}, {212, 156, 812, 612}},  // screens/small.json
        {{640, 512}, {0, 0, 640, 512}},       // screens/scaled.json: 1280 x 1024 at 200 %
    };
    const QScreen* screen = QGuiApplication::primaryScreen();
    const auto known = std::find_if(std::begin(screens), std::end(screens),
                                    [screen](const auto& s) { return s.screen == screen->availableSize(); });
    ASSERT_NE(known, std::end(screens)) << "a screen of " << screen->availableSize().width() << " x "
                                        << screen->availableSize().height() << " is none of the test's";
    EXPECT_EQ(Form1->Window()->frameGeometry(), known->window);
    EXPECT_TRUE(screen->availableGeometry().contains(Form1->Window()->frameGeometry()));
}

// The convergence chart's window beside it: above the form where only that
// side has room enough, over part of it where no side has.
TEST_F(FormWindowTest, TheConvergenceWindowLiesBesideItWhollyOnTheScreen)
{
    const struct {
        QSize screen;
        QRect window;
    } screens[] = {
        {{1280, 1024}, {276, 0, 640, 300}},
        {{1024, 768}, {384, 156, 640, 480}},
        {{640, 512}, {0, 0, 640, 480}},
    };
    const QScreen* screen = QGuiApplication::primaryScreen();
    const auto known = std::find_if(std::begin(screens), std::end(screens),
                                    [screen](const auto& s) { return s.screen == screen->availableSize(); });
    ASSERT_NE(known, std::end(screens));
    Form1->ShowConvergence();
    ConvergenceWindow* window = Form1->Convergence();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->frameGeometry(), known->window);
    EXPECT_TRUE(screen->availableGeometry().contains(window->frameGeometry()));
}

}  // namespace
