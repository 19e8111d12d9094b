#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// compare_blocks [--ignore-cr] [--blocks N] [--triangles FILE] [--keep DIR] FIRST SECOND
//
// Compares two files of blocks (block_comparison.h) and prints each of the
// first differing blocks: where it differs, the two lines there, and its
// triangle (line N of the triangles file for block N). --keep writes the two
// texts of each to DIR as N.<file name of FIRST> and N.<file name of
// SECOND>. --blocks N: each file should hold N blocks. --ignore-cr: a CR
// before a LF is no difference. The last line is "B blocks: E equal, D
// different". Returns the exit code: 0 when the files are equal, 1 when
// anything differs, 2 for wrong arguments or a file that cannot be read.
int CompareBlocksCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
