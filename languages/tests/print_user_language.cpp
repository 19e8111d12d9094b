// Prints the language whose translation the program loads in this process
// ("" for English), for the Windows rules in translations_windows.cmake.
#include <QCoreApplication>
#include <cstdio>

#include "languages/translations.h"

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    std::printf("language '%s'\n", InstallTranslations().c_str());
    return 0;
}
