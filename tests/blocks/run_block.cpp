#include "run_block.h"

#include "solver/iteration_steps.h"

void WriteRunBlock(ResultFile& file, Vertex P1, Vertex P2, Vertex P3)
{
    constexpr int Iterations = 20;
    SolverState s{};
    s.P1 = P1;
    s.P2 = P2;
    s.P3 = P3;
    file.WriteHeader();
    for (int i = 0; i < Iterations; ++i) {
        ComputeIterate(s);
        file.WriteRow(s.x, s.y, s.SqT, s.Sq, s.error);
        if (IsFlat(s)) {
            file.WriteRotation();
            RotationStep(s);
        } else {
            PlainStep(s);
        }
    }
    file.EndBlock();
}
