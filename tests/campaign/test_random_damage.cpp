// Random damage on the damage editor's model with a fixed seed: cluster sizes, the hit
// and transfer charts, damage beyond the armor, and a design that can take no more.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "campaign/CampaignMech.h"
#include "campaign/DamageEditorModel.h"
#include "campaign/RandomDamage.h"
#include "design/Mech.h"
#include "rules/ConstructionTables.h"
#include "support/TestSupport.h"

// Every test starts from a 50-ton design with 10 armor points in each location, a damage editor
// set up from it with an undamaged member, and a generator seeded with 12345 so each roll sequence
// repeats.
class RandomDamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        design.Fields().Tonnage = 50;
        design.Fields().Armor.fill(10);
        editor.SetupForm(design, clsCampaignMech());
    }
    // Adds current and permanent armor damage over every row, and structure damage only for rows
    // HasInternal allows, so a row without structure adds nothing there.
    int totalDamage() const {
        int sum = 0;
        for (int i = 0; i < kDamageRows; ++i) {
            const DamageRow& r = editor.row(i);
            sum += r.armorCurrent + r.armorPermanent;
            if (DamageEditorModel::HasInternal(i)) sum += r.intCurrent + r.intPermanent;
        }
        return sum;
    }
    ScriptedServicesFixture ui;
    Mech design;
    DamageEditorModel editor;
    RandomDamage random{12345};
};

// ClusterSizes splits the damage into full clusters with the remainder last: 12 by 5 gives 5, 5,
// 2, and 3 by 5 gives a single 3. Apply returns the points it could not place, so it returns 0
// here with all 13 counted on the editor.
TEST_F(RandomDamageTest, ClustersAreFullWithALastSmallerOne) {
    using V = std::vector<int>;
    EXPECT_EQ(RandomDamage::ClusterSizes(12, 5), (V{5, 5, 2}));
    EXPECT_EQ(RandomDamage::ClusterSizes(13, 5), (V{5, 5, 3}));
    EXPECT_EQ(RandomDamage::ClusterSizes(10, 5), (V{5, 5}));
    EXPECT_EQ(RandomDamage::ClusterSizes(7, 2), (V{2, 2, 2, 1}));
    EXPECT_EQ(RandomDamage::ClusterSizes(3, 5), (V{3}));
    EXPECT_EQ(RandomDamage::ClusterSizes(0, 5), V{});

    random.settings.damage = 13;
    random.settings.cluster = 5;
    EXPECT_EQ(random.Apply(editor), 0);
    EXPECT_EQ(totalDamage(), 13);
}

TEST_F(RandomDamageTest, HitAndTransferCharts) {
    // Indexed by roll - 2: a roll of 7 hits location 6 on the front chart and location 10 on the
    // rear one.
    const int front[] = {6, 5, 5, 3, 4, 6, 1, 2, 0, 0, 7};
    const int rear[] = {10, 5, 5, 3, 9, 10, 8, 2, 0, 0, 7};
    for (int roll = 2; roll <= 12; ++roll) {
        EXPECT_EQ(RandomDamage::HitLocation(roll, false), front[roll - 2]) << roll;
        EXPECT_EQ(RandomDamage::HitLocation(roll, true), rear[roll - 2]) << roll;
    }
    // Where leftover damage moves from each location. A value of -1 for locations 6, 7 and 10
    // means it goes nowhere, and the rear table sends location 1 to 8 instead of 6.
    const int next[] = {1, 6, 1, 4, 6, 4, -1, -1, 6, 6, -1};
    const int nextRear[] = {8, 10, 8, 9, 10, 9, -1, -1, 10, 10, -1};
    for (int loc = 0; loc < 11; ++loc) {
        EXPECT_EQ(RandomDamage::GetTransferLocation(loc, false), next[loc]) << loc;
        EXPECT_EQ(RandomDamage::GetTransferLocation(loc, true), nextRear[loc]) << loc;
    }
}

// Two generators with the same seed must give the same 200 rolls, each a two-dice sum from 2 to
// 12.
TEST_F(RandomDamageTest, OneGeneratorSeededOnceGivesVariedRepeatableRolls) {
    RandomDamage again{12345};
    std::vector<int> first, second;
    for (int i = 0; i < 200; ++i) {
        first.push_back(random.RollTwoDice());
        second.push_back(again.RollTwoDice());
    }
    EXPECT_EQ(first, second);
    for (int roll : first) ASSERT_TRUE(roll >= 2 && roll <= 12);
    // These are loose bounds only: 7 makes up under half the rolls and more than eight of the
    // eleven sums appear, so the rolls are not stuck on a few values.
    EXPECT_EQ(std::count(first.begin(), first.end(), 7) < 100, true);
    EXPECT_GT(std::set<int>(first.begin(), first.end()).size(), 8u);
}

TEST_F(RandomDamageTest, AClusterFillsTheArmorThenTheStructureThenTheNextLocation) {
    // ltPoints is the structure of location 1 on a 50-ton design, as the rules table gives it.
    const int ltPoints = gGetInternalPoints(1, 50, 0);
    // Inside the armor.
    EXPECT_TRUE(random.ApplyLocationDamage(editor, 1, 4));
    EXPECT_EQ(editor.row(1).armorCurrent, 4);
    // Permanent damage counts: 4 + 5 permanent leaves 1 point of armor.
    editor.SetArmorPermanent(1, 5);
    // With AllowZeroArmor off, a hit that would take the last armor point is refused and the call
    // returns false.
    random.settings.options[RandomDamageOptions::AllowZeroArmor] = false;
    EXPECT_FALSE(random.ApplyLocationDamage(editor, 1, 1));
    random.settings.options[RandomDamageOptions::AllowZeroArmor] = true;
    // With ltPoints + 3 points, 1 finishes the armor (current 4 + 1 = 5), ltPoints fill the
    // structure, and 2 move on to location 6.
    EXPECT_TRUE(random.ApplyLocationDamage(editor, 1, ltPoints + 3));
    EXPECT_EQ(editor.row(1).armorCurrent, 5);
    EXPECT_EQ(editor.row(1).intCurrent, ltPoints);
    // The last 2 points go on to the center torso's armor.
    EXPECT_EQ(editor.row(6).armorCurrent, 2);
    // The editor accepts the result, so the damage stays within what each row allows.
    EXPECT_TRUE(editor.Done());
    // The left torso is used up: it takes nothing more, nor does its rear.
    EXPECT_FALSE(random.ApplyLocationDamage(editor, 1, 1));
    EXPECT_FALSE(random.ApplyLocationDamage(editor, 8, 1));
}

// 10 + armPoints + 2 points on location 0 always fill its 10 armor. The options decide whether
// armPoints go into structure, and whether what remains moves to location 1, to location 8 on the
// rear chart, or is dropped. Without structure transfer, armPoints + 2 reach location 1.
TEST_F(RandomDamageTest, OptionsDecideWhereTheRestGoes) {
    const int armPoints = gGetInternalPoints(0, 50, 0);
    struct Case {
        const char* what;
        bool toInternal, toNext, rear;
        int armInternal, ltArmor, ltRearArmor;
    };
    const Case cases[] = {
        {"all on", true, true, false, armPoints, 2, 0},
        {"rear chart", true, true, true, armPoints, 0, 2},
        {"no transfer", true, false, false, armPoints, 0, 0},
        {"armor only, transfer", false, true, false, 0, armPoints + 2, 0},
        {"armor only, dropped", false, false, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set up again so that each case starts undamaged.
        editor.SetupForm(design, clsCampaignMech());
        random.settings.options[RandomDamageOptions::TransferToInternal] = c.toInternal;
        random.settings.options[RandomDamageOptions::TransferToNextLocation] = c.toNext;
        random.settings.options[RandomDamageOptions::RearChart] = c.rear;
        // The call returns true in every case, even when points are dropped.
        EXPECT_TRUE(random.ApplyLocationDamage(editor, 0, 10 + armPoints + 2));
        EXPECT_EQ(editor.row(0).armorCurrent, 10);
        EXPECT_EQ(editor.row(0).intCurrent, c.armInternal);
        EXPECT_EQ(editor.row(1).armorCurrent, c.ltArmor);
        EXPECT_EQ(editor.row(8).armorCurrent, c.ltRearArmor);
    }
}

TEST_F(RandomDamageTest, ADesignThatCanTakeNoMoreStopsWithAMessage) {
    // Permanent structure damage at its maximum on the first eight rows, kept because
    // ClearExisting is off, leaves no place for damage. All 12 points come back unapplied, with
    // one message.
    for (int i = 0; i < 8; ++i) editor.SetIntPermanent(i, editor.row(i).intMax);
    random.settings.options[RandomDamageOptions::ClearExisting] = false;
    random.settings.damage = 12;
    random.settings.cluster = 5;
    EXPECT_EQ(random.Apply(editor), 12);
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_TRUE(
        ui.services.messageTexts().at(0).contains(QStringLiteral("12 points of damage were not applied")));
    EXPECT_EQ(ui.services.messages().at(0).title, QStringLiteral("Random Damage"));

    // Clearing first (permanent damage too) makes room again.
    ui.services.clear();
    // With ClearExisting on, permanent damage is cleared too, so all 12 points land and no dialog
    // is shown.
    random.settings.options[RandomDamageOptions::ClearExisting] = true;
    EXPECT_EQ(random.Apply(editor), 0);
    EXPECT_EQ(totalDamage(), 12);
    EXPECT_TRUE(ui.services.shown.isEmpty());
}

// ReadNumberField trims blanks, fills an empty field with 5, keeps leading zeros as typed, and
// takes only whole numbers from 1 to 32767. A refused text stays as typed and raises one "Invalid
// value" message of three kinds.
TEST_F(RandomDamageTest, NumberFieldsTakeWholeNumbersFromOneToTheFieldsRangeOnly) {
    const QString notWhole = QStringLiteral("You must enter a whole number greater than zero.");
    const QString invalid = QStringLiteral("You entered an invalid value.");
    const QString tooLarge = QStringLiteral(
        "You entered a number that is too large. You must enter a whole number no greater "
        "than 32767.");
    struct Case {
        QString text, after;
        // 0 marks a refused case, since no accepted value can be 0.
        int value;  // 0: refused
        QString message;
    };
    const Case cases[] = {
        {"5", "5", 5, ""},
        {" 7 ", "7", 7, ""},
        {"", "5", 5, ""},
        {"007", "007", 7, ""},
        {"32767", "32767", 32767, ""},
        // Numbers that are not written as whole numbers read as nothing, not as 0 or 5.
        {"5.0", "5.0", 0, notWhole},
        {"1e3", "1e3", 0, notWhole},
        {"2.50e1", "2.50e1", 0, notWhole},
        {"2.5", "2.5", 0, notWhole},
        {"0", "0", 0, notWhole},
        {"-3", "-3", 0, notWhole},
        {"-99999999999", "-99999999999", 0, notWhole},
        {"abc", "abc", 0, invalid},
        {"5 5", "5 5", 0, invalid},
        {"32768", "32768", 0, tooLarge},
        {"99999999999", "99999999999", 0, tooLarge},
        {"99999999999999999999999", "99999999999999999999999", 0, tooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ui.services.clear();
        QString text = c.text;
        // The text is passed by reference so the reader can write back the trimmed or filled-in
        // value.
        const std::optional<int> read = RandomDamage::ReadNumberField(text);
        EXPECT_EQ(read.value_or(0), c.value);
        // A value is returned exactly when no message is expected.
        EXPECT_EQ(read.has_value(), c.message.isEmpty());
        EXPECT_EQ(text, c.after);
        EXPECT_EQ(ui.services.messageTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (!c.message.isEmpty()) {
            EXPECT_EQ(ui.services.messages().at(0).title, QStringLiteral("Invalid value"));
        }
    }
}

// A damage or cluster of 0 or below makes Apply do nothing at all: the 4 armor and 2 permanent
// structure points set before it stay, 6 in total.
TEST_F(RandomDamageTest, SettingsBelowOneClearNothing) {
    editor.SetArmorCurrent(1, 4);
    editor.SetIntPermanent(6, 2);
    for (auto [damage, cluster] : {std::pair{0, 5}, std::pair{5, 0}, std::pair{-1, 5}}) {
        random.settings.damage = damage;
        random.settings.cluster = cluster;
        random.Apply(editor);
        EXPECT_EQ(editor.row(1).armorCurrent, 4);
        EXPECT_EQ(editor.row(6).intPermanent, 2);
        EXPECT_EQ(totalDamage(), 6);
    }
}
