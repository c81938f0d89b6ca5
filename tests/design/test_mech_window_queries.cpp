// Design members that ask the design's slots, and the disk forms of the weapon-list entry
// and the history record.

#include <utility>

#include "DesignFixture.h"
#include "design/Mech.h"

namespace {

class MechWindowQueries : public DesignFixture {};

// Places n heat sinks of `size` slots each into a grid, from slot `from` on.
void PlaceHeatSinks(LocationSlots& grid, int n, int size, int from) {
    for (int i = 0; i < n; ++i) {
        for (int s = 0; s < size; ++s) {
            grid.ChangeCrit("Double Heat Sink", from + i * size + s, false, true, false, true, false,
                            QString("cHS%1").arg(i));
        }
    }
}

TEST_F(MechWindowQueries, HeatSinksInDestroyedLocations) {
    Mech m;
    m.SetHSType(1);
    m.SetHSCount(14);
    PlaceHeatSinks(m.Slots(4), 2, 3, 0);  // right torso: two double sinks
    PlaceHeatSinks(m.Slots(1), 1, 3, 0);  // left torso: one
    EXPECT_EQ(m.HSDestroyed(), 0);
    m.SetDestroyLocStatus(4, true);
    EXPECT_EQ(m.HSDestroyed(), 2);
    m.SetDestroyLocStatus(1, true);
    EXPECT_EQ(m.HSDestroyed(), 3);
    // Clan double sinks take two slots: the same slots now count as three sinks in the
    // right torso (slot 0-1, 2-3, 4-5).
    m.SetTechBase(1);
    m.SetDestroyLocStatus(1, false);
    EXPECT_EQ(m.HSDestroyed(), 3);
}

TEST_F(MechWindowQueries, SlotQueriesNeedNoWindow) {
    // The design answers from the slots it owns, shown by a window or not.
    Mech m;
    EXPECT_EQ(m.HSDestroyed(), 0);
    m.SetDestroyLocStatus(2, true);
    EXPECT_EQ(m.HSDestroyed(), 0);
    PlaceHeatSinks(m.Slots(2), 1, 1, 4);
    EXPECT_EQ(m.HSDestroyed(), 1);
    EXPECT_EQ(m.FindTC(), -1);
    m.Slots(2).ChangeCrit("Targeting Computer", 5, false, true, false, true, false, "cTS0");
    EXPECT_EQ(m.FindTC(), 2);
}

TEST_F(MechWindowQueries, ANewDesignOwnsEveryLocationEmptyAtItsFullCount) {
    Mech m;
    for (int loc = 0; loc < kCritLocationCount; ++loc) {
        const LocationSlots& laid = m.Slots(loc);
        EXPECT_EQ(laid.Location(), loc);
        ASSERT_EQ(laid.SlotCount(), LocationSlots::SlotCountOf(loc)) << loc;
        for (int i = 0; i < laid.SlotCount(); ++i) {
            EXPECT_EQ(laid.SlotAt(i)->Text, "Roll Again") << loc << "/" << i;
            EXPECT_FALSE(laid.TSlotActive(i)) << loc << "/" << i;
        }
    }
    EXPECT_THROW(m.Slots(8), std::out_of_range);
    EXPECT_THROW(std::as_const(m).Slots(-1), std::out_of_range);

    // Slots cut off and an item placed: a reset gives every location back whole and empty.
    for (int i = 0; i < 6; ++i) m.Slots(0).RemoveLastSlot();
    m.Slots(7).AddCrit("Sensors", 7, false, false, true, true, false, "-1");
    m.Slots(4).ChangeCrit("Medium Laser", 2, true, false, false, true, false, "1");
    m.ResetSlots();
    for (int loc = 0; loc < kCritLocationCount; ++loc) {
        EXPECT_EQ(m.Slots(loc).SlotCount(), LocationSlots::SlotCountOf(loc)) << loc;
        EXPECT_EQ(m.Slots(loc).CountUnlockedSlots(), LocationSlots::SlotCountOf(loc)) << loc;
        EXPECT_FALSE(m.Slots(loc).ItemExists("1")) << loc;
    }
}

TEST(MechRecords, WeaponEntryRoundTrip) {
    MountedWeapon w;
    w.WeaponDbIndex = 42;
    w.InstanceID = 3;
    w.Locations.resize(2);
    w.Locations.items = {4, 6};
    w.StartCrit = 7;
    w.RearMounted = true;
    w.Spread = true;
    w.Manufacturer = "Varilens Works";
    w.AmmoShots = 12;
    w.Reserved1 = -5;
    w.ReservedBytes[27] = 0xAB;
    BinaryWriter out;
    WriteRecord(out, w);
    // 2 + 2 + (2 + 4 + 4 + 2 x 2) + 2 + 5 x 2 + (2 + 14) + 2 + 2 + 2 + 28
    EXPECT_EQ(out.size(), 80);
    BinaryReader in(out.data());
    MountedWeapon back;
    ReadRecord(in, back);
    EXPECT_TRUE(in.ok());
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(back, w);

    // A free entry of a new design stores a never-sized location list.
    BinaryWriter freeOut;
    WriteRecord(freeOut, MountedWeapon::FreeEntry());
    EXPECT_EQ(freeOut.size(), MountedWeapon::kMinDiskSize);
}

TEST(MechRecords, HistoryRecordRoundTripAndTruncation) {
    HistoryRecord r;
    r.Texts[0] = "Manufacturer Ltd.";
    r.Texts[12] = "Several";
    r.WeaponManufacturers.resize(1);
    r.WeaponManufacturers.items[0] = {42, 9, "Lumar"};
    BinaryWriter out;
    WriteRecord(out, r);
    BinaryReader in(out.data());
    HistoryRecord back;
    ReadRecord(in, back);
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(back, r);

    QByteArray cut = out.data();
    cut.chop(3);
    BinaryReader shortIn(cut);
    HistoryRecord partial;
    ReadRecord(shortIn, partial);
    EXPECT_FALSE(shortIn.ok());
}

}  // namespace
