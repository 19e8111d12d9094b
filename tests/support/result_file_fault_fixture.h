#pragma once

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "locale_environment.h"
#include "temporary_directory.h"

// result.txt of the current directory (a test may have moved to another one).
inline std::string ReadResult()
{
    std::ifstream in("result.txt", std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// What the tests of result.txt's faults met by real clicks share, on every
// system: the default texts' decimal comma and a working directory of their own.
class ResultFileFaultFixture : public ::testing::Test {
protected:
    const LocaleEnvironment german_{"de_DE.UTF-8"};
    TemporaryWorkingDirectory dir_{"result-file-fault-test"};
};
