// Reading version-2 mech files written byte by byte from the layout.

#include "MechFixtures.h"
#include "design/MechCritLocation.h"
#include "files/MechFileIO.h"
#include "rules/SaveCodes.h"

namespace {

const LocCriticalSlot& Slot(TestDesign& d, int loc, int idx) { return *d.window.Slots(loc).SlotAt(idx); }

class MechV2ReadTest : public FilesTest {
protected:
    bool Open(TestDesign& d, const QByteArray& bytes, bool quiet = false) {
        const QString path = file("fixture.zqm");
        EXPECT_TRUE(WriteFile(path, bytes));
        error_ = QStringLiteral("untouched");
        return TOpenMech(d.mech, path, quiet, error_);
    }
    QString error_;
};

TEST_F(MechV2ReadTest, PlainDesignReadsEveryValue) {
    TestDesign d;
    ASSERT_TRUE(Open(d, BuildV2Plain().data()));
    EXPECT_EQ(error_, QStringLiteral("untouched"));
    EXPECT_TRUE(services().shown.isEmpty());
    const Mech& m = d.mech;
    const MechFields& f = m.Fields();
    EXPECT_EQ(m.SaveFilename(), file("fixture.zqm"));
    EXPECT_EQ(m.SavedVersion(), 2);
    EXPECT_EQ(m.MechName(), QStringLiteral("Tester"));
    EXPECT_EQ(m.MechModel(), QStringLiteral("TST-1A"));
    EXPECT_EQ(m.CurrentConfig(), QString());
    EXPECT_EQ(m.Tonnage(), 50);
    EXPECT_EQ(m.TotalTonnage(), 49.5);
    EXPECT_EQ(m.FreeTonnage(), 0.5);
    EXPECT_EQ(m.Running(), 6);
    EXPECT_EQ(m.Sprinting(), 8);
    EXPECT_EQ(m.TechLevel(), 1);
    EXPECT_EQ(m.EngineType(), 1);
    EXPECT_EQ(m.ISType(), 1);
    EXPECT_EQ(m.HSType(), 1);
    EXPECT_EQ(f.SpareWord1, 7);
    EXPECT_EQ(f.SpareWord2, -3);
    EXPECT_EQ(m.HSInEngine(), 10);
    EXPECT_EQ(m.HSCount(), 12);
    EXPECT_TRUE(m.LimitCrits());
    EXPECT_EQ(m.SuperchargerLoc(), 6);
    EXPECT_EQ(m.ArmorPoints(), 160);
    EXPECT_EQ(m.ArmorFree(), 9);
    EXPECT_EQ(f.MaxHeat, 25);
    EXPECT_EQ(f.WeaponHeat, 23);
    EXPECT_EQ(m.TotalCost(), 4500000);
    EXPECT_EQ(m.BattleValue(), 1000);
    EXPECT_EQ(m.EngineRating(), 200);
    EXPECT_EQ(m.EngineTonnage(), 4.5);
    EXPECT_EQ(m.WeaponTonnage(), 12.0);
    EXPECT_EQ(f.ArmoredCompTonnage, 0.25);
    EXPECT_EQ(m.CASETonnage(), 0.5);
    EXPECT_EQ(m.PodTonnage(), 1.5);
    EXPECT_EQ(m.PowerAmpTonnage(), 0.75);
    EXPECT_EQ(m.ArtemisSRM(), 0);
    EXPECT_EQ(m.ArtemisLRM(), 1);
    EXPECT_EQ(f.ArtemisTonnage, 1.0);
    EXPECT_TRUE(m.LTTurret());
    EXPECT_FALSE(m.RTTurret());
    EXPECT_EQ(m.LTTurretTonnage(), 0.5);
    EXPECT_EQ(m.MechMod(), 0);
    EXPECT_FALSE(m.OmniBaseLocked());

    EXPECT_EQ(m.GetHistoryData(0), QStringLiteral("Maker 0"));
    EXPECT_EQ(m.GetHistoryData(1), QString());
    EXPECT_EQ(m.GetHistoryData(12), QStringLiteral("Maker 12"));
    ASSERT_EQ(m.History().WeaponManufacturers.size(), 2);
    EXPECT_EQ(m.History().WeaponManufacturers.items[1].WeaponDbIndex, kAutocannon);
    EXPECT_EQ(m.History().WeaponManufacturers.items[1].Reserved, 7);
    EXPECT_EQ(m.History().WeaponManufacturers.items[1].Manufacturer, QStringLiteral("Vastorine"));

    EXPECT_TRUE(m.GetRAActuator(1));
    EXPECT_FALSE(m.GetRAActuator(2));
    EXPECT_EQ(m.GetArmor(0), 10);
    EXPECT_EQ(m.GetArmor(10), 20);
    EXPECT_EQ(m.GetCASE(1), 1);
    EXPECT_EQ(m.GetCASE(4), 2);

    ASSERT_EQ(m.Weapons().size(), 2u);
    const MountedWeapon& laser = m.Weapons()[0];
    EXPECT_EQ(laser.WeaponDbIndex, kLaser);
    EXPECT_EQ(laser.InstanceID, 0);
    EXPECT_EQ(laser.Locations.items, QList<qint16>({5}));
    EXPECT_EQ(laser.StartCrit, 3);
    EXPECT_TRUE(laser.Allocated);
    EXPECT_EQ(laser.Manufacturer, QStringLiteral("Ostrell"));
    EXPECT_EQ(laser.AmmoShots, -1);
    EXPECT_EQ(laser.Reserved1, 0x0201);
    EXPECT_EQ(laser.Reserved2, 0x0403);
    EXPECT_EQ(laser.ReservedBytes[0], 5);
    EXPECT_EQ(laser.ReservedBytes[27], 32);
    const MountedWeapon& cannon = m.Weapons()[1];
    EXPECT_EQ(cannon.Locations.items, QList<qint16>({-1}));
    EXPECT_EQ(cannon.StartCrit, -1);
    EXPECT_FALSE(cannon.Allocated);
    EXPECT_EQ(m.WeaponCount(), 2);

    // Slots: stored captions stand, the others are rebuilt from the item numbers.
    EXPECT_EQ(Slot(d, 0, 0).Text, QStringLiteral("Shoulder"));
    EXPECT_TRUE(Slot(d, 0, 0).IsLocked);
    DesignSlotTypes types;
    types.heatSinkType = 1;
    types.engineType = 1;
    EXPECT_EQ(Slot(d, 1, 0).Text, gConvertSaveIdxToName(types, 1004, false, 1));
    EXPECT_FALSE(Slot(d, 1, 0).Text.isEmpty());
    EXPECT_TRUE(Slot(d, 1, 0).IsArmored);
    EXPECT_TRUE(Slot(d, 1, 0).IsBaseArmored);
    EXPECT_EQ(Slot(d, 1, 0).ItemID, QStringLiteral("cHS0"));
    EXPECT_EQ(Slot(d, 4, 0).Text, QStringLiteral("Artemis IV FCS [LRM]"));
    EXPECT_TRUE(Slot(d, 4, 0).IsSpread);
    EXPECT_EQ(Slot(d, 5, 3).Text, QStringLiteral("Medium Laser"));
    EXPECT_TRUE(Slot(d, 5, 3).IsWeapon);
    EXPECT_TRUE(Slot(d, 5, 3).IsRearMounted);
    EXPECT_EQ(Slot(d, 6, 0).Text, gConvertSaveIdxToName(types, 1011, false, 6));
    EXPECT_EQ(Slot(d, 6, 3).Text, QStringLiteral("CASE"));
    EXPECT_TRUE(Slot(d, 6, 3).IsTurretMounted);
    EXPECT_EQ(Slot(d, 7, 0).Text, QStringLiteral("Life Support"));
    EXPECT_EQ(Slot(d, 2, 5).Text, QStringLiteral("Roll Again"));
    EXPECT_EQ(Slot(d, 2, 5).ItemID, QStringLiteral("-1"));
}

TEST_F(MechV2ReadTest, ReadThenSavedGivesTheSameBytes) {
    TestDesign d;
    const QByteArray original = BuildV2Plain().data();
    ASSERT_TRUE(Open(d, original));
    ASSERT_TRUE(SaveMech(d.mech, file("again.zqm"), false));
    EXPECT_EQ(ReadFile(file("again.zqm")), original);
}

// Other tools store a set flag as 1: such a file opens, every flag reads as set, and the
// design saved unchanged writes every flag as -1 (the program's own form: the bytes of the
// file with -1 flags); a flag cleared since is written as 0.
TEST_F(MechV2ReadTest, FlagsStoredAsOneReadAsSetAndAreWrittenAsMinusOne) {
    const Bytes b = BuildV2Plain();
    QByteArray ones = b.data();
    int changed = 0;
    for (int at : b.flags()) {
        if (Int16At(ones, at) != -1) continue;
        ones = WithInt16(ones, at, 1);
        ++changed;
    }
    ASSERT_GT(changed, 20);

    TestDesign d;
    ASSERT_TRUE(Open(d, ones)) << error_.toStdString();
    EXPECT_TRUE(services().shown.isEmpty());
    const Mech& m = d.mech;
    EXPECT_TRUE(m.LimitCrits());
    EXPECT_TRUE(m.LTTurret());
    EXPECT_FALSE(m.RTTurret());
    EXPECT_TRUE(m.GetRAActuator(1));
    EXPECT_FALSE(m.GetRAActuator(2));
    EXPECT_TRUE(m.Weapons()[0].Allocated);
    EXPECT_FALSE(m.Weapons()[1].Allocated);
    EXPECT_TRUE(Slot(d, 0, 0).IsLocked);
    EXPECT_TRUE(Slot(d, 1, 0).IsArmored);
    EXPECT_TRUE(Slot(d, 1, 0).IsBaseArmored);
    EXPECT_TRUE(Slot(d, 5, 3).IsWeapon);
    EXPECT_TRUE(Slot(d, 5, 3).IsRearMounted);
    EXPECT_TRUE(Slot(d, 6, 3).IsTurretMounted);

    ASSERT_TRUE(SaveMech(d.mech, file("again.zqm"), false));
    EXPECT_EQ(ReadFile(file("again.zqm")), b.data());

    // The limit-crits flag cleared: it is written as 0, every other set flag as -1.
    d.mech.Fields().LimitCrits = false;
    ASSERT_TRUE(SaveMech(d.mech, file("edited.zqm"), false));
    const QByteArray edited = ReadFile(file("edited.zqm"));
    ASSERT_EQ(edited.size(), ones.size());
    int differences = 0;
    for (int at : b.flags()) {
        EXPECT_TRUE(Int16At(edited, at) == -1 || Int16At(edited, at) == 0) << at;
        if (Int16At(edited, at) == Int16At(b.data(), at)) continue;
        ++differences;
        EXPECT_EQ(Int16At(b.data(), at), -1);
        EXPECT_EQ(Int16At(edited, at), 0);
    }
    EXPECT_EQ(differences, 1);
}

// An empty slot (not occupied, no item number) reads back as "Roll Again" whatever caption
// it holds, so it is written without one: written, read and written again gives the same.
TEST_F(MechV2ReadTest, AnEmptySlotIsWrittenWithoutItsCaption) {
    TestDesign d;
    ASSERT_TRUE(Open(d, BuildV2Plain().data()));
    ASSERT_TRUE(d.window.Slots(0).ChangeCrit(QStringLiteral("Large Laser"), 11, true, true, false, false,
                                             false, QString()));
    ASSERT_TRUE(SaveMech(d.mech, file("once.zqm"), false));
    const QByteArray once = ReadFile(file("once.zqm"));
    EXPECT_FALSE(once.contains("Large Laser"));
    TestDesign back;
    ASSERT_TRUE(Open(back, once));
    EXPECT_EQ(Slot(back, 0, 11).Text, QStringLiteral("Roll Again"));
    ASSERT_TRUE(SaveMech(back.mech, file("twice.zqm"), false));
    EXPECT_EQ(ReadFile(file("twice.zqm")), once);
}

// A slot record that is the empty slot but for one value: each value is read, none is taken
// for the empty slot's. Slot 1 of the left arm is an empty slot record.
TEST_F(MechV2ReadTest, ARecordOneValueAwayFromTheEmptySlotReadsThatValue) {
    const Bytes b = BuildV2Plain();
    const int record = b.offset("slot0.itemindex") + 2;
    const int flags = record + 6;
    struct Case {
        const char* what;
        int offset;  // -1: the record unchanged
        qint16 value;
        bool LocCriticalSlot::*flag;  // the flag that reads set, if any
    };
    const Case cases[] = {
        {"unchanged", -1, 0, nullptr},
        {"weapon", flags, -1, &LocCriticalSlot::IsWeapon},
        {"special", flags + 2, -1, &LocCriticalSlot::IsSpecial},
        {"locked", flags + 4, -1, &LocCriticalSlot::IsLocked},
        {"active", flags + 6, -1, &LocCriticalSlot::IsActive},
        {"armored", flags + 8, -1, &LocCriticalSlot::IsArmored},
        {"base armored", flags + 10, -1, &LocCriticalSlot::IsBaseArmored},
        {"rear", flags + 12, -1, &LocCriticalSlot::IsRearMounted},
        {"spread", flags + 14, -1, &LocCriticalSlot::IsSpread},
        {"turret", flags + 16, 1, &LocCriticalSlot::IsTurretMounted},
        {"item id", record + 26, qint16('-' | '2' << 8), nullptr},
        {"item number", record + 28, 1004, nullptr},
    };
    bool LocCriticalSlot::*const every[] = {
        &LocCriticalSlot::IsWeapon,      &LocCriticalSlot::IsSpecial,     &LocCriticalSlot::IsLocked,
        &LocCriticalSlot::IsActive,      &LocCriticalSlot::IsArmored,     &LocCriticalSlot::IsBaseArmored,
        &LocCriticalSlot::IsRearMounted, &LocCriticalSlot::IsSpread,      &LocCriticalSlot::IsTurretMounted};
    ASSERT_EQ(Int16At(b.data(), record + 28), -1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = c.offset < 0 ? b.data() : WithInt16(b.data(), c.offset, c.value);
        TestDesign d;
        ASSERT_TRUE(Open(d, bytes)) << error_.toStdString();
        const LocCriticalSlot& slot = Slot(d, 0, 1);
        EXPECT_EQ(slot.Index, 1);
        for (bool LocCriticalSlot::*flag : every) EXPECT_EQ(slot.*flag, flag == c.flag);
        EXPECT_EQ(slot.ItemID, c.offset == record + 26 ? QStringLiteral("-2") : QStringLiteral("-1"));
        if (c.offset == record + 28)
            EXPECT_EQ(slot.Text, Slot(d, 1, 0).Text);  // the caption of the heat sink's item number
        else if (c.flag == &LocCriticalSlot::IsActive)
            EXPECT_TRUE(slot.Text.isEmpty());  // occupied without an item: the stored (empty) caption
        else
            EXPECT_EQ(slot.Text, QStringLiteral("Roll Again"));
    }
}

TEST_F(MechV2ReadTest, OlderWeaponRecordsTakeShotsFromTheDatabase) {
    for (qint16 format : {2, 0}) {
        SCOPED_TRACE(format);
        V2PlainOptions options;
        options.weaponFormat = format;
        TestDesign d;
        ASSERT_TRUE(Open(d, BuildV2Plain(options).data()));
        ASSERT_EQ(d.mech.Weapons().size(), 2u);
        EXPECT_EQ(d.mech.Weapons()[0].Manufacturer, QStringLiteral("Ostrell"));
        EXPECT_EQ(d.mech.Weapons()[1].AmmoShots, 8);  // the autocannon record's shots per ton
        EXPECT_EQ(d.mech.Weapons()[0].ReservedBytes[0], 0);
        EXPECT_EQ(d.mech.Weapons()[1].Locations.items, QList<qint16>({-1}));
        EXPECT_EQ(d.mech.GetArmor(3), 13);  // the rest of the file stays in step
    }
}

TEST_F(MechV2ReadTest, ExtraWeaponDefinitionsAreSteppedOver) {
    V2PlainOptions options;
    options.extraDefinitions = 2;
    TestDesign d;
    ASSERT_TRUE(Open(d, BuildV2Plain(options).data()));
    EXPECT_EQ(d.mech.MechName(), QStringLiteral("Tester"));
    EXPECT_EQ(d.mech.GetCASE(4), 2);
}

TEST_F(MechV2ReadTest, QuietReadLaysNoSlotsAndShowsNothing) {
    TestDesign d;
    ASSERT_TRUE(Open(d, BuildV2Plain().data(), true));
    EXPECT_EQ(error_, QStringLiteral("untouched"));
    EXPECT_EQ(d.mech.MechName(), QStringLiteral("Tester"));
    EXPECT_EQ(Slot(d, 0, 0).Text, QStringLiteral("Roll Again"));
    EXPECT_EQ(Slot(d, 5, 3).ItemID, QStringLiteral("-1"));
    EXPECT_TRUE(services().shown.isEmpty());

    TestDesign noWindow(false);
    ASSERT_TRUE(Open(noWindow, BuildV2Plain().data(), true));
    EXPECT_EQ(noWindow.mech.Weapons().size(), 2u);
}

TEST_F(MechV2ReadTest, FileSlotsOverwriteTheLaidLayoutAndKeepTheRest) {
    TestDesign d;
    LocationSlots& head = d.window.Slots(7);
    head.AddCrit(QStringLiteral("Sensors"), 7, false, false, true, true, false, QStringLiteral("-1"));
    ASSERT_TRUE(Open(d, BuildV2Plain().data()));
    EXPECT_EQ(head.SlotCount(), 8);
    EXPECT_EQ(d.window.CritLocation(7).MaxSlots(), 8);
    EXPECT_EQ(head.SlotAt(7)->Text, QStringLiteral("Sensors"));
    EXPECT_EQ(head.SlotAt(0)->Text, QStringLiteral("Life Support"));
}

TEST_F(MechV2ReadTest, LockedOmniMechReadsBaseChassisAndConfigurations) {
    TestDesign d;
    ASSERT_TRUE(Open(d, BuildV2Omni().data()));
    const Mech& m = d.mech;
    const MechFields& f = m.Fields();
    EXPECT_TRUE(m.IsOmniMech());
    EXPECT_TRUE(m.OmniBaseLocked());
    EXPECT_EQ(m.MechMod(), 2);
    EXPECT_EQ(m.OmniConfigCount(), 2);
    EXPECT_EQ(m.GetOmniConfigName(1), QStringLiteral("Alt A"));
    EXPECT_EQ(m.CurrentConfig(), QStringLiteral("Prime"));

    ASSERT_EQ(f.OmniBaseWeapons.size(), 1u);
    EXPECT_EQ(f.OmniBaseWeapons[0].WeaponDbIndex, kLaser);
    EXPECT_EQ(m.OmniBaseHSCount(), 10);
    EXPECT_TRUE(f.OmniBaseRAActuators[1]);
    EXPECT_FALSE(f.OmniBaseRAActuators[2]);
    ASSERT_TRUE(f.OmniBaseSlots);
    const auto baseLaser = f.OmniBaseSlots->GetSlot(5, 0);
    EXPECT_EQ(baseLaser->Text, QStringLiteral("Medium Laser"));
    EXPECT_TRUE(baseLaser->IsLocked);
    EXPECT_EQ(f.OmniBaseSlots->Slots(2), 5);

    // Slots a configuration does not give are the base chassis's own objects.
    const auto prime = f.ConfigSlots.Get(QStringLiteral("Prime"));
    const auto alt = f.ConfigSlots.Get(QStringLiteral("Alt A"));
    EXPECT_EQ(prime->GetSlot(5, 0), baseLaser);
    EXPECT_EQ(prime->GetSlot(1, 4)->Text, QStringLiteral("LRM 10"));
    EXPECT_NE(alt->GetSlot(5, 0), baseLaser);
    EXPECT_TRUE(alt->GetSlot(5, 0)->IsArmored);
    EXPECT_EQ(alt->GetSlot(1, 4), f.OmniBaseSlots->GetSlot(1, 4));

    EXPECT_EQ(f.ConfigWeapons.Get(QStringLiteral("Prime"))->WeaponCount(), 2);
    EXPECT_EQ(f.ConfigWeapons.Get(QStringLiteral("Alt A"))->WeaponCount(), 1);
    EXPECT_EQ(f.ConfigWeapons.Get(QStringLiteral("Prime"))->GetWeapon(2)->RefID, kLauncher);
    EXPECT_EQ(m.GetOmniHS(1), 14);
    EXPECT_EQ(m.GetOmniJJ(1), 3);
    EXPECT_EQ(m.GetOmniPhysicalType(1), 2);
    EXPECT_TRUE(m.GetOmniLAPhysical(1));
    EXPECT_EQ(m.GetOmniTargSysType(1), 7);
    EXPECT_EQ(m.GetOmniArtemisLRM(0), 1);
    EXPECT_EQ(m.GetOmniArtemisSRM(1), 2);
    EXPECT_EQ(f.ConfigCASE.Get(QStringLiteral("Prime"))->GetCASE(1), 1);
    EXPECT_EQ(f.ConfigCASE.Get(QStringLiteral("Alt A"))->GetCASE(4), 2);
    EXPECT_FALSE(f.ConfigActuators.Get(QStringLiteral("Alt A"))->GetActuator(5, 3));
    EXPECT_TRUE(f.ConfigActuators.Get(QStringLiteral("Alt A"))->GetActuator(0, 3));
    EXPECT_EQ(m.GetOmniBV(1), 1350);
    EXPECT_EQ(m.GetOmniCost(0), 6000000);
    EXPECT_EQ(m.GetOmniWeaponHeat(0), 13);
    EXPECT_EQ(f.ConfigHistory[1].WeaponManufacturers.items[0].Manufacturer, QStringLiteral("Alt Maker"));

    // The design's texts: the current configuration's where it has one, else the base's.
    EXPECT_EQ(m.GetHistoryData(0), QStringLiteral("Prime 0"));
    EXPECT_EQ(m.GetHistoryData(5), QStringLiteral("Base 5"));
    EXPECT_EQ(m.GetHistoryData(1), QString());

    EXPECT_EQ(Slot(d, 1, 4).Text, QStringLiteral("LRM 10"));
    EXPECT_EQ(Slot(d, 7, 0).Text, QStringLiteral("Life Support"));
}

// A configuration slot stored at a base chassis item's place that is not that item as the
// base chassis stores it (here the laser rear-mounted and not armored) is saved again as it
// was read: left out, it would read back as the base chassis slot.
TEST_F(MechV2ReadTest, AConfigurationSlotUnlikeItsBaseChassisSlotIsSavedAsRead) {
    const Bytes b = BuildV2Omni();
    const int flags = b.offset("config1.baseslot.location") + 2;  // weapon, special, locked, active, armored, base armored, rear
    QByteArray data = WithInt16(b.data(), flags + 4 * 2, 0);      // not armored
    data = WithInt16(data, flags + 6 * 2, -1);                     // rear-mounted
    TestDesign d;
    ASSERT_TRUE(Open(d, data));
    const auto stored = [](const TestDesign& t) {
        return t.mech.Fields().ConfigSlots.Get(QStringLiteral("Alt A"))->GetSlot(5, 0);
    };
    ASSERT_TRUE(stored(d)->IsRearMounted);
    ASSERT_FALSE(stored(d)->IsArmored);

    QByteArray saved;
    ErrorInfo failure;
    ASSERT_TRUE(BuildMechData(d.mech, saved, failure));
    TestDesign again;
    ASSERT_TRUE(Open(again, saved));
    EXPECT_TRUE(stored(again)->IsRearMounted);
    EXPECT_FALSE(stored(again)->IsArmored);
    EXPECT_EQ(stored(again)->ItemID, QStringLiteral("1"));
}

// Configuration records that repeat the base chassis record byte for byte share the base
// slot; a later record of a slot that an earlier record of the same configuration changed
// is read, not taken for the base slot; a repeated record with a flag stored as 1 reads set
// and is saved with the flag as -1.
TEST_F(MechV2ReadTest, ConfigurationRecordsThatRepeatTheBaseChassis) {
    const Bytes b = BuildV2Omni();
    const QByteArray original = b.data();
    // A slot record: its text, index, location, nine flags, item id and item number.
    const auto recordAt = [&original](int at) {
        const int idAt = at + 2 + Int16At(original, at) + 4 + 18;
        return original.mid(at, idAt + 2 + Int16At(original, idAt) + 2 - at);
    };
    // The base chassis laser record (right arm, slot 0) and the empty left arm slot 0.
    const QByteArray laser = recordAt(b.offset("base.slots.last.5") + 2);
    const int emptyAt = b.offset("base.slot0.text.len");
    const QByteArray empty = recordAt(emptyAt);
    // Alt A: the armored laser, then the laser as the base chassis stores it.
    const int altArmAt = b.offset("config1.slots.last.5");
    const int altArmEnd = b.offset("config1.slots.last.6");
    QByteArray data = original.left(altArmAt) + QByteArray::fromHex("0100") +
                      original.mid(altArmAt + 2, altArmEnd - altArmAt - 2) + laser + original.mid(altArmEnd);
    {
        TestDesign d;
        ASSERT_TRUE(Open(d, data));
        const MechFields& f = d.mech.Fields();
        const auto baseLaser = f.OmniBaseSlots->GetSlot(5, 0);
        const auto altLaser = f.ConfigSlots.Get(QStringLiteral("Alt A"))->GetSlot(5, 0);
        EXPECT_FALSE(altLaser->IsArmored);
        EXPECT_EQ(altLaser->Text, baseLaser->Text);
        EXPECT_EQ(altLaser->ItemID, QStringLiteral("1"));
    }
    // Prime: its left arm repeats the base chassis slot 0 exactly; with the special flag
    // stored as 1 in both, the flag reads set and the record is not passed over.
    const int primeArmAt = b.offset("config0.slots.last.0");
    for (const bool odd : {false, true}) {
        SCOPED_TRACE(odd);
        QByteArray base = original;
        QByteArray record = empty;
        if (odd) {
            const int special = 2 + 4 + 2;  // text length (empty), index, location, weapon flag
            record[special] = 1;
            base.replace(emptyAt, record.size(), record);
        }
        data = base.left(primeArmAt) + QByteArray::fromHex("0000") + record + base.mid(primeArmAt + 2);
        TestDesign d;
        ASSERT_TRUE(Open(d, data));
        const MechFields& f = d.mech.Fields();
        const auto baseSlot = f.OmniBaseSlots->GetSlot(0, 0);
        const auto primeSlot = f.ConfigSlots.Get(QStringLiteral("Prime"))->GetSlot(0, 0);
        EXPECT_EQ(baseSlot->IsSpecial, odd);
        EXPECT_EQ(primeSlot->IsSpecial, odd);
        if (!odd) {
            EXPECT_EQ(primeSlot, baseSlot);
        }
        // A save writes the flags as -1: the record with its flag stored as 1 is gone.
        ASSERT_TRUE(SaveMech(d.mech, file("saved.zqm"), false));
        if (odd) {
            EXPECT_FALSE(ReadFile(file("saved.zqm")).contains(record));
        }
    }
}

TEST_F(MechV2ReadTest, LockedOmniMechWithoutConfigurationsEndsAtTheMarker) {
    Bytes b = BuildV2Omni();
    QByteArray data = b.data().left(b.offset("configs.last"));
    data.append(char(0xFF)).append(char(0xFF));
    TestDesign d;
    ASSERT_TRUE(Open(d, data));
    EXPECT_EQ(d.mech.OmniConfigCount(), 0);
    EXPECT_EQ(d.mech.Fields().ConfigNames, std::vector<QString>{QString()});
    EXPECT_EQ(d.mech.Fields().ConfigSlots.Count(), 0);
    EXPECT_EQ(d.mech.GetHistoryData(0), QStringLiteral("Base 0"));
}

TEST_F(MechV2ReadTest, OmniMechThatIsNotLockedEndsAfterTheCase) {
    Bytes b = BuildV2Omni();
    QByteArray data = b.data();
    const int offset = b.offset("omnilocked");
    ASSERT_EQ(Int16At(data, offset), -1);
    data = WithInt16(data, offset, 0);
    TestDesign d;
    ASSERT_TRUE(Open(d, data));
    EXPECT_TRUE(d.mech.IsOmniMech());
    EXPECT_FALSE(d.mech.OmniBaseLocked());
    EXPECT_EQ(d.mech.OmniConfigCount(), 0);
    EXPECT_FALSE(d.mech.Fields().OmniBaseSlots);
}

TEST_F(MechV2ReadTest, ModificationValueSetsItsFlag) {
    struct Case {
        qint16 mod;
        bool lam, omni, utility;
    };
    for (const Case& c : {Case{1, true, false, false}, Case{3, false, false, true},
                          Case{0, false, false, false}, Case{9, false, false, false}}) {
        SCOPED_TRACE(c.mod);
        Bytes b = BuildV2Plain();
        const int modOffset = b.offset("mechmod");
        TestDesign d;
        ASSERT_TRUE(Open(d, WithInt16(b.data(), modOffset, c.mod)));
        EXPECT_EQ(d.mech.IsLAM(), c.lam);
        EXPECT_EQ(d.mech.IsOmniMech(), c.omni);
        EXPECT_EQ(d.mech.IsUtility(), c.utility);
    }
}

}  // namespace

namespace {

// Byte size of a weapon record of layout 3 with one location and no manufacturer.
constexpr int kOneLocationWeaponRecord = 2 + 2 + (2 + 4 + 4 + 2) + 2 + 5 * 2 + 2 + 2 + 32;

class MechV2EdgeTest : public MechV2ReadTest {};

TEST_F(MechV2EdgeTest, ConfigurationWeaponCountOfZeroOrLessReadsNoRecord) {
    for (qint16 count : {qint16(0), qint16(-1), qint16(-32768)}) {
        SCOPED_TRACE(count);
        Bytes b = BuildV2Omni();
        const int record = b.offset("cw2.index");
        QByteArray data = b.data();
        data.remove(record, kOneLocationWeaponRecord);
        data = WithInt16(data, b.offset("config1.weapons.count"), count);
        TestDesign d;
        ASSERT_TRUE(Open(d, data, true)) << error_.toStdString();
        const auto alt = d.mech.Fields().ConfigWeapons.Get(QStringLiteral("Alt A"));
        ASSERT_TRUE(alt);
        EXPECT_EQ(alt->WeaponCount(), 0);
        EXPECT_EQ(d.mech.Fields().ConfigWeapons.Get(QStringLiteral("Prime"))->WeaponCount(), 2);
        // The values after the weapons are read in step.
        EXPECT_EQ(d.mech.Fields().ConfigHSCount, (std::vector<qint16>{12, 14}));
        EXPECT_EQ(d.mech.Fields().ConfigWeaponHeat, (std::vector<qint16>{13, 3}));
    }
}

TEST_F(MechV2EdgeTest, StoredCaptionGivesWayToItemNumberAndToAnEmptySlot) {
    Bytes b = BuildV2Plain();
    ASSERT_EQ(Int16At(b.data(), b.offset("slot0.itemindex")), -1);
    {
        // An item number rebuilds the caption whatever text the file holds.
        TestDesign d;
        ASSERT_TRUE(Open(d, WithInt16(b.data(), b.offset("slot0.itemindex"), 1004)));
        EXPECT_NE(Slot(d, 0, 0).Text, QStringLiteral("Shoulder"));
        EXPECT_EQ(Slot(d, 0, 0).Text, Slot(d, 1, 0).Text);
        EXPECT_FALSE(Slot(d, 0, 0).Text.isEmpty());
    }
    {
        // No item number and not active: an empty slot, whatever text the file holds.
        const int active = b.offset("slot0.location") + 2 + 3 * 2;
        ASSERT_EQ(Int16At(b.data(), active), -1);
        TestDesign d;
        ASSERT_TRUE(Open(d, WithInt16(b.data(), active, 0)));
        EXPECT_EQ(Slot(d, 0, 0).Text, QStringLiteral("Roll Again"));
    }
}

}  // namespace
