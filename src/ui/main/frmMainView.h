#pragma once
// The main window's central area: the tab control with its six panes and the saved and
// overweight labels below it. "Setup Mech" is its own pane of widgets bound to the setup
// model; on "Allocate Equipment" the CASE selectors and turret boxes are bound to their
// models around the slot lists. Panes whose own widgets have not arrived yet show a
// read-only summary of their model; everything shown is read from the design editor's
// models and grids when the editor names the pane as changed.

#include <QWidget>
#include <array>

#include "editor/DesignEditor.h"

class ModelBinder;
class QLabel;
class QListWidget;
class QTabWidget;
class SetupPane;

class frmMainView : public QWidget {
    Q_OBJECT
public:
    frmMainView(DesignEditor& editor, QWidget* parent);

    QTabWidget* tabs() const { return tabs_; }
    QLabel* savedLabel() const { return lblSaved_; }
    QLabel* overweightLabel() const { return lblOverweight_; }
    SetupPane* setupPane() const { return setupPane_; }

public slots:
    // Redraws a pane (or every pane) from the models.
    void refresh(EditorPane pane);
    // A grid changed: its list is redrawn on the next pass of the event loop.
    void gridsChanged();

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
    // The CASE selectors and turret boxes of "Allocate Equipment".
    ModelBinder* critBinder_ = nullptr;
    QLabel* armorSummary_ = nullptr;
    QLabel* equipmentSummary_ = nullptr;
    QLabel* chartSummary_ = nullptr;
    QLabel* historySummary_ = nullptr;
    std::array<QLabel*, 8> gridTitles_{};
    std::array<QListWidget*, 8> gridLists_{};
    bool gridRefreshPending_ = false;
};
