#pragma once

#include <gtest/gtest.h>

#include "app/unit1.h"
#include "vcl/application.h"

// A test on the program's window: Form1 is made and shown for each test and
// freed after it.
class ShownFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Form1 = new TForm1(Application);
        Form1->Show();
    }
    void TearDown() override
    {
        delete Form1;
        Form1 = nullptr;
    }
};
