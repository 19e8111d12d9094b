// write_blocks OUTPUT: reads one starting triangle per line from standard
// input (see triangle_text.h) and appends each run's block to OUTPUT with the
// program's own solver and result-file writer. Built for two CPUs, the two
// outputs of the same input must be equal byte for byte.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "run_block.h"
#include "triangle_text.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT < TRIANGLES\n";
        return 2;
    }
    try {
        ResultFile file(argv[1]);
        std::string line;
        for (long number = 1; std::getline(std::cin, line); ++number) {
            const auto t = ReadTriangle(line);
            if (!t) {
                std::cerr << "line " << number << ": not six numbers: " << line << '\n';
                return 2;
            }
            WriteRunBlock(file, {(*t)[0], (*t)[1]}, {(*t)[2], (*t)[3]}, {(*t)[4], (*t)[5]});
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
