#pragma once
// The main window's central area: the tab control with its six panes and the saved and
// overweight labels below it. Each pane with widgets of its own shows them ("Setup Mech",
// "Armor and Internals", "Allocate Equipment" with its grids, CASE selectors and turret
// boxes, "Charts", "History and Usage"); a pane whose widgets have not arrived yet shows a
// read-only summary of its model. Everything shown is read from the design editor's models
// and grids when the editor names the pane as changed.

#include <QWidget>
#include <array>

#include "editor/DesignEditor.h"

class CritLocationsPane;
class ArmorPaneWidget;
class HistoryPaneView;
class ChartTab;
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

    DesignEditor& editor_;
    QTabWidget* tabs_ = nullptr;
    QLabel* lblSaved_ = nullptr;
    QLabel* lblOverweight_ = nullptr;
    SetupPane* setupPane_ = nullptr;
    ArmorPaneWidget* armorPane_ = nullptr;
    // The CASE selectors and turret boxes of "Allocate Equipment".
    ModelBinder* critBinder_ = nullptr;
    QLabel* equipmentSummary_ = nullptr;
    ChartTab* chartTab_ = nullptr;
    HistoryPaneView* historyView_ = nullptr;
    CritLocationsPane* critLocations_ = nullptr;
};
