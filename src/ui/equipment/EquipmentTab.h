#pragma once
// "Select Equipment": the available list with its type-ahead search box and the category
// options, the selected list, the add, remove and clear buttons and the details panel of
// one weapon type. Every widget draws the editor's equipment model and forwards the user's
// actions to the editor's handlers; a character typed in the available list moves the
// focus to the search box, which then holds that character.

#include <QWidget>
#include <array>

#include "common/ControlModels.h"

class DesignEditor;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class WeaponListModel;

class EquipmentTab : public QWidget {
    Q_OBJECT
public:
    explicit EquipmentTab(DesignEditor& editor, QWidget* parent = nullptr);

    // Draws every widget from the model.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The three columns, built in this order: the available list with its search box and
    // category options, the buttons between the lists, the selected list with the details.
    QVBoxLayout* buildAvailableColumn();
    QVBoxLayout* buildButtonColumn();
    QVBoxLayout* buildSelectedColumn();
    // The lists' and the search box's signals to the editor and the models.
    void connectLists();
    void connectSearchBox();
    // The user's selection in a list widget written into its model.
    void pullSelection(QListWidget* widget, ControlHandle<WeaponListModel> list);
    void drawSearchBox();

    DesignEditor& editor_;
    QListWidget* LBoxAvailEQ_ = nullptr;
    QListWidget* LBoxSelEQ_ = nullptr;
    QLineEdit* txtAvailSearch_ = nullptr;
    std::array<QRadioButton*, 6> RButShowType_{};
    QCheckBox* CBoxShowAmmoCurrent_ = nullptr;
    QLabel* lblWeaponDescName_ = nullptr;
    std::array<QLabel*, 16> lblWeaponData_{};
    bool drawing_ = false;
};
