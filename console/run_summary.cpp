/*
 * Turns one run into a CSV row: the start and the last point go through ShortestNumber, and the
 * last three columns come from ClassifyRun.
 */
#include "run_summary.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "convergence/run_outcome.h"

const char* const SummaryHeader = "x1,y1,x2,y2,x3,y3,x20,y20,error20,root,first_within,rotations";

std::string ShortestNumber(double value)
{
    // The same words on every system, whatever its C library says of a NaN.
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    // The longest shortest form of a double, such as -2.2250738585072014e-308, takes 24
    // characters, so 32 leave room.
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
    return written.ec == std::errc() ? std::string(text, written.ptr) : std::string("?");
}

std::string SummaryRow(const TriangleNumbers& start, const ClickIterations& iterations)
{
    std::string row;
    for (const double number : start)
        row.append(ShortestNumber(number)).append(",");
    if (iterations.empty()) {
        // Three empty columns for x20, y20 and error20, so that a row without iterations still has
        // twelve.
        row.append(",,,");
    } else {
        const IterationRecord& last = iterations.back();
        for (const double number : {last.x, last.y, last.error})
            row.append(ShortestNumber(number)).append(",");
    }
    const RunOutcome outcome = ClassifyRun(iterations);
    switch (outcome.kind) {
    case RunOutcome::Kind::Reached:
        row.append(outcome.root.x == 0 ? "0 0" : "-1 -1").append(",").append(std::to_string(outcome.firstIteration));
        break;
    case RunOutcome::Kind::None:
        // This comma opens the empty first_within column: with three rotations the row ends in
        // none,,3.
        row.append("none,");
        break;
    case RunOutcome::Kind::Breakdown:
        row.append("breakdown,");
        break;
    }
    row.append(",").append(std::to_string(outcome.rotations));
    return row;
}
