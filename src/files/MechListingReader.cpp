#include "files/MechListingReader.h"

#include "design/DesignWorkspace.h"

bool ReadMechListingEntry(const QString& path, MechListingEntry& entry, QString& reason) {
    DesignWorkspace workspace;
    Mech& mech = workspace.CurrentMech();
    if (!mech.TOpenMech(path, true, reason)) return false;
    entry = MechListingEntry{mech.MechName(), mech.MechModel(), mech.BattleValue()};
    return true;
}
