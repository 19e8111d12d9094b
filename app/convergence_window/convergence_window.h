#pragma once

#include <QWidget>
#include <optional>

#include "convergence/convergence_chart.h"
#include "vcl/picture_view.h"

class AnnouncementView;
class QCheckBox;
class QLabel;
class ConvergenceView;

// The window "Convergence — trisecant": the chart of the last click, the
// observed order and the approached root under it, and the switches of
// SqT and Sq. It opens beside the form's window (PlaceBeside) with the
// focus on the chart, and only reads what the form gives it; Escape closes
// it.
class ConvergenceWindow : public QWidget {
public:
    // Its outer size as designed, and the least it is made beside the form.
    static constexpr QSize DesignedSize{640, 480};
    static constexpr QSize LeastSize{400, 300};

    // A window of its own, freed with the form's window.
    explicit ConvergenceWindow(QWidget* form);

    // The iterations of the last click, and the triangle it started from.
    void ShowIterations(const ClickIterations& iterations, const std::array<Vertex, 3>& start);

    // Shows the window beside the form when it is hidden, and raises and
    // activates it.
    void Open();

    const ConvergenceChart& Chart() const { return chart_; }
    ConvergenceView* View() const { return view_; }
    QCheckBox* Switch(SeriesId series) const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Update();

    QWidget* form_;
    ConvergenceChart chart_;
    ConvergenceView* view_;
    QLabel* order_;
    QLabel* root_;
    QCheckBox* sqt_;
    QCheckBox* sq_;
    bool place_ = true;
};

// The chart's view, a tab stop with a focus frame. A screen reader meets it
// as an image whose description says the order, the last error and the
// keys; Left and Right (Home, End) move a cursor from iteration to
// iteration, which the picture shows and the reader says; its menu (right
// button, menu key, Shift+F10) copies and saves the chart; hovering over an
// iteration's column shows its values.
class ConvergenceView : public PictureView {
public:
    ConvergenceView(QWidget* parent, const ConvergenceChart& chart);

    const ConvergenceChart& Chart() const { return chart_; }
    // The chart as the view shows it now, without the cursor.
    QImage Picture() const override;
    QString Description() const override;
    // What copy and save give: the picture with the window's title and the
    // starting triangle above it, the order and the root under it, those
    // texts also in the PNG's "Title" and "Description".
    QImage ExportedPicture() const override;
    // Asks for a file's name and saves the chart there.
    void SaveChart();

    // The iteration (from 1) the cursor is on; none until a key moves it.
    std::optional<int> Cursor() const { return cursor_; }
    // The chart has new iterations: the cursor stays where they have one.
    void ChartChanged();
    // What the view said last to a screen reader.
    QString Said() const;

protected:
    // Over an iteration's marks, its values, for its column.
    Hint HintAt(QPoint point) const override;
    // At the cursor's iteration, where there is one.
    QPoint KeyboardMenuPoint() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void MoveCursor(int iteration);

    const ConvergenceChart& chart_;
    std::optional<int> cursor_;
    AnnouncementView* announcement_;
};
