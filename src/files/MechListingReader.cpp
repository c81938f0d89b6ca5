#include "files/MechListingReader.h"

#include "design/Mech.h"
#include "files/DesignOpen.h"
#include "files/MechFileIO.h"
#include "files/MechOpenCommon.h"

bool ReadMechListingEntry(const QString& path, MechListingEntry& entry, QString& reason) {
    // The listing needs the stored values only: a quiet read into a design of its own. The
    // configurations of a version-1 OmniMech are valued as those of an opened design.
    Mech mech;
    QByteArray data;
    if (!ReadMechFileOrReport(mech, path, ReadTelling::Quiet, reason, data)) return false;
    if (!ReadMechData(mech, path, data, true, reason, [](Mech& m) { SettleOpenedDesign(m); })) return false;
    entry = MechListingEntry{mech.MechName(), mech.MechModel(), mech.BattleValue()};
    return true;
}
