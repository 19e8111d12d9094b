/*
 * Builds the lines of a result block purely by appending to the caller's string, so the order of
 * the calls is the order of the lines and nothing here touches a file.
 */
#include "result_block.h"

#include <initializer_list>
#include <string_view>

#include "result_number.h"
#include "text_line_end.h"

namespace {

constexpr std::string_view Header = "      x                        y                 SquareTriangle"
                                    "               Square             error";
// Thirteen blanks, used four times a row; UsualBlockSize in result_file.cpp counts on this width.
constexpr std::string_view Gap = "             ";

}  // namespace

void AppendHeader(std::string& block) { block.append(Header).append(TextLineEnd).append(TextLineEnd); }

void AppendRow(std::string& block, double x, double y, double SqT, double Sq, double error)
{
    for (const double value : {x, y, SqT, Sq}) {
        AppendResultNumber(block, value);
        block.append(Gap);
    }
    // Kept out of the loop so that no gap trails the last number.
    AppendResultNumber(block, error);
    block.append(TextLineEnd);
}

void AppendRotation(std::string& block) { block.append("povorot").append(TextLineEnd); }
