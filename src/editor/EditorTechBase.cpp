// Tech base and rules level: a tech base change starts the equipment over on the standard
// components; a level change removes what the new level no longer allows. Both end in the
// tech availability refresh.

#include "common/BusyGuards.h"
#include "common/Log.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

void DesignEditor::ConnectTechBaseHandlers() {
    setup.cmboTechBase.onClick = Command([this] { cmboTechBase_Click(); });
    setup.cmboTechLevel.onClick = Command([this] { cmboTechLevel_Click(); });
}

bool DesignEditor::WeaponAllowedByTech(qint16 weaponTechBase, qint16 weaponLevel, qint16 techBase,
                                       qint16 techLevel) {
    if (weaponLevel > techLevel) return false;
    // The mixed bases and Inner Sphere 'C' take either tech base.
    if (techBase == 0 || techBase == 1) return weaponTechBase == techBase;
    return true;
}

void DesignEditor::cmboTechBase_Click() {
    DebugTrace(QStringLiteral("Processing: cmboTechBase_Click"));
    Mech& mech = CurrentMech();
    const qint16 now = qint16(setup.cmboTechBase.index);
    if (now < 0 || now == mech.TechBase()) return;
    mech.SetTechBase(now);
    Weapons().RefreshWeapons();
    {
        ScopedFlag<bool> busy(state_.busy, true);
        // Level "1" is offered for the Inner Sphere only; elsewhere the design keeps its
        // level when it is offered and takes the first one otherwise.
        ComboModel& levels = setup.cmboTechLevel;
        const QString remembered = levels.Text();
        levels.Clear();
        if (now == 0) levels.items.append(QStringLiteral("1"));
        levels.items << QStringLiteral("2") << QStringLiteral("3");
        int found = -1;
        if (TSearchCombo(remembered, levels, found)) {
            levels.index = found;
        } else {
            levels.index = 0;
            mech.SetTechLevel(qint16(levels.Text().toInt()));
        }

        Weapons().ClearWeapons(false);
        // The standard engine; when it finds no room the refresh below lays it again after
        // its own removals.
        setup.cmboEngType.index = setup.cmboEngType.items.isEmpty() ? -1 : 0;
        mech.SetEngineType(0);
        core_.ResetEngineOrWait();
        core_.ResetGyro();
        Weapons().ResetTargSys();
        // The targeting system's slots are gone: the design goes back to the standard
        // system, as it does for gyro and cockpit.
        mech.SetTargSysType(0);
        int standard = -1;
        if (TSearchCombo(gGetTargSysName(0), setup.cmboTargSystemType, standard))
            setup.cmboTargSystemType.index = standard;
        core_.ResetCockpit();
        mech.CalcArmor();
        armorTypes_.ResetIS();
        movement_.ResetHS();
        armorTypes_.ResetArmor();
        Weapons().ResetCASE();
    }
    UpdateAvailableTech();
}

void DesignEditor::cmboTechLevel_Click() {
    DebugTrace(QStringLiteral("Processing: cmboTechLevel_Click"));
    Mech& mech = CurrentMech();
    const qint16 old = mech.TechLevel();
    bool ok = false;
    const qint16 now = qint16(setup.cmboTechLevel.Text().toInt(&ok));
    if (!ok || now == old) return;
    mech.SetTechLevel(now);
    if (old == 3) {
        // Armored components exist only at level 3.
        for (int loc = 0; loc < kLocationCount; ++loc) {
            Slots(loc).UnArmorAllSlots();
            CritLocation(loc).RefreshCrits();
        }
    }
    RemoveInvalidTechEquipment();
    UpdateAvailableTech();
    if (old == 1) SelectComboText(QStringLiteral("Double"), setup.cmboHeatsinkType);
}

void DesignEditor::RemoveInvalidTechEquipment() {
    DebugTrace(QStringLiteral("Processing: RemoveInvalidTechEquipment"));
    Mech& mech = CurrentMech();
    bool missileRemoved = false;
    FlushWeaponLists();
    const WeaponListModel& list = equipment.LBoxSelEQ;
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
                if (loc < 0 || loc >= kLocationCount) continue;
                Slots(loc).RemoveWeapon(itemID);
                if (!state_.busy) CritLocation(loc).RefreshCrits();
            }
        }
        mech.RemoveWeapon(id);
        if (record->type == WeaponMissile) missileRemoved = true;
    }
    if (missileRemoved) Weapons().CheckArtemis(true);
}
