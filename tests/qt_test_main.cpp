#include <gtest/gtest.h>
#include <QApplication>

// GoogleTest on a Qt application object, on the offscreen platform unless the
// environment names another one, with the tests' own runtime directory and
// the program's texts in English unless a test chooses a language itself.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", TEST_RUNTIME_DIR);
    qputenv("LANGUAGE", "en");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
