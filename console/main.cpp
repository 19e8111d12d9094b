// trisecant-run: the console program (console_run.h).
#include <string>
#include <vector>

#include "binary_streams.h"
#include "console_run.h"

int main(int argc, char** argv)
{
    // Both modes are set before RunConsole gets the streams, so before its first byte passes.
    UseBinaryMode(stdin);
    UseBinaryMode(stdout);
    return RunConsole(std::vector<std::string>(argv + 1, argv + argc), {stdin, stdout, stderr});
}
