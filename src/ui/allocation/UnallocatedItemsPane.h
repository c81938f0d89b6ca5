#pragma once
// The controls of "Allocate Equipment" for what waits for slots: the weapons waiting
// ("Weapons ", several may be picked with Ctrl), the generic items waiting ("Non-Weapon
// Items": count, item, slots of one unit), the row menu of an item row with automatic and
// selective allocation, and the buttons "Clear All Crits" and "Compact Crits". A press of
// the left button on either list has the editor fill its drag state; moving the mouse
// then starts a drag that names the list as its source, which the grids accept.
//
// The controls are made on a host widget and the window places them: the weapon list
// under the left arm grid, the item list under the right arm grid.

#include <QObject>
#include <QPoint>
#include <functional>

#include "common/ControlModels.h"

class DesignEditor;
class WeaponListModel;
class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QMimeData;
class QPushButton;
class QTreeWidget;
class QWidget;

class UnallocatedItemsPane : public QObject {
    Q_OBJECT
public:
    // Makes the controls as children of host.
    UnallocatedItemsPane(DesignEditor& editor, QWidget* host);

    // Draws both lists from the editor.
    void refresh();

    QLabel* weaponCaption() const { return lblUnallocatedEQ_; }
    QListWidget* weaponList() const { return lboxUnallocatedEQ_; }
    QLabel* itemCaption() const { return lblUnallocatedItems_; }
    QTreeWidget* itemList() const { return lvUnallocatedItems_; }
    QPushButton* clearButton() const { return PButClearCrits_; }
    QPushButton* compactButton() const { return PButCompactCrits_; }
    QAction* autoAllocateAction() const { return mnuPopAutoDo_; }
    QAction* selectiveAllocateAction() const { return mnuPopAutoSelect_; }

    // Shows the row menu at a screen position and returns the chosen entry (none: null).
    // Tests replace it to read the menu and choose.
    std::function<QAction*(QMenu& menu, const QPoint& at)> execMenu;

    // A mouse press on the weapon list, or on the item list at a viewport position, as the
    // user's press runs it: the editor's handler, then the row menu for the right button.
    void pressWeaponList(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void pressItemList(const QPoint& viewportPos, Qt::MouseButton button, const QPoint& globalPos);
    // The data of a drag from a list: the list's name as the drag source the grids read.
    static QMimeData* DragData(const QString& sourceName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drawItemRows();
    // Starts the drag of the list whose press allowed one.
    void startDrag(QWidget* source, const QString& sourceName);

    DesignEditor& editor_;
    // The editor's handle of the list of unplaced weapons, naming it in the user's selection.
    const ControlHandle<WeaponListModel> unallocatedList_;
    QLabel* lblUnallocatedEQ_ = nullptr;
    QListWidget* lboxUnallocatedEQ_ = nullptr;
    QLabel* lblUnallocatedItems_ = nullptr;
    QTreeWidget* lvUnallocatedItems_ = nullptr;
    QPushButton* PButClearCrits_ = nullptr;
    QPushButton* PButCompactCrits_ = nullptr;
    QMenu* mnuPopAuto_ = nullptr;
    QAction* mnuPopAutoDo_ = nullptr;
    QAction* mnuPopAutoSelect_ = nullptr;
    // The list whose press allowed a drag, and where the press was.
    QWidget* dragArmed_ = nullptr;
    QPoint pressPos_;
    bool drawing_ = false;
};
