// OmniMech control locking: what locking a base chassis, opening a locked design and
// starting a new design do to the chassis controls and the grids.

#include <QFileInfo>

#include "MainWindowFixture.h"
#include "support/EditorModelAccess.h"

class OmniLockTest : public MainWindowTest {
protected:
    // Makes the window's design an OmniMech with the given base values and locks it the
    // way the "Lock Base Chassis" command does.
    void lockBase(frmMain& w, qint16 techBase, qint16 caseLT, qint16 caseRT, qint16 targSys) {
        Mech& mech = w.Editor().CurrentMech();
        mech.SetTechBase(techBase);
        mech.SetTechLevel(3);
        mech.SetMechMod(2);
        mech.SetHSCount(12);
        mech.SetWalking(3);
        mech.SetJumping(3);
        mech.SetCase(1, caseLT);
        mech.SetCase(4, caseRT);
        mech.SetTargSysType(targSys);
        w.Editor().Slots(1).ChangeCrit("Heat Sink", 5, false, true, false, true, false, "cHS1");
        w.Editor().Slots(4).ChangeCrit("Ferro-Fibrous", 5, false, true, false, true, false, "cArm1");
        ASSERT_TRUE(mech.LockBaseOmni());
        ASSERT_TRUE(mech.AddNewVariant("Prime"));
        mech.SetInitialOmniConfig("Prime");
        w.Editor().Omni().LockOmniControls();
        w.Editor().Omni().SetCritsOmniLocked(true);
    }

    static QList<const ControlModel*> chassisControls(const frmMain& w) {
        const SetupPaneModel& s = w.Editor().Setup();
        const ArmorPaneModel& a = w.Editor().Armor();
        QList<const ControlModel*> list = {&s.txtName,
                                           &s.txtRef,
                                           &s.cmboTonnage,
                                           &s.cmboTechBase,
                                           &s.cmboTechLevel,
                                           &s.cmboMechType,
                                           &s.cmboMechMod,
                                           &s.cmboHeatsinkType,
                                           &s.cmboEngType,
                                           &s.cmboGyroType,
                                           &s.cmboCockpitType,
                                           &s.spinWalking,
                                           &s.CBoxMASC,
                                           &s.CBoxSupercharger,
                                           &s.CBoxTSM,
                                           &s.CBoxNullSigSys,
                                           &s.CBoxImpJJs,
                                           &a.PButMaxArmor,
                                           &a.PButArmorAddPoints,
                                           &a.PButArmorAddTonnage,
                                           &a.cmboArmorType,
                                           &a.cmboISType,
                                           &s.CBoxLimitCrits,
                                           &s.CBoxUseFA,
                                           &a.CBoxLTTurret,
                                           &a.CBoxRTTurret,
                                           &a.CBoxHTurret};
        for (const auto& label : a.lblArmorLoc) list.append(&label);
        return list;
    }
};

TEST_F(OmniLockTest, LockingDisablesTheChassisAndLimitsTheUpDowns) {
    frmMain& w = makeWindow();
    EditorModelAccess::Setup(w.Editor()).CBoxLAActs[3].value = false;  // no left hand
    lockBase(w, 1, 1, 2, 0);
    for (const ControlModel* c : chassisControls(w)) EXPECT_FALSE(c->enabled);
    // Configurations may add a targeting system, heat sinks and jump jets, never fewer.
    EXPECT_TRUE(w.Editor().Setup().cmboTargSystemType.enabled);
    EXPECT_EQ(w.Editor().Setup().spinHS.min, 12);
    EXPECT_EQ(w.Editor().Setup().spinJumping.min, 3);
    // Shoulder and upper arm always; lower arm and hand only when present.
    EXPECT_FALSE(w.Editor().Setup().CBoxLAActs[0].enabled);
    EXPECT_FALSE(w.Editor().Setup().CBoxRAActs[1].enabled);
    EXPECT_FALSE(w.Editor().Setup().CBoxLAActs[2].enabled);
    EXPECT_TRUE(w.Editor().Setup().CBoxLAActs[3].enabled);
    EXPECT_FALSE(w.Editor().Setup().CBoxRAActs[3].enabled);
    // A Clan chassis fixes CASE II only.
    EXPECT_TRUE(w.Editor().Armor().cmboCASE[1].enabled);
    EXPECT_FALSE(w.Editor().Armor().cmboCASE[4].enabled);
    EXPECT_TRUE(w.Editor().Armor().cmboCASE[0].enabled);
    // The base chassis' items are locked in the grids; armor and structure stay free.
    EXPECT_TRUE(w.Editor().Slots(1).TSlotLocked(5));
    EXPECT_FALSE(w.Editor().Slots(4).TSlotLocked(5));
    EXPECT_FALSE(w.Editor().Slots(1).TSlotLocked(6));
    for (int loc = 0; loc < 8; ++loc) EXPECT_TRUE(w.Editor().Crits().omniLocked[loc]);
}

TEST_F(OmniLockTest, AnInnerSphereChassisFixesAnyCaseAndATargetingSystem) {
    frmMain& w = makeWindow();
    lockBase(w, 0, 1, 2, 1);
    EXPECT_FALSE(w.Editor().Armor().cmboCASE[1].enabled);
    EXPECT_FALSE(w.Editor().Armor().cmboCASE[4].enabled);
    EXPECT_TRUE(w.Editor().Armor().cmboCASE[2].enabled);
    EXPECT_FALSE(w.Editor().Setup().cmboTargSystemType.enabled);
}

TEST_F(OmniLockTest, OpeningALockedDesignLocksFromTheBaseChassisAndNewUnlocks) {
    frmMain& w = makeWindow();
    lockBase(w, 1, 1, 2, 0);
    makeSaveable(w, "Omni");
    ui.services.fileAnswers = {folder.file("Omni.zqm")};
    w.mnuFileSaveAs->trigger();
    ASSERT_TRUE(QFileInfo::exists(folder.file("Omni.zqm")))
        << ui.services.messageTexts().join("\n").toStdString();

    w.mnuFileNew->trigger();
    for (const ControlModel* c : chassisControls(w)) EXPECT_TRUE(c->enabled);
    for (const auto& c : w.Editor().Armor().cmboCASE) EXPECT_TRUE(c.enabled);
    EXPECT_TRUE(w.Editor().Setup().cmboArtemisLRM.enabled);
    EXPECT_TRUE(w.Editor().Setup().cmboArtemisSRM.enabled);
    EXPECT_EQ(w.Editor().Setup().spinJumping.min, 0);
    EXPECT_EQ(w.Editor().Setup().spinHS.min, 10);
    EXPECT_TRUE(w.Editor().Setup().cmboOmniVariant.items.isEmpty());
    EXPECT_FALSE(w.Editor().Slots(1).TSlotLocked(5));

    ui.services.clear();
    QString reason;
    ASSERT_TRUE(w.OpenMech(folder.file("Omni.zqm"), false, reason))
        << ui.services.messageTexts().join("\n").toStdString();
    // The Clan chassis keeps standard CASE only where ammunition is: the CASE rule takes the
    // standard CASE stored in the left torso, which holds none, away by itself, as on every
    // change of the weapons. That is no change to report; CASE II stays.
    EXPECT_TRUE(ui.services.messages().isEmpty()) << ui.services.messageTexts().join("\n").toStdString();
    EXPECT_EQ(w.Editor().CurrentMech().GetCASE(1), 0);
    EXPECT_EQ(w.Editor().CurrentMech().GetCASE(4), 2);
    EXPECT_EQ(w.Editor().Setup().cmboTechBase.Text(), "Clan");
    EXPECT_EQ(w.Editor().Setup().cmboMechMod.Text(), "Omni-Mech");
    for (const ControlModel* c : chassisControls(w)) EXPECT_FALSE(c->enabled);
    // From the file, any base CASE is fixed, whatever the tech base.
    EXPECT_FALSE(w.Editor().Armor().cmboCASE[1].enabled);
    EXPECT_FALSE(w.Editor().Armor().cmboCASE[4].enabled);
    EXPECT_EQ(w.Editor().Setup().spinHS.min, 12);
    EXPECT_EQ(w.Editor().Setup().spinJumping.min, 3);
    EXPECT_FALSE(w.Editor().Setup().PButLockChassis.enabled);
    EXPECT_TRUE(w.Editor().Setup().PButAddVariant.enabled);
    EXPECT_TRUE(w.Editor().Setup().PButDelVariant.enabled);
    EXPECT_TRUE(w.Editor().Setup().cmdOmniVariantCompare.enabled);
    EXPECT_TRUE(w.Editor().Setup().cmboOmniVariant.visible);
    EXPECT_EQ(w.Editor().Setup().cmboOmniVariant.items, QStringList{"Prime"});
    EXPECT_EQ(w.Editor().Setup().cmboOmniVariant.Text(), "Prime");
    // The slots arrive with their own lock flags.
    EXPECT_TRUE(w.Editor().Slots(1).TSlotLocked(5));
    EXPECT_TRUE(w.Editor().IsSaved());
}

TEST_F(OmniLockTest, ASwitchOfConfigurationShowsItsValuesWithTheHandlersSilent) {
    frmMain& w = makeWindow();
    lockBase(w, 0, 0, 0, 0);
    Mech& mech = w.Editor().CurrentMech();
    ASSERT_TRUE(mech.AddNewVariant("B"));
    mech.SetHSCount(15);
    mech.SetJumping(2);
    ASSERT_TRUE(mech.ChangeOmniConfig("B", true));
    EXPECT_FALSE(w.Editor().IsBusy());
    EXPECT_EQ(w.Editor().Setup().spinHS.value, 12);
    EXPECT_EQ(w.Editor().Setup().lblNumHS.caption, "12");
    EXPECT_EQ(w.Editor().Setup().spinJumping.value, 3);
    ASSERT_TRUE(mech.ChangeOmniConfig("Prime", true));
    EXPECT_EQ(w.Editor().Setup().spinHS.value, 15);
    EXPECT_EQ(w.Editor().Setup().lblJumping.caption, "2");
    EXPECT_EQ(w.Editor().Armor().cmboCASE[1].Text(), "No CASE");
    EXPECT_TRUE(w.Editor().Setup().CBoxLAActs[3].value);
}
