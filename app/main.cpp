#include "guarded_entry.h"
#include "vcl/application.h"
#include "vcl/entry_point.h"
#include "unit1.h"

// The program ignores all four arguments: it reads no command line.
int WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    return GuardedEntry([] {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    });
}
