// compare_blocks: compares the files of blocks that two builds wrote for the
// same triangles; see compare_blocks_command.h for its arguments.
#include <iostream>

#include "compare_blocks_command.h"

int main(int argc, char** argv) { return CompareBlocksCommand({argv + 1, argv + argc}, std::cout, std::cerr); }
