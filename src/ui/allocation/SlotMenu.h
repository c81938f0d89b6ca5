#pragma once
// The slot menu of the "Allocate Equipment" grids: a right press on an active slot lets the
// editor set the menu up (its slot menu model), and the menu pops up showing the model's
// items with their captions, visibility and enabled state and the "Move To..." entries.
// A chosen item runs its editor command on the location and slot that the set-up handed
// over; the toggling items pass the direction their caption reads.

#include <QMap>
#include <QObject>
#include <QPoint>

class CritLocationsPane;
class DesignEditor;
class SlotMenuCommands;
class QAction;
class QMenu;
class QWidget;

class SlotMenu : public QObject {
    Q_OBJECT
public:
    // menuParent: the window the menu belongs to. "Adjust Position" asks through the
    // editor's dialogs (EditorDialogs.h), which the window installs.
    SlotMenu(CritLocationsPane& pane, DesignEditor& editor, QWidget* menuParent);

    // A right press on a slot: the editor sets the menu up; for an active slot the menu pops
    // up at the global position and true is returned.
    bool Open(int location, int slot, const QPoint& globalPos);
    // The menu drawn from the model as the last opening set it up.
    void ShowModel();

    QMenu* Menu() const { return menu_; }
    QMenu* MoveToMenu() const { return moveTo_; }
    // An item by its name ("mnuCritPopDelete", ...); nullptr for an unknown name.
    QAction* Action(const QString& name) const { return actions_.value(name, nullptr); }

private:
    void addItem(const QString& name);
    void addSeparator(const QString& name);
    void run(const QString& name);

    // The editor's slot menu commands.
    SlotMenuCommands& commands_;
    QMenu* menu_ = nullptr;
    QMenu* moveTo_ = nullptr;
    QMap<QString, QAction*> actions_;
};
