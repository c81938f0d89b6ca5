// The type-ahead over the available list: the prefix search, the search-box keys and the
// character typed in the list, on the list model and through the editor's handlers.

#include <vector>

#include "WeaponFixture.h"
#include "editor/TypeAheadListModel.h"

namespace {

// Builds an unsorted list in the order of the texts. The entry data counts up from 100, so it
// never equals the row index, and every entry gets the same 1 and false for its other two fields.
TypeAheadListModel listOf(const QStringList& texts) {
    TypeAheadListModel list;
    int data = 100;
    for (const QString& t : texts) list.Add({t, data++, 1, false});
    return list;
}

// Gathers the rows whose selected flag is set, in ascending row order, so every expected selection
// list below is written sorted.
QList<int> selectedOf(const WeaponListModel& list) {
    QList<int> out;
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsSelected(i)) out.append(i);
    return out;
}

// One prefix search: the state before it, the text searched for, and the current entry and
// selection it should leave.
struct SearchCase {
    const char* name;
    const char* text;
    int current;          // current entry before the search (-1 none)
    QList<int> selected;  // selected before (the current entry included)
    int wantCurrent;
    QList<int> wantSelected;
};

// The lower-case "lb 10-x ac" comes last because the list keeps the order of adding; it shows that
// the search ignores case.
const QStringList kNames = {"Flamer", "Large Laser", "Medium Laser", "PPC", "Small Laser", "lb 10-x ac"};

}  // namespace

TEST(TypeAheadSearchTest, MatchesAtTheStartIgnoringCaseAndKeepsOtherSelections) {
    // Worked cases: "la" appears inside "Flamer" at row 0 but only starts "Large Laser", so row 1
    // wins. "l" starts both row 1 and row 5, and the first one wins. With "small", the old current
    // row 1 is deselected, rows 2 and 5 stay selected, and row 4 becomes current and selected.
    const std::vector<SearchCase> cases = {
        {"inside an earlier entry, at the start of a later one", "la", -1, {}, 1, {1}},
        {"upper and lower case alike", "mEDIUM", -1, {}, 2, {2}},
        {"the first of two matches", "l", -1, {}, 1, {1}},
        {"the old current entry loses its selection", "ppc", 0, {0}, 3, {3}},
        {"entries selected by the mouse keep theirs", "small", 1, {1, 2, 5}, 4, {2, 4, 5}},
        {"longer than every entry: nothing changes", "Large Laser Extended", 2, {0, 2}, 2, {0, 2}},
        {"no match: nothing changes", "zz", 2, {2}, 2, {2}},
        {"an empty text: nothing changes", "", 3, {1, 3}, 3, {1, 3}},
        {"without a current entry the match is only selected", "lb", -1, {0}, 5, {0, 5}},
    };
    for (const SearchCase& c : cases) {
        TypeAheadListModel list = listOf(kNames);
        for (int i : c.selected) list.SetSelected(i, true);
        // Passing false keeps the selections made just before. The list model test shows that the
        // one-argument form leaves only the current entry selected.
        if (c.current >= 0) list.SetCurrent(c.current, false);
        list.Search(QString::fromLatin1(c.text));
        EXPECT_EQ(list.Current(), c.wantCurrent) << c.name;
        EXPECT_EQ(selectedOf(list), c.wantSelected) << c.name;
    }
}

// Paging moves five rows and stops at either end while still reporting a move. An arrow at an end,
// or any other key, reports no move.
TEST(TypeAheadKeysTest, PageAndArrowKeysMoveTheCurrentEntryWithinTheList) {
    struct KeyCase {
        const char* name;
        int count, current, key, wantCurrent;
        bool moved;
    };
    using K = TypeAheadListModel;
    // Example: current 14 plus five is 19, which is the last row. From 17, plus five would be 22,
    // so it stops at 19. From 5, paging up lands exactly on 0.
    const std::vector<KeyCase> cases = {
        {"page down by five", 20, 3, K::KeyPageDown, 8, true},
        {"page down six before the end", 20, 13, K::KeyPageDown, 18, true},
        {"page down five before the end goes to the last", 20, 14, K::KeyPageDown, 19, true},
        {"page down nearer the end goes to the last", 20, 17, K::KeyPageDown, 19, true},
        {"page down at the last stays", 20, 19, K::KeyPageDown, 19, true},
        {"page up by five", 20, 12, K::KeyPageUp, 7, true},
        {"page up to exactly the first", 20, 5, K::KeyPageUp, 0, true},
        {"page up near the top goes to the first", 20, 3, K::KeyPageUp, 0, true},
        {"down by one", 20, 4, K::KeyDown, 5, true},
        {"down at the last entry does nothing", 20, 19, K::KeyDown, 19, false},
        {"up by one", 20, 4, K::KeyUp, 3, true},
        {"up at the first entry does nothing", 20, 0, K::KeyUp, 0, false},
        {"without a current entry nothing moves", 20, -1, K::KeyDown, -1, false},
        {"enter moves nothing", 20, 4, K::KeyEnter, 4, false},
        {"another key moves nothing", 20, 4, 65, 4, false},
    };
    for (const KeyCase& c : cases) {
        QStringList texts;
        // Zero-padded two-digit numbers ("item 00" to "item 19") keep the texts distinct and in
        // row order.
        for (int i = 0; i < c.count; ++i) texts.append(QString("item %1").arg(i, 2, 10, QChar('0')));
        TypeAheadListModel list = listOf(texts);
        // Row 1 stands for a mouse selection that a key move must leave alone. No case starts on
        // row 1.
        list.SetSelected(1, true);  // selected with the mouse, never the current entry here
        if (c.current >= 0) list.SetCurrent(c.current, false);
        EXPECT_EQ(list.MoveKey(c.key), c.moved) << c.name;
        EXPECT_EQ(list.Current(), c.wantCurrent) << c.name;
        // Expected selection: row 1 plus the new current entry. Example: from 3, paging down gives
        // {1, 8}, because the old current row 3 is deselected.
        QList<int> want = {1};
        if (c.wantCurrent >= 0 && c.wantCurrent != 1) want.append(c.wantCurrent);
        std::sort(want.begin(), want.end());
        // This applies only when the move leaves row 1 itself. No case here starts there, so it
        // never removes anything.
        if (c.moved && c.current == 1) want.removeAll(1);
        EXPECT_EQ(selectedOf(list), want) << c.name << ": only the old current entry loses its selection";
    }
}

// What a list widget holds is taken over row by row: its current row when the list has that
// entry, then each row's selected flag, which may drop the current entry from the selection;
// rows beyond the list change nothing.
TEST(ListSelectionTest, TheWidgetsCurrentRowAndSelectedRowsAreTakenOver) {
    // The list state before, the widget's current row and per-row selected flags, and the state
    // expected afterwards.
    struct SelectionCase {
        const char* name;
        int current;        // before (-1 none), selected alone
        int widgetCurrent;  // the widget's current row (-1 none)
        QList<bool> widgetSelected;
        int wantCurrent;
        QList<int> wantSelected;
    };
    const bool T = true, F = false;
    // Example: with the widget's current row 9 past the six entries, row 1 stays current. Rows 0
    // and 1 take the widget's flags. With one flag given, only row 0 changes, so row 4 keeps the
    // selection it had as the old current entry.
    const std::vector<SelectionCase> cases = {
        {"the widget's rows", 0, 2, {F, T, T, F, F, F}, 2, {1, 2}},
        {"a current row not selected in the widget", 0, 3, {F, F, F, F, F, F}, 3, {}},
        {"a current row past the list keeps the current entry", 1, 9, {T, T, F, F, F, F}, 1, {0, 1}},
        {"no current row keeps the current entry", 4, -1, {F, F, F, F, T, T}, 4, {4, 5}},
        {"fewer rows leave the rest as they were", 4, 0, {T}, 0, {0, 4}},
        {"rows beyond the list are ignored", -1, 5, {T, F, T, F, T, F, T, T}, 5, {0, 2, 4}},
    };
    for (const SelectionCase& c : cases) {
        TypeAheadListModel list = listOf(kNames);
        // The one-argument form makes this entry current and the only one selected.
        if (c.current >= 0) list.SetCurrent(c.current);
        list.ApplySelection(c.widgetCurrent, c.widgetSelected);
        EXPECT_EQ(list.Current(), c.wantCurrent) << c.name;
        EXPECT_EQ(selectedOf(list), c.wantSelected) << c.name;
    }
}

namespace {
class TypeAheadEditorTest : public WeaponEditorTest {};

TEST_F(TypeAheadEditorTest, TypedCharacterSearchesAndEnterAddsTheSelectedEntriesAndSelectsTheText) {
    DesignEditor ed;
    ed.LoadNewDesign();
    // Choice 0 of the category buttons on a new design gives the five level-one energy weapons
    // checked below.
    ed.Choose(ed.Equipment().RButShowType, 0);
    const TypeAheadListModel& list = ed.Equipment().LBoxAvailEQ;
    ASSERT_EQ(list.Texts(), QStringList({"Flamer", "Large Laser", "Medium Laser", "PPC", "Small Laser"}));

    // Typing in the list replaces whatever the search box held with the typed character alone.
    ed.SetText(ed.Equipment().txtAvailSearch, "zzz");
    ed.LBoxAvailEQ_KeyPress("m");
    EXPECT_EQ(ed.Equipment().txtAvailSearch.text, "m") << "the typed character alone";
    EXPECT_EQ(ed.Equipment().txtAvailSearch.selStart, 1) << "the caret after it";
    EXPECT_EQ(ed.Equipment().txtAvailSearch.selLength, 0);
    EXPECT_EQ(list.Current(), 2) << "and it has searched";
    // Typing the same character again runs the search again from the same text, so it lands on the
    // same entry rather than a later one.
    ed.LBoxAvailEQ_KeyPress("m");
    EXPECT_EQ(list.Current(), 2) << "the same character again searches again";

    // "me" finds Medium Laser at row 2. The down key then moves the current entry to PPC at row 3.
    ed.SetText(ed.Equipment().txtAvailSearch, "me");
    ed.txtAvailSearch_KeyDown(TypeAheadListModel::KeyDown);
    EXPECT_EQ(list.Current(), 3);
    // Clicking Flamer with false keeps PPC selected, which is why Enter mounts both.
    ed.ClickEntry(list, 0, false);
    ed.txtAvailSearch_KeyDown(TypeAheadListModel::KeyEnter);
    QStringList mounted;
    // Only slots that are not free hold a mounted weapon. The sort makes the comparison
    // independent of the mounting order.
    for (const MountedWeapon& w : ed.CurrentMech().Weapons())
        if (!w.IsFree()) mounted.append(gGetWeaponRecord(w.WeaponDbIndex).name);
    std::sort(mounted.begin(), mounted.end());
    EXPECT_EQ(mounted, QStringList({"Flamer", "PPC"})) << "Enter adds every selected entry";
    EXPECT_EQ(ed.Equipment().txtAvailSearch.selStart, 0);
    EXPECT_EQ(ed.Equipment().txtAvailSearch.selLength, 2) << "the whole text is selected after Enter";
    // Mounting through Enter marks the design as changed.
    EXPECT_FALSE(ed.IsSaved());

    // Collapses the selection to a bare caret first, so the later check shows that the focus
    // handler is what selects the text again.
    ed.SetCaret(ed.Equipment().txtAvailSearch, ed.Equipment().txtAvailSearch.selStart, 0);
    ed.txtAvailSearch_GotFocus();
    EXPECT_EQ(ed.Equipment().txtAvailSearch.selLength, 2) << "getting the focus selects the text";
}

}  // namespace
