/*
 * Builds the readout tests' designs straight into a workspace. SetUp swaps a 300-entry weapons
 * table and fresh settings into the globals, and TearDown puts the saved ones back. The build
 * functions set a design's stored values, add weapon-list entries, and write grid slot text. Mount
 * looks up names in the swapped table, so it must run after SetUp. The matching input functions
 * give the pane texts for each design. Golden reads an expected file from the source tree, and
 * ExpectSameText compares output to it line by line.
 */
#include "support/ReadoutFixture.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The name serves as both name and muxname; techbase stays 0 unless given.
WeaponRecord Record(const QString& name, qint16 type, double tonnage, qint16 crits, qint16 techbase = 0) {
    WeaponRecord r = BlankWeaponRecord(name, name, type, tonnage, crits);
    r.techbase = techbase;
    return r;
}

// Writes the values into Armor in order from index 0; entries past the list keep their values.
void SetArmor(MechFields& f, std::initializer_list<qint16> points) {
    int i = 0;
    for (qint16 p : points) f.Armor[std::size_t(i++)] = p;
}

}  // namespace

// 300 entries so that the highest fixed index (132) fits; each other index holds a nameless record
// of type 3, zero tons and one crit.
std::vector<WeaponRecord> ReadoutWeaponTable() {
    std::vector<WeaponRecord> t(300);
    for (WeaponRecord& r : t) r = Record(QString(), 3, 0, 1);
    t[kMediumLaser] = Record("Medium Laser", 0, 1.0, 1);
    // Both names are used by the inputs: QuadInputs names "Brightline Optics" and MixedOmniInputs
    // "Corvane Arms".
    t[kMediumLaser].hasmanufacturers = true;
    t[kMediumLaser].manufacturers.resize(2);
    t[kMediumLaser].manufacturers.items = {QStringLiteral("Brightline Optics"),
                                           QStringLiteral("Corvane Arms")};
    t[kAC10] = Record("AC/10", 1, 12.0, 7);
    t[kAC10Ammo] = Record("AC/10 Ammo", 4, 1.0, 1);
    t[kLRM10] = Record("LRM-10", 2, 5.0, 2);
    // Differs from index 1 only in tonnage (1.5) and crits (2).
    t[kMediumLaserVariant] = Record("Medium Laser", 0, 1.5, 2);
    // These two records get techbase 1; every other record keeps 0.
    t[kClanERMediumLaser] = Record("ER Medium Laser", 0, 1.0, 1, 1);
    t[kClanGauss] = Record("Gauss Rifle", 1, 12.0, 6, 1);
    // BuildMixedOmni mounts this rifle over two locations.
    t[kClanGauss].spreadablecrits = true;
    t[kGuardianECM] = Record("Guardian ECM Suite", 3, 1.5, 2);
    t[kBeagleProbe] = Record("Beagle Active Probe", 3, 1.5, 2);
    t[kTAG] = Record("TAG", 3, 1.0, 1);
    t[kAngelECM] = Record("Angel ECM Suite", 3, 2.0, 2);
    return t;
}

void ReadoutFixture::SetUp() {
    // The globals are saved before being replaced, so TearDown can restore exactly what the
    // previous test left.
    savedWeapons_ = gWeapons;
    savedSettings_ = gSettings;
    gWeapons = ReadoutWeaponTable();
    gSettings = IniSettings{};
}

void ReadoutFixture::TearDown() {
    gWeapons = savedWeapons_;
    gSettings = savedSettings_;
}

void ReadoutFixture::Mount(DesignWorkspace& ws, qint16 dbIndex, qint16 id,
                           std::initializer_list<SlotRun> places, bool baseOmni, const QString& maker) {
    MountedWeapon w;
    w.WeaponDbIndex = dbIndex;
    w.InstanceID = id;
    w.BaseOmni = baseOmni;
    w.Manufacturer = maker;
    // More than one run marks the entry, and each of its slots, as spread.
    w.Spread = places.size() > 1;
    w.Locations.sized = true;
    for (const SlotRun& p : places) w.Locations.items.append(qint16(p.location));
    // StartCrit takes the first slot of the first run only, so places must hold at least one run.
    w.StartCrit = qint16(places.begin()->first);
    w.Allocated = true;
    std::vector<MountedWeapon>& list = ws.CurrentMech().Fields().Weapons;
    // A list holding exactly one free entry has that entry overwritten instead of getting a second
    // one.
    if (list.size() == 1 && list.front().IsFree())
        list.front() = w;
    else
        list.push_back(w);
    // Example: runs {4, 0, 4} and {6, 9, 2} fill slots 0-3 of location 4 and slots 9-10 of
    // location 6. Each slot gets the weapon's table name and the instance number as text.
    for (const SlotRun& p : places) {
        LocationSlots& grid = ws.Slots(p.location);
        for (int s = p.first; s < p.first + p.count; ++s) {
            grid.ChangeCrit(gWeapons[dbIndex].name, s, true, false, false, true, false, QString::number(id));
            grid.SlotSpread(s, w.Spread);
        }
    }
}

namespace {
// Adds a weapon-list entry that holds no slot, at location (-1: waiting for slots).
void AddEntryWithoutSlots(DesignWorkspace& ws, qint16 dbIndex, qint16 id, qint16 location, bool atFront) {
    MountedWeapon w;
    w.WeaponDbIndex = dbIndex;
    w.InstanceID = id;
    // Only location -1 leaves the entry unallocated; any other location, valid or not, counts as
    // placed.
    w.Allocated = location != -1;
    w.SetSingleLocation(location);
    std::vector<MountedWeapon>& list = ws.CurrentMech().Fields().Weapons;
    // The same single-free-entry replacement as Mount, ignoring atFront.
    if (list.size() == 1 && list.front().IsFree())
        list.front() = w;
    else
        list.insert(atFront ? list.begin() : list.end(), w);
}
}  // namespace

void ReadoutFixture::MountWaiting(DesignWorkspace& ws, qint16 dbIndex, qint16 id, bool atFront) {
    AddEntryWithoutSlots(ws, dbIndex, id, -1, atFront);
}

void ReadoutFixture::MountPlacedWithoutSlots(DesignWorkspace& ws, qint16 dbIndex, qint16 id, qint16 location,
                                             bool atFront) {
    AddEntryWithoutSlots(ws, dbIndex, id, location, atFront);
}

void ReadoutFixture::Item(DesignWorkspace& ws, int location, int first, int count, const QString& text,
                          const QString& id) {
    // Unlike Mount, this adds no weapon-list entry; the slots carry only the text and id.
    for (int s = first; s < first + count; ++s)
        ws.Slots(location).ChangeCrit(text, s, false, false, false, true, false, id);
}

// A 50-ton Inner Sphere biped: standard structure (5 tons), a 250 XL engine (6.5 tons), ten
// single heat sinks, standard gyro and cockpit (3 tons each), 160 points of standard armor
// (10 tons) and a medium laser in the right arm.
void ReadoutFixture::BuildWorkedExample(DesignWorkspace& ws) {
    MechFields& f = ws.CurrentMech().Fields();
    f.MechName = QStringLiteral("Example");
    f.MechModel = QStringLiteral("EX-1");
    f.SaveFilename = QStringLiteral("/designs/Example.zqm");
    f.Tonnage = 50;
    f.TechBase = 0;
    f.TechLevel = 1;
    f.Walking = 5;
    f.Running = 8;
    f.EngineType = 1;
    f.EngineRating = 250;
    f.EngineTonnage = 6.5;
    f.ISTonnage = 5;
    f.GyroTonnage = 3;
    f.CockpitTonnage = 3;
    f.HSCount = 10;
    f.HSTonnage = 0;
    f.ArmorPoints = 160;
    f.ArmorTonnage = 10;
    // The eleven values add up to 160, matching ArmorPoints.
    SetArmor(f, {16, 20, 20, 20, 20, 16, 22, 9, 5, 5, 7});
    Mount(ws, kMediumLaser, 1, {{5, 4, 1}});
}

// A 75-ton locked mixed-tech OmniMech (Inner Sphere chassis) in its configuration "Prime":
// Clan Gauss rifle spread over the right and centre torsos, CASE and CASE II, both ECM
// suites, TAG, a Beagle probe, a targeting computer, MASC and a supercharger, hardened armor
// and jump jets.
void ReadoutFixture::BuildMixedOmni(DesignWorkspace& ws) {
    MechFields& f = ws.CurrentMech().Fields();
    f.MechName = QStringLiteral("Warden");
    f.MechModel = QStringLiteral("WDN-X");
    f.SaveFilename = QStringLiteral("/designs/Warden.zqm");
    f.Tonnage = 75;
    f.TechBase = 3;
    f.TechLevel = 3;
    f.IsOmniMech = true;
    f.OmniBaseLocked = true;
    f.CurrentConfig = QStringLiteral("Prime");
    f.ConfigNames = {QStringLiteral("Prime")};
    f.Walking = 4;
    f.Running = 6;
    f.Jumping = 3;
    f.JumpJetType = 0;
    f.JumpJetTonnage = 3;
    f.EngineType = 0;
    f.EngineRating = 300;
    f.EngineTonnage = 19;
    f.ISType = 1;
    f.ISTonnage = 4;
    f.GyroType = 1;
    f.GyroTonnage = 4.5;
    f.CockpitType = 2;
    f.CockpitTonnage = 2;
    f.HSType = 1;
    f.HSCount = 12;
    f.HSTonnage = 2;
    f.ArmorType = 6;
    f.ArmorPoints = 200;
    f.ArmorTonnage = 12.5;
    f.TargSysType = 7;
    f.TCSize = 2;
    f.MASC = true;
    f.MASCSize = 3;
    f.MASCTonnage = 3;
    f.Supercharger = true;
    f.SuperchargerLoc = 6;
    f.SuperchargerTonnage = 1.5;
    f.CASE = {0, 1, 0, 0, 2, 0, 0};
    SetArmor(f, {20, 26, 28, 28, 24, 22, 30, 9, 6, 7, 10});

    // Only this entry is marked BaseOmni; the other mounts pass false.
    Mount(ws, kClanERMediumLaser, 1, {{0, 4, 1}}, true);
    // Two entries with the same maker match the count "2" of the Corvane Arms row in
    // MixedOmniInputs.
    Mount(ws, kMediumLaser, 2, {{5, 4, 1}}, false, QStringLiteral("Corvane Arms"));
    Mount(ws, kMediumLaser, 3, {{5, 5, 1}}, false, QStringLiteral("Corvane Arms"));
    // 4 + 2 slots over locations 4 and 6, matching the record's 6 crits.
    Mount(ws, kClanGauss, 4, {{4, 0, 4}, {6, 9, 2}});
    Mount(ws, kAC10Ammo, 5, {{4, 4, 1}});
    Mount(ws, kAC10Ammo, 6, {{4, 5, 1}});
    Mount(ws, kGuardianECM, 7, {{1, 0, 2}});
    Mount(ws, kAngelECM, 8, {{1, 2, 2}});
    Mount(ws, kTAG, 9, {{7, 3, 1}});
    Mount(ws, kBeagleProbe, 10, {{1, 4, 2}});
    // Generic items are grid text under their own ids, with no weapon-list entry.
    Item(ws, 0, 5, 2, QStringLiteral("Targeting Computer"), QStringLiteral("cTS1"));
    Item(ws, 1, 6, 3, QStringLiteral("MASC"), QStringLiteral("cMASC1"));
    Item(ws, 6, 0, 1, QStringLiteral("Supercharger"), QStringLiteral("cSC1"));
    Item(ws, 1, 9, 1, QStringLiteral("CASE"), QStringLiteral("cCASE1"));
    Item(ws, 4, 6, 1, QStringLiteral("CASE II"), QStringLiteral("cCASE2"));
    Item(ws, 2, 4, 1, QStringLiteral("Jump Jet"), QStringLiteral("cJJ1"));
    Item(ws, 3, 4, 1, QStringLiteral("Jump Jet"), QStringLiteral("cJJ2"));
    Item(ws, 6, 11, 1, QStringLiteral("Jump Jet"), QStringLiteral("cJJ3"));
}

// A 55-ton quad with a hatchet on each front leg, an LRM-10 and two medium lasers, no jump
// jets.
void ReadoutFixture::BuildQuad(DesignWorkspace& ws) {
    MechFields& f = ws.CurrentMech().Fields();
    f.MechName = QStringLiteral("Crag");
    f.MechModel = QStringLiteral("Crag");
    f.SaveFilename = QStringLiteral("/designs/Crag.zqm");
    f.Tonnage = 55;
    f.TechBase = 0;
    f.TechLevel = 2;
    f.MechMoveType = 1;
    f.Walking = 5;
    f.Running = 8;
    f.EngineType = 13;
    f.EngineRating = 275;
    f.EngineTonnage = 11.5;
    f.ISTonnage = 5.5;
    f.GyroTonnage = 3;
    f.CockpitTonnage = 3;
    f.HSType = 1;
    f.HSCount = 10;
    f.HSTonnage = 0;
    f.ArmorType = 1;
    f.ArmorPoints = 169;
    f.ArmorTonnage = 9.5;
    f.PhysicalType = 1;
    f.LAPhysical = true;
    f.RAPhysical = true;
    f.PhysicalSize = 4;
    f.PhysicalTonnage = 4;
    // The eleven values add up to 169, matching ArmorPoints.
    SetArmor(f, {22, 20, 22, 22, 20, 22, 24, 9, 3, 3, 2});
    // Two slots, matching the LRM-10 record's 2 crits.
    Mount(ws, kLRM10, 1, {{4, 0, 2}});
    Mount(ws, kMediumLaser, 2, {{6, 10, 1}});
    Mount(ws, kMediumLaser, 3, {{1, 0, 1}});
    Mount(ws, kAC10Ammo, 4, {{3, 4, 1}});
}

ReadoutInputs ReadoutFixture::WorkedExampleInputs() {
    ReadoutInputs in;
    // Eight combo values: "Unknown" except the third and seventh, which stay empty.
    in.fields = {QStringLiteral("Unknown"), QStringLiteral("Unknown"), QString(), QStringLiteral("Unknown"),
                 QStringLiteral("Unknown"), QStringLiteral("Unknown"), QString(), QStringLiteral("Unknown")};
    in.texts[0] = QStringLiteral("A plain design for the worked example.");
    in.weapons = {WeaponModelRow{QStringLiteral("1"), QStringLiteral("Medium Laser"),
                                 QStringLiteral("unknown"), kMediumLaser}};
    return in;
}

ReadoutInputs ReadoutFixture::MixedOmniInputs() {
    ReadoutInputs in;
    in.fields = {QStringLiteral("Talvan Heavy Works"), QStringLiteral("Port Ashen"),
                 QStringLiteral("Norrell Fusion"),     QStringLiteral("Stonehide Plate"),
                 QStringLiteral("Keystone 75"),        QStringLiteral("Linkwise 4"),
                 QStringLiteral("Skystep Mk II"),      QStringLiteral("Trueshot 9")};
    // CRLF line ends, one single break and one double break.
    in.texts[0] = QStringLiteral(
        "The Warden was drawn up as a line holder for long campaigns away from any depot, and its designers "
        "favoured simple repairs over raw speed.\r\nA second line follows a single break.\r\n\r\nA new "
        "paragraph "
        "begins after the double break and runs on long enough to need a second line of its own.");
    // A single word with no blank, far longer than any line, followed by ordinary words.
    in.texts[1] = QStringLiteral(
        "Capabilitiesarewrittenhereasonewordthatrunsfarpastthewidthofanyreadoutlineandofanyprintedlinewithout"
        "asingle"
        "blank and then some ordinary words.");
    // A text of spaces only.
    in.texts[2] = QStringLiteral("     ");
    // Leading spaces, then four CRLFs in a row.
    in.texts[3] = QStringLiteral("  First engagement.\r\n\r\n\r\n\r\nAfter two empty lines.");
    // Trailing line breaks only.
    in.texts[4] = QStringLiteral("None known.\r\n\r\n");
    // The manufacturers are spelled "unknown", "Corvane Arms" and "UNKNOWN".
    in.weapons = {WeaponModelRow{QStringLiteral("1"), QStringLiteral("ER Medium Laser"),
                                 QStringLiteral("unknown"), kClanERMediumLaser},
                  WeaponModelRow{QStringLiteral("2"), QStringLiteral("Medium Laser"),
                                 QStringLiteral("Corvane Arms"), kMediumLaser},
                  WeaponModelRow{QStringLiteral("1"), QStringLiteral("Gauss Rifle"),
                                 QStringLiteral("UNKNOWN"), kClanGauss}};
    return in;
}

ReadoutInputs ReadoutFixture::QuadInputs() {
    ReadoutInputs in;  // every combo empty: each line prints "Unknown"
    in.texts[4] = QStringLiteral("Crag-B: two more lasers.");
    in.weapons = {
        WeaponModelRow{QStringLiteral("1"), QStringLiteral("LRM-10"), QStringLiteral("unknown"), kLRM10},
        WeaponModelRow{QStringLiteral("2"), QStringLiteral("Medium Laser"),
                       QStringLiteral("Brightline Optics"), kMediumLaser}};
    return in;
}

QByteArray ReadoutFixture::Golden(const QString& name, const QString& suite) {
    // With the default suite and name "x.txt", this opens <source dir>/readout/golden/x.txt; the
    // folder comes from a compile-time macro.
    QFile file(QStringLiteral(QX_TESTS_SOURCE_DIR "/") + suite + QStringLiteral("/golden/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        // A non-fatal failure: the test goes on with an empty text, so its comparison also fails.
        ADD_FAILURE() << "missing golden file " << name.toStdString();
        return {};
    }
    return file.readAll();
}

void ExpectSameText(const QByteArray& actual, const QByteArray& expected) {
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    // ASSERT_EQ returns only from this function at the first differing line, not from the calling
    // test.
    for (qsizetype i = 0; i < std::min(a.size(), e.size()); ++i)
        ASSERT_EQ(a[i].toStdString(), e[i].toStdString()) << "line " << i + 1;
    // Reached when all shared lines match. A different count is reported here, e.g. an extra
    // trailing newline adds one empty piece, and the byte comparison then shows both whole texts.
    EXPECT_EQ(a.size(), e.size());
    EXPECT_EQ(actual, expected);
}
