#pragma once
// The slot menu of the critical-slot grids as a model: every item's caption, visibility
// and enabled state as the last opening set them, the "Move To..." entries, and the
// location and slot that the opening hands to the commands. The editor fills it when a
// slot is pressed with the right button (SlotMenuCommands::CritLocation_SlotMouseDown); the
// window shows it as a pop-up menu and runs the chosen command, which reads the location
// and slot back from the model.
//
// Items that an opening does not touch keep the state of the previous opening (or of the
// menu's design, for the first one); the "Move To..." entries stay loaded until the next
// BuildMoveToMenu.

#include <QList>
#include <QString>

// One item of the menu.
struct SlotMenuItem {
    QString caption;
    bool visible = true;
    bool enabled = true;
    // The "Move To..." entries carry their target location here, as decimal text.
    QString tag;
    bool separator = false;
};

// What a press on a slot leads to.
enum class SlotPress {
    None,      // nothing beyond the repaint and highlight
    PickUp,    // Ctrl with the left button on an item that may move: the window's drag
               // glue picks it up (AllocationCommands::StartGridDrag) and starts the drag
    ShowMenu,  // the right button on an active slot: the window pops the slot menu up
};

// An item with its design-time caption and visibility, and a separator.
inline SlotMenuItem MenuItem(const QString& caption, bool visible = true) {
    SlotMenuItem item;
    item.caption = caption;
    item.visible = visible;
    return item;
}
inline SlotMenuItem MenuSeparator(bool visible = true) {
    SlotMenuItem item = MenuItem(QString(), visible);
    item.separator = true;
    return item;
}

struct SlotMenuModel {
    // The menu itself: shown only as a pop-up.
    SlotMenuItem mnuCritPop = MenuItem(QStringLiteral("CritPopup"), false);

    // The items in menu order, with their design-time captions and visibility.
    SlotMenuItem mnuCritPopDelete = MenuItem(QStringLiteral("Delete Item"));
    SlotMenuItem mnuCritPopRemove = MenuItem(QStringLiteral("Remove Item"));
    SlotMenuItem mnuCritPopRemoveCom = MenuItem(QStringLiteral("Remove Component"), false);
    SlotMenuItem mnuCritPopInfo = MenuItem(QStringLiteral("Info on Item"));
    SlotMenuItem mnuCritPopSep4 = MenuSeparator(true);
    SlotMenuItem mnuCritPopAddAmmo = MenuItem(QStringLiteral("Add Ammo"));
    SlotMenuItem mnuCritPopAlterAmmoLoad = MenuItem(QStringLiteral("Adjust Ammo Load"));
    SlotMenuItem mnuCritPopDuplicate = MenuItem(QStringLiteral("Duplicate"));
    SlotMenuItem mnuCritPopMount = MenuItem(QStringLiteral("Mount Facing The Rear"));
    SlotMenuItem mnuCritPopTurretMount = MenuItem(QStringLiteral("Mount In Turret"));
    SlotMenuItem mnuCritPopSep1 = MenuSeparator(true);
    SlotMenuItem mnuCritPopArmor = MenuItem(QStringLiteral("Armor Component"));
    SlotMenuItem mnuCritPopSepNormalize = MenuSeparator(false);
    SlotMenuItem mnuCritPopNormalizeCT = MenuItem(QStringLiteral("Normalize Center Torso"), false);
    SlotMenuItem mnuCritPopSep3 = MenuSeparator(true);
    SlotMenuItem mnuCritPopMoveTo = MenuItem(QStringLiteral("Move To..."));
    // The submenu's entries: element 0 always exists; an empty caption in element 0 means
    // that the last BuildMoveToMenu found no target.
    QList<SlotMenuItem> mnuCritPopMoveToLoc{SlotMenuItem{}};
    SlotMenuItem mnuCritPopAdjustPos = MenuItem(QStringLiteral("Adjust Position"), false);
    SlotMenuItem mnuCritPopSep5 = MenuSeparator(true);
    SlotMenuItem mnuCritPopClearLoc = MenuItem(QStringLiteral("Clear Location"));
    // The hand-over to the commands: the pressed location and slot as decimal text.
    SlotMenuItem mnuCritPopLocIdx = MenuItem(QString(), false);
    SlotMenuItem mnuCritPopSlotIdx = MenuItem(QString(), false);

    // The location and slot read back as the commands read them (0 for a text that is not
    // a number).
    int Location() const { return mnuCritPopLocIdx.caption.toInt(); }
    int Slot() const { return mnuCritPopSlotIdx.caption.toInt(); }
    // The target location of a "Move To..." entry (its tag read as a number).
    static int MoveToTarget(const SlotMenuItem& entry) { return entry.tag.toInt(); }
    // The target locations of the loaded entries in menu order (none when element 0 has
    // no caption).
    QList<int> MoveToTargets() const {
        QList<int> out;
        if (mnuCritPopMoveToLoc.isEmpty() || mnuCritPopMoveToLoc.first().caption.isEmpty()) return out;
        for (const SlotMenuItem& e : mnuCritPopMoveToLoc) out.append(MoveToTarget(e));
        return out;
    }
};
