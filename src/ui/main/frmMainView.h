#pragma once
// The main window's central area: the tab control with its six panes and the saved and
// overweight labels below it. Each pane shows its widgets ("Setup Mech", "Armor and
// Internals", "Select Equipment", "Allocate Equipment" with its grids, CASE selectors,
// turret boxes and the lists of what waits for slots, "Charts", "History and Usage").
// Everything shown is read from the design editor's models
// and grids when the editor names the pane as changed.

#include <QWidget>
#include <array>
#include <functional>

#include "editor/DesignEditor.h"

class CritLocationsPane;
class ArmorPaneWidget;
class HistoryPaneView;
class ChartTab;
class EquipmentTab;
class ModelBinder;
class QLabel;
class QScrollArea;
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

    // Measures (typically the window's minimum size) while every scrolling pane asks for
    // the room that shows all its controls without scrolling, counting the controls that
    // the present rules level, tech base or chassis hides (so that the size holds at every
    // level); the panes ask for no more than before afterwards.
    QSize measureWithWholePanes(const std::function<QSize()>& measure);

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
    // The panes that scroll when the window is smaller than they are.
    QList<QScrollArea*> scrollPanes_;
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
