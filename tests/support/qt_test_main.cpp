#include <gtest/gtest.h>
#include <QApplication>

// GoogleTest on a Qt application object, on the offscreen platform unless the
// environment names another one, with the tests' own runtime directory and
// the program's texts in English unless a test chooses a language itself.
// The offscreen platform's screen is the tests' large one unless the
// environment names a configuration.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TEST_SCREEN);
    qputenv("XDG_RUNTIME_DIR", TEST_RUNTIME_DIR);
    qputenv("LANGUAGE", "en");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
