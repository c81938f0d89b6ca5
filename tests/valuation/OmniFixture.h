#pragma once
// OmniMech configurations on a design of the fixture's own: a 50-ton OmniMech chassis
// locked with its first configuration, the fittings of two configurations and the refresh
// of the design's totals (tonnages, armored slots, cost, Battle Value). A suite that shows
// the design in an editor gives the fixture its editor's design and refresh instead.

#include "common/Log.h"
#include "design/ArmoredSlotCount.h"
#include "design/Mech.h"
#include "rules/Vocabulary.h"
#include "support/TestSupport.h"
#include "valuation/ValuationFixture.h"

class OmniFixture : public ValuationFixture {
protected:
    virtual Mech& mech() { return design_; }
    LocationSlots& grid(int loc) { return mech().Slots(loc); }

    // Adds a weapon-list item and places it into `size` slots of a location.
    qint16 Place(qint16 index, qint16 loc, int slot, int size = 1, bool rear = false) {
        const qint16 id = Mount(mech(), index, loc, rear);
        mech().AlterWeapon(id, loc, static_cast<qint16>(slot), true);
        for (int j = 0; j < size; ++j) {
            grid(loc).ChangeCrit(gWeapons[index].name, slot + j, true, false, false, true, false,
                                 QString::number(id));
            grid(loc).SlotRearMounted(slot + j, rear);
        }
        return id;
    }

    void PlaceSpecial(int loc, int slot, const QString& text, const QString& itemID) {
        grid(loc).ChangeCrit(text, slot, false, true, false, true, false, itemID);
    }

    // The refresh of the design's tonnages.
    virtual void RecalcTonnages() {
        mech().ReCalcAllTonnages();
        mech().CalcTotalTonnage();
    }

    // The refresh of the design's totals: tonnages, armored slots, cost, Battle Value.
    void Recalc() {
        RecalcTonnages();
        CountArmoredSlots(mech());
        CalcTotalCost(mech());
        CalcBV(mech());
    }

    // A 50-ton OmniMech chassis with a laser in the left arm, structure, heat sink and
    // armor slots in the left torso, the engine in the centre torso; locked, with the
    // first configuration "Prime".
    void BuildLockedChassis() {
        SetUpDesign(mech());
        mech().SetMechMod(ModOmniMech);
        PlaceSpecial(LocLeftTorso, 0, "Endo Steel", "cIS1");
        PlaceSpecial(LocLeftTorso, 1, "Heat Sink", "cHS1");
        PlaceSpecial(LocLeftTorso, 2, "Ferro-Fibrous", "cArm2");
        grid(LocLeftTorso).SlotArmored(1, true);
        PlaceSpecial(LocCenterTorso, 0, "Fusion Engine", "cEng");
        Place(kMediumLaser, LocLeftArm, 4);
        mech().Fields().OmniBaseHistory.Texts[0] = "Base Maker";
        mech().Fields().OmniBaseHistory.Texts[2] = "Base Location";
        mech().SetHistoryData(0, "Base Maker");
        mech().SetHistoryData(2, "Base Location");
        Recalc();
        ASSERT_TRUE(mech().LockBaseOmni());
        ASSERT_TRUE(mech().AddNewVariant("Prime"));
        mech().SetInitialOmniConfig("Prime");
    }

    // "Prime": an Artemis launcher and its ammunition in the right torso, 12 heat sinks,
    // jumping 3, CASE in the right torso, no left hand, its own factory text.
    void FitPrime() {
        Place(kLRM10, LocRightTorso, 0, 2);
        Place(kLRM10Ammo, LocRightTorso, 5);
        mech().SetHSCount(12);
        mech().SetJumping(3);
        mech().SetCase(LocRightTorso, CASEStandard);
        mech().SetArtemisLRM(ArtemisIV);
        mech().SetLAActuator(ActuatorHand, false);
        mech().SetHistoryData(1, "Prime Factory");
        mech().SetHistoryData(2, "");
        Recalc();
    }

    // "A": an Ultra autocannon in the right arm, an armored slot, a rear laser, 14 sinks.
    void FitA() {
        Place(kUltraAC5, LocRightArm, 4, 3);
        grid(LocRightArm).SlotArmored(4, true);
        Place(kMediumLaser, LocCenterTorso, 3, 1, true);
        mech().SetHSCount(14);
        Recalc();
    }

    Mech design_;
    ScriptedServicesFixture services_;
};
