#pragma once
// The main window's central area: the tab control with its six panes and the saved and
// overweight labels below it. Until each pane's own widgets arrive, a pane shows a
// read-only summary of its model; everything it shows is read from frmMain's models and
// grids on refresh().

#include <QWidget>
#include <array>

class QLabel;
class QListWidget;
class QTabWidget;
class frmMain;

class frmMainView : public QWidget {
    Q_OBJECT
public:
    explicit frmMainView(frmMain& owner);

    QTabWidget* tabs() const { return tabs_; }
    QLabel* savedLabel() const { return lblSaved_; }
    QLabel* overweightLabel() const { return lblOverweight_; }

public slots:
    // Redraws every pane from the models.
    void refresh();
    // A grid changed: its list is redrawn on the next pass of the event loop.
    void gridsChanged();

private:
    QWidget* buildSummaryPane(const QString& name, QLabel*& summary);
    QWidget* buildCritPane();
    void refreshGrids();

    frmMain& owner_;
    QTabWidget* tabs_ = nullptr;
    QLabel* lblSaved_ = nullptr;
    QLabel* lblOverweight_ = nullptr;
    QLabel* setupSummary_ = nullptr;
    QLabel* armorSummary_ = nullptr;
    QLabel* equipmentSummary_ = nullptr;
    QLabel* chartSummary_ = nullptr;
    QLabel* historySummary_ = nullptr;
    std::array<QLabel*, 8> gridTitles_{};
    std::array<QListWidget*, 8> gridLists_{};
    bool gridRefreshPending_ = false;
};
