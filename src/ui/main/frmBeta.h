#pragma once
// The beta-release warning with its "Do not show this again" box; ticked, "Close" writes
// "0" under "Boot/Beta Warning" of the settings store.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class frmBeta : public QDialog {
    Q_OBJECT
public:
    explicit frmBeta(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QCheckBox* cboxDoNotShow = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void cmdClose_Click();
};
