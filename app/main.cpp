#include "guarded_entry.h"
#include "output/stored_files.h"
#include "vcl/application.h"
#include "vcl/entry_point.h"
#include "unit1.h"

// The program ignores all four arguments: it reads no command line.
int WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    return GuardedEntry([] {
        // Where the system keeps what a click wrote in memory first (a
        // browser), it is stored once the click is done.
        Application->AfterEvent = StoreWrittenFiles;
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    });
}
