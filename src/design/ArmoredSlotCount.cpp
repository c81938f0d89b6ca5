/*
 * Sums the armored slots of every critical location, counts the armored cockpit slot once more for
 * the tonnage figure, and stores both counts in the mech, tonnage figure first.
 */
#include "design/ArmoredSlotCount.h"

#include "design/Mech.h"
#include "rules/Vocabulary.h"

void CountArmoredSlots(Mech& mech) {
    int plain = 0;
    for (int loc = 0; loc < kCritLocationCount; ++loc)
        plain += mech.Slots(loc).CountArmoredSlots();
    int forTonnage = plain;

    // The cockpit sits in head slot 2, or in the centre torso when it is torso-mounted.
    if (mech.CockpitType() != CockpitTorsoMounted) {
        if (mech.Slots(LocHead).TSlotArmored(2)) ++forTonnage;
    } else {
        const LocationSlots& ct = mech.Slots(LocCenterTorso);
        for (int i = 0; i < ct.SlotCount(); ++i) {
            const LocCriticalSlot* slot = ct.SlotAt(i);
            // Each armored centre-torso slot carrying the cockpit's text adds one.
            if (slot && slot->IsArmored && slot->Text == QLatin1String("Torso-Mounted Cockpit")) ++forTonnage;
        }
    }
    mech.ArmoredSlotData(static_cast<qint16>(forTonnage), static_cast<qint16>(plain));
}
