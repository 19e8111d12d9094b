#pragma once

#include <gtest/gtest.h>
#include <optional>

#include "support/shown_form.h"

// A test on the program's window: Form1 is made and shown for each test and
// freed after it.
class ShownFormTest : public ::testing::Test {
protected:
    void SetUp() override { form_.emplace(); }
    void TearDown() override { form_.reset(); }

private:
    std::optional<ShownForm> form_;
};
