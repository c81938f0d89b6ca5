#pragma once
// What the slot menu's commands exchange with the window: the weapon summary that "Info"
// shows, the state of the "Adjust Position" dialog and its layout, and the direction of
// the toggling commands as their captions read.

#include <QList>
#include <QString>
#include <QStringList>

// A message box's text and title (OK button, no icon).
struct SlotInfoMessage {
    QString title;
    QString text;
    bool operator==(const SlotInfoMessage&) const = default;
};

// The "Adjust Position" dialog (frmAdjust): the explanation (lblInfo), the start positions
// offered (cmboPos) with the current one, and the public Cancel flag. The dialog sets
// `current` and `Cancel`; Done clears the flag, Cancel and closing the window raise it.
struct AdjustPositionModel {
    QString info;
    QStringList positions;
    int current = -1;
    bool Cancel = true;

    // Unloaded and loaded again: empty, counted as cancelled.
    void Reset() { *this = AdjustPositionModel{}; }
};

// The dialog's layout in twips after its list is filled and its explanation set: the list
// 120 below the explanation, the buttons 120 below the list, the window 420 below them.
struct AdjustPositionLayout {
    int comboTop = 0;
    int buttonTop = 0;  // both buttons
    int windowHeight = 0;
};
AdjustPositionLayout AdjustControls(int infoTop, int infoHeight, int comboHeight, int buttonHeight);

// The directions the window reads from the captions of the toggling items.
// "Mount Rear" (its last four characters "Rear") mounts to the rear, "Mount Front" to the front.
bool MountCaptionIsRear(const QString& caption);
// "Remove From Turret" (beginning with "Remove") takes the weapon out, anything else mounts it.
bool TurretCaptionMounts(const QString& caption);
// "Armor ..." (its first five characters "Armor") armors, "Un-Armor ..." un-armors.
bool ArmorCaptionArmors(const QString& caption);
