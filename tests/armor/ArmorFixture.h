#pragma once
// The armor pane over a design of its own (no editor), scripted services and helpers that
// set up a design and read or write its eleven armor locations at once. The pane's central
// refresh is counted.

#include <gtest/gtest.h>

#include <array>

#include "armor/ArmorPane.h"
#include "armor/ArmorPaneModel.h"
#include "print/QtGtestPrinters.h"
#include "support/TestSupport.h"
#include "support/WindowlessWorkspace.h"

using ArmorValues = std::array<int, 11>;

class ArmorFixture : public ::testing::Test {
protected:
    ArmorFixture() : installed_(services) {
        pane.updateAllTonnages = [this] { ++tonnageRefreshes; };
        model.CBoxBalanceArmor.value = true;  // as the editor loads
        Design(100);
    }

    Mech& mech() { return ws.CurrentMech(); }

    // A design of that tonnage; move type 1 is a quad.
    void Design(qint16 tonnage, qint16 moveType = 0, bool armless = false) {
        mech().SetTonnage(tonnage);
        mech().SetMechMoveType(moveType);
        mech().SetArmless(armless);
    }

    // Points by location 0-10 into the design and the captions.
    void SetArmor(const ArmorValues& values) {
        for (int loc = 0; loc < 11; ++loc) mech().SetArmor(qint16(loc), qint16(values[loc]));
        pane.ShowArmorPoints();
    }

    ArmorValues Armor() {
        ArmorValues out{};
        for (int loc = 0; loc < 11; ++loc) out[loc] = mech().GetArmor(qint16(loc));
        return out;
    }

    // The captions must always show the design's points.
    void ExpectCaptionsMatch() {
        for (int loc = 0; loc < 11; ++loc)
            EXPECT_EQ(pane.Caption(loc), QString::number(mech().GetArmor(qint16(loc)))) << "location " << loc;
    }

    ScriptedUiServices services;
    ScopedServices installed_;
    WindowlessWorkspace ws;
    ArmorPaneModel model;
    ArmorPane pane{ws, model};
    int tonnageRefreshes = 0;
};

// Location order of ArmorValues, for readable tables:
//   LA, LT, LL, RL, RT, RA, CT, H, LTR, RTR, CTR
