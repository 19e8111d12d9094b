#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <string>

#include "app/triangle_link.h"
#include "app/unit1.h"
#include "vcl/application.h"

// The page's side of a link to a triangle (web/page.js): the link that the
// page was opened with, and the link for the triangle in the fields.

namespace {

// Called by the page once the program runs, with the link's P1 to P3 (empty
// where it has none); answers the names of those not read, as "P1 P3".
std::string OpenLink(const std::string& p1, const std::string& p2, const std::string& p3)
{
    std::string names;
    if (Form1)
        for (const std::string& name : OpenTriangleLink(*Form1, {p1, p2, p3}))
            names += (names.empty() ? "" : " ") + name;
    return names;
}

// Called by the bar's "Link to this triangle": the link's three parts, or
// none once a text that is no number has shown its box, as a click does.
emscripten::val LinkParts()
{
    emscripten::val parts = emscripten::val::array();
    if (Form1)
        Application->DispatchEvent([&parts] {
            for (const std::string& part : TriangleLinkOf(*Form1))
                parts.call<void>("push", part);
        });
    return parts;
}

}  // namespace

EMSCRIPTEN_BINDINGS(triangle_link)
{
    emscripten::function("trisecantOpenTriangleLink", &OpenLink);
    emscripten::function("trisecantTriangleLink", &LinkParts);
}
