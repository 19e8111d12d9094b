#pragma once

#include "output/result_file.h"
#include "solver/vertex.h"

// One click's run from the starting triangle P1, P2, P3 without the window:
// the 20 iterations with the click's report to the result file, in its order
// (header, then per iteration the row and, before a rotation step, "povorot"),
// ended as one block.
void WriteRunBlock(ResultFile& file, Vertex P1, Vertex P2, Vertex P3);
