#pragma once
// Armless designs as only a file holds them (the window refuses an armless OmniMech), built
// on a test editor's design before it is written.

#include <gtest/gtest.h>

#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "rules/Vocabulary.h"

// A level-3 design without arms: every arm actuator flag off.
inline void MakeStoredArmless(Mech& mech) {
    mech.SetTechLevel(3);
    mech.SetArmless(true);
    for (qint16 i = 0; i < kActuatorCount; ++i) {
        mech.SetLAActuator(i, false);
        mech.SetRAActuator(i, false);
    }
}

// An armless OmniMech whose configurations differ in CASE: "Prime" (shown) has none,
// "Bravo" standard CASE in the left torso. Its ten heat sinks are placed in the side torsos,
// so that nothing waits for slots and the configurations can be switched.
inline void BuildArmlessOmniWithCase(DesignEditor& ed) {
    Mech& mech = ed.CurrentMech();
    MakeStoredArmless(mech);
    for (int i = 0; i < 10; ++i)
        ed.Slots(i < 5 ? LocLeftTorso : LocRightTorso)
            .ChangeCrit("Heat Sink", i % 5, false, true, false, true, false,
                        QStringLiteral("cHS%1").arg(i + 1));
    ed.UnallocatedItems().Clear();
    mech.SetMechMod(ModOmniMech);
    ASSERT_TRUE(mech.LockBaseOmni());
    ASSERT_TRUE(mech.AddNewVariant("Prime"));
    mech.SetInitialOmniConfig("Prime");
    ASSERT_TRUE(mech.AddNewVariant("Bravo"));
    ASSERT_TRUE(mech.ChangeOmniConfig("Bravo", true));
    ed.Slots(LocLeftTorso).ChangeCrit("CASE", 11, false, false, true, true, false, "cCASE");
    mech.SetCase(LocLeftTorso, CASEStandard);
    ASSERT_TRUE(mech.ChangeOmniConfig("Prime", true));
}
