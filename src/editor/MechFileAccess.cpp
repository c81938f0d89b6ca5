#include "editor/MechFileAccess.h"

#include "design/Mech.h"
#include "files/MechFileIO.h"

bool ReadDesignFile(Mech& mech, const QString& fileName, bool quiet, QString& reason) {
    return TOpenMech(mech, fileName, quiet, reason);
}

bool WriteDesignFile(Mech& mech, const QString& fileName, bool quiet) {
    return SaveMech(mech, fileName, quiet);
}
