#pragma once
// The weapon-model picker dialog: an icon, the information text, the list of models and
// the buttons Add, Select and Cancel. The WeaponModelPicker model holds the list, the
// selection and the Cancel flag; the dialog closes when Select or Cancel ends it. It has no
// close box and no cancel key.

#include <QDialog>

class WeaponModelPicker;
class QLabel;
class QListWidget;
class QPushButton;

class frmWeapManu : public QDialog {
    Q_OBJECT
public:
    frmWeapManu(WeaponModelPicker& model, QWidget* parent = nullptr);
    ~frmWeapManu() override;

    QLabel* Image1 = nullptr;
    QLabel* lblInfo = nullptr;
    QListWidget* lboxModels = nullptr;
    QPushButton* PButAdd = nullptr;
    QPushButton* PButSelect = nullptr;
    QPushButton* PButCancel = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void refresh();

    WeaponModelPicker& model_;
    bool updating_ = false;
};
