/*
 * Runs the solver from three given vertices and copies each state it reports through a callback
 * into the result file.
 */
#include "run_block.h"

#include "solver/run.h"

void WriteRunBlock(ResultFile& file, Vertex P1, Vertex P2, Vertex P3)
{
    SolverState s{};
    s.P1 = P1;
    s.P2 = P2;
    s.P3 = P3;
    file.WriteHeader();
    RunIterations(s, [&file](const SolverState& state, bool rotation) {
        file.WriteRow(state.x, state.y, state.SqT, state.Sq, state.error);
        if (rotation)
            file.WriteRotation();
    });
    file.EndBlock();
}
