// The Battle Value and cost of every OmniMech configuration, each valued as it is shown.

#include "design/ArmoredSlotCount.h"
#include "design/Mech.h"
#include "valuation/MechValuation.h"

bool RecalcAllOmniConfigs(Mech& mech) {
    const QString remembered = mech.CurrentConfig();
    const qint16 count = mech.OmniConfigCount();
    // A switch recalculates only the weapons; Battle Value and cost read every tonnage, and
    // those of a file as read are its stored figures (or whatever the control refresh that
    // preceded happened to recalculate). Each configuration is therefore valued from
    // tonnages calculated afresh, as the central refresh after a switch would give them.
    const auto valueShown = [&mech] {
        mech.ReCalcAllTonnages();
        mech.CalcTotalTonnage();
        // Battle Value and cost read the armored layout of the configuration now shown.
        CountArmoredSlots(mech);
    };
    for (qint16 i = 0; i < count; ++i) {
        if (!mech.ChangeOmniConfig(mech.GetOmniConfigName(i), true)) return false;
        valueShown();
        CalcBV(mech);
        CalcTotalCost(mech);
    }
    const bool back = mech.ChangeOmniConfig(remembered, true);
    if (!back) return false;
    valueShown();
    // The live Battle Value and cost still belong to the configuration calculated last;
    // calculating the live one again gives it its own (the same figures as its entries
    // hold), so that a store before the next refresh does not file another's values.
    CalcBV(mech);
    CalcTotalCost(mech);
    return true;
}
