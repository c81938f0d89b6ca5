#pragma once
// picChart: paints the damage chart's plan (axes, scale and hex numbers, green and yellow
// bars) whenever it is exposed, so it keeps its picture when covered, and reports the
// pointer's position in twips to the chart model's owner.

#include <QWidget>

class ChartUserActions;
class DamageChartPane;

class ChartPicture : public QWidget {
    Q_OBJECT
public:
    // pane is read; the pointer and the picture's size go to actions.
    ChartPicture(const DamageChartPane& pane, ChartUserActions& actions, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const DamageChartPane& pane_;
    ChartUserActions& actions_;
};
