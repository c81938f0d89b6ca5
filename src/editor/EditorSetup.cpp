// The design-attribute handlers of the setup pane that the document operations rely on,
// and the tech availability refresh.

#include <algorithm>
#include <exception>

#include "common/BusyGuards.h"
#include "common/Log.h"
#include "common/Settings.h"
#include "design/Mech.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"
#include "editor/DesignEditor.h"

// ---- attribute handlers -----------------------------------------------------------------

void DesignEditor::ConnectSetupHandlers() {
    ConnectMovementHandlers();
    setup.cmboTechBase.onClick = [this] { cmboTechBase_Click(); };
    setup.cmboTechLevel.onClick = [this] { cmboTechLevel_Click(); };
    setup.cmboMechType.onClick = [this] { cmboMechType_Click(); };
    setup.cmboMechMod.onClick = [this] { cmboMechMod_Click(); };
    ConnectRefreshHandlers();
    ConnectWeaponHandlers();
    ConnectEquipmentTabHandlers();
}

void DesignEditor::cmboTechBase_Click() {
    if (isBusy_) return;
    const qint16 value = qint16(setup.cmboTechBase.index);
    if (value < 0 || value == CurrentMech().TechBase()) return;
    CurrentMech().SetTechBase(value);
    UpdateAvailableTech();
}

void DesignEditor::cmboTechLevel_Click() {
    if (isBusy_) return;
    bool ok = false;
    const qint16 value = qint16(setup.cmboTechLevel.Text().toInt(&ok));
    if (!ok || value == CurrentMech().TechLevel()) return;
    CurrentMech().SetTechLevel(value);
    UpdateAvailableTech();
}

void DesignEditor::cmboMechType_Click() {
    if (isBusy_) return;
    const std::optional<qint16> value = gGetMoveTypeIdx(setup.cmboMechType.Text());
    if (!value || *value == CurrentMech().MechMoveType()) return;
    CurrentMech().SetMechMoveType(*value);
    const bool quad = *value == 1;
    crits.titles[0] = quad ? QStringLiteral("Front Left Leg") : QStringLiteral("Left Arm");
    crits.titles[5] = quad ? QStringLiteral("Front Right Leg") : QStringLiteral("Right Arm");
    crits.titles[2] = quad ? QStringLiteral("Rear Left Leg") : QStringLiteral("Left Leg");
    crits.titles[3] = quad ? QStringLiteral("Rear Right Leg") : QStringLiteral("Right Leg");
    // Front legs have six slots with the leg actuators; arms get their twelve back.
    LimitCriticalSlots(quad ? 6 : -6, 0, 0);
    for (qint16 i = 0; i < 4; ++i) {
        CritLocation(0).ChangeCrit(gGetActuatorItemName(i, quad), i, false, false, true, true, false, kNoItemID);
        CritLocation(5).ChangeCrit(gGetActuatorItemName(i, quad), i, false, false, true, true, false, kNoItemID);
        for (auto* arm : {&setup.CBoxLAActs, &setup.CBoxRAActs}) (*arm)[i].enabled = !quad && i >= 2;
    }
    CaptionActuatorBoxes();
    setup.cmboPhysicals.enabled = !quad;
    RefreshAllCrits();
    // Front legs and arms differ in structure: the armor is cut back to the new caps, and the
    // diagram changes its outline.
    armorPane.CheckValidArmor();
    armorPane.PaintCorrectPicture(true);
    armorPane.RefreshArmorDiagram();
    UpdateAllTonnages(true);
}

void DesignEditor::cmboMechMod_Click() {
    if (isBusy_) return;
    const qint16 value = gGetMechModIdx(setup.cmboMechMod.Text());
    const qint16 old = CurrentMech().MechMod();
    if (value == old) return;
    CurrentMech().SetMechMod(value);
    if (value == 2) setup.PButLockChassis.enabled = true;
    if (old == 2) setup.PButLockChassis.enabled = false;
    UpdateAllTonnages(false);
}

// ---- tech availability ---------------------------------------------------------------------

namespace {

struct Availability {
    ComboModel* combo;
    QString (*name)(qint16);
    QList<qint16> entries;
};

QList<qint16> pick(std::initializer_list<std::pair<qint16, bool>> values) {
    QList<qint16> out;
    for (const auto& [v, on] : values)
        if (on) out.append(v);
    return out;
}

}  // namespace

void DesignEditor::UpdateAvailableTech() {
    DebugTrace(QStringLiteral("Processing: UpdateAvailableTech"));
    {
        ScopedFlag<bool> busy(isBusy_, true);
        ScopedFlag<bool> tons(suspendTonnages_, true);
        ScopedFlag<bool> slots(suspendSlotCount_, true);
        Mech& mech = CurrentMech();
        const qint16 tb = mech.TechBase();
        const int level = mech.TechLevel() < 2 ? 1 : (mech.TechLevel() == 3 ? 3 : 2);
        const bool notClan = tb != 1;
        const bool mixed = tb == 3 || tb == 4;
        const bool tb134 = tb == 1 || tb == 3 || tb == 4;
        const bool tb234 = tb == 2 || tb == 3 || tb == 4;

        std::vector<Availability> table;
        if (level == 1) {
            table = {{&setup.cmboPhysicals, gGetPhysicalName, {0, 1}},
                     {&setup.cmboCockpitType, gGetCockpitName, {0}},
                     {&setup.cmboMechMod, gGetMechModName, {0, 1, 3}},
                     {&setup.cmboTargSystemType, gGetTargSysName, {0}},
                     {&setup.cmboEngType, gGetEngineName, {0, 11}},
                     {&setup.cmboGyroType, gGetGyroName, {0}},
                     {&armor.cmboArmorType, gGetArmorName, {0}},
                     {&armor.cmboISType, gGetStructureName, {0}},
                     {&setup.cmboHeatsinkType, gGetHeatSinkName, {0}},
                     {&setup.cmboArtemisSRM, gGetArtemisName, {0}},
                     {&setup.cmboArtemisLRM, gGetArtemisName, {0}}};
        } else if (level == 2) {
            table = {
                {&setup.cmboPhysicals, gGetPhysicalName, pick({{0, true}, {1, true}, {4, notClan}})},
                {&setup.cmboCockpitType, gGetCockpitName, {0}},
                {&setup.cmboMechMod, gGetMechModName, {0, 1, 3, 2}},
                {&setup.cmboTargSystemType, gGetTargSysName, pick({{0, true}, {7, true}, {8, mixed}})},
                {&setup.cmboEngType, gGetEngineName,
                 pick({{0, true}, {1, true}, {13, notClan}, {7, mixed}, {11, true}, {12, true}})},
                {&setup.cmboGyroType, gGetGyroName, {0}},
                {&armor.cmboArmorType, gGetArmorName, pick({{0, true}, {1, true}, {9, notClan}, {8, mixed}})},
                {&armor.cmboISType, gGetStructureName, pick({{0, true}, {1, true}, {4, mixed}})},
                {&setup.cmboHeatsinkType, gGetHeatSinkName, pick({{0, true}, {1, true}, {4, tb234}})},
                {&setup.cmboArtemisSRM, gGetArtemisName, {0, 1}},
                {&setup.cmboArtemisLRM, gGetArtemisName, {0, 1}}};
        } else {
            table = {{&setup.cmboPhysicals, gGetPhysicalName,
                      pick({{0, true}, {1, true}, {4, notClan}, {2, notClan}, {3, notClan}})},
                     {&setup.cmboCockpitType, gGetCockpitName,
                      pick({{0, true}, {1, true}, {2, true}, {3, true}, {4, tb134}})},
                     {&setup.cmboMechMod, gGetMechModName, {0, 1, 3, 2}},
                     {&setup.cmboTargSystemType, gGetTargSysName,
                      pick({{0, true},
                            {1, true},
                            {2, true},
                            {3, true},
                            {4, true},
                            {5, true},
                            {6, true},
                            {7, true},
                            {8, mixed}})},
                     {&setup.cmboEngType, gGetEngineName,
                      pick({{0, true},
                            {1, true},
                            {13, notClan},
                            {2, true},
                            {3, true},
                            {4, true},
                            {5, true},
                            {6, true},
                            {7, mixed},
                            {8, mixed},
                            {9, mixed},
                            {10, mixed},
                            {11, true},
                            {12, true}})},
                     {&setup.cmboGyroType, gGetGyroName, {0, 1, 2, 3}},
                     {&armor.cmboArmorType, gGetArmorName,
                      pick({{0, true},
                            {1, true},
                            {9, notClan},
                            {2, notClan},
                            {3, notClan},
                            {4, true},
                            {5, true},
                            {6, true},
                            {7, true},
                            {8, mixed}})},
                     {&armor.cmboISType, gGetStructureName,
                      pick({{0, true}, {1, true}, {2, true}, {3, true}, {4, mixed}})},
                     {&setup.cmboHeatsinkType, gGetHeatSinkName,
                      pick({{0, true}, {1, true}, {2, notClan}, {3, tb134}, {4, tb234}})},
                     {&setup.cmboArtemisSRM, gGetArtemisName, pick({{0, true}, {1, true}, {2, tb134}})},
                     {&setup.cmboArtemisLRM, gGetArtemisName, pick({{0, true}, {1, true}, {2, tb134}})}};
        }

        for (Availability& a : table) {
            ComboModel& combo = *a.combo;
            const QString remembered = combo.Text();
            combo.Clear();
            for (qint16 v : a.entries) combo.items.append(a.name(v));
            // While a file is applied at level 2 or 3 the caller selects the file's values.
            if (level > 1 && isLoadingFile_) continue;
            int found = -1;
            if (TSearchCombo(remembered, combo, found)) {
                combo.index = found;
                continue;
            }
            combo.index = combo.items.isEmpty() ? -1 : 0;
            // The design's choice is no longer offered: back to the first entry (value 0).
            if (&combo == &setup.cmboPhysicals) {
                mech.SetPhysicalType(0);
                mech.SetLAPhysical(false);
                mech.SetRAPhysical(false);
                for (auto& box : setup.CBoxPhysicals) {
                    box.SetValue(false);
                    box.enabled = false;
                }
            } else if (&combo == &setup.cmboCockpitType) {
                mech.SetCockpitType(0);
                ResetCockpit();
            } else if (&combo == &setup.cmboMechMod) {
                mech.SetMechMod(0);
            } else if (&combo == &setup.cmboTargSystemType) {
                ResetTargSys();
                mech.SetTargSysType(0);
            } else if (&combo == &setup.cmboEngType) {
                mech.SetEngineType(0);
            } else if (&combo == &setup.cmboGyroType) {
                mech.SetGyroType(0);
            } else if (&combo == &armor.cmboArmorType) {
                mech.SetArmorType(0);
                ResetArmor();
            } else if (&combo == &armor.cmboISType) {
                mech.SetISType(0);
                ResetIS();
            } else if (&combo == &setup.cmboHeatsinkType) {
                mech.SetHSType(0);
                ResetHS();
            } else if (&combo == &setup.cmboArtemisSRM) {
                mech.SetArtemisSRM(0);
                ResetArtemisSRM();
            } else if (&combo == &setup.cmboArtemisLRM) {
                mech.SetArtemisLRM(0);
                ResetArtemisLRM();
            }
        }

        // Patchwork: one combo per armor location, offered at level 3 only, never touching
        // the design.
        for (ComboModel& combo : armor.cmboPatchwork) {
            if (level < 3) {
                combo.visible = false;
                continue;
            }
            combo.Clear();
            for (qint16 v : pick({{0, true},
                                  {1, true},
                                  {9, notClan},
                                  {2, notClan},
                                  {3, notClan},
                                  {4, true},
                                  {5, true},
                                  {6, true},
                                  {8, mixed}}))
                combo.items.append(gGetArmorName(v));
            combo.index = 0;
        }

        // The option controls by rules level.
        const bool lowtech = mech.IsLowtech();
        setup.CBoxMASC.visible = level >= 2;
        setup.CBoxTSM.visible = level >= 2 && notClan;
        setup.CBoxSupercharger.visible = level == 3;
        setup.lblSprinting.visible = level == 3;
        setup.CBoxNullSigSys.visible = level == 3 && notClan;
        setup.CBoxImpJJs.visible = level == 3 && !lowtech;
        setup.spinJumping.visible = !lowtech;
        setup.lblJumping.visible = !lowtech;
        setup.CBoxLimitCrits.visible = level == 3;
        setup.CBoxUseFA.visible = level == 3;
        armor.CBoxLTTurret.visible = level == 3;
        armor.CBoxRTTurret.visible = level == 3;
        armor.CBoxHTurret.visible = level == 3 && mech.CockpitType() == 3;
        if (!isLoadingFile_ || level == 1) {
            if (!setup.CBoxMASC.visible && mech.MASC()) {
                mech.SetMASC(false);
                removeGenericItemRows(QStringLiteral("cMASC"));
            }
            if (!setup.CBoxTSM.visible && mech.TSM()) {
                mech.SetTSM(false);
                ClearTSM();
            }
            if (!setup.CBoxSupercharger.visible && mech.Supercharger()) {
                mech.SetSupercharger(false);
                ResetSupercharger();
            }
            if (!setup.CBoxNullSigSys.visible && mech.NullSigSys()) {
                mech.SetNullSigSys(false);
                ClearNSS(true);
            }
            if (!setup.CBoxImpJJs.visible && mech.JumpJetType() != 0) {
                mech.SetJumpJetType(0);
                ClearJJs();
            }
            if (lowtech && mech.Jumping() != 0) {
                mech.SetJumping(0);
                ClearJJs();
            }
        }
        for (CheckModel* box :
             {&setup.CBoxMASC, &setup.CBoxTSM, &setup.CBoxSupercharger, &setup.CBoxNullSigSys,
              &setup.CBoxImpJJs, &setup.CBoxLimitCrits, &setup.CBoxUseFA, &armor.CBoxLTTurret,
              &armor.CBoxRTTurret, &armor.CBoxHTurret})
            if (!box->visible) box->SetValue(false);
        const bool armsFree = level == 3 && mech.MechMoveType() != 1;
        if (level < 3 || mech.MechMoveType() != 1) {
            for (auto* arm : {&setup.CBoxLAActs, &setup.CBoxRAActs}) {
                (*arm)[0].enabled = armsFree;
                (*arm)[1].enabled = armsFree;
            }
        }
    }
    CheckCASE();
    RefreshSelectedWeapons();
    RefreshWeapons();
    UpdateAllTonnages(false);
}

void DesignEditor::removeGenericItemRows(const QString& code) {
    for (int g = 0; g < kLocationCount; ++g) CritLocation(g).RemoveSpecial(code);
    if (auto row = UnallocatedItems().FindRowByCode(code)) UnallocatedItems().RemoveRow(*row);
}

