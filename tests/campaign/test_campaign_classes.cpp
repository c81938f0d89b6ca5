// The unit and member classes: index reuse, bad indexes, values kept as given.
#include <gtest/gtest.h>

#include "campaign/CampaignUnit.h"
#include "common/SubscriptError.h"

// A fresh unit already holds one slot, inactive and equal to a default member, so the first
// AddMech fills that slot instead of growing the unit: the index comes back 0, Count stays 1, and
// the returned reference is the very object Mech(0) gives.
TEST(CampaignUnit, ANewUnitHoldsOneInactiveMemberAndTheFirstAddTakesIt) {
    clsCampaignUnit unit;
    EXPECT_EQ(unit.Count(), 1);
    EXPECT_FALSE(unit.Mech(0).Active());
    EXPECT_EQ(unit.Mech(0), clsCampaignMech());
    EXPECT_TRUE(unit.UnitName().isEmpty());
    int index = -1;
    clsCampaignMech& added = unit.AddMech(index);
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(added.Active());
    EXPECT_EQ(&added, &unit.Mech(0));
    EXPECT_EQ(unit.Count(), 1);
}

// Three adds give indexes 0, 1 and 2. Removing 1 only marks it inactive and keeps its pilot name.
// The next add takes the lowest inactive index, 1, and hands it back as a cleared member. The add
// after that, with no gap left, appends at 3 and leaves member 2 alone.
TEST(CampaignUnit, RemovedMembersKeepTheirDataUntilAddReusesTheIndex) {
    clsCampaignUnit unit;
    int index = -1;
    for (int expected : {0, 1, 2}) {
        unit.AddMech(index).SetPilotName(QStringLiteral("Pilot %1").arg(expected));
        EXPECT_EQ(index, expected);
    }
    unit.RemoveMech(1);
    EXPECT_FALSE(unit.Mech(1).Active());
    EXPECT_EQ(unit.Mech(1).PilotName(), QStringLiteral("Pilot 1"));

    clsCampaignMech& reused = unit.AddMech(index);
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(reused.PilotName().isEmpty());
    EXPECT_TRUE(reused.Active());
    unit.AddMech(index);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(unit.Mech(2).PilotName(), QStringLiteral("Pilot 2"));
}

// With one slot, both 1 and -1 are out of range. For a member, armor location 10 is the last valid
// one and 11 the first bad one, and internal location 8 is past the end. Comparing with the copy
// taken before shows that the throwing calls left the member unchanged.
TEST(CampaignUnit, IndexesOutsideTheArraysThrowAndChangeNothing) {
    clsCampaignUnit unit;
    EXPECT_THROW(unit.Mech(1), SubscriptError);
    EXPECT_THROW(unit.Mech(-1), SubscriptError);
    EXPECT_THROW(unit.RemoveMech(5), SubscriptError);

    clsCampaignMech m;
    m.SetArmorDamage(10, 7);
    EXPECT_EQ(m.GetArmorDamage(10), 7);
    EXPECT_EQ(m.GetPermArmorDamage(10), 0);
    const clsCampaignMech before = m;
    EXPECT_THROW(m.GetArmorDamage(11), SubscriptError);
    EXPECT_THROW(m.SetPermArmorDamage(-1, 1), SubscriptError);
    EXPECT_THROW(m.GetIntDamage(8), SubscriptError);
    EXPECT_THROW(m.SetInternalDamage(8, 1), SubscriptError);
    EXPECT_THROW(m.SetPermInternalDamage(8, 1), SubscriptError);
    EXPECT_THROW(m.GetPermIntDamage(8), SubscriptError);
    EXPECT_THROW(m.SetDestroyLocStatus(8, true), SubscriptError);
    EXPECT_THROW(m.IsLocDestroyed(8), SubscriptError);
    EXPECT_EQ(m, before);
}

TEST(CampaignUnit, ExtremeValuesAreStoredUnchanged) {
    clsCampaignMech m;
    // Both ends of qint16 and -1 come back exactly as set, so none of these setters clamps or
    // rejects a value.
    for (qint16 v : {qint16(-32768), qint16(-1), qint16(32767)}) {
        m.SetPilotSkill(v);
        m.SetGunnerySkill(v);
        m.SetArmorDamage(0, v);
        m.SetPermInternalDamage(7, v);
        EXPECT_EQ(m.PilotSkill(), v);
        EXPECT_EQ(m.GunnerySkill(), v);
        EXPECT_EQ(m.GetArmorDamage(0), v);
        EXPECT_EQ(m.GetPermIntDamage(7), v);
    }
}
