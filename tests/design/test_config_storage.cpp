// The OmniMech configuration storage classes.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "design/ConfigStorage.h"
#include "design/Mech.h"
#include "design/MechCritLocation.h"

namespace {

// Only Index and ItemID are set; every flag keeps the CriticalSlot default.
CriticalSlot StoredSlot(int index, const QString& item = QString()) {
    CriticalSlot slot;
    slot.Index = static_cast<qint16>(index);
    slot.ItemID = item;
    return slot;
}

}  // namespace

TEST(CriticalLocation, SlotListSizingAndFiling) {
    CriticalLocation loc;
    // A new location has no slot list yet, so both reads throw until SetSlots runs.
    EXPECT_THROW(loc.Slots(), std::out_of_range);
    EXPECT_THROW(loc.GetSlot(0), std::out_of_range);

    // The argument is an upper bound, not a count: 11 gives indexes 0 to 11, all null until filed.
    loc.SetSlots(11);
    EXPECT_EQ(loc.Slots(), 11);
    for (int i = 0; i <= 11; ++i) EXPECT_EQ(loc.GetSlot(i), nullptr);

    loc.Add(StoredSlot(4, "cHS2"));
    ASSERT_NE(loc.GetSlot(4), nullptr);
    EXPECT_EQ(loc.GetSlot(4)->ItemID, "cHS2");
    // Add files by the slot's own Index field, so a second slot with Index 4 replaces the first.
    loc.Add(StoredSlot(4, "cHS3"));  // replaces what was filed there
    EXPECT_EQ(loc.GetSlot(4)->ItemID, "cHS3");

    // Index 12 lies past the upper bound 11, so filing and reading there both throw.
    EXPECT_THROW(loc.Add(StoredSlot(12)), std::out_of_range);
    EXPECT_THROW(loc.GetSlot(12), std::out_of_range);

    loc.SetSlots(5);  // sizing again drops what was filed
    EXPECT_EQ(loc.Slots(), 5);
    EXPECT_EQ(loc.GetSlot(4), nullptr);

    // An upper bound of -1 gives an empty list, so even index 0 is out of range.
    loc.SetSlots(-1);  // an empty list, as a configuration without slots stores it
    EXPECT_EQ(loc.Slots(), -1);
    EXPECT_THROW(loc.GetSlot(0), std::out_of_range);
}

// Slots filed in any order, some twice, are each found at their own index; the others
// hold nothing. Cutting the list keeps the slots up to the new end.
TEST(CriticalLocation, FilingInAnyOrderAndCutting) {
    struct Case {
        const char* name;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"ascending", {0, 2, 5, 7, 11}},
        {"descending", {11, 7, 5, 2, 0}},
        {"mixed with repeats", {7, 2, 11, 2, 0, 5, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CriticalLocation loc;
        loc.SetSlots(11);
        for (size_t n = 0; n < c.order.size(); ++n)
            loc.Add(StoredSlot(c.order[n], QString::number(c.order[n] * 100 + int(n))));
        // Returns the ItemID expected from the last filing at an index, or -1 if the index was
        // never filed. For example, index 2 in the mixed case is filed at n = 1 and n = 3, giving
        // 203.
        const auto lastFiling = [&c](int index) {
            int last = -1;
            for (size_t n = 0; n < c.order.size(); ++n)
                if (c.order[n] == index) last = index * 100 + int(n);
            return last;
        };
        for (int i = 0; i <= 11; ++i) {
            SCOPED_TRACE(i);
            const CriticalSlot* slot = loc.GetSlot(i);
            if (lastFiling(i) < 0) {
                EXPECT_EQ(slot, nullptr);
                continue;
            }
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(slot->Index, i);
            EXPECT_EQ(slot->ItemID, QString::number(lastFiling(i)));
        }
        // Cutting to 6 keeps slot 5's filing. Reading index 7 then throws, and cutting to 7 throws
        // because a cut never lengthens the list.
        loc.CutSlots(6);
        EXPECT_EQ(loc.Slots(), 6);
        ASSERT_NE(loc.GetSlot(5), nullptr);
        EXPECT_EQ(loc.GetSlot(5)->ItemID, QString::number(lastFiling(5)));
        EXPECT_THROW(loc.GetSlot(7), std::out_of_range);
        EXPECT_THROW(loc.CutSlots(7), std::out_of_range);  // a cut never lengthens the list
        loc.CutSlots(-1);
        EXPECT_EQ(loc.Slots(), -1);
    }
}

// The storage files the location under its LocationIndex, 6 here, not under the order of Add
// calls.
TEST(OmniCritLocationStorage, FilesLocationsByIndexAndAnswersSlotFlags) {
    OmniCritLocationStorage storage;
    CriticalLocation loc;
    loc.LocationIndex = 6;
    loc.SetSlots(11);
    CriticalSlot slot = StoredSlot(3);
    slot.IsLocked = true;
    slot.IsBaseArmored = true;
    loc.Add(slot);
    CriticalSlot armoredOnly = StoredSlot(5);
    armoredOnly.IsBaseArmored = true;
    loc.Add(armoredOnly);
    storage.Add(loc);

    EXPECT_TRUE(storage.HasLoc(6));
    EXPECT_EQ(storage.Slots(6), 11);
    EXPECT_FALSE(storage.HasLoc(0));
    EXPECT_FALSE(storage.IsSized(0));
    // Slot 3 is locked and base armored and reads as a base item. Slot 5 is base armored but
    // unlocked and does not.
    EXPECT_TRUE(storage.TIsBaseItem(6, 3));
    EXPECT_TRUE(storage.tIsBaseArmored(6, 3));
    EXPECT_FALSE(storage.TIsBaseItem(6, 5));
    EXPECT_TRUE(storage.tIsBaseArmored(6, 5));
    // An unfiled slot inside the bound reads false; past the bound, or in an unstored location,
    // the call throws.
    EXPECT_FALSE(storage.TIsBaseItem(6, 4));  // never added
    EXPECT_THROW(storage.TIsBaseItem(6, 12), std::out_of_range);
    EXPECT_THROW(storage.TIsBaseItem(0, 0), std::out_of_range);  // location never stored
    // Location indexes 8 and -1 lie outside the range HasLoc accepts, while 0 and 6 are answered.
    EXPECT_THROW(storage.HasLoc(8), std::out_of_range);
    EXPECT_THROW(storage.HasLoc(-1), std::out_of_range);

    CriticalLocation bad;
    bad.LocationIndex = 8;
    // Add checks the location's index too, and refuses 8.
    EXPECT_THROW(storage.Add(bad), std::out_of_range);
}

// A configuration made over the base chassis layout reads its own slots where it holds
// them and the base chassis slots elsewhere; a location it does not hold follows the base
// chassis location, also when that is cut.
TEST(OmniCritLocationStorage, ConfigurationReadsThroughToTheBaseChassis) {
    // The base chassis holds locations 0 and 1, each with slots 0 to 5 labelled "base l/i".
    auto base = std::make_shared<OmniCritLocationStorage>();
    for (int l = 0; l < 2; ++l) {
        CriticalLocation loc;
        loc.LocationIndex = static_cast<qint16>(l);
        loc.SetSlots(5);
        for (int i = 0; i <= 5; ++i) loc.Add(StoredSlot(i, QStringLiteral("base %1/%2").arg(l).arg(i)));
        base->Add(loc);
    }
    // Built over the base storage, the configuration falls back to it wherever it holds nothing of
    // its own.
    OmniCritLocationStorage config(base);
    CriticalLocation own;  // location 0: one slot of its own, and one slot more than the base
    own.LocationIndex = 0;
    own.SetSlots(6);
    own.Add(StoredSlot(2, "own 2"));
    config.Add(own);

    struct Case {
        int location;
        int slot;
        const char* item;  // nullptr: nothing there
    };
    // Slots 0 and 5 of location 0 are not filed in the configuration, so they read the base slots.
    // Slot 6 exists only in the configuration's longer list and holds nothing. Location 1 is not
    // held by the configuration at all, so every read goes to the base.
    const Case cases[] = {
        {0, 0, "base 0/0"}, {0, 2, "own 2"},    {0, 5, "base 0/5"},
        {0, 6, nullptr},    {1, 0, "base 1/0"}, {1, 5, "base 1/5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.location << "/" << c.slot);
        const CriticalSlot* slot = config.GetSlot(c.location, c.slot);
        if (!c.item) {
            EXPECT_EQ(slot, nullptr);
            continue;
        }
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->ItemID, QString::fromLatin1(c.item));
        EXPECT_EQ(slot->Index, c.slot);
    }
    // The read-through returns the base storage's own slot object, the same pointer, not a copy.
    EXPECT_EQ(config.GetSlot(1, 3), base->GetSlot(1, 3));  // the base chassis slot itself
    EXPECT_EQ(config.Slots(0), 6);
    EXPECT_EQ(config.Slots(1), 5);
    EXPECT_FALSE(config.HasLoc(2));
    EXPECT_THROW(config.GetSlot(2, 0), std::out_of_range);
    // Location 1 follows the base bound of 5, so slot 6 throws. Location 2 is held by neither
    // storage.
    EXPECT_THROW(config.GetSlot(1, 6), std::out_of_range);

    // Cutting the base location changes what the configuration reports for location 1, because it
    // has no location 1 of its own.
    base->CutSlots(1, 3);
    EXPECT_EQ(config.Slots(1), 3);
    EXPECT_THROW(config.GetSlot(1, 4), std::out_of_range);
    EXPECT_THROW(config.CutSlots(1, 2), std::out_of_range);  // not held by the configuration
    config.CutSlots(0, 1);
    EXPECT_EQ(config.Slots(0), 1);
    // After cutting its own location 0 to bound 1, slot 1 still reads the base "base 0/1", since
    // only slot 2 was filed in the configuration.
    EXPECT_EQ(config.GetSlot(0, 1)->ItemID, "base 0/1");
}

TEST(OmniWeapon, LocationList) {
    OmniWeapon w;
    EXPECT_EQ(w.LocCount(), 0);
    // On an empty list, position 0 reads -1 instead of throwing. With two entries, position 2 does
    // throw.
    EXPECT_EQ(w.GetLoc(0), -1);
    w.AddLoc(4);
    EXPECT_EQ(w.LocCount(), 1);
    EXPECT_EQ(w.GetLoc(0), 4);
    w.AddLoc(6);
    EXPECT_EQ(w.LocCount(), 2);
    EXPECT_EQ(w.GetLoc(1), 6);
    EXPECT_THROW(w.GetLoc(2), std::out_of_range);
}

// Positions are 1-based and follow filing order, not WeaponIndex order.
TEST(OmniWeaponStorage, KeepsFilingOrderAndRefusesDuplicates) {
    OmniWeaponStorage storage;
    EXPECT_EQ(storage.WeaponCount(), 0);
    const int indexes[] = {3, 0, 7};
    for (int idx : indexes) {
        auto w = std::make_shared<OmniWeapon>();
        w->WeaponIndex = static_cast<qint16>(idx);
        w->RefID = static_cast<qint16>(100 + idx);
        storage.Add(w);
    }
    ASSERT_EQ(storage.WeaponCount(), 3);
    for (int pos = 1; pos <= 3; ++pos) {
        EXPECT_EQ(storage.GetWeapon(pos)->WeaponIndex, indexes[pos - 1]);
        // Position 1 gives WeaponIndex 3 and RefID 103, position 2 gives 0 and 100, position 3
        // gives 7 and 107.
        EXPECT_EQ(storage.GetWeaponRef(pos), 100 + indexes[pos - 1]);
    }

    auto again = std::make_shared<OmniWeapon>();
    again->WeaponIndex = 0;
    // A weapon whose WeaponIndex is already stored is refused, and the count stays at 3.
    EXPECT_THROW(storage.Add(again), std::invalid_argument);
    EXPECT_EQ(storage.WeaponCount(), 3);

    auto first = storage.GetWeapon(1);
    storage.ChangeWeaponManu(1, "Varilens Works");
    // GetWeapon hands back the stored shared object, so the renamed manufacturer shows through the
    // pointer taken earlier.
    EXPECT_EQ(first->Manufacturer, "Varilens Works");  // the stored object itself changed

    // Valid positions are 1 to WeaponCount; 0 and 4 throw, for reads and for changes alike.
    EXPECT_THROW(storage.GetWeapon(0), std::out_of_range);
    EXPECT_THROW(storage.GetWeapon(4), std::out_of_range);
    EXPECT_THROW(storage.ChangeWeaponManu(4, "x"), std::out_of_range);
}

TEST(OmniCASEAndActuators, StoreByLocation) {
    OmniCASE c;
    c.Add(0, 1);
    c.Add(6, 2);
    EXPECT_EQ(c.GetCASE(0), 1);
    EXPECT_EQ(c.GetCASE(6), 2);
    // A location never given a CASE value reads 0. Location 7 and -1 throw.
    EXPECT_EQ(c.GetCASE(3), 0);
    EXPECT_THROW(c.Add(7, 1), std::out_of_range);
    EXPECT_THROW(c.GetCASE(-1), std::out_of_range);

    OmniActuators a;
    a.SetActuator(5, 2, true);
    EXPECT_TRUE(a.GetActuator(5, 2));
    EXPECT_TRUE(a.GetActuator(1, 2));  // any location but 0 is the right arm
    EXPECT_FALSE(a.GetActuator(0, 2));
    a.SetActuator(0, 3, true);
    EXPECT_TRUE(a.GetActuator(0, 3));
    EXPECT_FALSE(a.GetActuator(5, 3));
    // Actuator indexes 2 and 3 are stored; 4 and -1 throw.
    EXPECT_THROW(a.SetActuator(0, 4, true), std::out_of_range);
    EXPECT_THROW(a.GetActuator(5, -1), std::out_of_range);
}

TEST(OmniArmoredComponents, SizedListsPerLocation) {
    OmniArmoredComponents a;
    // Location 8 reads size 0 without being sized. Location 9 writes are dropped and read false.
    // Location 2 throws until it is sized.
    EXPECT_EQ(a.GetLocationSize(8), 0);
    a.SetLocation(9, 0, true);  // ignored
    EXPECT_FALSE(a.GetLocation(9, 0));
    EXPECT_THROW(a.GetLocationSize(2), std::out_of_range);  // not sized yet

    a.SetLocationSize(2, 5);
    EXPECT_EQ(a.GetLocationSize(2), 5);
    // Size 5 means indexes 0 to 5, so index 5 is valid and 6 throws.
    a.SetLocation(2, 5, true);
    EXPECT_TRUE(a.GetLocation(2, 5));
    EXPECT_FALSE(a.GetLocation(2, 4));
    EXPECT_THROW(a.SetLocation(2, 6, true), std::out_of_range);
    a.SetLocationSize(2, 5);  // resizing clears the flags
    EXPECT_FALSE(a.GetLocation(2, 5));
}

namespace {

// Reads every slot of a grid into a stored location, the way a configuration is stored.
CriticalLocation StoreGrid(const LocationSlots& grid, int location) {
    CriticalLocation stored;
    stored.ConfigName = "Prime";
    // The upper bound is SlotCount - 1, so a 12-slot grid is stored with bound 11. GetCritData
    // must succeed for every slot, or the expectation fails.
    stored.SetSlots(grid.SlotCount() - 1);
    for (int j = 0; j < grid.SlotCount(); ++j) {
        CriticalSlot s;
        s.Index = static_cast<qint16>(j);
        EXPECT_TRUE(grid.GetCritData(j, s.Text, s.IsWeapon, s.IsSpecial, s.IsLocked, s.IsActive, s.IsArmored,
                                     s.IsRearMounted, s.IsSpread, s.IsTurretMounted, s.IsBaseArmored,
                                     s.ItemID));
        stored.Add(s);
    }
    stored.LocationIndex = static_cast<qint16>(location);
    return stored;
}

// Lays a stored location back into a design's slots, the way a configuration switch does.
void LayStored(LocationSlots& grid, const OmniCritLocationStorage& stored, int location) {
    // The loop includes the stored upper bound. ChangeCrit lays text, kind, lock, active, armor
    // and id. The extra setters restore the flags ChangeCrit does not take: base armored, spread,
    // rear and turret.
    for (int j = 0; j <= stored.Slots(location); ++j) {
        const CriticalSlot& s = *stored.GetSlot(location, j);
        grid.ChangeCrit(s.Text, j, s.IsWeapon, s.IsSpecial, s.IsLocked, s.IsActive, s.IsArmored, s.ItemID);
        grid.SlotArmored(j, s.IsArmored);
        grid.SlotBaseArmored(j, s.IsBaseArmored);
        grid.SlotSpread(j, s.IsSpread);
        grid.SlotRearMounted(j, s.IsRearMounted);
        grid.SlotTurretMounted(j, s.IsTurretMounted);
    }
}

// Compares every field StoreGrid reads, plus Index, so any field lost in the round trip fails the
// test.
bool SameSlot(const LocCriticalSlot& a, const LocCriticalSlot& b) {
    return a.Text == b.Text && a.Index == b.Index && a.ItemID == b.ItemID && a.IsWeapon == b.IsWeapon &&
           a.IsSpecial == b.IsSpecial && a.IsLocked == b.IsLocked && a.IsActive == b.IsActive &&
           a.IsArmored == b.IsArmored && a.IsBaseArmored == b.IsBaseArmored &&
           a.IsRearMounted == b.IsRearMounted && a.IsSpread == b.IsSpread &&
           a.IsTurretMounted == b.IsTurretMounted;
}

}  // namespace

TEST(ConfigStorageRoundTrip, GridSlotsSurviveStoreAndRelay) {
    Mech design;
    LocationSlots& rt = design.Slots(4);
    // ChangeCrit arguments run: text, slot, weapon, special, locked, active, armored, id. Slot 3
    // below is a special, locked, armored item that is also marked base armored.
    rt.ChangeCrit("Fusion Engine", 0, false, false, true, true, false, "cEng");
    rt.ChangeCrit("LRM 10", 1, true, false, false, true, false, "7");
    rt.ChangeCrit("LRM 10", 2, true, false, false, true, true, "7");
    rt.SlotRearMounted(1, true);
    rt.SlotRearMounted(2, true);
    rt.SlotTurretMounted(2, true);
    rt.ChangeCrit("Double Heat Sink", 3, false, true, true, true, true, "cHS4");
    rt.SlotBaseArmored(3, true);
    rt.ChangeCrit("Ultra AC/20", 4, true, false, false, true, false, "9");
    rt.SlotSpread(4, true);

    OmniCritLocationStorage storage;
    storage.ConfigName = "Prime";
    for (int loc = 0; loc < 8; ++loc) storage.Add(StoreGrid(design.Slots(loc), loc));
    // Slot 3 is locked and base armored, so it counts as a base item. The unlocked weapon in slot
    // 1 does not.
    EXPECT_TRUE(storage.TIsBaseItem(4, 3));
    EXPECT_TRUE(storage.tIsBaseArmored(4, 3));
    EXPECT_FALSE(storage.TIsBaseItem(4, 1));

    Mech other;
    // The grid that shows the relaid right torso, as a window's grid shows a design's slots.
    MechCritLocation shown(4, LocationSlots::SlotCountOf(4));
    shown.SetMyMech(&other);
    // The grid is bound before the relay, so RefreshCrits shows the relaid right torso.
    shown.Bind(&other.Slots(4));
    for (int loc = 0; loc < 8; ++loc) {
        // Each location is cleared before the stored slots are laid, so nothing from the empty
        // design survives.
        other.Slots(loc).ResetAllCrits();
        LayStored(other.Slots(loc), storage, loc);
    }
    shown.RefreshCrits();
    for (int loc = 0; loc < 8; ++loc) {
        const LocationSlots& a = design.Slots(loc);
        const LocationSlots& b = other.Slots(loc);
        ASSERT_EQ(a.UpperBound(), b.UpperBound());
        for (int j = 0; j <= a.UpperBound(); ++j)
            EXPECT_TRUE(SameSlot(*a.SlotAt(j), *b.SlotAt(j))) << loc << "/" << j;
    }
    // The relaid rear and turret flags show as "(R) (T)" suffixes on the slot text.
    EXPECT_EQ(shown.SlotText(2), "LRM 10 (R) (T)");
    EXPECT_EQ(other.Slots(4).SearchInstances("7", 2), 1);
}
