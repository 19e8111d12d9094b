#pragma once

#include <QWidget>

#include "convergence/convergence_chart.h"

class QCheckBox;
class QLabel;
class ConvergenceView;

// The window "Convergence — trisecant": the chart of the last click, the
// observed order and the approached root under it, and the switches of
// SqT and Sq. It opens beside the form's window (PlaceBeside) and only
// reads what the form gives it.
class ConvergenceWindow : public QWidget {
public:
    // Its outer size as designed, and the least it is made beside the form.
    static constexpr QSize DesignedSize{640, 480};
    static constexpr QSize LeastSize{400, 300};

    // A window of its own, freed with the form's window.
    explicit ConvergenceWindow(QWidget* form);

    // The iterations of the last click.
    void ShowIterations(const ClickIterations& iterations);

    // Shows the window beside the form when it is hidden, and raises and
    // activates it.
    void Open();

    const ConvergenceChart& Chart() const { return chart_; }
    ConvergenceView* View() const { return view_; }
    QCheckBox* Switch(SeriesId series) const;

protected:
    void showEvent(QShowEvent* event) override;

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

// The chart's view: it never takes the focus; its menu copies and saves the
// chart; hovering over an iteration's column shows its values; a screen
// reader meets it as an image whose description says the order and the
// last error.
class ConvergenceView : public QWidget {
public:
    ConvergenceView(QWidget* parent, const ConvergenceChart& chart);

    const ConvergenceChart& Chart() const { return chart_; }
    // The chart as the view shows it now.
    QImage Picture() const;
    void CopyPicture() const;
    void SavePicture();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const ConvergenceChart& chart_;
};
