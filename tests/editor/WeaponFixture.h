#pragma once
// Helpers of the weapon, Artemis, CASE and targeting tests: a new design of a chosen tech
// base and level, weapons looked up by name and placed into grid slots by hand.

#include "EditorFixture.h"
#include "rules/Vocabulary.h"
#include "support/EditorWeapons.h"

class WeaponEditorTest : public EditorTest {
protected:
    // A new design whose tech base and rules level are chosen through their combos.
    void Design(DesignEditor& ed, int techBase, int level) {
        ed.LoadNewDesign();
        ed.Choose(ed.Setup().cmboTechBase, techBase);
        // The level list depends on the tech base ("1" is offered for the Inner Sphere only).
        Pick(ed, ed.Setup().cmboTechLevel, QString::number(level));
        ASSERT_EQ(ed.CurrentMech().TechBase(), techBase);
        ASSERT_EQ(ed.CurrentMech().TechLevel(), level);
    }

    // The database index of the named record of a tech base (1 Clan, 0 Inner Sphere).
    static int Index(const QString& name, int techBase = 0) { return WeaponRecordIndex(name, techBase); }

    // Mounts a weapon without placing it; returns its instance number.
    static qint16 Mount(DesignEditor& ed, int index) { return MountWeapon(ed, index); }

    // Mounts a weapon and writes its slots from start on in a grid.
    static qint16 Place(DesignEditor& ed, int index, int location, int start) {
        return PlaceWeapon(ed, index, location, start);
    }

    // An Inner Sphere level-2 OmniMech whose locked base carries a targeting computer for
    // three Medium Lasers in the right torso: the one-slot computer in left-torso slot 0 and a
    // locked slot (CASE) in slot 2, so that the computer has room for 2 slots.
    void LockedBaseWithComputer(DesignEditor& ed) {
        Design(ed, 0, 2);
        Mech& mech = ed.CurrentMech();
        Pick(ed, ed.Setup().cmboTargSystemType, "Targeting Computer");
        for (int i = 0; i < 3; ++i) Place(ed, Index("Medium Laser"), 4, i);  // 3 tons: a 1-slot computer
        mech.Fields().IsOmniMech = true;
        mech.Fields().OmniBaseLocked = true;
        mech.Fields().OmniBaseTargSysType = 7;
        for (MountedWeapon& w : mech.Fields().Weapons) w.BaseOmni = true;
        LocationSlots& lt = ed.Slots(1);
        lt.ChangeCrit("Targeting Computer", 0, false, false, true, true, false, "cTS0");
        lt.ChangeCrit("CASE", 2, false, false, true, true, false, "cCASE");
        ed.UnallocatedItems().Clear();
        ed.UpdateAllTonnages(true);
        ASSERT_EQ(mech.TCSize(), 1);
    }

    // Selects a combo entry by its text (the handler runs).
    static void Pick(DesignEditor& editor, const ComboModel& combo, const QString& text) {
        const int i = static_cast<int>(combo.items.indexOf(text));
        ASSERT_GE(i, 0) << text.toStdString() << " not in " << combo.items.join(", ").toStdString();
        editor.Choose(combo, i);
    }

    // Slot texts and ids of a grid, "text|id" per slot.
    static QStringList Slots(const LocationSlots& grid) {
        QStringList out;
        for (int i = 0; i < grid.SlotCount(); ++i)
            out.append(grid.SlotAt(i) ? grid.SlotAt(i)->Text + "|" + grid.SlotItemID(i) : QString("?"));
        return out;
    }

    // Number of slots on every grid whose base code is code.
    static int CountCode(DesignEditor& ed, const QString& code) {
        int n = 0;
        for (int g = 0; g < 8; ++g) n += ed.Slots(g).SearchInstances(code, 1);
        return n;
    }
};
