// The control models' two ways in: the user's change runs the control's handler (the check
// box, up-down and text box only when the value differs), a value set from code never does.

#include <gtest/gtest.h>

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

// A read-only handle names the owner's own control only: every member of the owner, first
// and last included, comes back writable; a control of another owner or one just past the
// owner does not.
TEST(ControlModelsTest, OwnedControlAcceptsOnlyTheOwnersControls) {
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
        ComboModel* own = OwnedControl(mine, c.combo);
        EXPECT_EQ(own, c.owned ? &c.combo : nullptr) << c.name;
    }
    CheckModel* box = OwnedControl(mine, static_cast<const CheckModel&>(mine.middle));
    ASSERT_EQ(box, &mine.middle);
    box->SetValue(true);
    EXPECT_TRUE(mine.middle.value);
}

}  // namespace
