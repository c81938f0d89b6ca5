#pragma once
// Designs for the slot-rule and level-rule tests: the default layout of a new design, with
// weapons and generic items written straight into its slots, as an opened file holds them.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "DesignFixture.h"
#include "GridFixtures.h"
#include "design/DefaultSlots.h"
#include "design/Mech.h"

class SlotRulesFixture : public DesignFixture {
protected:
    // A biped of the given tonnage with the default slot layout.
    static void NewDesign(Mech& mech, qint16 tonnage = 50, qint16 techBase = 0, qint16 level = 3) {
        SetUpDesign(mech, tonnage, 4, techBase);
        mech.SetTechLevel(level);
        LayDefaultSlots(mech);
    }

    // Adds a weapon of the fixture table and places it on `count` slots from `slot` on.
    static qint16 Place(Mech& mech, qint16 index, int location, int slot, int count = 1) {
        const qint16 id = Add(mech, index);
        mech.AlterWeapon(id, qint16(location), qint16(slot), true);
        for (int i = slot; i < slot + count; ++i)
            mech.Slots(location).ChangeCrit(gWeapons[size_t(index)].name, i, true, false, false, true, false,
                                            QString::number(id));
        return id;
    }

    // Writes one generic unit (a full item id such as "cHS0") on `count` slots from `slot` on.
    static void PlaceItem(Mech& mech, int location, int slot, const QString& id, int count = 1,
                          bool locked = false, const QString& text = QString()) {
        for (int i = slot; i < slot + count; ++i)
            mech.Slots(location).ChangeCrit(text.isEmpty() ? id : text, i, false, false, locked, true, false, id);
    }

    // The item ids of a location's slots, "-" for an empty one.
    static QStringList IdsOf(const Mech& mech, int location) { return Ids(mech.Slots(location)); }

    // Every location that holds an item of the base code.
    static std::vector<int> LocationsHolding(const Mech& mech, const QString& code) {
        std::vector<int> out;
        for (int loc = 0; loc < kCritLocationCount; ++loc)
            if (mech.Slots(loc).ItemExists(code)) out.push_back(loc);
        return out;
    }
};
