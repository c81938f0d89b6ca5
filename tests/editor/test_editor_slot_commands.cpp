// The item commands of the slot menu: Delete, Remove, Info, Add Ammo, Duplicate, Move To
// and Clear Location, on small hand-made layouts of a new design.

#include "SlotCommandFixture.h"
#include "support/ScriptedEditorDialogs.h"

namespace {

// Info text separates its lines with CR LF and ends with one.
const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

// ---- Delete and Remove --------------------------------------------------------------------------

TEST_F(SlotCommandTest, DeleteTakesASpreadWeaponOutOfBothLocationsTheDesignAndTheLists) {
    DesignEditor ed;
    ed.LoadNewDesign();
    // PlaceSpread puts the autocannon over slots 7-11 of location 1 and slots 10-11 of location 6,
    // as the checks below read them.
    const qint16 laser = Place(ed, Index("Large Laser"), 1, 0);
    const qint16 ac = PlaceSpread(ed, Index("Autocannon/10"), 1, 7, 5, 6, 10);
    ed.Weapons().RefreshSelectedWeapons();
    ASSERT_EQ(ed.Equipment().LBoxSelEQ.Count(), 2);

    // Clicking a centre-torso slot of the spread weapon deletes it from the design and empties its
    // slots in both grids. It also drops it from the equipment list, and the unallocated list
    // stays empty.
    ed.SlotMenu().mnuCritPopDelete_Click(6, 11);
    EXPECT_FALSE(ed.CurrentMech().WeaponByInstance(ac));
    EXPECT_TRUE(ed.CurrentMech().WeaponByInstance(laser));
    EXPECT_EQ(Ids(ed.Slots(1)).mid(7), QStringList(5, "-1"));
    EXPECT_EQ(Ids(ed.Slots(6)).mid(10), QStringList(2, "-1"));
    EXPECT_EQ(ed.Equipment().LBoxSelEQ.Texts(), QStringList({"(LT) Large Laser"}));
    EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.Count(), 0);
    EXPECT_FALSE(ed.IsSaved());

    // Neither a fixed part, an empty slot nor a generic item is deleted.
    ed.SetSaved(true);
    PlaceUnit(ed, 4, 0, 1, "Heat Sink", "cHS0");
    // The positions are the engine, an empty head slot, a generic heat sink, a location past the
    // eight grids, and a slot past the twelve of a grid. None deletes anything or clears the saved
    // flag.
    for (auto [loc, slot] : std::vector<std::pair<int, int>>{{6, 0}, {7, 3}, {4, 0}, {9, 0}, {1, 40}})
        ed.SlotMenu().mnuCritPopDelete_Click(loc, slot);
    EXPECT_EQ(ed.CurrentMech().WeaponCount(), 1);
    EXPECT_EQ(ed.Slots(4).SlotItemID(0), "cHS0");
    EXPECT_TRUE(ed.IsSaved());
}

TEST_F(SlotCommandTest, RemoveSendsTheItemBackToItsListAndClearsTheSavedFlagOnlyWhenSomethingLeft) {
    DesignEditor ed;
    ed.LoadNewDesign();
    UnallocatedItemsList& rows = ed.UnallocatedItems();
    // With 9 waiting and one placed, a successful Remove brings the row back to 10.
    rows.SetCount(*rows.FindRowByCode("cHS"), 9);
    PlaceUnit(ed, 1, 0, 1, "Heat Sink", "cHS0");
    const qint16 laser = Place(ed, Index("Medium Laser"), 4, 2);
    // An unlocked, active slot whose item ID is "-1": Remove leaves it in place.
    ed.Slots(4).ChangeCrit("Odd Part", 5, false, false, false, true, false, "-1");
    ed.Weapons().RefreshSelectedWeapons();
    ed.UpdateAllTonnages(false);
    const QString tons = ed.Status().Text("colTotalTonnage");

    struct Case {
        int loc, slot;
        bool savedAfter;
    };
    // The unlocked slot without an item stays (nothing to take off): the design is unchanged.
    for (const Case& c : {Case{4, 5, true}, Case{1, 0, false}, Case{4, 2, false}}) {
        ed.SetSaved(true);
        ed.SlotMenu().mnuCritPopRemove_Click(c.loc, c.slot);
        EXPECT_EQ(ed.IsSaved(), c.savedAfter) << c.loc << "/" << c.slot;
    }
    EXPECT_EQ(RowCount(ed, "cHS"), 10);
    EXPECT_EQ(ed.Slots(1).SlotItemID(0), "-1");
    EXPECT_EQ(Locations(ed, laser), QList<qint16>{-1});
    EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.Texts(), QStringList({"Medium Laser [1 crits]"}));
    EXPECT_EQ(ed.Status().Text("colTotalTonnage"), tons) << "the tonnages are not recomputed";
    // The odd part still fills 1 slot: 47 - 1 = 46 free. Waiting are 10 heat sinks and the
    // one-slot laser, so 46 - 11 = 35.
    EXPECT_EQ(ed.Status().Text("colFreeSlots"), "Crits Free: 46 (35) ");

    // A locked slot is never removed.
    ed.SetSaved(true);
    // Slot 0 of the centre torso is the locked engine.
    ed.SlotMenu().mnuCritPopRemove_Click(6, 0);
    EXPECT_EQ(ed.Slots(6).SlotItemID(0), "cEng");
    EXPECT_TRUE(ed.IsSaved());
}

// ---- Info ------------------------------------------------------------------------------------

TEST_F(SlotCommandTest, InfoSummarisesTheWeaponRecordLineByLine) {
    DesignEditor ed;
    ed.LoadNewDesign();
    const int index = Index("Medium Laser");
    Place(ed, index, 0, 4);
    // SlotItemInfo builds the title and text; the menu command shows that same text in an OK box
    // with no icon.
    const std::optional<SlotInfoMessage> info = ed.SlotMenu().SlotItemInfo(0, 4);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->title, "Medium Laser");
    const QStringList lines{"Tech Base: Inner Sphere",
                            "Tech Level: 1",
                            "Weapon Type: Energy",
                            "",
                            "Tonnage: 1 tons",
                            "Heat: 3",
                            "Damage: 5 per Shot",
                            "Critical Slots: 1",
                            "",
                            "Minimum Range: -",
                            "Short Range: 3",
                            "Medium Range: 6",
                            "Long Range: 9",
                            "",
                            "Shots per ton of ammo: -",
                            "Spreadable Crits: No",
                            "Streak: No",
                            "Ultra: No",
                            "",
                            "Battle Value: 46",
                            "Cost: 40000"};
    EXPECT_EQ(info->text, lines.join(kCrLf) + kCrLf);

    ed.SlotMenu().mnuCritPopInfo_Click(0, 4);
    ASSERT_EQ(ui.services.messages().size(), 1);
    const MessageRequest shown = ui.services.messages().front();
    EXPECT_EQ(shown.title, "Medium Laser");
    EXPECT_EQ(shown.text, info->text);
    EXPECT_EQ(shown.buttons, MsgButtons::Ok);
    EXPECT_EQ(shown.icon, MsgIcon::None);

    // Nothing for a generic item, an empty slot, or an instance the design does not have.
    PlaceUnit(ed, 0, 5, 1, "Heat Sink", "cHS0");
    // "77" is a weapon slot whose instance the design does not have.
    ed.Slots(0).ChangeCrit("Ghost", 6, true, false, false, true, false, "77");
    for (int slot : {5, 6, 7}) EXPECT_FALSE(ed.SlotMenu().SlotItemInfo(0, slot)) << slot;
    // The ghost slot shows no message, so the count stays at the one from the earlier click.
    ed.SlotMenu().mnuCritPopInfo_Click(0, 6);
    EXPECT_EQ(ui.services.messages().size(), 1);
}

TEST_F(SlotCommandTest, InfoLinesFollowTheRecordsLimits) {
    const int index = Index("Medium Laser");
    struct Case {
        const char* name;
        std::function<void(WeaponRecord&)> edit;
        const char* line;  // expected line, or the start of a line that must be absent
        bool present;
    };
    // A case checks either a line that must appear or the start of a line that must be absent.
    // "odd spread" (spreadtype 2) leaves out the Spreadable Crits line entirely.
    const std::vector<Case> cases = {
        {"clan", [](WeaponRecord& r) { r.techbase = 1; }, "Tech Base: Clan", true},
        {"no arms",
         [](WeaponRecord& r) {
             r.spreadablecrits = true;
             r.spreadtype = 1;
         },
         "Spreadable Crits: Yes (no arms)", true},
        {"spreadable",
         [](WeaponRecord& r) {
             r.spreadablecrits = true;
             r.spreadtype = 0;
         },
         "Spreadable Crits: Yes", true},
        {"odd spread",
         [](WeaponRecord& r) {
             r.spreadablecrits = true;
             r.spreadtype = 2;
         },
         "Spreadable Crits:", false},
        {"minimum 0", [](WeaponRecord& r) { r.minimum = 0; }, "Minimum Range: 0", true},
        {"no damage", [](WeaponRecord& r) { r.damage = 0; }, "Damage: -", true},
        {"no damage text", [](WeaponRecord& r) { r.damagetype = "-1"; }, "Damage: 5", true},
        {"no tonnage", [](WeaponRecord& r) { r.tonnage = -1; }, "Tonnage: -", true},
        {"half ton", [](WeaponRecord& r) { r.tonnage = 0.5; }, "Tonnage: 0.5 tons", true},
        {"no slots", [](WeaponRecord& r) { r.crits = -1; }, "Critical Slots: -", true},
        {"shots", [](WeaponRecord& r) { r.shotsperton = 15; }, "Shots per ton of ammo: 15", true},
        {"streak ultra",
         [](WeaponRecord& r) {
             r.streak = true;
             r.ultra = true;
         },
         "Streak: Yes\r\nUltra: Yes\r\n\r\n", true},
        {"no value",
         [](WeaponRecord& r) {
             r.bv = 0;
             r.cost = 0;
         },
         "Battle Value: -\r\nCost: -\r\n", true},
        {"fraction", [](WeaponRecord& r) { r.bv = 12.5; }, "Battle Value: 12.5", true},
    };
    for (const Case& c : cases) {
        // The shared database record is edited for one case and put back right after SlotItemInfo,
        // before any ASSERT can leave the test. A failing case therefore does not carry its edit
        // into later cases.
        const WeaponRecord saved = gWeapons[size_t(index)];
        c.edit(gWeapons[size_t(index)]);
        DesignEditor ed;
        ed.LoadNewDesign();
        Place(ed, index, 0, 4);
        const std::optional<SlotInfoMessage> info = ed.SlotMenu().SlotItemInfo(0, 4);
        gWeapons[size_t(index)] = saved;
        ASSERT_TRUE(info) << c.name;
        EXPECT_EQ(info->text.contains(QString(c.line)), c.present) << c.name << "\n"
                                                                   << info->text.toStdString();
    }
}

// ---- Add Ammo -----------------------------------------------------------------------------------

TEST_F(SlotCommandTest, AddAmmoOffersTheAmmunitionOfTheDesignsLevel) {
    const int ac = Index("Autocannon/10");
    for (int level : {1, 2, 3}) {
        DesignEditor ed;
        Design(ed, 0, level);
        Place(ed, ac, 1, 0);
        QStringList names;
        // Looked at, then cancelled.
        ScriptedEditorDialogs dialogs;
        ed.SetDialogs(&dialogs);
        // The pick list is read and then cancelled. Each entry's data is a weapon index whose
        // record name matches the entry's text.
        dialogs.pickList = [&](PickListModel& list) {
            for (int i = 0; i < list.Count(); ++i) {
                names.append(list.Text(i));
                EXPECT_EQ(gGetWeaponRecord(list.ItemData(i)).name, list.Text(i));
            }
            list.CancelEntry();
        };
        ed.SlotMenu().mnuCritPopAddAmmo_Click(1, 0);
        // The list is sorted.
        const QStringList all{"Autocannon/10 Ammo", "Autocannon/10 Ammo (Armor-Piercing)",
                              "Autocannon/10 Ammo (Flechette)", "Autocannon/10 Ammo (Precision)"};
        const QStringList level3{"Autocannon/10 Ammo",
                                 "Autocannon/10 Ammo (Armor-Piercing)",
                                 "Autocannon/10 Ammo (Flechette)",
                                 "Autocannon/10 Ammo (Incendiary)",
                                 "Autocannon/10 Ammo (Precision)",
                                 "Autocannon/10 Ammo (Tracer)"};
        // Level 1 offers only standard ammo, level 2 the four sorted kinds, and level 3 six.
        EXPECT_EQ(names, level == 1 ? all.mid(0, 1) : level == 2 ? all : level3) << level;
        EXPECT_TRUE(ui.services.shown.isEmpty()) << "a cancelled pick asks nothing";
        EXPECT_EQ(ed.CurrentMech().WeaponCount(), 1);
    }
}

TEST_F(SlotCommandTest, AddAmmoAddsOneUnplacedBinPerTonAndAsksAgainForAnInvalidNumber) {
    const int ac = Index("Autocannon/10");
    const int ammo = Index("Autocannon/10 Ammo");
    const QString prompt = "How many tons of Autocannon/10 Ammo (10 shots per ton) would you like to add?";
    const QString again =
        "You entered an invalid number. Please enter many tons of Autocannon/10 Ammo would you like to add.";
    using Answers = std::vector<std::optional<QString>>;
    struct Case {
        const char* name;
        Answers answers;
        int bins;
        int questions;
        bool refreshed;  // the lists and tonnages were refreshed
    };
    // Each answer is parsed as a number of tons and rounded half to even: 2.5 gives 2 bins and 3.5
    // gives 4. A 20-ton design accepts up to 20. A number above that, or outside 16 bits, asks
    // again with the second prompt. 0, an empty answer or Cancel ends with nothing added and the
    // lists untouched.
    const std::vector<Case> cases = {
        {"three", {"3"}, 3, 1, true},
        {"blanks around", {" 2 "}, 2, 1, true},
        {"half to even", {"2.5"}, 2, 1, true},
        {"half to even up", {"3.5"}, 4, 1, true},
        {"zero", {"0"}, 0, 1, false},
        {"empty", {""}, 0, 1, false},
        {"cancel", {std::nullopt}, 0, 1, false},
        {"letters then two", {"abc", "2"}, 2, 2, true},
        {"letters then cancel", {"abc", std::nullopt}, 0, 2, false},
        {"negative", {"-2"}, 0, 1, true},
        // A bin weighs a ton: more tons than the design weighs, or a number beyond 16 bits,
        // is asked again.
        {"above the tonnage", {"21", "1"}, 1, 2, true},
        {"the whole tonnage", {"20"}, 20, 1, true},
        {"the largest 16-bit number", {"32767", std::nullopt}, 0, 2, false},
        {"far beyond", {"1e9", "40000", "-40000", "0"}, 0, 4, false},
    };
    for (const Case& c : cases) {
        // The fixture's recorder is shared by every case, so it is emptied before each one.
        ui.services.clear();
        DesignEditor ed;
        ed.LoadNewDesign();
        ASSERT_EQ(ed.CurrentMech().Tonnage(), 20);
        Place(ed, ac, 1, 0);
        ScriptedEditorDialogs dialogs;
        ed.SetDialogs(&dialogs);
        dialogs.pickList = [&](PickListModel& list) {
            // The plain ammo entry is selected by its weapon index.
            for (int i = 0; i < list.Count(); ++i)
                if (list.ItemData(i) == ammo) list.SetListIndex(i);
            ASSERT_TRUE(list.SelectEntry());
        };
        for (const auto& a : c.answers) ui.services.inputAnswers.push_back(a);
        ed.SetSaved(true);
        ed.SlotMenu().mnuCritPopAddAmmo_Click(1, 0);

        int bins = 0;
        for (const MountedWeapon& w : ed.CurrentMech().Weapons())
            if (w.WeaponDbIndex == ammo) {
                ++bins;
                EXPECT_FALSE(w.Allocated) << c.name;
            }
        EXPECT_EQ(bins, c.bins) << c.name;
        // Every prompt counts, first and retry alike. "letters then two" asks twice and adds 2
        // bins.
        ASSERT_EQ(ui.services.shown.size(), c.questions) << c.name;
        for (int q = 0; q < c.questions; ++q) {
            const MessageRequest& r = ui.services.shown[q].message;
            EXPECT_EQ(r.title, "How many tons?") << c.name;
            EXPECT_EQ(r.text, q == 0 ? prompt : again) << c.name << " question " << q;
        }
        EXPECT_EQ(ed.IsSaved(), !c.refreshed) << c.name;
        EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.Count(), c.refreshed ? c.bins : 0) << c.name;
    }
}

// ---- Duplicate ----------------------------------------------------------------------------------

TEST_F(SlotCommandTest, DuplicateAddsOneUnplacedCopy) {
    DesignEditor ed;
    ed.LoadNewDesign();
    const int index = Index("PPC");
    Place(ed, index, 4, 0);
    ed.SetSaved(true);
    // The PPC covers slots 0-2, so clicking slot 1 still picks it. The copy is added unplaced,
    // shown as "(U) PPC" and listed with its 3 slots.
    ed.SlotMenu().mnuCritPopDuplicate_Click(4, 1);
    ASSERT_EQ(ed.CurrentMech().WeaponCount(), 2);
    EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.Texts(), QStringList({"PPC [3 crits]"}));
    EXPECT_EQ(ed.Equipment().LBoxSelEQ.Texts(), QStringList({"(RT) PPC", "(U) PPC"}));
    EXPECT_FALSE(ed.IsSaved());

    // A weapon slot whose instance the design lacks, or a generic slot: nothing.
    ed.Slots(4).ChangeCrit("Ghost", 5, true, false, false, true, false, "77");
    PlaceUnit(ed, 4, 6, 1, "Heat Sink", "cHS0");
    ed.SlotMenu().mnuCritPopDuplicate_Click(4, 5);
    ed.SlotMenu().mnuCritPopDuplicate_Click(4, 6);
    EXPECT_EQ(ed.CurrentMech().WeaponCount(), 2);
}

// The targeting computer of a locked OmniMech base may not outgrow its room: a copy that
// would make it larger is taken back after the message.
TEST_F(SlotCommandTest, DuplicateOnALockedBaseKeepsTheTargetingComputerInItsRoom) {
    DesignEditor ed;
    LockedBaseWithComputer(ed);
    Mech& mech = ed.CurrentMech();

    // 4 to 8 tons of weapons need at most 2 slots; the sixth copy (9 tons) would need 3.
    for (int n = 1; n <= 6; ++n) ed.SlotMenu().mnuCritPopDuplicate_Click(4, 0);
    EXPECT_EQ(mech.WeaponCount(), 8);
    ASSERT_EQ(ui.services.shown.size(), 1) << shownTexts();
    const MessageRequest& m = ui.services.shown.at(0).message;
    EXPECT_EQ(
        m.text,
        "Unable to add all the selected weapons. Since a targeting computer is part of the base omni "
        "chassis, "
        "the starting critical slot has to remain the same. The additional weapon will make the targeting "
        "computer too large to fit where it was initially allocated.");
    EXPECT_EQ(m.title, "Unable to add weapon");
    EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_EQ(mech.TCSize(), 2);
    EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.Count(), 5);
}

// ---- Move To ------------------------------------------------------------------------------------

TEST_F(SlotCommandTest, MoveToPlacesAWeaponInTheFirstFreeRunWithItsOwnTextAndArmor) {
    DesignEditor ed;
    ed.LoadNewDesign();
    // The large laser covers slots 4-5 of the left arm.
    const qint16 laser = Place(ed, Index("Large Laser"), 0, 4);
    LocationSlots& la = ed.Slots(0);
    // Rear-mounted and armored: the caption reads "Large Laser (R)".
    la.RearMountWeapon(QString::number(laser), true);
    la.ArmorComponent(QString::number(laser), true);
    ed.CritLocation(0).RefreshCrits();
    ASSERT_EQ(ed.CritLocation(0).SlotText(4), "Large Laser (R)");
    // The target's slots 0 and 1 are taken, 2 and 3 are free.
    PlaceUnit(ed, 1, 0, 2, "Heat Sink", "cHS0");
    ed.Weapons().RefreshSelectedWeapons();
    ed.UpdateAllTonnages(false);
    ed.SetSaved(true);

    // Clicking the laser's second slot still moves the whole laser. It goes to the first free run
    // of two in the left torso, slots 2-3, behind the two-slot heat-sink unit.
    ed.SlotMenu().mnuCritPopMoveToLoc_Click(0, 5, 1);
    const LocationSlots& lt = ed.Slots(1);
    EXPECT_EQ(Ids(lt).mid(0, 5),
              QStringList({"cHS0", "cHS0", QString::number(laser), QString::number(laser), "-1"}));
    EXPECT_EQ(lt.SlotAt(2)->Text, "Large Laser") << "the slot's text, not its caption";
    EXPECT_EQ(Flagged(lt, &LocCriticalSlot::IsArmored), QList<int>({2, 3})) << "the armoring moves with it";
    // The four active slots left in the arm are the actuators in slots 0-3.
    EXPECT_TRUE(Flagged(la, &LocCriticalSlot::IsActive).size() == 4) << "only the actuators stay in the arm";
    EXPECT_EQ(Locations(ed, laser), QList<qint16>{1});
    EXPECT_EQ(ed.CurrentMech().WeaponByInstance(laser).value().StartCrit, 2);
    EXPECT_EQ(ed.Equipment().LBoxSelEQ.Texts(), QStringList({"(LT) Large Laser"}));
    // The totals followed (two armored slots weigh a ton) and the design is not saved.
    EXPECT_EQ(ed.CurrentMech().ArmoredSlots(), 2);
    EXPECT_FALSE(ed.IsSaved());
}

TEST_F(SlotCommandTest, MoveToGivesAGenericUnitTheTargetsLowestFreeInstance) {
    DesignEditor ed;
    ed.LoadNewDesign();
    PlaceUnit(ed, 0, 5, 1, "Heat Sink", "cHS3");
    ed.Slots(0).SlotArmored(5, true);
    PlaceUnit(ed, 4, 0, 1, "Heat Sink", "cHS0");
    PlaceUnit(ed, 4, 1, 1, "Heat Sink", "cHS2");
    ed.SetSaved(true);
    // The moved unit takes the lowest instance number not used in the target, "cHS1" (cHS0 and
    // cHS2 exist). It lands in the first free slot 2, keeps its armoring, and the waiting count
    // does not change.
    ed.SlotMenu().mnuCritPopMoveToLoc_Click(0, 5, 4);
    EXPECT_EQ(ed.Slots(0).SlotItemID(5), "-1");
    EXPECT_EQ(Ids(ed.Slots(4)).mid(0, 4), QStringList({"cHS0", "cHS2", "cHS1", "-1"}));
    EXPECT_EQ(ed.Slots(4).SlotAt(2)->Text, "Heat Sink");
    EXPECT_TRUE(ed.Slots(4).TSlotArmored(2));
    EXPECT_EQ(RowCount(ed, "cHS"), 10);
    EXPECT_FALSE(ed.IsSaved());
}

TEST_F(SlotCommandTest, MoveToWithoutRoomLeavesTheItemWaitingInItsList) {
    DesignEditor ed;
    ed.LoadNewDesign();
    // The head has one free slot.
    const qint16 laser = Place(ed, Index("Large Laser"), 1, 0);
    PlaceUnit(ed, 1, 4, 2, "Jump Jet", "cJJ0");
    ed.SlotMenu().mnuCritPopMoveToLoc_Click(1, 0, 7);
    EXPECT_EQ(Locations(ed, laser), QList<qint16>{-1});
    EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.Texts(), QStringList({"Large Laser [2 crits]"}));
    EXPECT_EQ(ed.Slots(1).SlotItemID(0), "-1");

    // A heat sink into the full head: back to its row.
    ed.UnallocatedItems().SetCount(*ed.UnallocatedItems().FindRowByCode("cHS"), 9);
    // This heat sink fills the head's last free slot, so the next move has no room and the
    // left-torso unit returns to its row (9 to 10).
    PlaceUnit(ed, 1, 8, 1, "Heat Sink", "cHS0");
    PlaceUnit(ed, 7, 3, 1, "Heat Sink", "cHS0");
    ed.SlotMenu().mnuCritPopMoveToLoc_Click(1, 8, 7);
    EXPECT_EQ(RowCount(ed, "cHS"), 10);
    EXPECT_EQ(ed.Slots(1).SlotItemID(8), "-1");
    EXPECT_EQ(ed.Slots(7).SlotItemID(3), "cHS0");
    // Placed now are the two-slot jump jet and the head heat sink: 47 - 3 = 44 free. Waiting are
    // 10 heat sinks and the two-slot laser: 44 - 12 = 32.
    EXPECT_EQ(ed.Status().Text("colFreeSlots"), "Crits Free: 44 (32) ");

    // Locked, spread and empty slots and the clicked location itself are no targets.
    const qint16 ac = PlaceSpread(ed, Index("Autocannon/10"), 4, 7, 5, 6, 10);
    // The cases are the locked engine, a spread autocannon slot, an empty slot, a move into the
    // jump jet's own location, and a target location past the eight grids. None of them moves
    // anything.
    for (auto [loc, slot, target] :
         std::vector<std::tuple<int, int, int>>{{6, 0, 1}, {4, 8, 1}, {1, 1, 2}, {1, 4, 1}, {1, 4, 8}})
        ed.SlotMenu().mnuCritPopMoveToLoc_Click(loc, slot, target);
    EXPECT_EQ(Locations(ed, ac), QList<qint16>({4, 6}));
    EXPECT_EQ(ed.Slots(6).SlotItemID(0), "cEng");
    EXPECT_EQ(ed.Slots(1).SlotItemID(4), "cJJ0");
}

TEST_F(SlotCommandTest, MoveToRecomputesTheTurretAndReplacesTheArtemisItems) {
    DesignEditor ed;
    Design(ed, 0, 3);
    Mech& mech = ed.CurrentMech();
    mech.SetHTurret(true);
    const qint16 laser = Place(ed, Index("Medium Laser"), 7, 3);
    // Mounting the head laser in the turret gives the turret a tonnage. Moving the laser out of
    // the head recomputes it to 0.
    ed.SlotMenu().mnuCritPopTurretMount_Click(7, 3, true);
    ASSERT_GT(mech.HTurretTonnage(), 0.0);
    ed.SlotMenu().mnuCritPopMoveToLoc_Click(7, 3, 1);
    EXPECT_EQ(mech.HTurretTonnage(), 0.0);
    EXPECT_EQ(Locations(ed, laser), QList<qint16>{1});

    // An Artemis-fitted launcher takes its Artemis item along.
    Pick(ed, ed.Setup().cmboArtemisLRM, gGetArtemisName(1));
    ASSERT_EQ(mech.ArtemisLRM(), 1);
    const qint16 lrm = Place(ed, Index("LRM-5"), 0, 4);
    // CheckArtemis adds one "cA-IVL" item next to the launcher in the left arm. The move to
    // location 5 takes it along.
    ed.Weapons().CheckArtemis(true);
    ASSERT_EQ(ed.Slots(0).SearchInstances("cA-IVL", 1), 1) << Slots(ed.Slots(0)).join(", ").toStdString();
    ed.SlotMenu().mnuCritPopMoveToLoc_Click(0, 4, 5);
    EXPECT_EQ(Locations(ed, lrm), QList<qint16>{5});
    EXPECT_EQ(ed.Slots(0).SearchInstances("cA-IVL", 1), 0);
    EXPECT_EQ(ed.Slots(5).SearchInstances("cA-IVL", 1), 1);
}

// ---- Clear Location -----------------------------------------------------------------------------

TEST_F(SlotCommandTest, ClearLocationKeepsFixedAndLockedSlotsAndSendsTheRestBack) {
    DesignEditor ed;
    ed.LoadNewDesign();
    // With 8 waiting and two placed, clearing the location returns both and the row reads 10.
    ed.UnallocatedItems().SetCount(*ed.UnallocatedItems().FindRowByCode("cHS"), 8);
    const qint16 laser = Place(ed, Index("Large Laser"), 0, 4);
    PlaceUnit(ed, 0, 6, 1, "Heat Sink", "cHS0");
    PlaceUnit(ed, 0, 7, 1, "Heat Sink", "cHS1");
    PlaceUnit(ed, 0, 8, 1, "Ferro-Fibrous", "cArm0", true);
    const qint16 other = Place(ed, Index("Medium Laser"), 5, 4);
    // Only location 0 is cleared. The actuators (slots 0-3) and the locked Ferro-Fibrous slot
    // stay. The large laser waits unplaced, and the medium laser in location 5 is untouched.
    ed.SlotMenu().mnuCritPopClearLoc_Click(0);
    EXPECT_EQ(Ids(ed.Slots(0)),
              QStringList({"-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1", "cArm0", "-1", "-1", "-1"}));
    EXPECT_EQ(Flagged(ed.Slots(0), &LocCriticalSlot::IsActive), QList<int>({0, 1, 2, 3, 8}));
    EXPECT_EQ(RowCount(ed, "cHS"), 10);
    EXPECT_EQ(Locations(ed, laser), QList<qint16>{-1});
    EXPECT_EQ(Locations(ed, other), QList<qint16>{5});
    EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.Texts(), QStringList({"Large Laser [2 crits]"}));
    EXPECT_FALSE(ed.IsSaved());
}
