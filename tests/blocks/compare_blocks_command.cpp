/*
 * Turns the arguments into a request, reads the files whole, has CompareBlocks compare them and
 * reports the differences it kept. The helpers write their own error messages to err and return an
 * empty optional or false, which the command turns into exit code 2. Unreadable input ends the run
 * before anything is compared, whereas a failed write of a kept block only changes the exit code
 * after the full report.
 */
#include "compare_blocks_command.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>

#include "block_comparison.h"

namespace {

// Limits the printed differences and, with --keep, the blocks written to disk; the totals are not
// limited.
constexpr std::size_t Shown = 5;

// What the arguments asked for. An empty triangles or keep means that the option was not given.
struct Request {
    BlockComparisonOptions options;
    std::string triangles, keep, first, second;
};

const char* const Usage =
    "usage: compare_blocks [--ignore-cr] [--blocks N] [--triangles FILE] [--keep DIR] FIRST SECOND\n";

// Options and file names may come in any order. An option that lacks its value fails the hasValue
// tests and falls through to the "--" branch, which prints the usage.
std::optional<Request> Parse(const std::vector<std::string>& arguments, std::ostream& err)
{
    Request request;
    request.options.kept = Shown;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (a == "--ignore-cr") {
            request.options.ignoreCarriageReturns = true;
        } else if (a == "--blocks" && hasValue) {
            const std::string& n = arguments[++i];
            // Only digits, and at most nine of them, so std::stoul below can neither throw nor
            // overflow: 999999999 fits in 32 bits.
            if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos || n.size() > 9) {
                err << "compare_blocks: not a number of blocks: " << n << '\n';
                return std::nullopt;
            }
            request.options.expectedBlocks = std::stoul(n);
        } else if (a == "--triangles" && hasValue) {
            request.triangles = arguments[++i];
        } else if (a == "--keep" && hasValue) {
            request.keep = arguments[++i];
        } else if (a.starts_with("--")) {
            err << Usage;
            return std::nullopt;
        } else {
            files.push_back(a);
        }
    }
    if (files.size() != 2) {
        err << Usage;
        return std::nullopt;
    }
    request.first = files[0];
    request.second = files[1];
    return request;
}

// An empty file is valid input and gives an empty string, distinct from the nullopt of a file that
// cannot be opened.
std::optional<std::string> ReadFile(const std::string& path, std::ostream& err)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    if (in)
        content << in.rdbuf();
    if (!in) {
        err << "compare_blocks: cannot read " << path << '\n';
        return std::nullopt;
    }
    return content.str();
}

// A last line without a LF counts as a line too; a CR before a LF stays in the line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Line `number` (from 1) of a text as it is shown: control characters as
// \xHH, and a note where the line has no line end or is not there at all.
std::string ShownLine(std::string_view text, std::size_t number)
{
    std::size_t start = 0;
    for (std::size_t n = 1; n < number; ++n) {
        start = text.find('\n', start);
        if (start == std::string_view::npos)
            return "(no such line)";
        ++start;
    }
    if (start >= text.size())
        return "(no such line)";
    const std::size_t end = text.find('\n', start);
    std::string shown;
    for (const char c : text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters; as unsigned they are shown unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && c != '\t') {
            // Room for the four characters of an escape such as \x0D and the closing null.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    if (end == std::string_view::npos)
        shown += " (no line end)";
    return shown;
}

bool WriteFile(const std::filesystem::path& path, const std::string& text, std::ostream& err)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out)
        err << "compare_blocks: cannot write " << path.string() << '\n';
    return static_cast<bool>(out);
}

}  // namespace

// Exit code 2 also covers a kept block that could not be written, and then takes precedence over
// 1.
int CompareBlocksCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    const std::optional<Request> request = Parse(arguments, err);
    if (!request)
        return 2;
    // Both files are read before either result is checked, so one run names every file that cannot
    // be read.
    const auto first = ReadFile(request->first, err);
    const auto second = ReadFile(request->second, err);
    // Starts as an empty text rather than nullopt, so that leaving out --triangles does not count
    // as a failed read.
    std::optional<std::string> triangles = std::string();
    if (!request->triangles.empty())
        triangles = ReadFile(request->triangles, err);
    if (!first || !second || !triangles)
        return 2;
    const std::vector<std::string> triangleLines = Lines(*triangles);

    const BlockComparison comparison = CompareBlocks(*first, *second, request->options);

    std::string firstName = std::filesystem::path(request->first).filename().string();
    std::string secondName = std::filesystem::path(request->second).filename().string();
    // Files of the same name from two directories would overwrite each other under --keep. With
    // old/log.txt and new/log.txt, block 3 goes to 3.log.txt.first and 3.log.txt.second.
    if (firstName == secondName) {
        firstName += ".first";
        secondName += ".second";
    }
    bool written = true;
    if (!request->keep.empty() && !comparison.firstDifferences.empty()) {
        // The error is not looked at here: if the directory could not be made, WriteFile fails
        // below and reports it.
        std::error_code error;
        std::filesystem::create_directories(request->keep, error);
    }
    for (const BlockDifference& d : comparison.firstDifferences) {
        // Block 0 has to be tested first, since the text before the first block may be empty
        // without being missing. A later block holds at least its header line, so there an empty
        // text does mean a missing block.
        if (d.block == 0)
            out << "the text before the first block differs at its line " << d.line << ":\n";
        else if (d.first.empty())
            out << "block " << d.block << " is missing from " << firstName << ":\n";
        else if (d.second.empty())
            out << "block " << d.block << " is missing from " << secondName << ":\n";
        else
            out << "block " << d.block << " differs at its line " << d.line << ":\n";
        // Block 1 belongs to triangleLines[0]. Block 0 has no triangle, and a short or absent
        // triangles file just leaves this line out.
        if (d.block > 0 && d.block <= triangleLines.size())
            out << "  triangle:  " << triangleLines[d.block - 1] << '\n';
        out << "  " << firstName << ": " << ShownLine(d.first, d.line) << '\n';
        out << "  " << secondName << ": " << ShownLine(d.second, d.line) << '\n';
        if (!request->keep.empty()) {
            const std::filesystem::path dir(request->keep);
            const std::string number = std::to_string(d.block) + ".";
            // The call stands before && written so that it still runs after an earlier failure;
            // the other way round, one failed write would skip all the later ones.
            written = WriteFile(dir / (number + firstName), d.first, err) && written;
            written = WriteFile(dir / (number + secondName), d.second, err) && written;
        }
    }
    if (comparison.different > comparison.firstDifferences.size())
        out << "(the first " << comparison.firstDifferences.size() << " of " << comparison.different
            << " differences shown)\n";
    if (!request->keep.empty() && !comparison.firstDifferences.empty())
        out << "(their blocks are in " << request->keep << ")\n";
    // The text before the first block is in the different count but not in blocks, so different
    // and equal can add up to one more than blocks.
    out << comparison.blocks << " blocks: " << comparison.equal << " equal, " << comparison.different << " different\n";
    if (!written)
        return 2;
    return comparison.different == 0 ? 0 : 1;
}
