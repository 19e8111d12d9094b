#pragma once

#include <array>

#include <optional>

#include "convergence/iteration_record.h"
#include "vcl/controls.h"
#include "vcl/forms.h"
#include "solver/vertex.h"

class ConvergenceWindow;

// The program's one window: three vertices in, the newest point and the
// triangle's measures out, and the plot of the iterates.
class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* Owner);

    // Published: bound by name to the controls of the form description.
    TEdit* Edit1 = Published<TEdit>("Edit1");
    TEdit* Edit2 = Published<TEdit>("Edit2");
    TEdit* Edit3 = Published<TEdit>("Edit3");
    TEdit* Edit4 = Published<TEdit>("Edit4");
    TEdit* Edit5 = Published<TEdit>("Edit5");
    TEdit* Edit6 = Published<TEdit>("Edit6");
    TButton* Button1 = Published<TButton>("Button1");
    TImage* Image1 = Published<TImage>("Image1");
    TEdit* Edit7 = Published<TEdit>("Edit7");
    TEdit* Edit8 = Published<TEdit>("Edit8");
    TEdit* Edit9 = Published<TEdit>("Edit9");
    TEdit* Edit10 = Published<TEdit>("Edit10");

    // One run of 20 iterations from the triangle in Edit1 to Edit6.
    void Button1Click(TObject* Sender);

    // Opens the window of the last click's convergence chart beside the
    // form, or raises it (the plot's menu, Ctrl+K).
    void ShowConvergence();
    // That window, once it has been opened.
    ConvergenceWindow* Convergence() const { return ConvergenceChartWindow; }

private:
    // What the output fields say to a screen reader before the first click,
    // and where Button1 writes result.txt.
    void DescribeBeforeTheFirstClick();
    // The output fields' descriptions once a click has given them values.
    void DescribeAfterAClick();

    // The click's iterations, and the triangle it started from, for the
    // chart, which follows every click.
    void ShowInConvergenceChart(ClickIterations iterations, const std::array<Vertex, 3>& start);

    // The newest iterate, for the plot's description.
    std::optional<Vertex> NewestPoint;
    ClickIterations LastClick;
    std::array<Vertex, 3> LastStart{};
    // Made when first opened; the form's window frees it.
    ConvergenceWindow* ConvergenceChartWindow = nullptr;
};

extern TForm1* Form1;

// The form description of TForm1.
extern const FormDescription TFORM1;
