/*
 * Builds on the export fixture with made-up weapons in fixed slots of gWeapons, and builds designs
 * by setting their fields and grid slots directly. The designs are a Level 3 biped, a quad picked
 * by mech type, and a biped with a destroyed location. Sheet prints a design onto a recording
 * surface and returns its lines, which Matching and Texts then filter.
 */
#include "RecordSheetFixture.h"

#include <QRegularExpression>

#include "design/MechCritLocation.h"
#include "rules/BVData.h"

namespace {
// Starts from BlankWeaponRecord. The range list is used only when it holds exactly four values
// (minimum, short, medium, long), so an empty list keeps the blank record's ranges.
WeaponRecord Make(const QString& name, qint16 type, qint16 heat, qint16 crits, qint16 damage,
                  std::initializer_list<qint16> ranges) {
    WeaponRecord r = BlankWeaponRecord(name, name, type, 1.0, crits);
    r.heat = heat;
    r.damage = damage;
    auto it = ranges.begin();
    if (ranges.size() == 4) {
        r.minimum = *it++;
        r.short_ = *it++;
        r.medium = *it++;
        r.long_ = *it++;
    }
    return r;
}
}  // namespace

void RecordSheetFixture::SetUp() {
    // The base setup runs first, so these records overwrite its entries at the five indexes below.
    ExportFixture::SetUp();
    WeaponRecord& lrm = gWeapons[kLRM10] = Make(QStringLiteral("LRM 10"), 2, 4, 2, 1, {6, 7, 14, 21});
    lrm.artemiscapable = true;
    lrm.artemislaunchertype = 1;
    lrm.extreme = 28;
    WeaponRecord& ammo = gWeapons[kLRM10Ammo] = Make(QStringLiteral("LRM 10 Ammo"), 4, 0, 1, -1, {});
    ammo.ammoshortname = QStringLiteral("LRM-10");
    ammo.ammotypename.clear();  // standard ammunition
    ammo.explosiveammo = true;
    gWeapons[kLargeLaser] = Make(QStringLiteral("Large Laser"), 0, 8, 2, 8, {-1, 5, 10, 15});
    WeaponRecord& beam = gWeapons[kNegativeBeam] =
        Make(QStringLiteral("Pulse Beam"), 0, -1, 1, 6, {-1, 2, 4, 6});
    beam.tohitmod = -1;
    WeaponRecord& hag = gWeapons[kHAG20] =
        Make(QStringLiteral("Hyper-Assault Gauss 20"), 1, 4, 6, 1, {2, 8, 16, 24});
    hag.techbase = 1;
    hag.damagetype = QStringLiteral("Cluster");
    hag.maxdamage = 20;
    hag.chartvalue = 13;
}

void RecordSheetFixture::BuildLevel3Biped(DesignEditor& ws) {
    MechFields& f = ws.CurrentMech().Fields();
    f.MechName = QStringLiteral("Warden");
    f.MechModel = QStringLiteral("WDN-3X");
    f.Tonnage = 50;
    f.TechBase = 0;
    f.TechLevel = 3;
    f.Walking = 5;
    f.Running = 8;
    f.Jumping = 0;
    f.MASC = true;
    f.MASCSize = 2;
    f.HSType = 1;
    f.HSCount = 12;
    f.CockpitType = 1;
    f.PhysicalType = 1;
    f.LAPhysical = true;
    f.ArtemisLRM = 1;
    f.TotalCost = 5432100;
    f.BattleValue = 1250;
    f.UnroundedBV = 1249.6;
    f.CASE[4] = 1;

    LayDefaultLayout(ws);
    Item(ws, 7, 3, QStringLiteral("Command Console"), QStringLiteral("cCC1"));
    Mount(ws, kLRM10, 1, {{1, 0, 2}});
    Mount(ws, kLRM10Ammo, 2, {{1, 2, 1}}, {.shots = 12, .text = QStringLiteral("@LRM-10 (12)")});
    Mount(ws, kAC10, 3, {{4, 0, 7}});
    Mount(ws, kAC10Ammo, 4, {{4, 7, 1}}, {.shots = 10, .text = QStringLiteral("@AC-10 [Standard] (10)")});
    Item(ws, 4, 8, QStringLiteral("CASE"), QStringLiteral("cCASE1"));
    Mount(ws, kMediumLaser, 5, {{5, 4, 1}});
    Mount(ws, kMediumLaser, 6, {{5, 5, 1}});
    Mount(ws, kLargeLaser, 7, {{1, 5, 2}});  // over the sixth and seventh slot
    Mount(ws, kNegativeBeam, 8, {{6, 10, 1}});
    f.PhysicalSize = 4;  // a 50-ton design's hatchet
    // The hatchet fills slots 4 to 7 of location 0, four slots to match PhysicalSize 4.
    for (int s = 4; s < 8; ++s) Item(ws, 0, s, QStringLiteral("Hatchet"), QStringLiteral("cPhy"));
    for (int s = 3; s < 6; ++s) Item(ws, 3, s, QStringLiteral("Double Heat Sink"), QStringLiteral("cHS1"));
    Item(ws, 2, 4, QStringLiteral("MASC"), QStringLiteral("cMASC1"));
    Item(ws, 2, 5, QStringLiteral("MASC"), QStringLiteral("cMASC1"));
    ws.Slots(1).SlotArmored(2, true);
}

// An unknown type leaves the editor untouched and returns false.
bool RecordSheetFixture::ChooseMechType(DesignEditor& ws, const QString& type) {
    const int index = int(ws.Setup().cmboMechType.items.indexOf(type));
    if (index < 0) return false;
    ws.Choose(ws.Setup().cmboMechType, index);
    return true;
}

void RecordSheetFixture::BuildTitledQuad(DesignEditor& ws) {
    EXPECT_TRUE(ChooseMechType(ws, QStringLiteral("Quad")));
    BuildQuad(ws);
}

void RecordSheetFixture::BuildDamagedBiped(DesignEditor& ws) {
    BuildBiped(ws);
    ws.CurrentMech().SetDestroyLocStatus(4, true);
}

void RecordSheetFixture::RefreshGrids(DesignEditor& ws) {
    // Refreshes the crit grids of all eight locations, 0 to 7; Sheet calls this before every
    // print.
    for (int loc = 0; loc < 8; ++loc) ws.CritLocation(loc).RefreshCrits(true);
}

QStringList RecordSheetFixture::Sheet(DesignEditor& ws, const PrintJobSettings& settings) {
    RefreshGrids(ws);
    RecordingSurface s;
    // Only the target of the copied settings changes, so everything printed lands in the returned
    // lines. A failed print fails the test, but the lines drawn so far are still returned.
    PrintJobSettings job = settings;
    job.target = &s;
    EXPECT_TRUE(PrintRecordSheet(ws.CurrentMech(), job));
    return s.Lines();
}

QStringList RecordSheetFixture::Matching(const QStringList& lines, const QString& text) {
    QStringList out;
    // Matches the text anywhere in a line, keeping the lines in their original order.
    for (const QString& l : lines)
        if (l.contains(text)) out << l;
    return out;
}

QStringList RecordSheetFixture::Texts(const QStringList& lines) {
    // Keeps only text lines and strips the command and its x,y position, so "text 10,20 Armor"
    // becomes "Armor".
    static const QRegularExpression position(QStringLiteral("^text [-0-9.]+,[-0-9.]+ "));
    QStringList out;
    for (const QString& l : lines)
        if (l.startsWith(QStringLiteral("text "))) out << QString(l).remove(position);
    return out;
}
