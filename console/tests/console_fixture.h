#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/console_run.h"
#include "output/result_file.h"
#include "run_block.h"
#include "solver/vertex.h"

// What the console program gave: its exit code and the bytes of its
// standard output and error.
struct ConsoleResult {
    int code = -1;
    std::string out;
    std::string err;
};

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The console program's run in this process, in the current directory,
// with `in` as its standard input; its three streams are files beside
// result.txt while it runs.
inline ConsoleResult RunConsoleWith(const std::vector<std::string>& arguments, const std::string& in = "")
{
    WriteFile("console-stdin", in);
    std::FILE* input = std::fopen("console-stdin", "rb");
    std::FILE* output = std::fopen("console-stdout", "w+b");
    std::FILE* error = std::fopen("console-stderr", "w+b");
    ConsoleResult result;
    result.code = RunConsole(arguments, {input, output, error});
    std::fclose(input);
    std::fclose(output);
    std::fclose(error);
    result.out = ReadFile("console-stdout");
    result.err = ReadFile("console-stderr");
    for (const char* name : {"console-stdin", "console-stdout", "console-stderr"})
        std::filesystem::remove(name);
    return result;
}

// The blocks that the result file's own writer appends for these starting
// triangles (tests/blocks/run_block.h, which a click writes byte for byte).
inline std::string BlocksOf(const std::vector<std::vector<double>>& triangles)
{
    const char* name = "expected-blocks";
    std::filesystem::remove(name);
    {
        ResultFile file(name);
        for (const auto& t : triangles)
            WriteRunBlock(file, {t[0], t[1]}, {t[2], t[3]}, {t[4], t[5]});
    }
    std::string blocks = ReadFile(name);
    std::filesystem::remove(name);
    return blocks;
}
