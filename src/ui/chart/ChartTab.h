#pragma once
// The "Charts" tab: the chart picture, the option controls under it and the frame with the
// two damage-per-ton figures, at their fixed positions. It draws the chart model, read-only,
// and forwards the user's choices to the model's owner; its owner calls Refresh when the
// model reports a change.

#include <QWidget>

class ChartUserActions;
class DamageChartPane;
class ChartPicture;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;

class ChartTab : public QWidget {
    Q_OBJECT
public:
    // pane is read; the user's choices go to actions (the editor's ChartUser() for its chart).
    ChartTab(const DamageChartPane& pane, ChartUserActions& actions, QWidget* parent = nullptr);
    // A tab over a chart model of its own, which takes the user's choices itself.
    explicit ChartTab(DamageChartPane& pane, QWidget* parent = nullptr);

    // Shows the model's current state on the controls and repaints the picture.
    void Refresh();

    ChartPicture* picChart;
    QLabel* Label3;
    QComboBox* cmboChartType;
    QLabel* Label4;
    QComboBox* cmboShowHexes;
    QLabel* lblGunSkillDesc;
    QComboBox* cmboGunSkill;
    QCheckBox* cboxShowHeatLimited;
    QPlainTextEdit* txtChartInfo;
    QGroupBox* Frame5;
    QLabel* lblDamPerWeapDesc;
    QLabel* lblDamPerWeap;
    QLabel* lblDamPerMechDesc;
    QLabel* lblDamPerMech;

private:
    const DamageChartPane& pane_;
    ChartUserActions& actions_;
};
