#pragma once

#include <array>
#include <string>
#include <vector>

class TForm1;

// A starting triangle handed over in a link, as a teacher gives each student
// one: the vertices P1, P2 and P3, each "x,y" with a decimal point whatever
// the reader's language (?P1=0.5,0.3&P2=1,1.1&P3=0.9,1).

// The parts of a link, P1 to P3 (an empty one is absent).
using TriangleLinkParts = std::array<std::string, 3>;

// Puts each vertex the link gives into its two fields, in the user's
// notation; a vertex that is not two numbers keeps the fields' texts.
// Returns the names of the vertices that were not read ("P2").
std::vector<std::string> OpenTriangleLink(TForm1& form, const TriangleLinkParts& parts);

// The link's parts for the six fields' texts as they stand, with a decimal
// point. A text that is no number raises EFieldConvertError at its field,
// as a click does.
TriangleLinkParts TriangleLinkOf(TForm1& form);
