#include "entry_point.h"

#include "application.h"
#include "platform/running_mark.h"
#include "platform/screen.h"

namespace {

char emptyCommandLine[] = "";
constexpr int ShowNormal = 1;

}  // namespace

// Start-up and exit processing around the program's entry. On a desktop the
// forms and the Qt application object are freed here, while Qt's own
// globals still exist (a page keeps them, platform/screen.h); streams still open are
// flushed and closed by the normal exit.
int main()
{
    HoldRunningMark();
    const int exitCode = WinMain(nullptr, nullptr, emptyCommandLine, ShowNormal);
    FinishProgram([] { Application->Finalize(); });
    return exitCode;
}
