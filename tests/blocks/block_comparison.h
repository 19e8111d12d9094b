#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Two texts of result-log blocks, as two builds write them for the same list
// of triangles, compared block by block. A block begins at each line equal
// to the first line of the first text (the header) and runs up to the next;
// the text before the first header is compared too, so two texts without a
// differing block are equal byte for byte.
struct BlockComparisonOptions {
    // A CR right before a LF is dropped from both texts first: a Windows
    // build writes its lines with CR LF.
    bool ignoreCarriageReturns = false;
    // Each text should hold this many blocks; a missing one differs.
    std::size_t expectedBlocks = 0;
    // How many of the differing blocks are kept with their texts.
    std::size_t kept = 5;
};

struct BlockDifference {
    std::size_t block = 0;      // counted from 1; 0 is the text before the first block
    std::size_t line = 0;       // the first differing line in it, counted from 1
    std::string first, second;  // its two texts; empty where a text lacks it
};

struct BlockComparison {
    std::size_t blocks = 0;  // the most blocks of either text, or the expected number
    std::size_t equal = 0;
    std::size_t different = 0;  // blocks, and the text before them when that differs
    std::vector<BlockDifference> firstDifferences;
};

BlockComparison CompareBlocks(std::string_view first, std::string_view second, const BlockComparisonOptions& options);
