// The pick list: sorted entries with their values, the type-ahead, the keys of the search
// box, and how Select and Cancel leave it.

#include <gtest/gtest.h>

#include "common/PickListModel.h"
#include "support/TestSupport.h"

namespace {

// Ten entries added out of order: "Alpha" ... "Kilo" sorted.
PickListModel TenEntries() {
    // Values run from 100 to 109 in the order added, so after sorting each value tells where its
    // entry came from: "golf" 100, "alpha" 102, "Juliet" 109.
    PickListModel m;
    m.ResetList();
    const char* names[] = {"golf",    "Bravo", "alpha", "Echo",    "delta",
                           "Charlie", "Hotel", "india", "Foxtrot", "Juliet"};
    int v = 100;
    for (const char* n : names) m.AddItem(QString::fromLatin1(n), v++);
    return m;
}

// Collects the entry texts in list order so a whole list can be compared at once.
QStringList Texts(const PickListModel& m) {
    QStringList out;
    for (int i = 0; i < m.Count(); ++i) out.append(m.Text(i));
    return out;
}

}  // namespace

// Entries sort without regard to case but keep their own case, nothing is current after adding,
// and WidestEntryLength is the length of the longest text, "Charlie" and "Foxtrot" at seven.
TEST(PickList, EntriesAreSortedIgnoringCaseAndKeepTheirValues) {
    PickListModel m = TenEntries();
    EXPECT_EQ(Texts(m), (QStringList{"alpha", "Bravo", "Charlie", "delta", "Echo", "Foxtrot", "golf", "Hotel",
                                     "india", "Juliet"}));
    EXPECT_EQ(m.ItemData(0), 102);  // "alpha" was the third added
    EXPECT_EQ(m.ItemData(6), 100);  // "golf" the first
    EXPECT_EQ(m.ListIndex(), -1);
    EXPECT_EQ(m.WidestEntryLength(), 7);
}

// Inserting "Large" ahead of "Small" moves Small to index 2, and the current index moves with it,
// so the current index follows the entry rather than the position.
TEST(PickList, AnEntryAddedBeforeTheCurrentOneKeepsTheSameEntryCurrent) {
    PickListModel m;
    m.AddItem("Medium", 1);
    m.AddItem("Small", 2);
    m.SetListIndex(1);
    m.AddItem("Large", 3);
    EXPECT_EQ(m.Text(m.ListIndex()), "Small");
    EXPECT_EQ(m.CurrentItemData(), 2);
}

// Typing "ech" makes "Echo" at index 4 current first, so the reset is seen to clear the entries,
// the current index, the search text and the width.
TEST(PickList, ResetEmptiesTheSearchTextAndTheList) {
    PickListModel m = TenEntries();
    m.SetSearchText("ech");
    ASSERT_EQ(m.ListIndex(), 4);
    m.ResetList();
    EXPECT_EQ(m.Count(), 0);
    EXPECT_EQ(m.ListIndex(), -1);
    EXPECT_EQ(m.SearchText(), QString());
    EXPECT_EQ(m.WidestEntryLength(), 0);
}

// SetSearchText compares the typed text with the start of each entry, case ignored, and makes the
// first match current; no match or an empty text leaves the current index as it was, -1 included.
TEST(PickList, TypeAheadMakesTheFirstEntryBeginningWithTheTextCurrent) {
    struct Case {
        int start;
        const char* typed;
        int expected;
    };
    const Case cases[] = {
        {-1, "c", 2},         // "Charlie"
        {-1, "CHA", 2},       // case ignored
        {-1, "hOt", 7},       // "Hotel"
        {5, "zulu", 5},       // no match: the current entry stays
        {-1, "zulu", -1},     // no match and no current entry
        {3, "", 3},           // empty text: nothing
        {-1, "Alphabet", -1}  // longer than every entry it begins like
    };
    for (const Case& c : cases) {
        PickListModel m = TenEntries();
        m.SetListIndex(c.start);
        m.SetSearchText(QString::fromLatin1(c.typed));
        EXPECT_EQ(m.ListIndex(), c.expected) << c.typed;
    }
}

// Sorting puts "LRM 10 Ammo" before "LRM 15 Ammo" and "lrm 5 ammo" after both, since '1' comes
// before '5', so "lrm 1" picks the 10.
TEST(PickList, TypeAheadTakesTheFirstMatchInListOrder) {
    PickListModel m;
    m.AddItem("LRM 10 Ammo", 1);
    m.AddItem("lrm 5 ammo", 2);
    m.AddItem("LRM 15 Ammo", 3);
    m.SetSearchText("lrm 1");
    EXPECT_EQ(m.Text(m.ListIndex()), "LRM 10 Ammo");
}

// Up and Down move one entry and stop at the ends; PageUp and PageDown move five and clamp to the
// first or last entry, so 7 goes up to 2 and 6 goes down to 9. With no current entry every key
// leaves -1, and these movement keys make KeyDown return false.
TEST(PickList, KeysOfTheSearchBoxMoveTheCurrentEntry) {
    using K = PickListModel::Key;
    struct Case {
        int start;
        K key;
        int expected;
    };
    const Case cases[] = {
        {0, K::Up, 0},       {4, K::Up, 3},       {9, K::Down, 9},     {4, K::Down, 5},
        {4, K::PageUp, 0},   {5, K::PageUp, 0},   {7, K::PageUp, 2},   {0, K::PageDown, 5},
        {3, K::PageDown, 8}, {4, K::PageDown, 9}, {6, K::PageDown, 9}, {9, K::PageDown, 9},
        {-1, K::Up, -1},     {-1, K::Down, -1},   {-1, K::PageUp, -1}, {-1, K::PageDown, -1},
    };
    for (const Case& c : cases) {
        PickListModel m = TenEntries();
        m.SetListIndex(c.start);
        EXPECT_FALSE(m.KeyDown(c.key));
        EXPECT_EQ(m.ListIndex(), c.expected) << "from " << c.start << " key " << int(c.key);
    }
}

// Cancel is true after BeginShow until SelectEntry or Enter picks a current entry, and CancelEntry
// makes it true again; selecting fails while nothing is current. Foxtrot stays current across the
// second show, so SelectEntry succeeds there.
TEST(PickList, SelectNeedsACurrentEntryCancelAlwaysCloses) {
    PickListModel m = TenEntries();
    m.BeginShow();
    EXPECT_FALSE(m.SelectEntry());
    EXPECT_FALSE(m.KeyDown(PickListModel::Key::Enter));
    EXPECT_TRUE(m.Cancel());

    m.SetSearchText("fox");
    EXPECT_TRUE(m.KeyDown(PickListModel::Key::Enter));
    EXPECT_FALSE(m.Cancel());
    EXPECT_EQ(m.CurrentItemData(), 108);

    m.BeginShow();
    EXPECT_TRUE(m.Cancel());  // a new show has no answer yet
    EXPECT_TRUE(m.SelectEntry());
    EXPECT_FALSE(m.Cancel());
    m.CancelEntry();
    EXPECT_TRUE(m.Cancel());
}
