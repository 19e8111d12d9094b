#include "convergence_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QShowEvent>
#include <QVBoxLayout>

#include "convergence_picture.h"
#include "messages/translated_text.h"
#include "vcl/announcement.h"
#include "vcl/application.h"
#include "vcl/own_windows.h"
#include "vcl/save_dialog.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

std::string Text(const char* source) { return TranslatedText("Convergence", source); }

// The window, like the form's, a window; its view is a PictureView's image.
QAccessibleInterface* ConvergenceAccessibleFactory(const QString&, QObject* object)
{
    if (auto* window = dynamic_cast<ConvergenceWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

void InstallAccessibleFactory()
{
    static const bool installed = (QAccessible::installFactory(ConvergenceAccessibleFactory), true);
    (void)installed;
}

}  // namespace

ConvergenceWindow::ConvergenceWindow(QWidget* form) : QWidget(form, Qt::Window), form_(form)
{
    InstallAccessibleFactory();
    setWindowTitle(Q(Text(TRANSLATABLE("Convergence", "Convergence — trisecant"))));
    resize(DesignedSize);

    view_ = new ConvergenceView(this, chart_);
    order_ = new QLabel(this);
    root_ = new QLabel(this);
    for (QLabel* label : {order_, root_}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    sqt_ = new QCheckBox(Q(ConvergenceChart::SeriesName(SeriesId::SqT)), this);
    sq_ = new QCheckBox(Q(ConvergenceChart::SeriesName(SeriesId::Sq)), this);
    for (SeriesId series : {SeriesId::SqT, SeriesId::Sq}) {
        QCheckBox* box = Switch(series);
        box->setChecked(chart_.Shown(series));
        QObject::connect(box, &QCheckBox::toggled, this, [this, series](bool on) {
            chart_.SetShown(series, on);
            Update();
        });
    }

    auto* switches = new QHBoxLayout;
    switches->addWidget(sqt_);
    switches->addWidget(sq_);
    switches->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(order_);
    layout->addWidget(root_);
    layout->addLayout(switches);
    Update();
}

void ConvergenceWindow::ShowIterations(const ClickIterations& iterations, const std::array<Vertex, 3>& start)
{
    chart_.SetIterations(iterations);
    chart_.SetStart(start);
    view_->ChartChanged();
    Update();
}

void ConvergenceWindow::Open()
{
    if (!isVisible()) {
        place_ = true;
        // Not show(): in a browser that shows every window but a dialog
        // over the whole page, where the form would be out of reach.
        setVisible(true);
    }
    raise();
    activateWindow();
}

QCheckBox* ConvergenceWindow::Switch(SeriesId series) const
{
    return series == SeriesId::SqT ? sqt_ : series == SeriesId::Sq ? sq_ : nullptr;
}

void ConvergenceWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // As the form's window: its frame is known once it is shown.
    if (!place_)
        return;
    place_ = false;
    const QSize frame = frameGeometry().size() - geometry().size();
    const QRect form = form_->frameGeometry();
    const QRect placed = PlaceBesideWindow(form, DesignedSize, LeastSize);
    resize(placed.size() - frame);
    move(placed.topLeft());
    BringWindowIntoView(this);
}

void ConvergenceWindow::keyPressEvent(QKeyEvent* event)
{
    // What the chart and the switches leave; an open menu takes its own.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        form_->activateWindow();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ConvergenceWindow::Update()
{
    order_->setText(
        Q(chart_.Empty() ? chart_.OrderSentence() : chart_.OrderSentence() + ". " + chart_.ReferenceSentence()));
    root_->setText(Q(chart_.RootSentence()));
    root_->setVisible(!chart_.Empty());
    view_->update();
    view_->TellDescriptionChanged();
}

ConvergenceView::ConvergenceView(QWidget* parent, const ConvergenceChart& chart) : PictureView(parent), chart_(chart)
{
    // From the keyboard and by a click, so that a reader can reach it and
    // the arrows work after a click into it.
    setFocusPolicy(Qt::StrongFocus);
    announcement_ = new AnnouncementView(this);
    setMinimumSize(320, 200);
    setAccessibleName(Q(Text(TRANSLATABLE("Convergence", "Convergence chart"))));
    // As a form's handlers run: an error is shown in a box.
    AddMenuItem(Q(Text(TRANSLATABLE("Convergence", "Copy chart"))),
                [this] { Application->DispatchEvent([this] { CopyPicture(); }); });
    AddMenuItem(Q(Text(TRANSLATABLE("Convergence", "Save chart as…"))),
                [this] { Application->DispatchEvent([this] { SaveChart(); }); });
}

QImage ConvergenceView::Picture() const { return ChartPicture(chart_, size(), font()); }

QString ConvergenceView::Description() const { return Q(chart_.Description()); }

QImage ConvergenceView::ExportedPicture() const
{
    const QString title = window()->windowTitle();
    const QStringList above{title, Q(chart_.StartSentence())};
    const QStringList below{Q(chart_.OrderSentence()), Q(chart_.RootSentence())};
    QImage picture = CaptionedPicture(Picture(), above, below, font());
    picture.setText("Title", title);
    picture.setText("Description", (above.mid(1) + below).join('\n'));
    return picture;
}

void ConvergenceView::SaveChart()
{
    TSaveDialog dialog;
    dialog.Title = Text(TRANSLATABLE("Convergence", "Save chart as"));
    dialog.Filter = Text(TRANSLATABLE("Convergence", "PNG images (*.png)"));
    dialog.DefaultExt = "png";
    dialog.FileName = Text(TRANSLATABLE("Convergence", "convergence.png"));
    if (dialog.Execute(window()))
        SavePicture(dialog.FileName);
}

void ConvergenceView::keyPressEvent(QKeyEvent* event)
{
    const int count = static_cast<int>(chart_.Iterations().size());
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (!plain) {
        PictureView::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Right:
        MoveCursor(cursor_ ? *cursor_ + 1 : 1);
        break;
    case Qt::Key_Left:
        MoveCursor(cursor_ ? *cursor_ - 1 : count);
        break;
    case Qt::Key_Home:
        MoveCursor(1);
        break;
    case Qt::Key_End:
        MoveCursor(count);
        break;
    default:
        // The menu key among them.
        PictureView::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ConvergenceView::MoveCursor(int iteration)
{
    const int count = static_cast<int>(chart_.Iterations().size());
    if (count == 0) {
        // Nothing to move through: it says why.
        announcement_->Announce(Q(chart_.OrderSentence()));
        return;
    }
    // At either end it stays, and says its iteration again.
    cursor_ = iteration < 1 ? 1 : iteration > count ? count : iteration;
    update();
    announcement_->Announce(Q(chart_.CursorText(*cursor_)));
}

void ConvergenceView::ChartChanged()
{
    if (cursor_ && *cursor_ > static_cast<int>(chart_.Iterations().size()))
        cursor_.reset();
}

QString ConvergenceView::Said() const { return announcement_->Text(); }

QPoint ConvergenceView::KeyboardMenuPoint() const
{
    QPoint at = PictureView::KeyboardMenuPoint();
    if (cursor_)
        at.setX(chart_.Layout(width(), height()).IterationX(*cursor_));
    return at;
}

PictureView::Hint ConvergenceView::HintAt(QPoint point) const
{
    const ChartLayout layout = chart_.Layout(width(), height());
    const auto iteration = layout.IterationAt(point.x());
    const bool overTheMarks =
        point.y() >= ChartLayout::LegendHeight && point.y() < layout.Height() - ChartLayout::AxisHeight;
    if (!iteration || !overTheMarks)
        return {};
    // Shown for the iteration's column: another column asks again.
    const int left = layout.IterationX(*iteration) - layout.Plot().width / (2 * layout.Iterations());
    return {Q(chart_.IterationText(*iteration)), QRect(left, 0, layout.Plot().width / layout.Iterations(), height())};
}

void ConvergenceView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintChart(painter, chart_, size(), cursor_);
    // The focus is shown over the picture's edge (QWidget repaints the view
    // when the focus comes and goes).
    // Drawn here, not by the style: some styles' focus frame tints the
    // whole rectangle, and the chart's colours are to stay as they are.
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}
