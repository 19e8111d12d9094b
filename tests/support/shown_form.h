#pragma once

#include "app/unit1.h"
#include "vcl/application.h"

// The program's window, made as Form1 and shown for the scope, freed after it.
class ShownForm {
public:
    ShownForm()
    {
        Form1 = new TForm1(Application);
        Form1->Show();
    }
    ~ShownForm()
    {
        delete Form1;
        Form1 = nullptr;
    }
    ShownForm(const ShownForm&) = delete;
    ShownForm& operator=(const ShownForm&) = delete;
};
