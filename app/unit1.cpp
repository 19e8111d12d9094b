#include "unit1.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "app/click_announcement.h"
#include "app/iterate_plot.h"
#include "app/plot_view.h"
#include "convergence_window/convergence_window.h"
#include "messages/translated_text.h"
#include "output/result_file.h"
#include "number_text/number_text.h"
#include "vcl/application.h"
#include "vcl/field_number.h"
#include "solver/iteration_steps.h"
#include "solver/run.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* Owner)
    : TForm(Owner, TFORM1, {{"Button1Click", [this](TObject* Sender) { Button1Click(Sender); }}})
{
    ConnectPlotView(*Image1, NewestPoint, [this](TObject*) { ShowConvergence(); });
    DescribeBeforeTheFirstClick();
}

void TForm1::DescribeBeforeTheFirstClick()
{
    const std::string notYet = TranslatedText("TForm1", "No click has run yet: the field shows its name, not a value.");
    for (TEdit* output : {Edit7, Edit8, Edit9, Edit10})
        output->SetAccessibleDescription(output->GetHint() + ". " + notYet);
    // A page keeps the file in the browser, in no folder of the user's.
    std::error_code unknown;
    const std::filesystem::path folder = std::filesystem::current_path(unknown);
    if (!Application->InBrowserPage() && !unknown)
        Button1->SetHint(Button1->GetHint() + ". " +
                         FillIn(TranslatedText("TForm1", "result.txt is in the folder %1."),
                                {std::filesystem::path(folder).make_preferred().string()}));
}

void TForm1::DescribeAfterAClick()
{
    for (TEdit* output : {Edit7, Edit8, Edit9, Edit10})
        output->SetAccessibleDescription(output->GetHint());
}

void TForm1::ShowConvergence()
{
    if (!ConvergenceChartWindow) {
        ConvergenceChartWindow = new ConvergenceWindow(Window());
        ConvergenceChartWindow->ShowIterations(LastClick, LastStart);
    }
    ConvergenceChartWindow->Open();
}

void TForm1::ShowInConvergenceChart(ClickIterations iterations, const std::array<Vertex, 3>& start)
{
    LastClick = std::move(iterations);
    LastStart = start;
    if (ConvergenceChartWindow)
        ConvergenceChartWindow->ShowIterations(LastClick, LastStart);
}

void TForm1::Button1Click(TObject* /*Sender*/)
{
    SolverState& s = Solver;

    // Each field's text is converted (vcl/field_number.h) and stored before
    // the next one is read; a text that is not a number ends the click here,
    // at that field, before anything is drawn.
    s.P1.x = static_cast<double>(StrToFloat(*Form1->Edit1));
    s.P1.y = static_cast<double>(StrToFloat(*Form1->Edit2));
    s.P2.x = static_cast<double>(StrToFloat(*Form1->Edit3));
    s.P2.y = static_cast<double>(StrToFloat(*Form1->Edit4));
    s.P3.x = static_cast<double>(StrToFloat(*Form1->Edit5));
    s.P3.y = static_cast<double>(StrToFloat(*Form1->Edit6));
    const std::array<Vertex, 3> start{s.P1, s.P2, s.P3};

    TCanvas& canvas = *Form1->Image1->GetCanvas();
    DrawRootMarker(canvas);
    ResultFile log;
    log.WriteHeader();
    ClickIterations iterations;

    for (int i = 0; i < IterationsPerRun; ++i) {
        ComputeIterate(s);
        iterations.push_back({s.x, s.y, s.SqT, s.Sq, s.error, IsFlat(s)});

        log.WriteRow(s.x, s.y, s.SqT, s.Sq, s.error);
        Form1->Edit7->SetText(FloatToStr(s.x));
        Form1->Edit8->SetText(FloatToStr(s.y));
        DrawIterate(canvas, s.x, s.y);
        Form1->NewestPoint = Vertex{s.x, s.y};
        Form1->Image1->DescriptionChanged();
        Form1->Edit9->SetText(FloatToStr(s.SqT));
        Form1->Edit10->SetText(FloatToStr(s.Sq));

        if (IsFlat(s)) {
            log.WriteRotation();
            RotationStep(s);
        } else {
            PlainStep(s);
        }
    }
    // The chart shows the click even when its block cannot be written.
    Form1->ShowInConvergenceChart(std::move(iterations), start);
    Form1->DescribeAfterAClick();
    // The file is opened only now, and the block goes to it whole: a file
    // that cannot be opened or written leaves the run shown, and says why.
    log.EndBlock();
    // A screen reader says what the click gave; a refused click, and a block
    // that could not be written, say so in their message box instead.
    Form1->Announce(ClickAnnouncement(Form1->Edit7->GetText(), Form1->Edit8->GetText(), Form1->Edit9->GetText(),
                                      Form1->Edit10->GetText()));
}
