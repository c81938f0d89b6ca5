#pragma once
// The pick list "Select": a sorted list of entries with a type-ahead search box below it,
// Select and Cancel. It draws a PickListModel and forwards the user's actions to it; the
// caller reads the model after the modal show. Closing the window through its frame, or
// Escape, is Cancel.

#include <QDialog>

class PickListModel;
class QListWidget;
class QLineEdit;
class QPushButton;

class frmSelect : public QDialog {
    Q_OBJECT
public:
    explicit frmSelect(PickListModel& model, QWidget* parent = nullptr);

    QListWidget* lboxSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* PButSelect = nullptr;
    QPushButton* PButCancel = nullptr;

    // Cancel (also the frame's close and Escape).
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The list's current row follows the model's current entry.
    void showCurrent();
    void selectEntry();

    PickListModel& model_;
    bool syncing_ = false;
};
