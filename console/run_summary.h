#pragma once

#include <string>

#include "convergence/iteration_record.h"
#include "triangle_line.h"

// One line of the console program's --summary, a CSV row without its line
// end: the six starting numbers, the 20th point and its error, the root the
// run reached within 1e-6 ("0 0" or "-1 -1", else "none" or "breakdown",
// convergence/run_outcome.h), the first iteration that reached it (empty when
// none did) and the number of rotation steps. Numbers are written with a
// point in the shortest form that reads back as the same double ("nan",
// "inf" and "-inf" where they are not finite).
extern const char* const SummaryHeader;
std::string SummaryRow(const TriangleNumbers& start, const ClickIterations& iterations);

// A double as the summary writes it.
std::string ShortestNumber(double value);
