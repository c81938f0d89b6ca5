#pragma once
// The main window's central area: the tab control with its six panes and the saved and
// overweight labels below it. "Setup Mech" is its own pane of widgets bound to the setup
// model, the armor tab shows the armor pane's widgets and "Allocate Equipment" the eight
// slot grids with the CASE selectors and turret boxes bound to their models above them.
// Panes whose own widgets have not arrived yet show a read-only summary of their model;
// everything shown is read from the design editor's models and grids when the editor
// names the pane as changed.

#include <QWidget>
#include <array>

#include "editor/DesignEditor.h"

class ArmorPaneWidget;
class CritLocationsPane;
class ModelBinder;
class QLabel;
class QTabWidget;
class SetupPane;

class frmMainView : public QWidget {
    Q_OBJECT
public:
    frmMainView(DesignEditor& editor, QWidget* parent);

    QTabWidget* tabs() const { return tabs_; }
    QLabel* savedLabel() const { return lblSaved_; }
    QLabel* overweightLabel() const { return lblOverweight_; }
    ArmorPaneWidget* armorPane() const { return armorPane_; }
    SetupPane* setupPane() const { return setupPane_; }

public slots:
    // Redraws a pane (or every pane) from the models.
    void refresh(EditorPane pane);

private:
    QWidget* buildSummaryPane(const QString& name, QLabel*& summary);
    QWidget* buildCritPane();
    void refreshSetup();
    void refreshArmor();
    void refreshEquipment();
    void refreshGrids();
    void refreshChart();
    void refreshHistory();
    void tabChosen(int index);

    DesignEditor& editor_;
    QTabWidget* tabs_ = nullptr;
    QLabel* lblSaved_ = nullptr;
    QLabel* lblOverweight_ = nullptr;
    SetupPane* setupPane_ = nullptr;
    ArmorPaneWidget* armorPane_ = nullptr;
    // The CASE selectors and turret boxes of "Allocate Equipment".
    ModelBinder* critBinder_ = nullptr;
    QLabel* equipmentSummary_ = nullptr;
    QLabel* chartSummary_ = nullptr;
    QLabel* historySummary_ = nullptr;
    CritLocationsPane* critLocations_ = nullptr;
};
