/*
 * Lays out the main window as plain data, which the constructor of TForm1 hands to TForm together
 * with the click handler. The two are tied by text alone: the Published members in unit1.h ask for
 * the controls by these names, and "Button1Click" has to match the handler's name in the
 * constructor. The texts of Edit1 to Edit6 are the triangle that a click runs if nothing else is
 * entered, while Edit7 to Edit10 show the names of their values until a click writes numbers over
 * them.
 */
#include "unit1.h"

#include "messages/translated_text.h"
#include "output/plot_mapping.h"

// The extern declaration in unit1.h gives this constant external linkage; without it a const would
// stay local to this file. Tab order runs from 0 at Edit1 to 10 at Edit10, with Button1 at 6
// between inputs and outputs. The hints of Button1 and Edit7 to Edit10 end without a full stop,
// because the form may append one and a further sentence. The 20 in Button1's hint is plain text
// and has to agree with IterationsPerRun.
const FormDescription TFORM1 = {
    .ClassName = "TForm1",
    .Caption = "Form1",
    .Left = 276,
    .Top = 300,
    .Width = 812,
    .Height = 612,
    .Color = clBtnFace,
    .Font = {.Name = "MS Sans Serif",
             .Height = -11,
             .Color = clWindowText,
             .Bold = false,
             .Italic = false,
             .Underline = false,
             .StrikeOut = false},
    .Controls =
        {
            // name, kind, left, top, width, height, tab order, text, OnClick;
            // then what a screen reader calls the control, and its hint, both
            // shown in the user's language
            {"Image1", ControlKind::Image, 40, 264, PlotSide, PlotSide, NoTabStop, "", "",
             TRANSLATABLE("TForm1", "Plot"),
             TRANSLATABLE(
                 "TForm1",
                 "The plot: the root (0, 0) as a red pixel in the middle and each new point as a black pixel; it shows x and y from -0.2 to 0.2.")},
            {"Edit1", ControlKind::Edit, 64, 0, 121, 21, 0, "0,5", "", TRANSLATABLE("TForm1", "P1 x"),
             TRANSLATABLE("TForm1", "x of P1, the first (oldest) vertex of the starting triangle")},
            {"Edit2", ControlKind::Edit, 256, 0, 121, 21, 1, "0,3", "", TRANSLATABLE("TForm1", "P1 y"),
             TRANSLATABLE("TForm1", "y of P1, the first (oldest) vertex of the starting triangle")},
            {"Edit3", ControlKind::Edit, 64, 32, 121, 21, 2, "1", "", TRANSLATABLE("TForm1", "P2 x"),
             TRANSLATABLE("TForm1", "x of P2, the second vertex of the starting triangle")},
            {"Edit4", ControlKind::Edit, 256, 32, 121, 21, 3, "1,1", "", TRANSLATABLE("TForm1", "P2 y"),
             TRANSLATABLE("TForm1", "y of P2, the second vertex of the starting triangle")},
            {"Edit5", ControlKind::Edit, 64, 64, 121, 21, 4, "0,9", "", TRANSLATABLE("TForm1", "P3 x"),
             TRANSLATABLE("TForm1", "x of P3, the third (newest) vertex of the starting triangle")},
            {"Edit6", ControlKind::Edit, 256, 64, 121, 21, 5, "1", "", TRANSLATABLE("TForm1", "P3 y"),
             TRANSLATABLE("TForm1", "y of P3, the third (newest) vertex of the starting triangle")},
            {"Button1", ControlKind::Button, 512, 80, 75, 25, 6, "Button1", "Button1Click",
             TRANSLATABLE("TForm1", "Button1: run"),
             TRANSLATABLE(
                 "TForm1",
                 "Runs 20 iterations from the triangle in the six fields above, appends them to result.txt and plots each new point")},
            {"Edit7", ControlKind::Edit, 64, 104, 121, 21, 7, "x", "", TRANSLATABLE("TForm1", "New point x"),
             TRANSLATABLE("TForm1", "x of the newest point, the common zero of the two planes of the last iteration")},
            {"Edit8", ControlKind::Edit, 256, 104, 121, 21, 8, "y", "", TRANSLATABLE("TForm1", "New point y"),
             TRANSLATABLE("TForm1", "y of the newest point, the common zero of the two planes of the last iteration")},
            {"Edit9", ControlKind::Edit, 64, 152, 121, 21, 9, "SqT", "", TRANSLATABLE("TForm1", "Triangle area (SqT)"),
             TRANSLATABLE("TForm1", "SqT: the area of the last iteration's triangle")},
            {"Edit10", ControlKind::Edit, 256, 152, 121, 21, 10, "Sq", "",
             TRANSLATABLE("TForm1", "Longest side squared (Sq)"),
             TRANSLATABLE("TForm1", "Sq: the square of the longest side of the last iteration's triangle")},
        },
};
