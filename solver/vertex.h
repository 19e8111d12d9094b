#pragma once

// A point of the plane in the mathematical frame (x to the right, y upward).
struct Vertex {
    double x;
    double y;
};
