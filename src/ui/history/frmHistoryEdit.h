#pragma once
// The pick-list editor dialog of one history field: the sorted list and the buttons Add,
// Delete, Save and Done. The list, the selection and the Save state live in the
// PickListEditor model; the dialog draws it and forwards the clicks. Closing the window by
// its frame closes it without the question (unsaved changes are dropped).

#include <QDialog>

class PickListEditor;
class QListWidget;
class QPushButton;

class frmHistoryEdit : public QDialog {
    Q_OBJECT
public:
    frmHistoryEdit(PickListEditor& model, QWidget* parent = nullptr);
    ~frmHistoryEdit() override;

    QListWidget* lboxData = nullptr;
    QPushButton* PButAdd = nullptr;
    QPushButton* PButDelete = nullptr;
    QPushButton* PButSave = nullptr;
    QPushButton* PButDone = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refresh();

    PickListEditor& model_;
    bool updating_ = false;
};
