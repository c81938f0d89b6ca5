#pragma once
// The help text of the custom ammunition print texts, shown by the preferences dialog.

#include <QDialog>

class QLabel;
class QPushButton;

class frmPrintStringHelp : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintStringHelp(QWidget* parent = nullptr);
    // The help text, lines joined by CR LF.
    static QString HelpText();

    QLabel* Label2 = nullptr;
    QPushButton* PButDone = nullptr;
};
