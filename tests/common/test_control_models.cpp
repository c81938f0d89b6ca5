// The control models' two ways in: the user's change runs the control's handler (the check
// box, up-down and text box only when the value differs), a value set from code never does.

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "common/ControlModels.h"

namespace {

// One control driven through one entry: how the handler is hooked, the entry itself, and
// whether the value then reads as the one given.
struct Way {
    const char* name;
    std::function<void(std::function<void()>)> hook;
    std::function<void()> enter;
    std::function<bool()> took;
    int handlerRuns;
};

TEST(ControlModelsTest, TheUsersChangeRunsTheHandlerAValueFromCodeDoesNot) {
    ComboModel combo;
    combo.items = {"A", "B", "C"};
    combo.index = 0;
    CheckModel check;
    SpinModel spin;
    spin.value = 3;
    TextModel text;
    text.text = QStringLiteral("old");
    const Way ways[] = {
        {"combo Choose", [&](auto h) { combo.onClick = h; }, [&] { combo.Choose(2); },
         [&] { return combo.Text() == "C"; }, 1},
        // A combo's choice is a click: choosing the entry already shown runs the handler too.
        {"combo Choose same", [&](auto h) { combo.onClick = h; }, [&] { combo.Choose(2); },
         [&] { return combo.index == 2; }, 1},
        {"combo Show", [&](auto h) { combo.onClick = h; }, [&] { combo.Show(1); },
         [&] { return combo.Text() == "B"; }, 0},
        {"check SetValue", [&](auto h) { check.onClick = h; }, [&] { check.SetValue(true); },
         [&] { return check.value; }, 1},
        {"check SetValue same", [&](auto h) { check.onClick = h; }, [&] { check.SetValue(true); },
         [&] { return check.value; }, 0},
        {"check Show", [&](auto h) { check.onClick = h; }, [&] { check.Show(false); },
         [&] { return !check.value; }, 0},
        {"spin SetValue", [&](auto h) { spin.onChange = h; }, [&] { spin.SetValue(7); },
         [&] { return spin.value == 7; }, 1},
        {"spin SetValue same", [&](auto h) { spin.onChange = h; }, [&] { spin.SetValue(7); },
         [&] { return spin.value == 7; }, 0},
        {"spin Show", [&](auto h) { spin.onChange = h; }, [&] { spin.Show(2); },
         [&] { return spin.value == 2; }, 0},
        {"text SetText", [&](auto h) { text.onChange = h; }, [&] { text.SetText(QStringLiteral("new")); },
         [&] { return text.text == "new"; }, 1},
        {"text SetText same", [&](auto h) { text.onChange = h; },
         [&] { text.SetText(QStringLiteral("new")); }, [&] { return text.text == "new"; }, 0},
        {"text Show", [&](auto h) { text.onChange = h; }, [&] { text.Show(QStringLiteral("shown")); },
         [&] { return text.text == "shown"; }, 0},
    };
    for (const Way& way : ways) {
        int runs = 0;
        way.hook([&runs] { ++runs; });
        way.enter();
        EXPECT_TRUE(way.took()) << way.name;
        EXPECT_EQ(runs, way.handlerRuns) << way.name;
    }
}

// The handler sees the new value: the value is in place before it runs.
TEST(ControlModelsTest, TheHandlerReadsTheNewValue) {
    ComboModel combo;
    combo.items = {"A", "B"};
    QString seen;
    combo.onClick = [&] { seen = combo.Text(); };
    combo.Choose(1);
    EXPECT_EQ(seen, "B");
    CheckModel check;
    bool ticked = false;
    check.onClick = [&] { ticked = check.value; };
    check.SetValue(true);
    EXPECT_TRUE(ticked);
}

// The owner's table hands out a handle only for its own controls: every control it keeps,
// first and last included, comes back writable through its handle; a control of another
// owner, even one lying right after the owner's, has no handle; and a handle is turned back
// only by the table that gave it.
TEST(ControlModelsTest, AHandleNamesOnlyTheOwnersControls) {
    struct Pane {
        ComboModel first;
        CheckModel middle;
        ComboModel last;
    };
    struct TwoPanes {
        Pane mine, next;
    } panes;
    Pane other;
    Pane& mine = panes.mine;
    ControlTable<ComboModel, CheckModel> table;
    table.Add(mine.first);
    table.Add(mine.middle);
    table.Add(mine.last);
    const struct {
        const char* name;
        const ComboModel& combo;
        bool owned;
    } cases[] = {
        {"first member", mine.first, true},
        {"last member", mine.last, true},
        {"the next pane's first member", panes.next.first, false},
        {"another pane", other.first, false},
    };
    for (const auto& c : cases) {
        const ControlHandle<ComboModel> handle = table.HandleOf(c.combo);
        EXPECT_EQ(handle.IsNull(), !c.owned) << c.name;
        ComboModel* own = table.Find(handle);
        EXPECT_EQ(own, c.owned ? &c.combo : nullptr) << c.name;
    }
    CheckModel* box = table.Find(table.HandleOf(static_cast<const CheckModel&>(mine.middle)));
    ASSERT_EQ(box, &mine.middle);
    box->SetValue(true);
    EXPECT_TRUE(mine.middle.value);

    // Another owner's table keeping the very same control hands out its own handles.
    ControlTable<ComboModel, CheckModel> otherTable;
    otherTable.Add(mine.first);
    EXPECT_EQ(otherTable.Find(otherTable.HandleOf(mine.first)), &mine.first);
    EXPECT_EQ(table.Find(otherTable.HandleOf(mine.first)), nullptr);
    EXPECT_EQ(otherTable.Find(table.HandleOf(mine.first)), nullptr);
    EXPECT_TRUE(otherTable.HandleOf(mine.last).IsNull());
    EXPECT_EQ(table.Find(ControlHandle<ComboModel>()), nullptr);
}

// A control is kept under every kind the table keeps that it is, and a control of no kept
// kind (a label) is passed over; an array is kept element by element.
TEST(ControlModelsTest, TheTableKeepsAControlUnderEveryKindItIs) {
    struct SearchBox : TextModel {
        int caret = 0;
    } search;
    LabelModel label;
    std::array<CheckModel, 3> boxes;
    ControlTable<TextModel, SearchBox, CheckModel> table;
    table.Add(search);
    table.Add(label);
    table.Add(boxes);
    EXPECT_EQ(table.Find(table.HandleOf(static_cast<const TextModel&>(search))), &search);
    EXPECT_EQ(table.Find(table.HandleOf(search)), &search);
    for (CheckModel& box : boxes) EXPECT_EQ(table.Find(table.HandleOf(box)), &box);
}

}  // namespace
