// The OmniMech configuration storage classes.

#include <gtest/gtest.h>

#include <stdexcept>

#include "design/ConfigStorage.h"
#include "editor/DesignEditor.h"

TEST(CriticalLocation, SlotListSizingAndFiling) {
    CriticalLocation loc;
    EXPECT_THROW(loc.Slots(), std::out_of_range);
    EXPECT_THROW(loc.GetSlot(0), std::out_of_range);

    loc.SetSlots(11);
    EXPECT_EQ(loc.Slots(), 11);
    for (int i = 0; i <= 11; ++i) EXPECT_EQ(loc.GetSlot(i), nullptr);

    auto slot = std::make_shared<CriticalSlot>();
    slot->Index = 4;
    slot->ItemID = "cHS2";
    loc.Add(slot);
    EXPECT_EQ(loc.GetSlot(4), slot);  // the object itself, not a copy
    auto other = std::make_shared<CriticalSlot>();
    other->Index = 4;
    loc.Add(other);
    EXPECT_EQ(loc.GetSlot(4), other);

    auto beyond = std::make_shared<CriticalSlot>();
    beyond->Index = 12;
    EXPECT_THROW(loc.Add(beyond), std::out_of_range);
    EXPECT_THROW(loc.GetSlot(12), std::out_of_range);

    loc.SetSlots(5);  // sizing again drops what was filed
    EXPECT_EQ(loc.Slots(), 5);
    EXPECT_EQ(loc.GetSlot(4), nullptr);

    loc.SetSlots(-1);  // an empty list, as a configuration without slots stores it
    EXPECT_EQ(loc.Slots(), -1);
    EXPECT_THROW(loc.GetSlot(0), std::out_of_range);
}

TEST(OmniCritLocationStorage, FilesLocationsByIndexAndAnswersSlotFlags) {
    OmniCritLocationStorage storage;
    auto loc = std::make_shared<CriticalLocation>();
    loc->LocationIndex = 6;
    loc->SetSlots(11);
    auto slot = std::make_shared<CriticalSlot>();
    slot->Index = 3;
    slot->IsLocked = true;
    slot->IsBaseArmored = true;
    loc->Add(slot);
    auto armoredOnly = std::make_shared<CriticalSlot>();
    armoredOnly->Index = 5;
    armoredOnly->IsBaseArmored = true;
    loc->Add(armoredOnly);
    storage.Add(loc);

    EXPECT_EQ(storage.GetLoc(6), loc);
    EXPECT_EQ(storage.GetLoc(0), nullptr);
    EXPECT_TRUE(storage.TIsBaseItem(6, 3));
    EXPECT_TRUE(storage.tIsBaseArmored(6, 3));
    EXPECT_FALSE(storage.TIsBaseItem(6, 5));
    EXPECT_TRUE(storage.tIsBaseArmored(6, 5));
    EXPECT_FALSE(storage.TIsBaseItem(6, 4));  // never added
    EXPECT_THROW(storage.TIsBaseItem(6, 12), std::out_of_range);
    EXPECT_THROW(storage.TIsBaseItem(0, 0), std::out_of_range);  // location never stored
    EXPECT_THROW(storage.GetLoc(8), std::out_of_range);
    EXPECT_THROW(storage.GetLoc(-1), std::out_of_range);

    auto bad = std::make_shared<CriticalLocation>();
    bad->LocationIndex = 8;
    EXPECT_THROW(storage.Add(bad), std::out_of_range);
}

TEST(OmniWeapon, LocationList) {
    OmniWeapon w;
    EXPECT_EQ(w.LocCount(), 0);
    EXPECT_EQ(w.GetLoc(0), -1);
    w.AddLoc(4);
    EXPECT_EQ(w.LocCount(), 1);
    EXPECT_EQ(w.GetLoc(0), 4);
    w.AddLoc(6);
    EXPECT_EQ(w.LocCount(), 2);
    EXPECT_EQ(w.GetLoc(1), 6);
    EXPECT_THROW(w.GetLoc(2), std::out_of_range);
}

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
        EXPECT_EQ(storage.GetWeaponRef(pos), 100 + indexes[pos - 1]);
    }

    auto again = std::make_shared<OmniWeapon>();
    again->WeaponIndex = 0;
    EXPECT_THROW(storage.Add(again), std::invalid_argument);
    EXPECT_EQ(storage.WeaponCount(), 3);

    auto first = storage.GetWeapon(1);
    storage.ChangeWeaponManu(1, "Varilens Works");
    EXPECT_EQ(first->Manufacturer, "Varilens Works");  // the stored object itself changed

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
    EXPECT_THROW(a.SetActuator(0, 4, true), std::out_of_range);
    EXPECT_THROW(a.GetActuator(5, -1), std::out_of_range);
}

TEST(OmniArmoredComponents, SizedListsPerLocation) {
    OmniArmoredComponents a;
    EXPECT_EQ(a.GetLocationSize(8), 0);
    a.SetLocation(9, 0, true);  // ignored
    EXPECT_FALSE(a.GetLocation(9, 0));
    EXPECT_THROW(a.GetLocationSize(2), std::out_of_range);  // not sized yet

    a.SetLocationSize(2, 5);
    EXPECT_EQ(a.GetLocationSize(2), 5);
    a.SetLocation(2, 5, true);
    EXPECT_TRUE(a.GetLocation(2, 5));
    EXPECT_FALSE(a.GetLocation(2, 4));
    EXPECT_THROW(a.SetLocation(2, 6, true), std::out_of_range);
    a.SetLocationSize(2, 5);  // resizing clears the flags
    EXPECT_FALSE(a.GetLocation(2, 5));
}

namespace {

// Reads every slot of a grid into a stored location, the way a configuration is stored.
std::shared_ptr<CriticalLocation> StoreGrid(const LocationSlots& grid, int location) {
    auto stored = std::make_shared<CriticalLocation>();
    stored->ConfigName = "Prime";
    stored->SetSlots(grid.SlotCount() - 1);
    for (int j = 0; j < grid.SlotCount(); ++j) {
        auto s = std::make_shared<CriticalSlot>();
        s->Index = static_cast<qint16>(j);
        EXPECT_TRUE(grid.GetCritData(j, s->Text, s->IsWeapon, s->IsSpecial, s->IsLocked, s->IsActive,
                                     s->IsArmored, s->IsRearMounted, s->IsSpread, s->IsTurretMounted,
                                     s->IsBaseArmored, s->ItemID));
        stored->Add(s);
    }
    stored->LocationIndex = static_cast<qint16>(location);
    return stored;
}

// Lays a stored location back into a design's slots, the way a configuration switch does.
void LayStored(LocationSlots& grid, const CriticalLocation& stored) {
    for (int j = 0; j <= stored.Slots(); ++j) {
        const CriticalSlot& s = *stored.GetSlot(j);
        grid.ChangeCrit(s.Text, j, s.IsWeapon, s.IsSpecial, s.IsLocked, s.IsActive, s.IsArmored, s.ItemID);
        grid.SlotArmored(j, s.IsArmored);
        grid.SlotBaseArmored(j, s.IsBaseArmored);
        grid.SlotSpread(j, s.IsSpread);
        grid.SlotRearMounted(j, s.IsRearMounted);
        grid.SlotTurretMounted(j, s.IsTurretMounted);
    }
}

bool SameSlot(const LocCriticalSlot& a, const LocCriticalSlot& b) {
    return a.Text == b.Text && a.Index == b.Index && a.ItemID == b.ItemID && a.IsWeapon == b.IsWeapon &&
           a.IsSpecial == b.IsSpecial && a.IsLocked == b.IsLocked && a.IsActive == b.IsActive &&
           a.IsArmored == b.IsArmored && a.IsBaseArmored == b.IsBaseArmored &&
           a.IsRearMounted == b.IsRearMounted && a.IsSpread == b.IsSpread &&
           a.IsTurretMounted == b.IsTurretMounted;
}

}  // namespace

TEST(ConfigStorageRoundTrip, GridSlotsSurviveStoreAndRelay) {
    DesignEditor window;
    LocationSlots& rt = window.Slots(4);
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
    for (int loc = 0; loc < 8; ++loc) storage.Add(StoreGrid(window.Slots(loc), loc));
    EXPECT_TRUE(storage.TIsBaseItem(4, 3));
    EXPECT_TRUE(storage.tIsBaseArmored(4, 3));
    EXPECT_FALSE(storage.TIsBaseItem(4, 1));

    DesignEditor other;
    for (int loc = 0; loc < 8; ++loc) {
        other.Slots(loc).ResetAllCrits();
        LayStored(other.Slots(loc), *storage.GetLoc(loc));
        other.CritLocation(loc).RefreshCrits();
    }
    for (int loc = 0; loc < 8; ++loc) {
        const LocationSlots& a = window.Slots(loc);
        const LocationSlots& b = other.Slots(loc);
        ASSERT_EQ(a.UpperBound(), b.UpperBound());
        for (int j = 0; j <= a.UpperBound(); ++j)
            EXPECT_TRUE(SameSlot(*a.SlotAt(j), *b.SlotAt(j))) << loc << "/" << j;
    }
    EXPECT_EQ(other.CritLocation(4).SlotText(2), "LRM 10 (R) (T)");
    EXPECT_EQ(other.Slots(4).SearchInstances("7", 2), 1);
}
