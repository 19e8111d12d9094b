#include "running_mark.h"

#include <windows.h>

// A named mutex in the global namespace, so that an installer running in
// another session (or elevated) sees it too; its name is the one the
// installer looks for. The handle stays open until the process ends, when
// Windows closes it and the name disappears. A failure to create it only
// means the installer cannot warn: the program runs on.
void HoldRunningMark()
{
    static const HANDLE mark = CreateMutexW(nullptr, FALSE, L"Global\\" TRISECANT_APP_ID);
    static_cast<void>(mark);
}
