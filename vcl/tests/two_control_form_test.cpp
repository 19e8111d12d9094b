// The VCL-style form on a description of its own with two controls, a button
// and an image: the controls it makes and frees, Published, the image's
// canvas, and the errors of OnClick, the invalid handler's included.
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "support/message_box_watcher.h"
#include "vcl/application.h"
#include "vcl/forms.h"

namespace {

constexpr int ImageWidth = 4, ImageHeight = 3;

FormDescription TwoControls()
{
    return {.ClassName = "TTwoControls",
            .Caption = "Two controls",
            .Left = 100,
            .Top = 100,
            .Width = 240,
            .Height = 160,
            .Color = clBtnFace,
            .Font = {.Name = "MS Sans Serif",
                     .Height = -11,
                     .Color = clWindowText,
                     .Bold = false,
                     .Italic = false,
                     .Underline = false,
                     .StrikeOut = false},
            .Controls = {
                {"Button1", ControlKind::Button, 8, 8, 75, 25, 0, "Button1", "Button1Click", "Run", "Runs it"},
                {"Image1", ControlKind::Image, 8, 40, ImageWidth, ImageHeight, NoTabStop, "", "", "Picture", ""},
            }};
}

// The form class of the description: its fields bound by Published, its
// button's handler the published Button1Click, which runs `click`.
class TTwoControls : public TForm {
public:
    explicit TTwoControls(TComponent* Owner, const FormDescription& description = TwoControls())
        : TForm(Owner, description, {{"Button1Click", [this](TObject* Sender) { Button1Click(Sender); }}})
    {}

    TButton* Button1 = Published<TButton>("Button1");
    TImage* Image1 = Published<TImage>("Image1");

    std::function<void()> click;
    TObject* sender = nullptr;

    // Published as the test asks for it.
    template <class T>
    T* Field(const std::string& name) const
    {
        return Published<T>(name);
    }

private:
    void Button1Click(TObject* Sender)
    {
        sender = Sender;
        if (click)
            click();
    }
};

class TwoControlFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form_ = std::make_unique<TTwoControls>(Application);
        form_->Show();
    }
    void TearDown() override { form_.reset(); }

    // Clicks the button as a user does; the messages of the boxes it brings up.
    QStringList Click() const
    {
        return AnswerMessageBoxes([this] { QTest::mouseClick(form_->Button1->Widget(), Qt::LeftButton); });
    }

    std::unique_ptr<TTwoControls> form_;
};

TEST_F(TwoControlFormTest, MakesEachControlAsDescribedAndFreesThemWithTheForm)
{
    EXPECT_EQ(form_->Button1->GetText(), "Button1");
    EXPECT_EQ(form_->Button1->GetAccessibleName(), "Run");
    EXPECT_EQ(form_->Button1->GetHint(), "Runs it");
    EXPECT_EQ(form_->Button1->Widget()->geometry(), QRect(8, 8, 75, 25));
    EXPECT_EQ(form_->Image1->Widget()->geometry(), QRect(8, 40, ImageWidth, ImageHeight));
    EXPECT_EQ(form_->Button1->Owner(), form_.get());
    EXPECT_EQ(form_->FindComponent("Image1"), form_->Image1);
    EXPECT_EQ(form_->Owner(), Application);
    EXPECT_EQ(Application->FindComponent(""), form_.get());

    const QPointer<QWidget> button = form_->Button1->Widget(), image = form_->Image1->Widget();
    form_.reset();
    EXPECT_TRUE(button.isNull());
    EXPECT_TRUE(image.isNull());
    EXPECT_EQ(Application->FindComponent(""), nullptr);
}

// Published finds a control of the description by its name and kind; a
// name the description lacks, or a control of another kind, is an error.
TEST_F(TwoControlFormTest, PublishedBindsByNameAndKind)
{
    EXPECT_EQ(form_->Field<TButton>("Button1"), form_->Button1);
    EXPECT_EQ(form_->Field<TControl>("Image1"), form_->Image1);
    const struct {
        const char* name;
        std::function<void()> bind;
    } errors[] = {
        {"Edit1", [this] { form_->Field<TEdit>("Edit1"); }},
        {"Image1", [this] { form_->Field<TButton>("Image1"); }},
    };
    for (const auto& e : errors) {
        SCOPED_TRACE(e.name);
        try {
            e.bind();
            ADD_FAILURE() << "bound";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message, std::string("Field ") + e.name + " does not have a corresponding component");
        }
    }
}

// The image's canvas: white until drawn on, the origin at the upper left,
// the last colour of a pixel counts, and what lies off the surface is
// ignored by SetPixel and clNone to GetPixel.
TEST_F(TwoControlFormTest, TheCanvasKeepsThePixelsOfItsSurfaceOnly)
{
    TCanvas& canvas = *form_->Image1->GetCanvas();
    for (int Y = 0; Y < ImageHeight; ++Y)
        for (int X = 0; X < ImageWidth; ++X)
            EXPECT_EQ(canvas.GetPixel(X, Y), clWhite) << X << "," << Y;
    canvas.SetPixel(0, 0, clRed);
    canvas.SetPixel(3, 2, clBlack);
    canvas.SetPixel(1, 2, clRed);
    canvas.SetPixel(1, 2, clBlack);
    EXPECT_EQ(canvas.GetPixel(0, 0), clRed);
    EXPECT_EQ(canvas.GetPixel(3, 2), clBlack);
    EXPECT_EQ(canvas.GetPixel(1, 2), clBlack);
    EXPECT_EQ(canvas.GetPixel(2, 1), clWhite);
    const TColor anyColour = 0x123456;
    canvas.SetPixel(2, 1, anyColour);
    EXPECT_EQ(canvas.GetPixel(2, 1), anyColour);

    for (const auto& [X, Y] : {std::pair{-1, 0}, {0, -1}, {ImageWidth, 0}, {0, ImageHeight}, {INT32_MIN, INT32_MAX}}) {
        SCOPED_TRACE(std::to_string(X) + "," + std::to_string(Y));
        canvas.SetPixel(X, Y, clRed);
        EXPECT_EQ(canvas.GetPixel(X, Y), clNone);
    }
    int red = 0;
    for (int Y = 0; Y < ImageHeight; ++Y)
        for (int X = 0; X < ImageWidth; ++X)
            red += canvas.GetPixel(X, Y) == clRed;
    EXPECT_EQ(red, 1);
}

// A click runs the published handler with the button as sender; what leaves
// it is shown in a box, an Exception with its message and anything else
// with an empty one, and the form goes on.
TEST_F(TwoControlFormTest, OnClickRunsThePublishedHandlerAndAnErrorThatLeavesItIsShown)
{
    const struct {
        const char* what;
        std::function<void()> click;
        QStringList shown;
    } cases[] = {
        {"nothing", [] {}, {}},
        {"an Exception", [] { throw Exception("Something failed"); }, {"Something failed"}},
        {"another error", [] { throw std::runtime_error("not for the user"); }, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form_->sender = nullptr;
        form_->click = c.click;
        EXPECT_EQ(Click(), c.shown);
        EXPECT_EQ(form_->sender, form_->Button1);
        EXPECT_TRUE(form_->Visible());
    }
}

// An OnClick that names no published method, or that a control other than a
// button has, stops the form from being made.
TEST(TwoControlForm, AnInvalidOnClickHandlerStopsTheForm)
{
    const struct {
        const char* control;
        const char* handler;
        const char* message;
    } cases[] = {
        {"Button1", "Button2Click", "Invalid OnClick handler Button2Click for Button1"},
        {"Image1", "Button1Click", "Invalid OnClick handler Button1Click for Image1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        FormDescription description = TwoControls();
        for (ControlDescription& control : description.Controls)
            if (control.Name == c.control)
                control.OnClick = c.handler;
        try {
            TTwoControls form(Application, description);
            ADD_FAILURE() << "the form was made";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message, c.message);
        }
        EXPECT_EQ(Application->FindComponent(""), nullptr);
    }
}

}  // namespace
