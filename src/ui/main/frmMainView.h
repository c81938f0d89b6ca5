#pragma once
// The main window's central area: the tab control with its six panes and the saved and
// overweight labels below it. The armor tab shows the armor pane's own widgets; until the
// other panes' widgets arrive, a pane shows a read-only summary of its model. Everything
// is read from the design editor's models and grids when the editor names the pane as
// changed.

#include <QWidget>
#include <array>

#include "editor/DesignEditor.h"

class ArmorPaneWidget;
class CritLocationsPane;
class QLabel;
class QTabWidget;

class frmMainView : public QWidget {
    Q_OBJECT
public:
    frmMainView(DesignEditor& editor, QWidget* parent);

    QTabWidget* tabs() const { return tabs_; }
    QLabel* savedLabel() const { return lblSaved_; }
    QLabel* overweightLabel() const { return lblOverweight_; }
    ArmorPaneWidget* armorPane() const { return armorPane_; }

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
    QLabel* setupSummary_ = nullptr;
    ArmorPaneWidget* armorPane_ = nullptr;
    QLabel* equipmentSummary_ = nullptr;
    QLabel* chartSummary_ = nullptr;
    QLabel* historySummary_ = nullptr;
    CritLocationsPane* critLocations_ = nullptr;
};
