#pragma once

// The picture of trisecant's icon: a starting triangle on a white tile, its
// three vertices in blue, the root in red and the last iterates in black on
// their way to it. Every size, the SVG and the window icon are drawn from here.
//
// Points are in a frame of 32 units with y downward, where one unit is one
// pixel of the 32 px picture and x.5 is the middle of a pixel.

struct DesignPoint {
    double x;
    double y;
};

inline constexpr int DesignFrame = 32;

inline constexpr DesignPoint TriangleVertices[] = {{12.5, 4.5}, {27.5, 24.5}, {4.5, 27.5}};
inline constexpr DesignPoint Root = {14, 14};
// Farthest from the root first: small sizes show only the first ones.
inline constexpr DesignPoint Iterates[] = {{20.5, 20.5}, {17.5, 17.5}, {15.5, 15.5}};

// Colours from the 16-colour palette, so that the 32 px window icon keeps to it.
struct PaletteColour {
    unsigned rgb;
};

inline constexpr PaletteColour Paper = {0xFFFFFF};
inline constexpr PaletteColour Frame = {0x808080};
inline constexpr PaletteColour Edge = {0x000080};
inline constexpr PaletteColour Vertex = {0x0000FF};
inline constexpr PaletteColour RootMark = {0xFF0000};
inline constexpr PaletteColour Iterate = {0x000000};

inline constexpr PaletteColour Palette[] = {Paper, Frame, Edge, Vertex, RootMark, Iterate};

// How the picture is drawn at one size, in that size's pixels. The design's
// frame is mapped onto the picture less an inset on each side, which keeps a
// white margin round the vertices where pixels are few. Squares are placed
// on whole pixels around their point. Sharp sizes draw the edges one
// pixel wide, a pixel per step, in palette colours only; smooth sizes draw
// them as anti-aliased strokes.
struct SizeRules {
    int size;
    int frame;     // width of the grey frame
    int edge;      // width of a triangle edge
    int vertex;    // side of a vertex square
    int root;      // side of the root square
    int iterate;   // side of an iterate square
    int iterates;  // how many of the iterates are shown
    int inset;
    bool smooth;
};

inline constexpr SizeRules SizeRulesTable[] = {
    // size frame edge vertex root iterate iterates inset smooth
    {16, 1, 1, 2, 1, 1, 1, 1, false},
    {32, 1, 1, 3, 2, 1, 3, 0, false},
    {48, 1, 2, 5, 3, 2, 3, 0, true},
    {64, 2, 2, 6, 4, 2, 3, 0, true},
    {128, 3, 4, 11, 8, 4, 3, 0, true},
    {256, 6, 7, 22, 16, 8, 3, 0, true},
};

// The window icon is the 32 px picture; the scalable picture is drawn with
// its rules, in units of the frame.
inline constexpr SizeRules WindowIconRules = SizeRulesTable[1];
static_assert(WindowIconRules.size == 32 && WindowIconRules.inset == 0 && !WindowIconRules.smooth);
inline constexpr SizeRules ScalableRules = WindowIconRules;
