#pragma once
// One critical slot as saved in a mech file, an OmniMech configuration store or the XML
// export: caption, position, the nine slot flags, item id and item number. The mech file
// stores the fields in this order.

#include <QString>
#include <QtGlobal>

struct CritSlotRecord {
    QString Text;         // caption; the writer keeps it only where it cannot be rebuilt
    qint16 Index = 0;     // slot index within its location, from 0
    qint16 Location = 0;  // body location 0-7
    bool IsWeapon = false;
    bool IsSpecial = false;
    bool IsLocked = false;
    bool IsActive = false;
    bool IsArmored = false;
    bool IsBaseArmored = false;
    bool IsRearMounted = false;
    bool IsSpread = false;
    bool IsTurretMounted = false;
    QString ItemID;        // weapon instance number, item code + instance, or "-1"
    qint16 ItemIndex = 0;  // weapon database index, special item number 1000-1018, or -1

    bool operator==(const CritSlotRecord&) const = default;
};
