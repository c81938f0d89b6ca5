#pragma once
// "Variant Comparison": the figures of every OmniMech configuration and their weapons, on
// two tabs of report lists, with "Done" (also the Escape key) to close. Sizable; the parts
// follow the window's size. It only reads the design.

#include <QDialog>

#include "variants/OmniComparisonModel.h"

class Mech;
class QPushButton;
class QTabWidget;
class QTreeWidget;

class frmOmniComp : public QDialog {
    Q_OBJECT
public:
    explicit frmOmniComp(QWidget* parent = nullptr);

    // Fills both lists from the configurations of the design.
    void SetupData(const Mech& mech);

    const OmniComparisonModel& Model() const { return model_; }

    QTabWidget* SSTab1;
    QTreeWidget* lvwBreakdown;
    QTreeWidget* lvwWeap;
    QPushButton* cmdDone;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fillBreakdown();
    void layOut(bool tabChangeOnly);

    OmniComparisonModel model_;
};
