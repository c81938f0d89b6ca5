// The equipment lists of the editor: the available items by tech base, level and category,
// the details of one weapon type, and the texts of the mounted and unplaced weapons.

#include "WeaponFixture.h"
#include "editor/WeaponListModels.h"

namespace {

class WeaponListsTest : public WeaponEditorTest {};

QStringList texts(const WeaponListModel& list) { return list.Texts(); }

// Sorting ignores case. Parentheses come before letters, so the tech marks sort first, and the
// case-equal "A" and "a" keep their order of adding.
TEST(WeaponListModelTest, SortedListsOrderWithoutRegardToCaseAndTrackTheCurrentEntry) {
    WeaponListModel list(true);
    for (const char* t : {"b", "(IS) Z", "A", "(C) y", "a"}) list.Add({t, 0, 0, false});
    EXPECT_EQ(list.Texts(), QStringList({"(C) y", "(IS) Z", "A", "a", "b"}));
    list.SetCurrent(2);
    // A leading space sorts before "(", so the new entry goes to row 0. Add returns the row where
    // it landed.
    EXPECT_EQ(list.Add({" first", 0, 0, false}), 0);
    EXPECT_EQ(list.Current(), 3) << "the current entry follows an insertion before it";
    // Removing the current entry leaves the list without a current entry.
    list.RemoveAt(3);
    EXPECT_EQ(list.Current(), -1);
    list.SetCurrent(1);
    // With false, row 1 stays selected alongside the new current row 2. The plain call at row 4
    // then clears both.
    list.SetCurrent(2, false);
    EXPECT_EQ(list.SelectedCount(), 2);
    list.SetCurrent(4);
    EXPECT_EQ(list.SelectedCount(), 1);

    WeaponListModel plain;
    for (const char* t : {"b", "a"}) plain.Add({t, 0, 0, false});
    EXPECT_EQ(plain.Texts(), QStringList({"b", "a"})) << "an unsorted list keeps the order of adding";
}

TEST_F(WeaponListsTest, InnerSphereLevelOneEnergyListsExactlyTheFiveWeapons) {
    DesignEditor ed;
    ed.LoadNewDesign();
    // Choice 0 is the energy category, as the name of the test says.
    ed.Choose(ed.Equipment().RButShowType, 0);
    EXPECT_EQ(texts(ed.Equipment().LBoxAvailEQ),
              QStringList({"Flamer", "Large Laser", "Medium Laser", "PPC", "Small Laser"}));
    // The item data is an index into gWeapons, so looking it up must give back the listed name.
    for (const WeaponListEntry& e : ed.Equipment().LBoxAvailEQ.Entries())
        EXPECT_EQ(gGetWeaponRecord(e.data).name, e.text) << "item data is the record's index";
    EXPECT_EQ(ed.Equipment().LBoxAvailEQ.Current(), -1);
}

// The energy records of the shipped database, written out by hand: at level 3 every one of
// both tech bases with its mark, sorted without regard to case ("(C) " before "(IS) ");
// at level 2 the nine level-3 records go.
TEST_F(WeaponListsTest, MixedDesignListsEveryEnergyRecordWithTheTechMarkClanFirst) {
    // The nine records present at level 3 but not at level 2; they are taken out of the full list
    // below.
    const QStringList levelThree = {
        "(C) ER Large Pulse Laser", "(C) ER Medium Pulse Laser", "(C) ER Small Pulse Laser",
        "(C) Laser Anti-Missile System", "(C) Plasma Cannon", "(IS) Binary Laser Cannon", "(IS) Bombast Laser",
        "(IS) Laser Anti-Missile System", "(IS) Plasma Rifle"};
    // Forty energy records. Each text is the record's tech mark followed by its name.
    const QStringList all = {"(C) ER Large Laser",
                             "(C) ER Large Pulse Laser",
                             "(C) ER Medium Laser",
                             "(C) ER Medium Pulse Laser",
                             "(C) ER Micro Laser",
                             "(C) ER PPC",
                             "(C) ER Small Laser",
                             "(C) ER Small Pulse Laser",
                             "(C) Flamer",
                             "(C) Heavy Large Laser",
                             "(C) Heavy Medium Laser",
                             "(C) Heavy Small Laser",
                             "(C) Large Pulse Laser",
                             "(C) Laser Anti-Missile System",
                             "(C) Medium Pulse Laser",
                             "(C) Micro Pulse Laser",
                             "(C) Plasma Cannon",
                             "(C) Small Pulse Laser",
                             "(IS) Binary Laser Cannon",
                             "(IS) Bombast Laser",
                             "(IS) ER Large Laser",
                             "(IS) ER Medium Laser",
                             "(IS) ER PPC",
                             "(IS) ER Small Laser",
                             "(IS) Flamer",
                             "(IS) Heavy PPC",
                             "(IS) Large Laser",
                             "(IS) Large Pulse Laser",
                             "(IS) Large X-Pulse Laser",
                             "(IS) Laser Anti-Missile System",
                             "(IS) Light PPC",
                             "(IS) Medium Laser",
                             "(IS) Medium Pulse Laser",
                             "(IS) Medium X-Pulse Laser",
                             "(IS) Plasma Rifle",
                             "(IS) PPC",
                             "(IS) Small Laser",
                             "(IS) Small Pulse Laser",
                             "(IS) Small X-Pulse Laser",
                             "(IS) Snub-Nose PPC"};
    DesignEditor ed;
    // The marks on every entry and the level-2 step below show that this design lists both tech
    // bases at level 3.
    Design(ed, 3, 3);
    ed.Choose(ed.Equipment().RButShowType, 0);
    const WeaponListModel& list = ed.Equipment().LBoxAvailEQ;
    EXPECT_EQ(texts(list), all);
    for (const WeaponListEntry& e : list.Entries()) {
        const WeaponRecord& rec = gGetWeaponRecord(e.data);
        // Tech base 1 gets the "(C) " mark and every other value gets "(IS) ".
        EXPECT_EQ((rec.techbase == 1 ? "(C) " : "(IS) ") + rec.name, e.text) << "item data is the record's index";
    }

    // Picking a new tech level rebuilds the list without an explicit refresh call.
    Pick(ed, ed.Setup().cmboTechLevel, "2");
    QStringList levelTwo = all;
    for (const QString& t : levelThree) levelTwo.removeOne(t);
    // Forty records minus the nine level-3 ones leaves 31.
    ASSERT_EQ(levelTwo.size(), 31);
    EXPECT_EQ(texts(ed.Equipment().LBoxAvailEQ), levelTwo);
}

TEST_F(WeaponListsTest, AmmunitionForCurrentWeaponsFollowsTheMountedLaunchers) {
    DesignEditor ed;
    ed.LoadNewDesign();
    ed.Choose(ed.Equipment().RButShowType, 4);
    EXPECT_EQ(ed.Equipment().LBoxAvailEQ.Count(), 0) << "no weapons, no ammunition";
    Mount(ed, Index("LRM-5"));
    // Mounting alone does not rebuild the list, so the refresh is needed before LRM-5 Ammo
    // appears.
    ed.Weapons().RefreshWeapons();
    EXPECT_EQ(texts(ed.Equipment().LBoxAvailEQ), QStringList({"LRM-5 Ammo"}));
    EXPECT_TRUE(ed.Weapons().TAmmoHasWeapon(Index("LRM-5 Ammo")));
    EXPECT_FALSE(ed.Weapons().TAmmoHasWeapon(Index("SRM-2 Ammo")));

    // Clearing the box lists every ammunition record of the tech base and level, not just those
    // for the mounted launchers.
    ed.SetValue(ed.Equipment().CBoxShowAmmoCurrent, false);
    EXPECT_GT(ed.Equipment().LBoxAvailEQ.Count(), 1) << "all ammunition of the tech base and level";
    for (const WeaponListEntry& e : ed.Equipment().LBoxAvailEQ.Entries())
        EXPECT_EQ(gGetWeaponRecord(e.data).type, 4);

    // The box has no effect on other categories.
    ed.SetValue(ed.Equipment().CBoxShowAmmoCurrent, true);
    ed.Choose(ed.Equipment().RButShowType, 0);
    EXPECT_EQ(ed.Equipment().LBoxAvailEQ.Count(), 5);
}

TEST_F(WeaponListsTest, RecordsWithoutANameAreNeverListed) {
    // A copy of a listed record with its name cleared is appended to the database. Only the
    // missing name keeps it out of the list.
    WeaponRecord unnamed = gGetWeaponRecord(Index("Medium Laser"));
    unnamed.name.clear();
    gWeapons.push_back(unnamed);
    DesignEditor ed;
    ed.LoadNewDesign();
    ed.Weapons().RefreshWeapons();
    EXPECT_EQ(ed.Equipment().LBoxAvailEQ.Count(), 5);
    // The appended record's index is the last one in gWeapons, and no entry carries it as data.
    EXPECT_EQ(ed.Equipment().LBoxAvailEQ.FindData(int(gWeapons.size()) - 1), -1);
}

// label indexes details.values. text is what that value should read after change is applied to a
// copy of Large Laser.
struct DetailsCase {
    const char* what;
    std::function<void(WeaponRecord&)> change;
    int label;
    const char* text;
};

TEST_F(WeaponListsTest, DetailsTexts) {
    // Examples: a cost of 1250000 is shown as "1,250,000". A damage type of "-1" shows the damage
    // alone. A spread type other than 0 or 1 shows "*".
    const DetailsCase cases[] = {
        {"negative tonnage", [](WeaponRecord& r) { r.tonnage = -1; }, 3, "-"},
        {"no tonnage", [](WeaponRecord& r) { r.tonnage = 0; }, 3, "0 tons"},
        {"half tons", [](WeaponRecord& r) { r.tonnage = 1.5; }, 3, "1.5 tons"},
        {"Battle Value 0", [](WeaponRecord& r) { r.bv = 0; }, 10, "-"},
        {"fractional Battle Value", [](WeaponRecord& r) { r.bv = 12.5; }, 10, "12.5"},
        {"damage with type", [](WeaponRecord& r) { r.damage = 2, r.damagetype = "Missile"; }, 15,
         "2 per Missile"},
        {"damage without type", [](WeaponRecord& r) { r.damage = 2, r.damagetype = "-1"; }, 15, "2"},
        {"no damage", [](WeaponRecord& r) { r.damage = 0, r.damagetype = "Missile"; }, 15, "-"},
        {"Clan", [](WeaponRecord& r) { r.techbase = 1; }, 0, "Clan"},
        {"Inner Sphere", [](WeaponRecord& r) { r.techbase = 2; }, 0, "Inner Sphere"},
        {"no heat", [](WeaponRecord& r) { r.heat = -1; }, 4, "-"},
        {"no minimum range", [](WeaponRecord& r) { r.minimum = -1; }, 14, "-"},
        {"minimum range", [](WeaponRecord& r) { r.minimum = 6; }, 14, "6"},
        {"long range", [](WeaponRecord& r) { r.long_ = 21; }, 8, "21"},
        {"no shots", [](WeaponRecord& r) { r.shotsperton = -1; }, 11, "-"},
        {"no cost", [](WeaponRecord& r) { r.cost = 0; }, 13, "-"},
        {"cost", [](WeaponRecord& r) { r.cost = 1250000; }, 13, "1,250,000"},
        {"cost under a thousand", [](WeaponRecord& r) { r.cost = 950; }, 13, "950"},
        {"not spreadable", [](WeaponRecord& r) { r.spreadablecrits = false; }, 12, "No"},
        {"spreadable", [](WeaponRecord& r) { r.spreadablecrits = true, r.spreadtype = 0; }, 12, "Yes"},
        {"spreadable, no arms", [](WeaponRecord& r) { r.spreadablecrits = true, r.spreadtype = 1; }, 12,
         "Yes (no arms)"},
        {"other spread type", [](WeaponRecord& r) { r.spreadablecrits = true, r.spreadtype = 7; }, 12, "*"},
        {"type", [](WeaponRecord& r) { r.type = 2; }, 2, "Missile"},
    };
    for (const DetailsCase& c : cases) {
        WeaponRecord rec = gGetWeaponRecord(Index("Large Laser"));
        c.change(rec);
        gWeapons.push_back(rec);
        DesignEditor ed;
        // ShowWeaponDetails takes a database index, so the appended copy is shown without being
        // listed.
        ed.Weapons().ShowWeaponDetails(int(gWeapons.size()) - 1);
        EXPECT_EQ(ed.Equipment().details.values[c.label], c.text) << c.what;
        // None of the changes touches the name, so the panel must still show the copied record's
        // name.
        EXPECT_EQ(ed.Equipment().details.name, "Large Laser") << c.what;
        // Popping the copy restores the database, so each case starts from the same records.
        gWeapons.pop_back();
    }
}

TEST_F(WeaponListsTest, ClickingAnEntryShowsItsDetails) {
    DesignEditor ed;
    ed.LoadNewDesign();
    ed.Weapons().RefreshWeapons();
    // Row 3 of the five sorted energy weapons is PPC. The click handler then reads the list's
    // current entry.
    ed.ClickEntry(ed.Equipment().LBoxAvailEQ, 3);  // PPC
    ed.Weapons().LBoxAvailEQ_Click();
    EXPECT_EQ(ed.Equipment().details.name, "PPC");
    // Mount returns the instance id. The selected list stores that id as item data, which is how
    // FindData finds its row.
    const qint16 id = Mount(ed, Index("Medium Laser"));
    ed.Weapons().RefreshSelectedWeapons();
    ed.ClickEntry(ed.Equipment().LBoxSelEQ, ed.Equipment().LBoxSelEQ.FindData(id));
    ed.Weapons().LBoxSelEQ_Click();
    EXPECT_EQ(ed.Equipment().details.name, "Medium Laser");

    // A new design starts the panel blank, as at start-up.
    ed.NewDesign();
    EXPECT_EQ(ed.Equipment().details.name, "");
    // After NewDesign every detail value is back to "*".
    for (int i = 0; i < WeaponDetailsModel::kValueCount; ++i)
        EXPECT_EQ(ed.Equipment().details.values[size_t(i)], "*") << i;
}

// build mounts or places weapons for one case. selected is the expected text in the mounted list
// and unplaced the expected text in the unplaced list.
struct EntryCase {
    const char* what;
    int techBase;
    std::function<void(WeaponEditorTest&, DesignEditor&)> build;
    const char* selected;
    const char* unplaced;  // "" when the weapon is placed
};

TEST_F(WeaponListsTest, EntryTextsOfMountedAndUnplacedWeapons) {
    // Texts are built from parts: "(U)" or the location; the "(IS)"/"(C)" mark only on designs
    // with tech base 3 or 4; "[Base]" for a locked OmniMech base; and shots only for a part ton
    // under fractional accounting. Unplaced entries add "[n crits]".
    const EntryCase cases[] = {
        {"unplaced", 0, [](WeaponEditorTest&, DesignEditor& ed) { Mount(ed, Index("Large Laser")); },
         "(U) Large Laser", "Large Laser [2 crits]"},
        {"unplaced, mixed", 3, [](WeaponEditorTest&, DesignEditor& ed) { Mount(ed, Index("Large Laser")); },
         "(U) (IS) Large Laser", "(IS) Large Laser [2 crits]"},
        {"unplaced Clan, mixed", 4,
         [](WeaponEditorTest&, DesignEditor& ed) { Mount(ed, Index("ER Large Laser", 1)); },
         "(U) (C) ER Large Laser", "(C) ER Large Laser [1 crits]"},
        {"left arm", 0, [](WeaponEditorTest&, DesignEditor& ed) { Place(ed, Index("Medium Laser"), 0, 4); },
         "(LA) Medium Laser", ""},
        {"spread", 0,
         [](WeaponEditorTest&, DesignEditor& ed) {
             // The weapon is placed first, then given two locations and marked spread. The text
             // lists the location abbreviations in the order of the items, joined by "/".
             const qint16 id = Place(ed, Index("PPC"), 1, 10);
             for (MountedWeapon& w : ed.CurrentMech().Fields().Weapons)
                 if (w.InstanceID == id) w.Locations.items = {1, 6}, w.Spread = true;
         },
         "(LT/CT) PPC", ""},
        {"base of a locked OmniMech", 0,
         [](WeaponEditorTest&, DesignEditor& ed) {
             Place(ed, Index("Medium Laser"), 4, 0);
             // The "[Base]" mark needs both the weapon's base flag and the design's lock.
             for (MountedWeapon& w : ed.CurrentMech().Fields().Weapons) w.BaseOmni = true;
             ed.CurrentMech().Fields().OmniBaseLocked = true;
         },
         "(RT) [Base] Medium Laser", ""},
        {"part ton under fractional accounting", 0,
         [](WeaponEditorTest&, DesignEditor& ed) {
             // Twelve shots is less than a full ton, so under fractional accounting both texts end
             // with "(12 shots)".
             ed.CurrentMech().SetFractionalAccounting(true);
             const qint16 id = Mount(ed, Index("LRM-5 Ammo"));
             for (MountedWeapon& w : ed.CurrentMech().Fields().Weapons)
                 if (w.InstanceID == id) w.AmmoShots = 12;
         },
         "(U) LRM-5 Ammo (12 shots)", "LRM-5 Ammo [1 crits] (12 shots)"},
        {"full ton under fractional accounting", 0,
         [](WeaponEditorTest&, DesignEditor& ed) {
             ed.CurrentMech().SetFractionalAccounting(true);
             Mount(ed, Index("LRM-5 Ammo"));
         },
         "(U) LRM-5 Ammo", "LRM-5 Ammo [1 crits]"},
        {"part ton without fractional accounting", 0,
         [](WeaponEditorTest&, DesignEditor& ed) {
             // The same twelve shots without fractional accounting show no shot count.
             const qint16 id = Mount(ed, Index("LRM-5 Ammo"));
             for (MountedWeapon& w : ed.CurrentMech().Fields().Weapons)
                 if (w.InstanceID == id) w.AmmoShots = 12;
         },
         "(U) LRM-5 Ammo", "LRM-5 Ammo [1 crits]"},
    };
    for (const EntryCase& c : cases) {
        DesignEditor ed;
        ed.LoadNewDesign();
        // Tech base 0 leaves the new design's default, so those texts carry no tech mark.
        if (c.techBase != 0) ed.Choose(ed.Setup().cmboTechBase, c.techBase);
        c.build(*this, ed);
        ed.Weapons().RefreshSelectedWeapons();
        ASSERT_EQ(ed.Equipment().LBoxSelEQ.Count(), 1) << c.what;
        EXPECT_EQ(ed.Equipment().LBoxSelEQ.At(0).text, c.selected) << c.what;
        // Both lists carry the mounted weapon's instance id as data, not its database index.
        const int id = ed.CurrentMech().Weapons().front().InstanceID;
        EXPECT_EQ(ed.Equipment().LBoxSelEQ.At(0).data, id) << c.what;
        if (QString(c.unplaced).isEmpty()) {
            EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.Count(), 0) << c.what;
        } else {
            ASSERT_EQ(ed.Crits().lboxUnallocatedEQ.Count(), 1) << c.what;
            EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.At(0).text, c.unplaced) << c.what;
            EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.At(0).data, id) << c.what;
            // The unplaced entry's crits field must match the database record's crits.
            EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.At(0).crits,
                      gGetWeaponRecord(ed.CurrentMech().Weapons().front().WeaponDbIndex).crits)
                << c.what;
        }
    }
}

TEST_F(WeaponListsTest, SelectedListSortsByLocationAndUnplacedListKeepsWeaponOrder) {
    DesignEditor ed;
    ed.LoadNewDesign();
    Mount(ed, Index("Small Laser"));
    Place(ed, Index("Medium Laser"), 0, 4);
    Mount(ed, Index("Flamer"));
    ed.Weapons().RefreshSelectedWeapons();
    // The mounted list sorts by text, so "(LA)" comes before "(U)". The placed Medium Laser stays
    // out of the unplaced list, which keeps the mounting order: Small Laser, then Flamer.
    EXPECT_EQ(texts(ed.Equipment().LBoxSelEQ),
              QStringList({"(LA) Medium Laser", "(U) Flamer", "(U) Small Laser"}));
    EXPECT_EQ(texts(ed.Crits().lboxUnallocatedEQ),
              QStringList({"Small Laser [1 crits]", "Flamer [1 crits]"}));
}

}  // namespace
