#pragma once
// A chooser between a text and an HTML export format. The buttons only hide the window,
// so that the opener can read Cancel() and the chosen option after the modal showing.

#include <QDialog>

class QPushButton;
class QRadioButton;

class frmExportType : public QDialog {
    Q_OBJECT
public:
    explicit frmExportType(QWidget* parent = nullptr);

    // True when the chooser was left with "&Cancel" (or closed by its frame).
    bool Cancel() const { return cancel_; }

    // 0 "Text Format" (selected when the window opens), 1 "HTML Format".
    QRadioButton* RButFormatType[2] = {nullptr, nullptr};
    QPushButton* PButExport = nullptr;
    QPushButton* PButCancel = nullptr;

    void reject() override;

private:
    bool cancel_ = false;
};
