// Tech base and rules level (the tech subject): a tech base change starts the equipment over
// on the standard components; a level change removes what the new level no longer allows.
// Both end in the tech availability refresh.

#include <utility>

#include "armor/ArmorPaneModel.h"
#include "common/BusyGuards.h"
#include "common/Log.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "design/MechCritLocation.h"
#include "design/MechWindow.h"
#include "editor/ArmorSubject.h"
#include "editor/CoreSubject.h"
#include "editor/EditScope.h"
#include "editor/EditorState.h"
#include "editor/MovementSubject.h"
#include "editor/PaneModels.h"
#include "editor/TechSubject.h"
#include "editor/WeaponsSubject.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

TechSubject::TechSubject(EditorState& state, SetupPaneModel& setup, ArmorPaneModel& armor,
                         EquipmentPaneModel& equipment, TechSubjects subjects, EditNotes& notes,
                         TechLinks links)
    : ws_(state.Workspace()),
      setup_(setup),
      armor_(armor),
      equipment_(equipment),
      subjects_(subjects),
      notes_(notes),
      state_(state),
      links_(std::move(links)) {}

bool TechSubject::WeaponAllowedByTech(qint16 weaponTechBase, qint16 weaponLevel, qint16 techBase,
                                      qint16 techLevel) {
    if (weaponLevel > techLevel) return false;
    // The mixed bases and Inner Sphere 'C' take either tech base.
    if (techBase == TechInnerSphere || techBase == TechClan) return weaponTechBase == techBase;
    return true;
}

void TechSubject::cmboTechBase_Click() { ApplyTechBase(qint16(setup_.cmboTechBase.index)); }

void TechSubject::ApplyTechBase(qint16 now) {
    DebugTrace(QStringLiteral("Processing: cmboTechBase_Click"));
    Mech& mech = ws_.CurrentMech();
    if (now < 0 || now == mech.TechBase()) return;
    mech.SetTechBase(now);
    subjects_.weapons.RefreshWeapons();
    {
        ScopedFlag<bool> busy(state_.busy, true);
        // Level "1" is offered for the Inner Sphere only; elsewhere the design keeps its
        // level when it is offered and takes the first one otherwise.
        ComboModel& levels = setup_.cmboTechLevel;
        const QString remembered = levels.Text();
        levels.Clear();
        if (now == TechInnerSphere) levels.items.append(QStringLiteral("1"));
        levels.items << QStringLiteral("2") << QStringLiteral("3");
        int found = -1;
        if (TSearchCombo(remembered, levels.items, found)) {
            levels.index = found;
        } else {
            levels.index = 0;
            mech.SetTechLevel(qint16(levels.Text().toInt()));
        }

        subjects_.weapons.ClearWeapons(false);
        // The standard engine; when it finds no room the refresh below lays it again after
        // its own removals.
        setup_.cmboEngType.index = setup_.cmboEngType.items.isEmpty() ? -1 : 0;
        mech.SetEngineType(EngineFusion);
        subjects_.core.ResetEngineOrWait();
        subjects_.core.ResetGyro();
        subjects_.weapons.ResetTargSys();
        // The targeting system's slots are gone: the design goes back to the standard
        // system, as it does for gyro and cockpit.
        mech.SetTargSysType(TargSysStandard);
        int standard = -1;
        if (TSearchCombo(gGetTargSysName(TargSysStandard), setup_.cmboTargSystemType.items, standard))
            setup_.cmboTargSystemType.index = standard;
        subjects_.core.ResetCockpit();
        mech.CalcArmor();
        subjects_.armorTypes.ResetIS();
        subjects_.movement.ResetHS();
        subjects_.armorTypes.ResetArmor();
        subjects_.weapons.ResetCASE();
    }
    links_.updateAvailableTech();
}

void TechSubject::cmboTechLevel_Click() {
    bool ok = false;
    const qint16 now = qint16(setup_.cmboTechLevel.Text().toInt(&ok));
    if (ok)
        ApplyTechLevel(now);
    else
        DebugTrace(QStringLiteral("Processing: cmboTechLevel_Click"));
}

void TechSubject::ApplyTechLevel(qint16 now) {
    DebugTrace(QStringLiteral("Processing: cmboTechLevel_Click"));
    Mech& mech = ws_.CurrentMech();
    const qint16 old = mech.TechLevel();
    if (now == old) return;
    mech.SetTechLevel(now);
    if (old == RulesLevel3) {
        // Armored components exist only at level 3.
        for (int loc = 0; loc < kCritLocationCount; ++loc) ws_.Slots(loc).UnArmorAllSlots();
    }
    RemoveInvalidTechEquipment();
    links_.updateAvailableTech();
    if (old == RulesLevel1) takeDoubleHeatSinks();
}

// Leaving level 1 the design takes double heat sinks: the combo shows them and the design
// lays its heat sinks out afresh, as an edit of its own (as the combo's own choice is).
// Without such an entry a message names it and nothing changes.
void TechSubject::takeDoubleHeatSinks() {
    ComboModel& types = setup_.cmboHeatsinkType;
    int index = -1;
    if (!FindComboEntry(QStringLiteral("Double"), types, index)) return;
    types.Show(index);
    EditScope scope(notes_);
    subjects_.movement.SetHeatSinkType(gGetHeatSinkIdx(types.Text()));
}

void TechSubject::RemoveInvalidTechEquipment() {
    DebugTrace(QStringLiteral("Processing: RemoveInvalidTechEquipment"));
    Mech& mech = ws_.CurrentMech();
    bool missileRemoved = false;
    links_.flushWeaponLists();
    const WeaponListModel& list = equipment_.LBoxSelEQ;
    for (int i = list.Count() - 1; i >= 0; --i) {
        const qint16 id = qint16(list.Data(i));
        const std::optional<MountedWeapon> found = mech.WeaponByInstance(id);
        if (!found) continue;
        const MountedWeapon& weapon = *found;
        const WeaponRecord* record = gFindWeaponRecord(weapon.WeaponDbIndex);
        if (!record) continue;
        if (WeaponAllowedByTech(record->techbase, record->techlevel, mech.TechBase(), mech.TechLevel()))
            continue;
        if (weapon.Allocated) {
            const QString itemID = QString::number(id);
            for (qint16 loc : weapon.Locations.items) {
                if (loc < 0 || loc >= kCritLocationCount) continue;
                ws_.Slots(loc).RemoveWeapon(itemID);
            }
        }
        mech.RemoveWeapon(id);
        if (record->type == WeaponMissile) missileRemoved = true;
    }
    if (missileRemoved) subjects_.weapons.CheckArtemis(true);
}
