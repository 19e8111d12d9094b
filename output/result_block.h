#pragma once

#include <string>

// The lines of one block of the result log, appended to a text in memory:
// the header and its empty line, a row of five numbers, a "povorot" line.
// Every line ends with the platform's line end (text_line_end.h). The result
// file (result_file.h) writes its blocks with these, and so does the console
// program when it writes them to standard output instead.
void AppendHeader(std::string& block);
void AppendRow(std::string& block, double x, double y, double SqT, double Sq, double error);
void AppendRotation(std::string& block);
