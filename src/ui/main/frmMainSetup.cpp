// The design-attribute handlers of the setup pane that the document operations rely on,
// the tech availability refresh, and the slot, list, chart and history helpers that
// opening and resetting a design call.

#include <algorithm>
#include <exception>

#include "common/BusyGuards.h"
#include "common/Log.h"
#include "common/Settings.h"
#include "design/Mech.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"
#include "ui/main/frmMain.h"

// ---- attribute handlers -----------------------------------------------------------------

void frmMain::ConnectSetupHandlers() {
    // Each combo forwards to its handler. Those handlers return at once while isBusy_ is set, so
    // UpdateAvailableTech can refill and reselect the combos without re-entering them.
    setup.cmboTechBase.onClick = [this] { cmboTechBase_Click(); };
    setup.cmboTechLevel.onClick = [this] { cmboTechLevel_Click(); };
    setup.cmboMechType.onClick = [this] { cmboMechType_Click(); };
    setup.cmboMechMod.onClick = [this] { cmboMechMod_Click(); };
    // Name and model go into the design at every edit, without the busy test.
    setup.txtName.onChange = [this] {
        CurrentMech().SetMechName(setup.txtName.text);
        SetSaved(false);
    };
    setup.txtRef.onChange = [this] {
        CurrentMech().SetMechModel(setup.txtRef.text);
        SetSaved(false);
    };
    // Fractional accounting changes how the design's weights are summed, so every tonnage is
    // recomputed. The design is not marked unsaved here, unlike the name and model edits.
    setup.CBoxUseFA.onClick = [this] {
        CurrentMech().SetFractionalAccounting(setup.CBoxUseFA.value);
        UpdateAllTonnages(true);
    };
}

// The combo's index is taken as the tech base value itself, so the item order must match the tech
// base numbering. With nothing selected (-1) or the same value, nothing changes. A new base
// refills every availability combo.
void frmMain::cmboTechBase_Click() {
    if (isBusy_) return;
    const qint16 value = qint16(setup.cmboTechBase.index);
    if (value < 0 || value == CurrentMech().TechBase()) return;
    CurrentMech().SetTechBase(value);
    UpdateAvailableTech();
}

void frmMain::cmboTechLevel_Click() {
    if (isBusy_) return;
    bool ok = false;
    // The level is read from the combo's text, not its index. Text that does not parse as a number
    // (ok false) is ignored.
    const qint16 value = qint16(setup.cmboTechLevel.Text().toInt(&ok));
    if (!ok || value == CurrentMech().TechLevel()) return;
    CurrentMech().SetTechLevel(value);
    UpdateAvailableTech();
}

void frmMain::cmboMechType_Click() {
    if (isBusy_) return;
    // gGetMoveTypeIdx gives no value for text it does not know, and that case is ignored like an
    // unchanged type.
    const std::optional<qint16> value = gGetMoveTypeIdx(setup.cmboMechType.Text());
    if (!value || *value == CurrentMech().MechMoveType()) return;
    CurrentMech().SetMechMoveType(*value);
    const bool quad = *value == 1;
    // Grids 0 and 5 are the upper limbs and grids 2 and 3 the lower ones. These titles are the
    // only place their captions change with the move type.
    crits.titles[0] = quad ? QStringLiteral("Front Left Leg") : QStringLiteral("Left Arm");
    crits.titles[5] = quad ? QStringLiteral("Front Right Leg") : QStringLiteral("Right Arm");
    crits.titles[2] = quad ? QStringLiteral("Rear Left Leg") : QStringLiteral("Left Leg");
    crits.titles[3] = quad ? QStringLiteral("Rear Right Leg") : QStringLiteral("Right Leg");
    // Front legs have six slots with the leg actuators; arms get their twelve back.
    LimitCriticalSlots(quad ? 6 : -6, 0, 0);
    // Slots 0 to 3 of both upper-limb grids are rewritten with the actuator item for the new type.
    // In the actuator boxes, only boxes 2 and 3 are enabled, and only when not quad.
    // UpdateAvailableTech decides boxes 0 and 1.
    for (qint16 i = 0; i < 4; ++i) {
        grids_[0]->ChangeCrit(gGetActuatorItemName(i, quad), i, false, false, true, true, false, kNoItemID);
        grids_[5]->ChangeCrit(gGetActuatorItemName(i, quad), i, false, false, true, true, false, kNoItemID);
        for (auto* arm : {&setup.CBoxLAActs, &setup.CBoxRAActs}) (*arm)[i].enabled = !quad && i >= 2;
    }
    CaptionActuatorBoxes();
    // Physical attack choices are turned off entirely for move type 1.
    setup.cmboPhysicals.enabled = !quad;
    RefreshAllCrits();
    UpdateAllTonnages(true);
}

void frmMain::cmboMechMod_Click() {
    if (isBusy_) return;
    // Mod value 2 turns on the lock-chassis button, and leaving value 2 turns it off. Moving
    // between other values leaves the button as it was. The looked-up index goes to the design
    // without a range check.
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

// One row of the availability table. It holds the combo to refill, the function that turns a value
// into its display text, and the values offered in order. A combo's index is therefore a position
// in entries, not the value.
struct Availability {
    ComboModel* combo;
    QString (*name)(qint16);
    QList<qint16> entries;
};

// Keeps the values whose flag is true, in the order given. For example,
// pick({{0,true},{1,true},{4,false}}) gives {0,1}.
QList<qint16> pick(std::initializer_list<std::pair<qint16, bool>> values) {
    QList<qint16> out;
    for (const auto& [v, on] : values)
        if (on) out.append(v);
    return out;
}

}  // namespace

// Rebuilds every rules-dependent combo and option control from the design's tech base and rules
// level. A choice that is no longer offered is pushed back to value 0 in the design. Afterwards
// the CASE combos, the equipment lists and the tonnages are refreshed.
void frmMain::UpdateAvailableTech() {
    DebugTrace(QStringLiteral("Processing: UpdateAvailableTech"));
    {
        // These flags are scoped to the inner block. The refresh calls after the block therefore
        // run without them, and RefreshSelectedWeapons can then count free slots.
        ScopedFlag<bool> busy(isBusy_, true);
        ScopedFlag<bool> tons(suspendTonnages_, true);
        ScopedFlag<bool> slots(suspendSlotCount_, true);
        Mech& mech = CurrentMech();
        const qint16 tb = mech.TechBase();
        // The level is folded into three bands: 0 or 1 gives 1, exactly 3 gives 3, and anything
        // else gives 2. For example, TechLevel 4 gives 2.
        const int level = mech.TechLevel() < 2 ? 1 : (mech.TechLevel() == 3 ? 3 : 2);
        // Tech bases 3 and 4 count for every group below. Base 1 is excluded by notClan and tb234,
        // and base 2 is excluded by mixed and tb134.
        const bool notClan = tb != 1;
        const bool mixed = tb == 3 || tb == 4;
        const bool tb134 = tb == 1 || tb == 3 || tb == 4;
        const bool tb234 = tb == 2 || tb == 3 || tb == 4;

        // Each list starts with value 0 switched on. So no rebuilt combo is ever empty, and
        // position 0 always shows value 0.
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
            // The current selection is remembered by text, so a choice survives even when its
            // position in the new list differs.
            const QString remembered = combo.Text();
            combo.Clear();
            for (qint16 v : a.entries) combo.items.append(a.name(v));
            // While a file is applied at level 2 or 3 the caller selects the file's values.
            if (level > 1 && isLoadingFile_) continue;
            // At level 1 the loading skip does not apply, so a file applied at level 1 is also
            // matched and reset here.
            int found = -1;
            if (TSearchCombo(remembered, combo, found)) {
                combo.index = found;
                continue;
            }
            // Not found: position 0 is selected, which is value 0, and the design is brought into
            // line below.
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
            // Below level 3 the patchwork combos are only hidden. Their items and selection stay
            // as they were.
            if (level < 3) {
                combo.visible = false;
                continue;
            }
            combo.Clear();
            // This is the level-3 armor list without value 7. The selection is reset to the first
            // entry on every call and is not remembered.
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
        // Outside file loading, or at level 1 even while loading, an option that has become hidden
        // is switched off in the design and its slots are cleared. For example, dropping to level
        // 2 with a supercharger fitted removes it.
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
            // A low-tech design loses all jumping at any level, even though no control is hidden
            // by level here.
            if (lowtech && mech.Jumping() != 0) {
                mech.SetJumping(0);
                ClearJJs();
            }
        }
        // Every hidden option box is unchecked. Only the boxes are changed: the design fields for
        // the limited-slot, fractional-accounting and turret options are not touched here.
        for (CheckModel* box :
             {&setup.CBoxMASC, &setup.CBoxTSM, &setup.CBoxSupercharger, &setup.CBoxNullSigSys,
              &setup.CBoxImpJJs, &setup.CBoxLimitCrits, &setup.CBoxUseFA, &armor.CBoxLTTurret,
              &armor.CBoxRTTurret, &armor.CBoxHTurret})
            if (!box->visible) box->SetValue(false);
        const bool armsFree = level == 3 && mech.MechMoveType() != 1;
        // At level 3 with move type 1, boxes 0 and 1 are left as cmboMechType_Click set them.
        // Otherwise they are enabled only at level 3, so below level 3 they are always disabled.
        if (level < 3 || mech.MechMoveType() != 1) {
            for (auto* arm : {&setup.CBoxLAActs, &setup.CBoxRAActs}) {
                (*arm)[0].enabled = armsFree;
                (*arm)[1].enabled = armsFree;
            }
        }
    }
    // CheckCASE sets isBusy_ itself, so this call runs with its own guard once the block's flags
    // are gone.
    CheckCASE();
    RefreshSelectedWeapons();
    RefreshWeapons();
    UpdateAllTonnages(false);
}

// Removes every special slot with this code from all grids and drops its row from the unallocated
// items, if there is one.
void frmMain::removeGenericItemRows(const QString& code) {
    for (auto& grid : grids_) grid->RemoveSpecial(code);
    if (auto row = crits.lvUnallocatedItems.FindRowByCode(code)) crits.lvUnallocatedItems.RemoveRow(*row);
}

// ---- equipment lists -------------------------------------------------------------------------

void frmMain::RefreshSelectedWeapons() {
    DebugTrace(QStringLiteral("Processing: RefreshSelectedWeapons"));
    // Weapons are numbered from 1. TSetWeaponGlobal fills CurrentMountedWeapon and rejects numbers
    // it cannot select, and those are skipped.
    try {
        crits.lboxUnallocatedEQ.clear();
        crits.unallocatedIds.clear();
        QList<QPair<QString, int>> selected;
        Mech& mech = CurrentMech();
        const qint16 count = mech.WeaponCount();
        // Tech-base marks are shown only for bases 2 to 4, the bases that mix equipment origins in
        // the lists.
        const bool marks = mech.TechBase() >= 2 && mech.TechBase() <= 4;
        for (qint16 n = 1; n <= count; ++n) {
            if (!mech.TSetWeaponGlobal(n)) continue;
            const MountedWeapon w = CurrentMountedWeapon;
            const WeaponRecord& rec = gGetWeaponRecord(w.WeaponDbIndex);
            QString shots;
            // A shot count is shown only with fractional accounting, for type 4 records, and when
            // it differs from a full ton. For example, 10 shots where a ton holds 20 gives " (10
            // shots)".
            if (mech.FractionalAccounting() && rec.type == 4 && w.AmmoShots != rec.shotsperton)
                shots = QStringLiteral(" (") + QString::number(w.AmmoShots) + QStringLiteral(" shots)");
            const QString mark = rec.techbase == 1 ? QStringLiteral("(C)") : QStringLiteral("(IS)");
            QString locations;
            // An unallocated weapon appears in both lists: in the unallocated list with its slot
            // size, and with "U" as its location in the selected list.
            if (!w.Allocated) {
                locations = QStringLiteral("U");
                crits.lboxUnallocatedEQ.append((marks ? mark + QStringLiteral(" ") : QString()) + rec.name +
                                               QStringLiteral(" [") + QString::number(rec.crits) +
                                               QStringLiteral(" crits]") + shots);
                crits.unallocatedIds.append(w.InstanceID);
            } else {
                QStringList codes;
                // An allocated weapon lists each of its locations' codes joined by "/", coded for
                // the design's move type.
                for (qint16 loc : w.Locations.items) codes.append(gGetLocationCode(loc, mech.MechMoveType()));
                locations = codes.join(QLatin1Char('/'));
            }
            QString entry = QStringLiteral("(") + locations + QStringLiteral(")");
            if (marks) entry += QStringLiteral(" ") + mark;
            if (w.BaseOmni && mech.OmniBaseLocked()) entry += QStringLiteral(" [Base]");
            entry += QStringLiteral(" ") + rec.name + shots;
            selected.append({entry, w.InstanceID});
        }
        // The sort is case-insensitive on the whole text, so weapons group by their location
        // prefix first. Being stable, equal texts keep weapon order. The id list is filled
        // alongside, so selectedIds[i] always belongs to selectedWeapons[i].
        std::stable_sort(selected.begin(), selected.end(), [](const auto& a, const auto& b) {
            return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
        });
        equipment.selectedWeapons.clear();
        equipment.selectedIds.clear();
        for (const auto& [text, id] : selected) {
            equipment.selectedWeapons.append(text);
            equipment.selectedIds.append(id);
        }
        // Free slots are not counted while busy or loading. The CASE combos are rebuilt here only
        // for tech bases 1 and 4.
        if (!isBusy_) {
            if (!isLoadingFile_) CountFreeSlots();
            if (mech.TechBase() == 1 || mech.TechBase() == 4) CheckCASE();
        }
        emit modelsChanged();
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("RefreshSelectedWeapons"), true, true,
                    ErrorInfo{kErrSubscriptOutOfRange, QString::fromUtf8(e.what())});
    }
}

void frmMain::RefreshWeapons() {
    // The equipment the design's rules level offers: every named item of that level or below.
    const qint16 level = CurrentMech().TechLevel();
    equipment.availableWeapons.clear();
    for (int i = 0; i < gGetWeaponCount(); ++i) {
        const WeaponRecord* rec = gFindWeaponRecord(i);
        // Indexes with no record, or a record with an empty name, are skipped.
        if (rec && !rec->name.isEmpty() && rec->techlevel <= level)
            equipment.availableWeapons.append(rec->name);
    }
}

void frmMain::ClearWeapons(bool refresh) {
    Mech& mech = CurrentMech();
    // Ids are gathered first so that the design's weapon list is not changed while it is being
    // walked. Free entries are skipped.
    std::vector<qint16> ids;
    for (const MountedWeapon& w : mech.Weapons())
        if (!w.IsFree()) ids.push_back(w.InstanceID);
    for (qint16 id : ids) {
        for (auto& grid : grids_) grid->RemoveWeapon(QString::number(id));
        mech.RemoveWeapon(id);
    }
    // Callers that rebuild everything afterwards pass false and skip the list, CASE and tonnage
    // refresh.
    if (!refresh) return;
    RefreshSelectedWeapons();
    CheckCASE();
    UpdateAllTonnages(true);
}

// ---- grids ----------------------------------------------------------------------------------

void frmMain::UpdateCritColors(bool repaint) {
    GridColors& c = crits.colors;
    c.normal = gSettings.Normal;
    c.armored = gSettings.Armored;
    c.locked = gSettings.Locked;
    c.locLocked = gSettings.LocLocked;
    c.hilited = gSettings.Hilited;
    c.inactive = gSettings.Inactive;
    c.fNormal = gSettings.FNormal;
    c.fArmored = gSettings.FArmored;
    c.fLocked = gSettings.FLocked;
    c.fLocLocked = gSettings.FLocLocked;
    c.fHilited = gSettings.FHilited;
    c.fInactive = gSettings.FInactive;
    c.background = gSettings.LocationBackground;
    c.foreground = gSettings.LocationForeground;
    // Only the colour model is updated unless a repaint is asked for.
    if (repaint) RefreshAllCrits();
}

void frmMain::LimitCriticalSlots(int armCount, int sideTorsoCount, int legCount) {
    // A positive count removes that many slots from the end of the paired grids (0 and 5, 1 and 4,
    // 2 and 3). A negative count adds that many empty slots. For example, 6 leaves a twelve-slot
    // arm grid with six.
    const std::pair<int, int> work[] = {{0, armCount},       {5, armCount}, {1, sideTorsoCount},
                                        {4, sideTorsoCount}, {2, legCount}, {3, legCount}};
    Mech& mech = CurrentMech();
    for (const auto& [loc, count] : work) {
        MechCritLocation& grid = *grids_[loc];
        // A grid is never cut below one slot, whatever the count.
        for (int n = 0; n < count && grid.MaxSlots() > 1; ++n) {
            const int last = grid.MaxSlots() - 1;
            // An item in a slot that goes is taken off the grid first.
            if (grid.TSlotActive(last) && !grid.TSlotLocked(last)) {
                const QString id = grid.SlotItemID(last);
                // A weapon is removed from every grid, since it may span several, and the design's
                // record of it is altered.
                if (grid.TSlotWeapon(last)) {
                    for (auto& g : grids_) g->RemoveWeapon(id);
                    mech.AlterWeapon(qint16(id.toInt()), -1, -1, false);
                } else {
                    // Any other item is cleared from the slot and returned to the unallocated
                    // items: one more in its existing row, or a new row with count 1.
                    const QString code = LocCriticalSlot::BaseItemIDOf(id);
                    grid.ChangeCrit(kRollAgain, last, false, false, false, false, false, kNoItemID);
                    if (auto row = crits.lvUnallocatedItems.FindRowByCode(code))
                        crits.lvUnallocatedItems.SetCount(*row, crits.lvUnallocatedItems.Row(*row).count + 1);
                    else
                        crits.lvUnallocatedItems.AddRow(UnallocatedItemRow{1, grid.SlotText(last), 1, code});
                }
            }
            grid.RemoveLastSlot();
        }
        for (int n = 0; n < -count; ++n)
            grid.AddCrit(kRollAgain, grid.MaxSlots(), false, false, false, false, false, kNoItemID);
    }
    // The lists are rebuilt once after all grids have changed.
    RefreshSelectedWeapons();
}

QList<int> frmMain::GetSuperchargerLocations() const {
    // Engines whose slots reach into the side torsos (XL, XXL, light and their large and
    // Clan forms) may carry the supercharger there too.
    const qint16 engine = currentMech_ ? currentMech_->EngineType() : 0;
    static const QList<qint16> wide = {1, 2, 4, 5, 7, 8, 9, 10, 13};
    if (wide.contains(engine)) return {6, 1, 4};
    return {6};
}

void frmMain::CheckCASE() {
    ScopedFlag<bool> busy(isBusy_, true);
    Mech& mech = CurrentMech();
    // Seven CASE combos are rebuilt. The third choice is offered only at raw TechLevel 3 or above.
    // The selection follows the design's value by name and falls back to the first entry.
    for (int loc = 0; loc < 7; ++loc) {
        ComboModel& combo = armor.cmboCASE[loc];
        combo.Clear();
        combo.items = {gGetCASEName(0, false), gGetCASEName(1, false)};
        if (mech.TechLevel() >= 3) combo.items.append(gGetCASEName(2, false));
        combo.index = ComboIndexOrFirst(gGetCASEName(mech.GetCASE(qint16(loc)), false), combo.items);
    }
}

void frmMain::CheckCorrectHSCount() {
    Mech& mech = CurrentMech();
    // For example, HSCount 12 with 10 in the engine needs 2 placed or waiting. A heat sink takes
    // at least one slot, even if the table gives 0.
    const int needed = std::max(0, mech.HSCount() - mech.HSInEngine());
    const int size = std::max<int>(1, gGetHeatSinkCrits(mech.HSType(), mech.TechBase()));
    int placed = 0;
    for (auto& grid : grids_) placed += grid->SearchInstances(QStringLiteral("cHS"), size);
    auto row = crits.lvUnallocatedItems.FindRowByCode(QStringLiteral("cHS"));
    const int waiting = row ? crits.lvUnallocatedItems.Row(*row).count : 0;
    // The surplus compares what is placed plus what is waiting with what is needed. For example,
    // placed 1, waiting 0, needed 2 gives -1.
    int surplus = placed + waiting - needed;
    if (surplus < 0) {
        // A shortfall waits in the unallocated items.
        if (row)
            crits.lvUnallocatedItems.SetCount(*row, waiting - surplus);
        else
            crits.lvUnallocatedItems.AddRow(UnallocatedItemRow{-surplus, gGetHeatSinkItemName(mech.HSType()),
                                                               size, QStringLiteral("cHS")});
        return;
    }
    // Surplus: first what waits, then unlocked placed units from the last grid up.
    if (row && surplus > 0) {
        // For example, placed 3, waiting 1 and needed 2 gives surplus 2. The waiting unit is
        // dropped and its row removed, leaving 1 to take off the grids.
        const int drop = std::min(surplus, waiting);
        surplus -= drop;
        if (waiting - drop > 0)
            crits.lvUnallocatedItems.SetCount(*row, waiting - drop);
        else
            crits.lvUnallocatedItems.RemoveRow(*row);
    }
    // Grids are searched from the highest index down. Within a grid the last unlocked unit goes
    // first, until the surplus is used up or the grid has none left.
    for (int loc = kLocationCount - 1; loc >= 0 && surplus > 0; --loc) {
        MechCritLocation& grid = *grids_[loc];
        QString itemID;
        while (surplus > 0) {
            const std::optional<int> start = grid.FindLastUnlockedItem(QStringLiteral("cHS"), size, itemID);
            if (!start || *start < 0) break;
            // Blanks one unit's slots from its start, stopping at the grid's end.
            for (int i = *start; i < *start + size && i < grid.MaxSlots(); ++i)
                grid.ChangeCrit(kRollAgain, i, false, false, false, false, false, kNoItemID);
            --surplus;
        }
    }
}

// ---- armor picture, chart and history panes ------------------------------------------------

void frmMain::PaintCorrectPicture(bool) {
    // The argument is not used. Paints are only counted, and not during a quiet load.
    if (isQuietLoad_) return;
    ++armor.diagramPaints;
}

void frmMain::ResetArmorLocSelection() { armor.selectedArmorLoc = -1; }

// Marks the chart data as current again.
void frmMain::CalcChartData() {
    ++chart.generations;
    chart.cleared = false;
}

void frmMain::RedrawChart() {
    // Redraws are skipped during a quiet load and while busy.
    if (isQuietLoad_ || isBusy_) return;
    ++chart.redraws;
}

void frmMain::GenerateChart() {
    // Regions are freed before the data is calculated and drawn, so the redraw works from fresh
    // data.
    FreeChartRegions();
    CalcChartData();
    RedrawChart();
}

void frmMain::FreeChartRegions() {
    // While busy the regions are left as they are. Otherwise they become a single entry of 0 with
    // empty text.
    if (isBusy_) return;
    chartRegions_ = {qMakePair(qint32(0), QString())};
}

void frmMain::RefreshHistoryData() {
    Mech& mech = CurrentMech();
    // Thirteen history texts are read by index. Manufacturers are collected from non-free weapons
    // in design order, skipping empty names.
    for (qint16 i = 0; i < 13; ++i) history.texts[i] = mech.GetHistoryData(i);
    history.weaponManufacturers.clear();
    for (const MountedWeapon& w : mech.Weapons())
        if (!w.IsFree() && !w.Manufacturer.isEmpty()) history.weaponManufacturers.append(w.Manufacturer);
}

void frmMain::ResetHistoryData() {
    // fill keeps the array's size and empties each text.
    history.texts.fill(QString());
    history.weaponManufacturers.clear();
}
