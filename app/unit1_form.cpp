/*
 * Describes the form as constant data that the TForm1 constructor passes to its base class. The
 * control names must match the Published names in TForm1, and the OnClick text must match the
 * handler name registered in its constructor.
 */
#include "unit1.h"

// Edit1 to Edit6 start with the triangle (0.5, 0.3), (1, 1.1), (0.9, 1), written with decimal
// commas. The size of Image1 must agree with the 1000 by 1000 bounds in PlotDescription.
const FormDescription TFORM1 = {
    .ClassName = "TForm1",
    .Caption = "Form1",
    .Left = 276,
    .Top = 300,
    .Width = 812,
    .Height = 612,
    .Color = clBtnFace,
    .Font = {.Name = "MS Sans Serif", .Height = -11, .Color = clWindowText, .Charset = DEFAULT_CHARSET,
             .Bold = false, .Italic = false, .Underline = false, .StrikeOut = false},
    .PixelsPerInch = 96,
    .TextHeight = 13,
    .OldCreateOrder = false,
    .Controls = {
        // name      kind                  left top  width height tab order   text       OnClick
        {"Image1", ControlKind::Image, 40, 264, 1000, 1000, NoTabStop, "", ""},
        {"Edit1", ControlKind::Edit, 64, 0, 121, 21, 0, "0,5", ""},
        {"Edit2", ControlKind::Edit, 256, 0, 121, 21, 1, "0,3", ""},
        {"Edit3", ControlKind::Edit, 64, 32, 121, 21, 2, "1", ""},
        {"Edit4", ControlKind::Edit, 256, 32, 121, 21, 3, "1,1", ""},
        {"Edit5", ControlKind::Edit, 64, 64, 121, 21, 4, "0,9", ""},
        {"Edit6", ControlKind::Edit, 256, 64, 121, 21, 5, "1", ""},
        {"Button1", ControlKind::Button, 512, 80, 75, 25, 6, "Button1", "Button1Click"},
        {"Edit7", ControlKind::Edit, 64, 104, 121, 21, 7, "x", ""},
        {"Edit8", ControlKind::Edit, 256, 104, 121, 21, 8, "y", ""},
        {"Edit9", ControlKind::Edit, 64, 152, 121, 21, 9, "SqT", ""},
        {"Edit10", ControlKind::Edit, 256, 152, 121, 21, 10, "Sq", ""},
    },
};
