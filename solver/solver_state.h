#pragma once

#include "vertex.h"

// The solver's one record. Every value is stored as a double; the formulas
// that produce them run in extended precision and round once, on the store,
// except error: its extended sum of squares is rounded to a double to be the
// square root's argument, and the root is rounded once more.
struct SolverState {
    double x;  // the newest point: the common zero of the two planes
    double y;
    double SqT;    // |SignedArea| of the iteration's triangle
    double Sq;     // LongestSideSquared of that triangle
    double error;  // distance of (x, y) from the root (0, 0)
    Vertex P1;     // oldest vertex
    Vertex P2;
    Vertex P3;  // newest vertex
    double A1;  // plane of F1: A1·x + B1·y = R1
    double B1;
    double R1;
    double A2;  // plane of F2: A2·x + B2·y = R2
    double B2;
    double R2;
};

// The program's single instance, zero at start. Each run overwrites the
// vertices first, so nothing in it carries from one run into the next.
extern SolverState Solver;
