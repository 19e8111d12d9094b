/*
 * Cuts both texts into pieces at their header lines and compares the pieces pairwise by index, so
 * an extra or lost block shifts all pairs after it. The pieces are views into the texts; only
 * those of a kept difference are copied into the result.
 */
#include "block_comparison.h"

#include <algorithm>

namespace {

// A CR elsewhere stays: "a\r\r\n" becomes "a\r\n".
std::string WithoutCarriageReturnsBeforeLineFeeds(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            result += text[i];
    return result;
}

std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find('\n')); }

// The text before the first header, then each block from its header up to
// the next one.
std::vector<std::string_view> SplitAtHeaders(std::string_view text, std::string_view header)
{
    // With header "H", "H\n1\nH\n2\n" gives "", "H\n1\n" and "H\n2\n". There is always a first
    // part, even for an empty text, so the block count is the size less one.
    std::vector<std::string_view> parts;
    std::size_t partStart = 0;
    for (std::size_t lineStart = 0; lineStart < text.size();) {
        const std::size_t end = std::min(text.find('\n', lineStart), text.size());
        if (text.substr(lineStart, end - lineStart) == header) {
            parts.push_back(text.substr(partStart, lineStart - partStart));
            partStart = lineStart;
        }
        lineStart = end + 1;
    }
    parts.push_back(text.substr(partStart));
    return parts;
}

// The number, from 1, of the first line where the two texts differ.
std::size_t FirstDifferingLine(std::string_view a, std::string_view b)
{
    const std::size_t common = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
    return static_cast<std::size_t>(std::count(a.begin(), a.begin() + common, '\n')) + 1;
}

}  // namespace

BlockComparison CompareBlocks(std::string_view first, std::string_view second, const BlockComparisonOptions& options)
{
    // Declared out here because the views taken below point into them until the return.
    std::string firstNormalised, secondNormalised;
    if (options.ignoreCarriageReturns) {
        firstNormalised = WithoutCarriageReturnsBeforeLineFeeds(first);
        secondNormalised = WithoutCarriageReturnsBeforeLineFeeds(second);
        first = firstNormalised;
        second = secondNormalised;
    }
    // An empty first text has no header to offer, so the second's first line serves.
    const std::string_view header = FirstLine(first.empty() ? second : first);
    const std::vector<std::string_view> a = SplitAtHeaders(first, header);
    const std::vector<std::string_view> b = SplitAtHeaders(second, header);

    BlockComparison result;
    result.blocks = std::max({a.size() - 1, b.size() - 1, options.expectedBlocks});
    for (std::size_t i = 0; i <= result.blocks; ++i) {
        const std::string_view x = i < a.size() ? a[i] : std::string_view{};
        const std::string_view y = i < b.size() ? b[i] : std::string_view{};
        // A block is there in both texts and equal; the text before the
        // first block may be empty in both.
        const bool bothThere = i == 0 || (i < a.size() && i < b.size());
        if (bothThere && x == y) {
            if (i > 0)
                ++result.equal;
            continue;
        }
        // Counts beyond the kept limit too, so the total stays right when texts are no longer
        // stored.
        ++result.different;
        if (result.firstDifferences.size() < options.kept)
            result.firstDifferences.push_back({i, FirstDifferingLine(x, y), std::string(x), std::string(y)});
    }
    return result;
}
