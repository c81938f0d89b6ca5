/*
 * Passes the editor's save request unchanged to SaveMech.
 */
#include "editor/MechFileAccess.h"

#include "design/Mech.h"
#include "files/MechFileIO.h"

bool WriteDesignFile(Mech& mech, const QString& fileName, bool quiet) {
    return SaveMech(mech, fileName, quiet);
}
