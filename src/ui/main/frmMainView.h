#pragma once
// The main window's central area: the tab control with its six panes and the saved and
// overweight labels below it. Each pane shows its widgets ("Setup Mech", "Armor and
// Internals", "Select Equipment", "Allocate Equipment" with its grids, CASE selectors,
// turret boxes and the lists of what waits for slots, "Charts", "History and Usage").
// Everything shown is read from the design editor's models
// and grids when the editor names the pane as changed.

#include <QWidget>
#include <array>

#include "editor/DesignEditor.h"

class CritLocationsPane;
class ArmorPaneWidget;
class HistoryPaneView;
class ChartTab;
class EquipmentTab;
class ModelBinder;
class QLabel;
class QTabWidget;
class SetupPane;
class UnallocatedItemsPane;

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
    QWidget* buildCritPane();
    void refreshSetup();
    void refreshArmor();
    void refreshEquipment();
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
    EquipmentTab* equipmentTab_ = nullptr;
    ChartTab* chartTab_ = nullptr;
    HistoryPaneView* historyView_ = nullptr;
    CritLocationsPane* critLocations_ = nullptr;
    UnallocatedItemsPane* unallocatedPane_ = nullptr;
};
