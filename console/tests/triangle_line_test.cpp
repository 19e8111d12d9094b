/*
 * Checks how ReadTriangleLine and ReadTriangleTexts answer: with six numbers, with no triangle, or
 * with a fault and its message. Tables of lines are read under notations with a decimal point or
 * comma; numbers are compared bit by bit and messages in full. The last test passes
 * ReadTriangleTexts separate texts, one for each number, where nothing has to be split.
 */
#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <variant>

#include "console/triangle_line.h"

namespace {

const NumberNotation Point;
// The two differ only in their decimal sign: with the comma as that sign it no longer separates
// numbers, with the point it still does.
const NumberNotation LocaleComma{",", true};
const NumberNotation LocalePoint{".", true};

struct ReadCase {
    const char* line;
    const NumberNotation* notation;
    TriangleNumbers numbers;
};

TEST(TriangleLine, ReadsTheSixNumbersHoweverTheyAreSeparated)
{
    // The fourth line gathers the forms a number may take: a plus sign, no digit before or after
    // the point, an exponent, and a -0 that keeps its sign with a carriage return right behind it.
    const ReadCase cases[] = {
        {"0.5 0.3 1 1.1 0.9 1", &Point, {0.5, 0.3, 1, 1.1, 0.9, 1}},
        {"0.5,0.3,1,1.1,0.9,1", &Point, {0.5, 0.3, 1, 1.1, 0.9, 1}},
        {"0.5; 0.3 ;1\t1.1 , 0.9   1  # the window's defaults", &Point, {0.5, 0.3, 1, 1.1, 0.9, 1}},
        {"\t -1e-3 +2 .5 5. 1E2 -0\r", &Point, {-1e-3, 2, 0.5, 5, 100, -0.0}},
        {"0.1 0.2 0.30000000000000004 4.9406564584124654e-324 1.7976931348623157e308 0", &Point,
         {0.1, 0.2, 0.30000000000000004, 4.9406564584124654e-324, 1.7976931348623157e308, 0}},
        // A decimal comma is part of a number: blanks and semicolons separate.
        {"0,5;0,3;1;1,1;0,9;1", &LocaleComma, {0.5, 0.3, 1, 1.1, 0.9, 1}},
        {"0,5 0,3 1  1,1 0,9 1\r", &LocaleComma, {0.5, 0.3, 1, 1.1, 0.9, 1}},
        {"0.5,0.3,1,1.1,0.9,1", &LocalePoint, {0.5, 0.3, 1, 1.1, 0.9, 1}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.line);
        const LineReading reading = ReadTriangleLine(c.line, *c.notation);
        // std::get throws on another alternative, so the test stops here, showing the fault's
        // message if there is one.
        ASSERT_TRUE(std::holds_alternative<TriangleNumbers>(reading))
            << (std::holds_alternative<LineFault>(reading) ? std::get<LineFault>(reading).message : "no triangle");
        const TriangleNumbers& numbers = std::get<TriangleNumbers>(reading);
        // Bits are compared because == would let 0 pass for -0.
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(numbers[i]), std::bit_cast<std::uint64_t>(c.numbers[i]))
                << FieldNames[i] << ": " << numbers[i];
    }
}

TEST(TriangleLine, HoldsNoTriangleWhenItIsBlankOrAComment)
{
    // The last line has six good numbers behind its #, and they must count for nothing.
    for (const char* line : {"", "   ", "\r", "# P1 x P1 y P2 x P2 y P3 x P3 y", "\t # 1 2 3 4 5 6"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(std::holds_alternative<NoTriangle>(ReadTriangleLine(line, Point)));
    }
}

// The message is only the start of what is expected; the test adds the rest. It recognises Point
// by its address, so notation has to point at the constant itself and not at a copy.
struct FaultCase {
    const char* line;
    const NumberNotation* notation;
    const char* message;
};

TEST(TriangleLine, RefusesALineNamingTheFieldAndTheText)
{
    const std::string six = "a line holds six numbers, P1 x P1 y P2 x P2 y P3 x P3 y";
    const std::string point = "numbers are written with a decimal point, as in 0.5 (--locale reads them as the window does)";
    const std::string range = "is out of the range of a floating point value; numbers are 0 or range in size from about ";
    // Two commas in a row enclose an empty field, and a semicolon at the start has one before it.
    // With a comma as separator, "1,5 2 3 4 5 6" reads as 1 5 2 3 4 5, which leaves the 6 over.
    const FaultCase cases[] = {
        {"1 2 3 x 5 6", &Point, "P2 y: 'x' is not a number; "},
        {"1 2 3 4 5", &Point, "P3 y is missing; "},
        {"1 2 3", &Point, "P2 y is missing; "},
        {"1 2,,3 4 5 6", &Point, "P2 x is empty; "},
        {"; 2 3 4 5 6", &Point, "P1 x is empty; "},
        {"1 2 3 4 5 6 7", &Point, "'7' after P3 y is one number too many; "},
        // Without --locale a comma separates: one number too many.
        {"1,5 2 3 4 5 6", &Point, "'6' after P3 y is one number too many; "},
        {"1 2 3 4 5 6,", &Point, "a separator after P3 y ends the line; "},
        {"1e999 0 0 0 0 0", &Point, "P1 x: '1e999' "},
        {"0 0 0 0 0 -1e-400", &Point, "P3 y: '-1e-400' "},
        {"inf 0 0 0 0 0", &Point, "P1 x: 'inf' is not a number; "},
        {"0 nan 0 0 0 0", &Point, "P1 y: 'nan' is not a number; "},
        {"0x1p3 0 0 0 0 0", &Point, "P1 x: '0x1p3' is not a number; "},
        {"0 0 1.5.2 0 0 0", &Point, "P2 x: '1.5.2' is not a number; "},
        {"0,5 0.3 1 1,1 0,9 1", &LocaleComma,
         "P1 y: '0.3' is not a number; numbers are written in the locale's notation, with a decimal comma, as in 0,5"},
        {"0 0 1e999 0 0 0", &LocaleComma, "P2 x: '1e999' "},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.line);
        const LineReading reading = ReadTriangleLine(c.line, *c.notation);
        ASSERT_TRUE(std::holds_alternative<LineFault>(reading));
        const std::string& message = std::get<LineFault>(reading).message;
        EXPECT_TRUE(message.starts_with(c.message)) << message;
        // What follows the part of each case: how numbers are written.
        const std::string part = c.message;
        // The end of the part picks the text that must follow. "is not a number; " is tried before
        // "; ", since it ends with that too. The case of '0.3' with a decimal comma matches none
        // of them, so its message is already whole and expected stays empty.
        std::string expected;
        if (part.ends_with("' "))
            expected = range + (c.notation == &Point ? "4.9E-324 to 1.79E308" : "4,9E-324 to 1,79E308");
        else if (part.ends_with("is not a number; "))
            expected = point;
        else if (part.ends_with("; "))
            expected = six;
        EXPECT_EQ(message, part + expected);
    }
}

TEST(TriangleLine, ReadsTheCommandLinesTextsAsALinesNumbers)
{
    // Blanks around a text, as in " 0.3" and "1 ", are no part of the number.
    const LineReading read = ReadTriangleTexts({"-0.5", " 0.3", "1 ", "1.1", "0.9", "1"}, Point);
    ASSERT_TRUE(std::holds_alternative<TriangleNumbers>(read));
    EXPECT_EQ(std::get<TriangleNumbers>(read), (TriangleNumbers{-0.5, 0.3, 1, 1.1, 0.9, 1}));

    // Each text is a field of its own, so the empty one is reported as P3 x and the 6 does not
    // move up into its place.
    const LineReading refused = ReadTriangleTexts({"1", "2", "3", "4", "", "6"}, Point);
    ASSERT_TRUE(std::holds_alternative<LineFault>(refused));
    EXPECT_EQ(std::get<LineFault>(refused).message,
              "P3 x is empty; a line holds six numbers, P1 x P1 y P2 x P2 y P3 x P3 y");
}

}  // namespace
