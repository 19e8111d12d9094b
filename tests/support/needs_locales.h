#pragma once

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

// Those of the locales (named as POSIX does, "de_DE.UTF-8") that this
// machine lacks. One file per system: glibc's compiled locales; the locales
// that Windows knows.
std::vector<std::string> MissingLocales(const std::vector<std::string>& locales);

// A fixture for tests that need locales of the machine: while one is
// missing, each of its tests fails at the start and names it, rather than
// later on a wrong separator or text.
class NeedsLocales : public ::testing::Test {
protected:
    explicit NeedsLocales(std::vector<std::string> locales) : locales_(std::move(locales)) {}

    void SetUp() override
    {
        const std::vector<std::string> missing = MissingLocales(locales_);
        if (missing.empty())
            return;
        std::string names;
        for (const std::string& name : missing)
            names += (names.empty() ? "" : ", ") + name;
        GTEST_FAIL() << "this machine lacks the locales " << names << ": run scripts/install-dependencies.sh test";
    }

private:
    std::vector<std::string> locales_;
};
