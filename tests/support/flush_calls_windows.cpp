#include "flush_calls.h"

#include <windows.h>

// windows.h declares FlushFileBuffers as imported from kernel32.dll: a call
// goes through the pointer __imp_FlushFileBuffers, which the import library
// defines unless the program does. Here the program does, and passes a call
// on to the system's own function, found in kernel32.dll.

namespace {

BOOL WINAPI CountedFlush(HANDLE file)
{
    switch (FlushCalls::Take()) {
    case FlushCalls::Mode::Fail:
        SetLastError(ERROR_IO_DEVICE);
        return FALSE;
    case FlushCalls::Mode::Skip:
        return TRUE;
    case FlushCalls::Mode::PassOn:
        break;
    }
    using Flush = BOOL(WINAPI*)(HANDLE);
    // Through void (*)(), the type that any function type may be cast from and to.
    static const Flush system = reinterpret_cast<Flush>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "FlushFileBuffers")));
    return system(file);
}

}  // namespace

extern "C" {
decltype(&FlushFileBuffers) __imp_FlushFileBuffers = CountedFlush;
}

// In Wine's wording of FormatMessage.
const char* const FlushCalls::Reason = "I/O device error";

std::string FlushCalls::Unavailable() { return ""; }
