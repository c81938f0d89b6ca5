// Reading version-1 mech files: the old layout upgraded on the way in.

#include <QDir>

#include "MechFixtures.h"
#include "design/MechCritLocation.h"

namespace {

class MechV1ReadTest : public FilesTest {
protected:
    bool Open(TestDesign& d, const QString& path, const QByteArray& bytes, bool quiet = false) {
        EXPECT_TRUE(WriteFile(path, bytes));
        error_ = QStringLiteral("untouched");
        return d.mech.TOpenMech(path, quiet, error_);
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
    bool found = false;
    m.TSetOmniWeaponIdxGlobal(0, QStringLiteral("Prime"), found);
    ASSERT_TRUE(found);
    EXPECT_EQ(CurrentMountedWeapon.WeaponDbIndex, kNewAmmo);
    EXPECT_EQ(CurrentMountedWeapon.AmmoShots, 24);

    // Every configuration was recalculated and the current one is live again.
    EXPECT_EQ(m.CurrentConfig(), QStringLiteral("Prime"));
    EXPECT_GT(m.GetOmniCost(0), 0);
    EXPECT_GT(m.GetOmniCost(1), 0);
    EXPECT_EQ(m.HSCount(), 12);

    // Captions: Artemis from its code whatever the text said, an inactive slot emptied.
    MechCritLocation& rightTorso = d.window.CritLocation(4);
    EXPECT_EQ(rightTorso.SlotAt(1)->Text, QStringLiteral("Artemis IV FCS [SRM]"));
    EXPECT_EQ(rightTorso.SlotAt(2)->Text, QStringLiteral("Roll Again"));
    EXPECT_EQ(d.window.CritLocation(1).SlotAt(5)->ItemID, QStringLiteral("0"));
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
    EXPECT_EQ(d.window.CritLocation(4).SlotAt(1)->Text, QStringLiteral("Artemis IV FCS [SRM]"));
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
    ASSERT_TRUE(d.mech.SaveMech(file("new.zqm"), false));
    qint16 version = 0;
    ASSERT_TRUE(d.mech.TOpenMechForVersion(file("new.zqm"), version));
    EXPECT_EQ(version, 2);
    TestDesign again;
    QString error;
    ASSERT_TRUE(again.mech.TOpenMech(file("new.zqm"), false, error));
    EXPECT_EQ(again.mech.SavedVersion(), 2);
    EXPECT_EQ(again.mech.OmniConfigCount(), 2);
    EXPECT_EQ(again.mech.GetOmniCost(1), d.mech.GetOmniCost(1));
    EXPECT_EQ(again.mech.Weapons()[0].WeaponDbIndex, kNewAmmo);
    EXPECT_EQ(again.window.CritLocation(4).SlotAt(1)->Text, QStringLiteral("Artemis IV FCS [SRM]"));
}

}  // namespace
