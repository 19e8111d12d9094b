/*
 * Calls startAndRun once and hands whatever it throws to ShowException, rethrowing inside the
 * handler where the thrown object has another type.
 */
#include "guarded_entry.h"

#include "vcl/application.h"

int GuardedEntry(const std::function<void()>& startAndRun)
{
    try {
        startAndRun();
    } catch (Exception& exception) {
        Application->ShowException(exception);
    } catch (...) {
        try {
            throw Exception("");
        } catch (Exception& exception) {
            Application->ShowException(exception);
        }
    }
    return 0;
}
