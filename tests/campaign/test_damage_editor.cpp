// The damage editor's model: rows from the design, stored values, the boxes and names,
// and the validation on Done.
#include <gtest/gtest.h>

#include "campaign/CampaignMech.h"
#include "campaign/DamageEditorModel.h"
#include "common/ScriptedUiServices.h"
#include "design/Mech.h"
#include "rules/ConstructionTables.h"
#include "support/TestSupport.h"

namespace {

// A 50-ton design with the same armor in every armor location. moveType 1 gives the quad layout,
// whose leg names are checked below.
Mech Design(qint16 armor = 8, bool armless = false, qint16 moveType = 0) {
    Mech m;
    m.Fields().Tonnage = 50;
    m.Fields().Armor.fill(armor);
    m.Fields().Armless = armless;
    m.Fields().MechMoveType = moveType;
    return m;
}

}  // namespace

// The scripted services record every message Done shows, read back through ui.services, instead of
// putting it on screen.
class DamageEditorTest : public ::testing::Test {
protected:
    ScriptedServicesFixture ui;
};

// SetupForm builds one row per armor location from the design and the member's stored damage.
// Values the design can't hold are adjusted as they are loaded: 20 on an 8-point location shows as
// 8, and the negative -3 shows as 0. Done then accepts the rows, and ApplyTo writes the adjusted
// values back.
TEST_F(DamageEditorTest, RowsShowNamesPointsAndTheStoredDamage) {
    clsCampaignMech member;
    member.SetArmorDamage(10, 3);
    member.SetPermArmorDamage(0, 2);
    member.SetInternalDamage(6, 4);
    member.SetArmorDamage(1, 20);      // above the 8 points the design now has
    member.SetPermArmorDamage(4, -3);  // not an entry
    DamageEditorModel d;
    const Mech design = Design();
    d.SetupForm(design, member);
    EXPECT_EQ(d.row(8).name, QStringLiteral("Left Torso Rear"));
    EXPECT_EQ(d.row(10).armorCurrent, 3);
    EXPECT_EQ(d.row(0).armorPermanent, 2);
    EXPECT_EQ(d.row(6).intCurrent, 4);
    EXPECT_EQ(d.row(6).intMax, gGetInternalPoints(6, 50, 0));
    EXPECT_FALSE(d.row(9).hasInternal());
    // A stored damage above the points shows at the points, and Done stores that.
    EXPECT_EQ(d.row(1).armorCurrent, 8);
    EXPECT_EQ(d.row(4).armorPermanent, 0);
    EXPECT_TRUE(d.Done());
    clsCampaignMech out;
    d.ApplyTo(out);
    EXPECT_EQ(out.GetArmorDamage(1), 8);
    EXPECT_EQ(out.GetArmorDamage(10), 3);

    const Mech quad = Design(8, false, 1);
    d.SetupForm(quad, clsCampaignMech());
    EXPECT_EQ(d.row(0).name, QStringLiteral("Front Left Leg"));
    EXPECT_EQ(d.row(2).name, QStringLiteral("Rear Left Leg"));
    EXPECT_EQ(d.row(3).name, QStringLiteral("Rear Right Leg"));
    EXPECT_EQ(d.row(5).name, QStringLiteral("Front Right Leg"));
}

// The row whose box a row shares and the rear row of a torso, over every row and past both ends.
TEST(DamageEditorRows, BoxAndRearRows) {
    // Rear rows 8, 9 and 10 belong to torso rows 1, 4 and 6 and share those rows' boxes. Every
    // other row has its own box and no rear row, and so do the out-of-range rows -1 and 11.
    const int boxes[11] = {0, 1, 2, 3, 4, 5, 6, 7, 1, 4, 6};
    const int rears[11] = {-1, 8, -1, -1, 9, -1, 10, -1, -1, -1, -1};
    for (int loc = 0; loc < 11; ++loc) {
        EXPECT_EQ(DamageEditorModel::BoxRow(loc), boxes[loc]) << loc;
        EXPECT_EQ(DamageEditorModel::RearRow(loc), rears[loc]) << loc;
    }
    for (int loc : {-1, 11}) EXPECT_EQ(DamageEditorModel::RearRow(loc), -1) << loc;
}

TEST_F(DamageEditorTest, TorsoBoxesAndNamesToggleTheirRearRows) {
    DamageEditorModel d;
    const Mech design = Design();
    clsCampaignMech member;
    member.SetArmorDamage(4, 2);
    member.SetArmorDamage(9, 1);
    d.SetupForm(design, member);
    // Clearing row 4's box marks the torso as not intact. It disables both the front row and the
    // rear row and zeroes their armor (2 and 1 become 0), but the name stays enabled so it can be
    // clicked again.
    d.ClickName(9);  // "Right Torso Rear" toggles the right torso's box
    EXPECT_FALSE(d.row(4).intact);
    EXPECT_FALSE(d.row(4).armorEnabled);
    EXPECT_FALSE(d.row(4).intEnabled);
    EXPECT_FALSE(d.row(9).armorEnabled);
    EXPECT_EQ(d.row(4).armorCurrent, 0);
    EXPECT_EQ(d.row(9).armorCurrent, 0);
    EXPECT_TRUE(d.row(4).nameEnabled);
    d.ToggleBox(4);
    EXPECT_TRUE(d.row(4).intact);
    EXPECT_TRUE(d.row(9).armorEnabled);
    EXPECT_EQ(d.row(9).armorCurrent, 0);  // not restored
    EXPECT_TRUE(d.row(3).armorEnabled);   // other rows untouched

    // A destroyed location opens cleared and stays destroyed through Done.
    clsCampaignMech destroyed;
    // A destroyed centre torso (6) also disables its rear row 10 and zeroes the 5 stored there.
    // ApplyTo keeps the location destroyed.
    destroyed.SetDestroyLocStatus(6, true);
    destroyed.SetArmorDamage(10, 5);
    d.SetupForm(design, destroyed);
    EXPECT_FALSE(d.row(6).intact);
    EXPECT_FALSE(d.row(10).armorEnabled);
    EXPECT_EQ(d.row(10).armorCurrent, 0);
    clsCampaignMech out;
    d.ApplyTo(out);
    EXPECT_TRUE(out.IsLocDestroyed(6));
}

TEST_F(DamageEditorTest, ArmlessArmsAreDisabledAtZero) {
    clsCampaignMech member;
    member.SetArmorDamage(0, 3);
    member.SetInternalDamage(5, 2);
    DamageEditorModel d;
    // On an armless design, arm rows 0 and 5 open disabled, and their stored damage of 3 and 2 is
    // shown as 0.
    const Mech design = Design(8, true);
    d.SetupForm(design, member);
    for (int arm : {0, 5}) {
        EXPECT_FALSE(d.row(arm).nameEnabled);
        EXPECT_FALSE(d.row(arm).armorEnabled);
        EXPECT_FALSE(d.row(arm).intEnabled);
        EXPECT_EQ(d.row(arm).armorCurrent + d.row(arm).intCurrent, 0);
    }
    d.ClickName(0);  // a disabled name takes no clicks
    EXPECT_TRUE(d.row(0).intact);
    d.ToggleBox(0);
    d.ToggleBox(0);  // cleared and ticked again: enabled, still at "0"
    EXPECT_TRUE(d.row(0).armorEnabled);
    EXPECT_EQ(d.row(0).armorCurrent, 0);
    // Starting from a copy that still holds 3 and 2, ApplyTo writes 0 over both arm values.
    clsCampaignMech out = member;
    d.ApplyTo(out);
    EXPECT_EQ(out.GetArmorDamage(0), 0);
    EXPECT_EQ(out.GetIntDamage(5), 0);
}

TEST_F(DamageEditorTest, DoneRefusesSumsAboveThePoints) {
    const Mech design = Design(8);
    const int legPoints = gGetInternalPoints(2, 50, 0);
    struct Case {
        int location;
        int current, permanent;
        bool internal;
        QString message;
    };
    // Each case puts current plus permanent damage on one row of the 8-point design. On armor, 5+3
    // = 8 passes, while 5+4 = 9 and 8+1 fail. On the leg's internals, the full points plus 0 pass
    // and plus 1 fails. Each failure gives exactly one message, titled by its kind.
    const Case cases[] = {
        {10, 5, 3, false, ""},
        {10, 5, 4, false, "Invalid armor settings for the Center Torso Rear."},
        {8, 8, 1, false, "Invalid armor settings for the Left Torso Rear."},
        {2, legPoints, 0, true, ""},
        {2, legPoints, 1, true, "Invalid internal settings for the Left Leg."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // Cleared per case, so that only the messages from this Done are compared.
        ui.services.clear();
        DamageEditorModel d;
        d.SetupForm(design, clsCampaignMech());
        if (c.internal) {
            ASSERT_TRUE(d.SetIntCurrent(c.location, c.current));
            ASSERT_TRUE(d.SetIntPermanent(c.location, c.permanent));
        } else {
            ASSERT_TRUE(d.SetArmorCurrent(c.location, c.current));
            ASSERT_TRUE(d.SetArmorPermanent(c.location, c.permanent));
        }
        EXPECT_EQ(d.Done(), c.message.isEmpty());
        EXPECT_EQ(ui.services.messageTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (!c.message.isEmpty()) {
            EXPECT_EQ(ui.services.messages().at(0).title,
                      c.internal ? QStringLiteral("Invalid internals") : QStringLiteral("Invalid armor"));
        }
    }
    DamageEditorModel d;
    d.SetupForm(design, clsCampaignMech());
    // The setters refuse a value the row's list doesn't hold: 9 on an 8-point row, and any
    // internal value on rear row 8.
    EXPECT_FALSE(d.SetArmorCurrent(0, 9));  // not an entry of the list
    EXPECT_FALSE(d.SetIntCurrent(8, 1));
}
