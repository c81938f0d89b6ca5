/*
 * Builds the shared pieces declared in SearchFixture.h. These are a sparse weapons table with a
 * few named items at fixed indexes, a basic design that DesignBytes writes through BuildMechData
 * after an optional setup, and a locked OmniMech form of that design. SearchTest swaps the table
 * into gWeapons and adjusts gSettings for each test, then restores both afterwards.
 */
#include "SearchFixture.h"

#include "files/MechFileIO.h"
#include "search/SearchWalk.h"

std::vector<WeaponRecord> SearchWeaponTable() {
    // Indexes not set here (0, 4 and 7) keep default records with empty names.
    std::vector<WeaponRecord> table(kSearchTableSize);
    auto set = [&](qint16 i, const char* name, qint16 techBase) {
        table[size_t(i)] = BlankWeaponRecord(QString::fromLatin1(name), QString::fromLatin1(name), 0, 1.0, 1);
        table[size_t(i)].techbase = techBase;
    };
    set(kMediumLaser, "Medium Laser", 0);
    set(kClanERLaser, "ER Large Laser", 1);
    set(kAutocannon, "Autocannon/10", 0);
    set(kClanGauss, "Gauss Rifle", 1);
    set(kOddBase, "Odd Gear", 2);
    return table;
}

void BasicDesign(Mech& m) {
    MechFields& f = m.Fields();
    f.MechName = QStringLiteral("Test");
    f.MechModel = QStringLiteral("T-1");
    f.Tonnage = 50;
    f.TechBase = 0;
    f.TechLevel = 2;
    f.Walking = 5;
    f.Running = 8;
    f.Jumping = 0;
    f.HSCount = 10;
    f.HSType = 0;
}

QByteArray DesignBytes(const DesignSetup& setup) {
    Mech m;
    BasicDesign(m);
    if (setup) setup(m);
    QByteArray bytes;
    ErrorInfo failure;
    // EXPECT rather than ASSERT because the function returns a value; the writer's failure
    // description goes into the failure message.
    EXPECT_TRUE(BuildMechData(m, bytes, failure)) << failure.description.toStdString();
    return bytes;
}

QByteArray LockedOmniBytes() {
    return DesignBytes([](Mech& m) {
        m.SetMechMod(2);
        EXPECT_TRUE(m.LockBaseOmni());
        EXPECT_TRUE(m.AddNewVariant(QStringLiteral("Prime")));
        m.SetInitialOmniConfig(QStringLiteral("Prime"));
        EXPECT_TRUE(m.AddNewVariant(QStringLiteral("A")));
        EXPECT_TRUE(m.ChangeOmniConfig(QStringLiteral("A"), true));
        EXPECT_TRUE(m.SaveCurrentConfig());
    });
}

void SearchTest::SetUp() {
    // Saved before the swap so that TearDown can put both globals back.
    savedWeapons_ = gWeapons;
    gWeapons = SearchWeaponTable();
    savedSettings_ = gSettings;
    gSettings.MovementHeat = 1;  // running heat (2 points) counts in the maximum heat
}

void SearchTest::TearDown() {
    gWeapons = savedWeapons_;
    gSettings = savedSettings_;
}
