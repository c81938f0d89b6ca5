#include "files/MechListingReader.h"

#include "editor/DesignEditor.h"

bool ReadMechListingEntry(const QString& path, MechListingEntry& entry, QString& reason) {
    // The listing needs the stored values only: a quiet read into an editor of its own.
    DesignEditor editor;
    Mech& mech = editor.CurrentMech();
    if (!mech.TOpenMech(path, true, reason)) return false;
    entry = MechListingEntry{mech.MechName(), mech.MechModel(), mech.BattleValue()};
    return true;
}
