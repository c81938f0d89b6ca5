#include "editor/MechFileAccess.h"

#include "design/Mech.h"

bool ReadDesignFile(Mech& mech, const QString& fileName, bool quiet, QString& reason) {
    return mech.TOpenMech(fileName, quiet, reason);
}

bool WriteDesignFile(Mech& mech, const QString& fileName, bool quiet) {
    return mech.SaveMech(fileName, quiet);
}
