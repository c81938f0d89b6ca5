/*
 * Fills each body location of a design through AddCrit with fixed parts and empty slots. The head
 * gets six slots, with its fourth left empty. The center torso gets engine and gyro slots, and
 * both side torsos are left empty. Arms and legs start with their four actuators, followed by
 * empty slots: up to index 11 in the arms and up to index 5 in the legs.
 */
#include "design/DefaultSlots.h"

#include "design/Mech.h"
#include "rules/Vocabulary.h"

void LayDefaultSlots(Mech& mech) {
    // A fixed slot differs from an empty one in the two flags passed as true. It carries the item
    // code where one is given, and kNoItemID otherwise.
    auto fixed = [](LocationSlots& location, int index, const QString& text, const QString& id = kNoItemID) {
        location.AddCrit(text, index, false, false, true, true, false, id);
    };
    auto empty = [](LocationSlots& location, int index) {
        location.AddCrit(kRollAgain, index, false, false, false, false, false, kNoItemID);
    };
    LocationSlots& head = mech.Slots(LocHead);
    fixed(head, 0, QStringLiteral("Life Support"));
    fixed(head, 1, QStringLiteral("Sensors"));
    fixed(head, 2, QStringLiteral("Cockpit"));
    empty(head, 3);
    fixed(head, 4, QStringLiteral("Sensors"));
    fixed(head, 5, QStringLiteral("Life Support"));

    LocationSlots& ct = mech.Slots(LocCenterTorso);
    // Indexes 0-2 and 7-9 hold the engine, 3-6 hold the gyro, and 10-11 stay empty.
    for (int i = 0; i < 12; ++i) {
        if (i <= 2 || (i >= 7 && i <= 9))
            fixed(ct, i, QStringLiteral("Engine"), kCodeEngine);
        else if (i <= 6)
            fixed(ct, i, QStringLiteral("Gyro"), kCodeGyro);
        else
            empty(ct, i);
    }

    for (int i = 0; i < 12; ++i) {
        empty(mech.Slots(LocLeftTorso), i);
        empty(mech.Slots(LocRightTorso), i);
    }

    for (int arm : {LocLeftArm, LocRightArm})
        for (qint16 i = 0; i < 4; ++i) fixed(mech.Slots(arm), i, gGetActuatorItemName(i, false));
    for (int i = 4; i < 12; ++i) {
        empty(mech.Slots(LocLeftArm), i);
        empty(mech.Slots(LocRightArm), i);
    }

    for (int leg : {LocLeftLeg, LocRightLeg})
        for (qint16 i = 0; i < 4; ++i) fixed(mech.Slots(leg), i, gGetActuatorItemName(i, true));
    for (int leg : {LocLeftLeg, LocRightLeg}) {
        empty(mech.Slots(leg), 4);
        empty(mech.Slots(leg), 5);
    }
}
