#pragma once
// picChart: paints the damage chart's plan (axes, scale and hex numbers, green and yellow
// bars) whenever it is exposed, so it keeps its picture when covered, and reports the
// pointer's position in twips to the chart model.

#include <QWidget>

class DamageChartPane;

class ChartPicture : public QWidget {
    Q_OBJECT
public:
    ChartPicture(DamageChartPane& pane, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DamageChartPane& pane_;
};
