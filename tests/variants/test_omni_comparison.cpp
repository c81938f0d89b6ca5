// The rows of the variant comparison window: the figures of each configuration, the
// grouped and sorted weapon texts, and the header-click sorting.

#include "design/ConfigStorage.h"
#include "print/QtGtestPrinters.h"
#include "rules/Vocabulary.h"
#include "valuation/ValuationFixture.h"
#include "variants/OmniComparisonModel.h"

namespace {

// Tests the model behind the variant comparison window. AddConfig files each configuration into
// the design's parallel per-configuration vectors and into a weapon storage keyed by the
// configuration's name. SetupData turns these into ten-column breakdown rows and into weapon rows
// grouped under each configuration. The tests check the formatted figures, heat-sink doubling,
// weapon grouping and tech prefixes, and the header-click sort. They also check the sizes and
// positions LayOutOmniComparison computes for a given client area.
struct Config {
    QString name;
    qint16 heatSinks = 10, jumping = 0, physical = 0;
    bool la = false, ra = false;
    qint16 targSys = 0, artemisLRM = 0, artemisSRM = 0, bv = 0;
    qint32 cost = 0;
    qint16 weaponHeat = 0;
    std::vector<qint16> weapons{};  // database indexes in mounting order
};

// Files a configuration straight into the design's stores, as a mech file read does.
void AddConfig(Mech& mech, const Config& c) {
    MechFields& f = mech.Fields();
    // A lone empty name is dropped before the first add, so the test's first configuration sits at
    // index 0 of every parallel vector.
    if (f.ConfigNames.size() == 1 && f.ConfigNames.front().isEmpty()) f.ConfigNames.clear();
    f.ConfigNames.push_back(c.name);
    f.ConfigHSCount.push_back(c.heatSinks);
    f.ConfigJumping.push_back(c.jumping);
    f.ConfigPhysicalType.push_back(c.physical);
    f.ConfigLAPhysical.push_back(c.la);
    f.ConfigRAPhysical.push_back(c.ra);
    f.ConfigTargSysType.push_back(c.targSys);
    f.ConfigArtemisLRM.push_back(c.artemisLRM);
    f.ConfigArtemisSRM.push_back(c.artemisSRM);
    f.ConfigBV.push_back(c.bv);
    f.ConfigCost.push_back(c.cost);
    f.ConfigWeaponHeat.push_back(c.weaponHeat);
    auto storage = std::make_shared<OmniWeaponStorage>();
    storage->ConfigName = c.name;
    // Weapons get indexes counting from 1 in mounting order, and RefID holds the database index.
    qint16 id = 1;
    for (qint16 ref : c.weapons) {
        auto w = std::make_shared<OmniWeapon>();
        w->WeaponIndex = id++;
        w->RefID = ref;
        storage->Add(w);
    }
    f.ConfigWeapons.Add(c.name, storage);
}

// Configuration rows show their name and weapon rows are indented two spaces, so an expected list
// shows which weapons fall under which configuration.
QStringList WeaponTexts(const OmniComparisonModel& model) {
    QStringList texts;
    for (const OmniWeaponRow& row : model.WeaponRows())
        texts << (row.variant.isEmpty() ? "  " + row.weapons : row.variant);
    return texts;
}

QStringList Column(const OmniComparisonModel& model, int column) {
    QStringList cells;
    for (const QStringList& row : model.Breakdown()) cells << row.at(column);
    return cells;
}

using OmniComparison = ValuationFixture;

TEST_F(OmniComparison, FiguresOfEachConfiguration) {
    Mech mech;
    SetUpDesign(mech);
    mech.SetJumping(0);
    // The design's jumping is zeroed before its movement heat is read; the heat column adds that
    // movement heat to each configuration's weapon heat, giving 14 + movement for Prime.
    const qint16 movement = mech.MovementHeat();
    // Prime: 12 heat sinks, 3 jumping, a hatchet in the left arm only, targeting system 1, Artemis
    // LRM 1, BV 1234, weapon heat 14. A: Artemis SRM 1, BV 987, cost 12,500,000.
    AddConfig(mech, {"Prime", 12, 3, PhysicalHatchet, true, false, 1, 1, 0, 1234, 0, 14, {}});
    AddConfig(mech, {"A", 10, 0, 0, false, false, 0, 0, 1, 987, 12500000, 0, {}});
    OmniComparisonModel model;
    model.SetupData(mech);
    ASSERT_EQ(model.Breakdown().size(), 2);
    const QStringList prime = model.Breakdown()[0];
    ASSERT_EQ(prime.size(), 10);
    EXPECT_EQ(prime[0], QString("Prime"));
    EXPECT_EQ(prime[1], QString("12"));
    EXPECT_EQ(prime[2], QString::number(14 + movement));
    EXPECT_EQ(prime[3], QString("3"));
    // The physical column reads left arm then right arm, with None where there is none; figures
    // above 999 take digit grouping.
    EXPECT_EQ(prime[4], gGetPhysicalName(PhysicalHatchet) + "/None");
    EXPECT_EQ(prime[5], gGetTargSysName(1));
    EXPECT_EQ(prime[6], gGetArtemisName(1));
    EXPECT_EQ(prime[7], gGetArtemisName(0));
    EXPECT_EQ(prime[8], QString("1,234"));
    EXPECT_EQ(prime[9], QString("0"));
    const QStringList a = model.Breakdown()[1];
    EXPECT_EQ(a[4], QString("None/None"));
    EXPECT_EQ(a[8], QString("987"));
    EXPECT_EQ(a[9], QString("12,500,000"));
    EXPECT_EQ(model.BreakdownHeaders().size(), 10);
    EXPECT_EQ(model.BreakdownHeaders()[1], QString("Heat dissipation"));
}

// Every heat-sink type other than 0 doubles the count, so 12 sinks read as 24 dissipation.
TEST_F(OmniComparison, DoubleHeatSinksCountTwice) {
    for (qint16 type : {0, 1, 2, 3, 4}) {
        Mech mech;
        SetUpDesign(mech);
        mech.Fields().HSType = type;
        AddConfig(mech, {"Prime", 12});
        OmniComparisonModel model;
        model.SetupData(mech);
        EXPECT_EQ(model.Breakdown()[0][1], type == 0 ? QString("12") : QString("24")) << type;
    }
}

TEST_F(OmniComparison, WeaponRowsGroupedAndSortedByName) {
    Mech mech;
    SetUpDesign(mech);
    // Four launchers and one laser whose name sorts first; an empty configuration; case
    // counts in the order ("LRM 10" before "Medium Laser" before "SRM 6").
    AddConfig(mech, {"Prime",
                     10,
                     0,
                     0,
                     false,
                     false,
                     0,
                     0,
                     0,
                     0,
                     0,
                     0,
                     {kSRM6, kLRM10, kSRM6, kMediumLaser, kSRM6, kSRM6, kLRM10Ammo}});
    AddConfig(mech, {"Empty"});
    AddConfig(mech, {"B", 10, 0, 0, false, false, 0, 0, 0, 0, 0, 0, {kMediumLaser, kMediumLaser}});
    OmniComparisonModel model;
    model.SetupData(mech);
    // Equal weapons fold into one row with a [count] prefix, here four SRM 6. A single weapon
    // carries no count, the ammunition keeps its @ marker, and a configuration with no weapons
    // gets only its name row.
    EXPECT_EQ(WeaponTexts(model), QStringList({"Prime", "  LRM 10", "  @LRM 10 Ammo", "  Medium Laser",
                                               "  [4] SRM 6", "Empty", "B", "  [2] Medium Laser"}));
}

TEST_F(OmniComparison, TechPrefixesOnMixedDesigns) {
    const struct {
        qint16 techBase;
        QString laser, ammo;
    } cases[] = {{0, "Medium Laser", "[2] @SRM 6 Ammo"},
                 {1, "Medium Laser", "[2] @SRM 6 Ammo"},
                 {2, "(IS) Medium Laser", "[2] (C) @SRM 6 Ammo"},
                 {3, "(IS) Medium Laser", "[2] (C) @SRM 6 Ammo"},
                 {4, "(IS) Medium Laser", "[2] (C) @SRM 6 Ammo"}};
    // The SRM 6 ammunition is marked tech base 1 in the global weapon table for every case below.
    gWeapons[kSRM6Ammo].techbase = 1;
    for (const auto& c : cases) {
        Mech mech;
        SetUpDesign(mech, 50, 5, c.techBase);
        // Tech bases 0 and 1 print names bare. Bases 2 to 4 prefix the laser with (IS) and the
        // ammunition with (C), placed after the [2] count.
        EXPECT_EQ(OmniComparisonModel::WeaponText(mech, kMediumLaser, 1), c.laser) << c.techBase;
        EXPECT_EQ(OmniComparisonModel::WeaponText(mech, kSRM6Ammo, 2), c.ammo) << c.techBase;
    }
}

TEST_F(OmniComparison, HeaderClicksFlipOneDirectionForTheList) {
    Mech mech;
    SetUpDesign(mech);
    // BV and cost by position: alpha has 980 and 2,000,000, Beta 1,250 and 500,000, Gamma 12 and
    // 1,500,000.
    AddConfig(mech, {"alpha", 10, 0, 0, false, false, 0, 0, 0, 980, 2000000});
    AddConfig(mech, {"Beta", 10, 0, 0, false, false, 0, 0, 0, 1250, 500000});
    AddConfig(mech, {"Gamma", 10, 0, 0, false, false, 0, 0, 0, 12, 1500000});
    OmniComparisonModel model;
    model.SetupData(mech);
    EXPECT_FALSE(model.Sorted());
    EXPECT_EQ(Column(model, 0), QStringList({"alpha", "Beta", "Gamma"}));  // configuration order
    // First click on "Cost": descending, by value.
    model.BreakdownColumnClicked(9);
    EXPECT_FALSE(model.SortAscending());
    EXPECT_EQ(Column(model, 9), QStringList({"2,000,000", "1,500,000", "500,000"}));
    // A click on "BV": ascending, and 980 before 1,250.
    model.BreakdownColumnClicked(8);
    EXPECT_TRUE(model.SortAscending());
    EXPECT_EQ(model.SortColumn(), 8);
    // Numeric columns compare values; comparing the text would put 1,250 first.
    EXPECT_EQ(Column(model, 8), QStringList({"12", "980", "1,250"}));
    EXPECT_EQ(Column(model, 0), QStringList({"Gamma", "alpha", "Beta"}));
    // Text columns ignore case.
    model.BreakdownColumnClicked(0);
    // The name column ignores case, so descending order is Gamma, Beta, alpha, and the repeated
    // click flips it back to ascending.
    EXPECT_EQ(Column(model, 0), QStringList({"Gamma", "Beta", "alpha"}));
    model.BreakdownColumnClicked(0);
    EXPECT_EQ(Column(model, 0), QStringList({"alpha", "Beta", "Gamma"}));
    // The numeric columns.
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(OmniComparisonModel::IsNumericColumn(c), c == 1 || c == 2 || c == 3 || c == 8 || c == 9)
            << c;
}

}  // namespace

namespace {

TEST(OmniComparisonLayoutTest, SizesFollowTheWindowAndStopAtZero) {
    // The starting client area: the starting positions come back.
    OmniComparisonLayout l = LayOutOmniComparison(8160, 4545);
    // Done sits at width - 1575 - 240 and the tabs are height - 1095 tall, so 8160 - 1815 = 6345
    // and 4545 - 1095 = 3450.
    EXPECT_EQ(l.done.left, 6345);
    EXPECT_EQ(l.done.top, 3690);
    EXPECT_EQ(l.tabs.width, 7800);
    EXPECT_EQ(l.tabs.height, 3450);
    EXPECT_EQ(l.list.width, 7560);
    EXPECT_EQ(l.list.height, 2850);
    EXPECT_EQ(l.list.left, 120);
    EXPECT_EQ(l.list.top, 480);
    // Larger.
    l = LayOutOmniComparison(12000, 9000);
    EXPECT_EQ(l.done.left, 12000 - 1575 - 240);
    EXPECT_EQ(l.tabs.height, 9000 - 375 - 480 - 120 - 120);
    // Too small: nothing below 0.
    l = LayOutOmniComparison(300, 200);
    // Each computed value is clamped at 0; 300 - 1815 would otherwise be negative.
    EXPECT_EQ(l.done.left, 0);
    EXPECT_EQ(l.done.top, 0);
    EXPECT_EQ(l.tabs.width, 0);
    EXPECT_EQ(l.tabs.height, 0);
    EXPECT_EQ(l.list.width, 0);
    EXPECT_EQ(l.list.height, 0);
}

}  // namespace
