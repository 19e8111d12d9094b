#include "guarded_entry.h"
#include "platform/application.h"
#include "unit1.h"

int main()
{
    return GuardedEntry([] {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    });
}
