// Reading version-1 mech files: the old layout upgraded on the way in.

#include <QDir>

#include "MechFixtures.h"
#include "design/MechCritLocation.h"
#include "editor/DesignEditor.h"
#include "files/DesignOpen.h"
#include "files/MechFileIO.h"
#include "rules/ConstructionTables.h"

namespace {

class MechV1ReadTest : public FilesTest {
protected:
    bool Open(TestDesign& d, const QString& path, const QByteArray& bytes, bool quiet = false) {
        EXPECT_TRUE(WriteFile(path, bytes));
        error_ = QStringLiteral("untouched");
        return TOpenMech(d.mech, path, quiet, error_);
    }
    QString error_;
};

TEST_F(MechV1ReadTest, LockedOmniMechIsUpgraded) {
    ASSERT_TRUE(WriteFile(file("Hist.hst"), BuildHistoryFile({kLaser, kOldAmmo}).data()));
    TestDesign d;
    ASSERT_TRUE(Open(d, file("old.zqm"), BuildV1Omni(".\\Hist.hst").data()));
    EXPECT_EQ(error_, QStringLiteral("untouched"));
    const Mech& m = d.mech;
    const MechFields& f = m.Fields();
    EXPECT_EQ(m.SavedVersion(), 1);
    EXPECT_EQ(m.MechName(), QStringLiteral("Oldtimer"));
    EXPECT_EQ(m.MechMoveType(), 0);
    EXPECT_TRUE(m.IsOmniMech());
    EXPECT_FALSE(m.IsLAM());
    EXPECT_TRUE(m.OmniBaseLocked());
    EXPECT_EQ(f.SpareWord1, 7);
    EXPECT_EQ(m.PodTonnage(), 1.5);
    EXPECT_EQ(m.PowerAmpTonnage(), 0.0);

    // The history file beside the design, found through its Windows-style relative name.
    EXPECT_EQ(m.HistoryFile(), QStringLiteral(".\\Hist.hst"));
    EXPECT_TRUE(m.MergedHistory());
    EXPECT_EQ(m.GetHistoryData(0), QStringLiteral("Text 0"));
    EXPECT_EQ(f.OmniBaseHistory.Texts[12], QStringLiteral("Text 12"));

    // 116 is 115 now, with that record's shots per ton; the laser gets its manufacturer in
    // the design, the base chassis and the configurations.
    ASSERT_EQ(m.Weapons().size(), 2u);
    EXPECT_EQ(m.Weapons()[0].WeaponDbIndex, kNewAmmo);
    EXPECT_EQ(m.Weapons()[0].AmmoShots, 24);
    EXPECT_EQ(m.Weapons()[1].Manufacturer, QStringLiteral("Maker 1"));
    EXPECT_EQ(f.OmniBaseWeapons[0].Manufacturer, QStringLiteral("Maker 1"));
    const auto alt = f.ConfigWeapons.Get(QStringLiteral("Alt"));
    ASSERT_EQ(alt->WeaponCount(), 1);
    EXPECT_EQ(alt->GetWeapon(1)->Manufacturer, QStringLiteral("Maker 1"));
    const std::optional<MountedWeapon> stored = m.OmniConfigWeapon(0, QStringLiteral("Prime"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->WeaponDbIndex, kNewAmmo);
    EXPECT_EQ(stored->AmmoShots, 24);

    // Every configuration was recalculated and the current one is live again.
    EXPECT_EQ(m.CurrentConfig(), QStringLiteral("Prime"));
    EXPECT_GT(m.GetOmniCost(0), 0);
    EXPECT_GT(m.GetOmniCost(1), 0);
    EXPECT_EQ(m.HSCount(), 12);

    // Captions: Artemis from its code whatever the text said, an inactive slot emptied.
    const LocationSlots& rightTorso = d.window.Slots(4);
    EXPECT_EQ(rightTorso.SlotAt(1)->Text, QStringLiteral("Artemis IV FCS [SRM]"));
    EXPECT_EQ(rightTorso.SlotAt(2)->Text, QStringLiteral("Roll Again"));
    EXPECT_EQ(d.window.Slots(1).SlotAt(5)->ItemID, QStringLiteral("0"));
}

TEST_F(MechV1ReadTest, QuietReadWithoutWindowStillRecalculatesConfigurations) {
    TestDesign d(false);
    ASSERT_TRUE(Open(d, file("old.zqm"), BuildV1Omni("").data(), true));
    EXPECT_EQ(error_, QStringLiteral("untouched"));
    EXPECT_EQ(d.mech.ParentWindow(), nullptr);
    EXPECT_GT(d.mech.GetOmniCost(0), 0);
    EXPECT_GT(d.mech.GetOmniCost(1), 0);
    EXPECT_EQ(d.mech.CurrentConfig(), QStringLiteral("Prime"));
    EXPECT_TRUE(services().shown.isEmpty());
}

TEST_F(MechV1ReadTest, QuietReadLaysSlotsIntoAnAttachedWindow) {
    TestDesign d;
    ASSERT_TRUE(Open(d, file("old.zqm"), BuildV1Omni("").data(), true));
    EXPECT_EQ(d.window.Slots(4).SlotAt(1)->Text, QStringLiteral("Artemis IV FCS [SRM]"));
    EXPECT_FALSE(d.mech.MergedHistory());
}

TEST_F(MechV1ReadTest, MissingOrRefusedHistoryFileIsNoFailure) {
    for (const QByteArray& history : {QByteArray(".\\Missing.hst"), QByteArray(".\\Bad.hst")}) {
        SCOPED_TRACE(history.constData());
        ASSERT_TRUE(WriteFile(file("Bad.hst"), BuildHistoryFile({}, 3).data()));
        // Read without a window: only the reader's own messages can show.
        TestDesign d(false);
        ASSERT_TRUE(Open(d, file("old.zqm"), BuildV1Omni(history).data()));
        EXPECT_FALSE(d.mech.MergedHistory());
        EXPECT_EQ(d.mech.GetHistoryData(0), QString());
        EXPECT_TRUE(services().shown.isEmpty()) << services().messageTexts().join("\n").toStdString();
    }
}

// A version-1 file has no history: without a history file its texts come out empty, also
// when the design held texts before the read (as a reset history pane leaves "Unknown" in
// its fields), and also in an OmniMech's base chassis and its live configuration. A save
// writes them empty.
TEST_F(MechV1ReadTest, HistoryTextsStartEmptyWhateverTheDesignHeldBefore) {
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    for (const Case& c :
         {Case{"biped", BuildV1Plain(0).data()}, Case{"land-air mech", BuildV1Plain(2).data()},
          Case{"OmniMech", BuildV1Omni("").data()}}) {
        SCOPED_TRACE(c.what);
        TestDesign d;
        for (int i = 0; i < kHistoryTextCount; ++i)
            d.mech.SetHistoryData(qint16(i), QStringLiteral("Unknown"));
        d.mech.Fields().OmniBaseHistory.Texts.fill(QStringLiteral("Unknown"));
        ASSERT_TRUE(Open(d, file("old.zqm"), c.bytes)) << error_.toStdString();
        ASSERT_FALSE(d.mech.MergedHistory());
        const MechFields& f = d.mech.Fields();
        for (int i = 0; i < kHistoryTextCount; ++i) {
            EXPECT_EQ(d.mech.GetHistoryData(qint16(i)), QString()) << i;
            EXPECT_EQ(f.OmniBaseHistory.Texts[size_t(i)], QString()) << i;
            for (const HistoryRecord& config : f.ConfigHistory)
                EXPECT_EQ(config.Texts[size_t(i)], QString()) << i;
        }

        ASSERT_TRUE(SaveMech(d.mech, file("new.zqm"), false));
        TestDesign again;
        ASSERT_TRUE(TOpenMech(again.mech, file("new.zqm"), false, error_)) << error_.toStdString();
        for (int i = 0; i < kHistoryTextCount; ++i)
            EXPECT_EQ(again.mech.GetHistoryData(qint16(i)), QString()) << i;
    }
}

TEST_F(MechV1ReadTest, HistoryPathClimbsFoldersFromTheDesign) {
    ASSERT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral("Mechs/Old")));
    ASSERT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral("Mechs/Hist")));
    ASSERT_TRUE(WriteFile(file("Mechs/Hist/A.hst"), BuildHistoryFile({}).data()));
    TestDesign d;
    ASSERT_TRUE(Open(d, file("Mechs/Old/old.zqm"), BuildV1Omni("..\\Hist\\A.hst").data()));
    EXPECT_TRUE(d.mech.MergedHistory());
    EXPECT_EQ(d.mech.GetHistoryData(3), QStringLiteral("Text 3"));
}

TEST_F(MechV1ReadTest, OldMovementTypes) {
    struct Case {
        qint16 oldType, moveType;
        bool lam, omni;
    };
    for (const Case& c : {Case{0, 0, false, false}, Case{1, 1, false, false}, Case{2, 0, true, false},
                          Case{3, 0, false, true}}) {
        SCOPED_TRACE(c.oldType);
        TestDesign d;
        ASSERT_TRUE(Open(d, file("plain.zqm"), BuildV1Plain(c.oldType).data()));
        EXPECT_EQ(d.mech.MechMoveType(), c.moveType);
        EXPECT_EQ(d.mech.IsLAM(), c.lam);
        EXPECT_EQ(d.mech.IsOmniMech(), c.omni);
        // Not locked: no OmniMech block and no recalculation.
        EXPECT_EQ(d.mech.OmniConfigCount(), 0);
        EXPECT_EQ(d.mech.Weapons()[0].WeaponDbIndex, kNewAmmo);
        EXPECT_EQ(d.mech.Weapons()[0].AmmoShots, 24);
        EXPECT_FALSE(d.mech.GetLAActuator(3));
        EXPECT_EQ(d.mech.GetArmor(7), 3);
    }
}

TEST_F(MechV1ReadTest, ConvertedDesignSavesAndReadsBackAsVersion2) {
    TestDesign d;
    ASSERT_TRUE(Open(d, file("old.zqm"), BuildV1Omni("").data()));
    ASSERT_TRUE(SaveMech(d.mech, file("new.zqm"), false));
    qint16 version = 0;
    ASSERT_TRUE(TOpenMechForVersion(file("new.zqm"), version));
    EXPECT_EQ(version, 2);
    TestDesign again;
    QString error;
    ASSERT_TRUE(TOpenMech(again.mech, file("new.zqm"), false, error));
    EXPECT_EQ(again.mech.SavedVersion(), 2);
    EXPECT_EQ(again.mech.OmniConfigCount(), 2);
    EXPECT_EQ(again.mech.GetOmniCost(1), d.mech.GetOmniCost(1));
    EXPECT_EQ(again.mech.Weapons()[0].WeaponDbIndex, kNewAmmo);
    EXPECT_EQ(again.window.Slots(4).SlotAt(1)->Text, QStringLiteral("Artemis IV FCS [SRM]"));
}

// The sample at rules level 3, where "Limit Slots By Weight" is offered: at level 1 the
// open gives the limit up and lays the grids full.
QByteArray AtLevelThree(const Bytes& sample) {
    return WithInt16(sample.data(), sample.offset("movetype") - 2, 3);
}

// The sample's design limits its slots (50 tons), but its base chassis was stored with full
// arms and side torsos, as the design would have them unlimited. The open settles the design
// before the configurations are recalculated, taking the limited slots off; the stored layouts
// lose the same empty slots, so every configuration is laid into the grids without a
// message, and the converted file reads back into the same design and writes the same bytes.
TEST_F(MechV1ReadTest, StoredLayoutsLongerThanTheLimitedGridsLoseTheSameEmptySlots) {
    // Editors set up as the main window sets up its own (every control's list filled), the
    // files opened by the editor's open.
    DesignEditor old;
    old.LoadNewDesign();
    QString error;
    ASSERT_TRUE(WriteFile(file("old.zqm"), AtLevelThree(BuildV1Omni(""))));
    ASSERT_TRUE(old.OpenMech(file("old.zqm"), false, error)) << error.toStdString();
    Mech& m = old.CurrentMech();
    ASSERT_TRUE(m.LimitCrits());
    for (const ScriptedUiServices::Shown& shown : services().shown)
        EXPECT_FALSE(shown.message.text.contains(QStringLiteral("Subscript out of range")))
            << shown.message.text.toStdString();
    const MechFields& f = m.Fields();
    ASSERT_EQ(f.ConfigNames.size(), 2u);
    for (int loc = 0; loc < 8; ++loc) {
        const int gridSlots = old.Slots(loc).SlotCount();
        const int full = loc == 2 || loc == 3 || loc == 7 ? 6 : 12;
        const int cut = loc == 0 || loc == 5   ? gGetLimitedCrits(50, 5)
                        : loc == 1 || loc == 4 ? gGetLimitedCrits(50, 4)
                        : loc == 2 || loc == 3 ? gGetLimitedCrits(50, 3)
                                               : 0;
        EXPECT_EQ(gridSlots, full - cut) << loc;
        EXPECT_EQ(f.OmniBaseSlots->Slots(loc), gridSlots - 1) << loc;
        for (const QString& name : f.ConfigNames)
            EXPECT_EQ(f.ConfigSlots.Get(name)->Slots(loc), gridSlots - 1) << loc;
    }
    // The ammunition that the first configuration places in the left torso is still there.
    EXPECT_EQ(f.ConfigSlots.Get(QStringLiteral("Prime"))->GetSlot(1, 5)->ItemID, QStringLiteral("0"));

    QByteArray once;
    ErrorInfo failure;
    ASSERT_TRUE(BuildMechData(m, once, failure));
    DesignEditor converted;
    converted.LoadNewDesign();
    ASSERT_TRUE(WriteFile(file("converted.zqm"), once));
    ASSERT_TRUE(converted.OpenMech(file("converted.zqm"), false, error)) << error.toStdString();
    Mech& again = converted.CurrentMech();
    for (int loc = 0; loc < 8; ++loc)
        EXPECT_EQ(converted.Slots(loc).SlotCount(), old.Slots(loc).SlotCount()) << loc;
    QByteArray twice;
    ASSERT_TRUE(BuildMechData(again, twice, failure));
    EXPECT_EQ(twice, once);
}

// A stored layout cannot lose a slot that holds an item, nor gain slots it does not have:
// the file is refused as damaged.
TEST_F(MechV1ReadTest, StoredLayoutsThatCannotFitTheGridsMakeTheFileDamaged) {
    const Bytes sample = BuildV1Omni("");
    // The base chassis' last left-arm slot (cut by the limit) holds an item.
    QByteArray item = AtLevelThree(sample);
    const int location = sample.offset("base.lastslot.0.location");
    item = WithInt16(item, location + 2 + 3 * 2, -1);  // active
    const int itemID = sample.offset("base.lastslot.0.itemid.len") + 2;
    item[itemID] = 'c';
    item[itemID + 1] = '7';
    // The base chassis stores fewer right-leg slots than the design's grid has.
    const std::array<int, 8> shortLeg = {11, 11, 6, 5, 11, 11, 12, 6};
    const Bytes shorter = BuildV1Omni("", &shortLeg);
    const struct {
        const char* name;
        QByteArray bytes;
        const char* detail;
    } cases[] = {
        {"item past the end", item, "body location 0 of the OmniMech layout \"Base\" holds 12 slots where the design has 11"},
        {"short location", AtLevelThree(shorter), "body location 3 of the OmniMech layout \"Base\" holds 5 slots where the design has 6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened for use: the open's rules cut the limited slots before the layouts are fitted.
        TestDesign d;
        ASSERT_TRUE(WriteFile(file("old.zqm"), c.bytes));
        error_ = QStringLiteral("untouched");
        EXPECT_FALSE(OpenDesign(d.mech, file("old.zqm"), true, error_));
        EXPECT_TRUE(error_.contains(QLatin1String(c.detail))) << error_.toStdString();
        EXPECT_TRUE(error_.contains(QStringLiteral("damaged"))) << error_.toStdString();
    }
}

// The file holds a 50-ton design's physical weapon and its tonnage, not its size: the read
// design knows the size from the weapon (a slot per 15 tons begun, the sword too) and
// keeps the tonnage the file holds. Both versions of the file alike.
TEST_F(MechV1ReadTest, APhysicalWeaponReadFromAFileTakesItsSlots) {
    struct Case {
        const char* what;
        Bytes sample;
        qint16 type;
        qint16 size;
    };
    const Case cases[] = {
        {"version 1, none", BuildV1Plain(0), 0, 0},   {"version 1, hatchet", BuildV1Plain(0), 1, 4},
        {"version 1, sword", BuildV1Plain(0), 4, 4},  {"version 2, none", BuildV2Plain(), 0, 0},
        {"version 2, mace", BuildV2Plain(), 2, 4},    {"version 2, claw", BuildV2Plain(), 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDesign d;
        ASSERT_TRUE(Open(d, file("physical.zqm"), WithInt16(c.sample.data(), c.sample.offset("physical"), c.type)))
            << error_.toStdString();
        EXPECT_EQ(d.mech.Tonnage(), 50);
        EXPECT_EQ(d.mech.PhysicalType(), c.type);
        EXPECT_EQ(d.mech.PhysicalSize(), c.size);
        EXPECT_EQ(d.mech.PhysicalTonnage(), 0.0);  // as the file holds it
    }
}

}  // namespace
