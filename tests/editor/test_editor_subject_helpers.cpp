// The helpers a subject refills its choice lists and puts refused controls back with.

#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "common/ControlModels.h"
#include "editor/EditNotes.h"
#include "editor/EditorSubject.h"

namespace {

// Maps 0 to "A", 1 to "B" and so on; it is the naming function the reselect tests pass in.
QString letter(qint16 value) { return QString(QChar('A' + value)); }

// Notes whether every view was asked to redraw; the other notes are not looked at here.
class PaneNotes : public EditNotes {
public:
    void BeginEdit() override {}
    void EndEdit() override {}
    void FreeSlotsChanged() override {}
    void WeaponsChanged() override {}
    void TotalsChanged(bool) override {}
    void SetSaved(bool) override {}
    void CritsChanged() override {}
    // The only note recorded; every case checks that a put-back asks the views to redraw.
    void PanesChanged() override { redrawn = true; }
    void ShowFreeSlots(const QString&) override {}
    void CostAndBVChanged() override {}
    bool redrawn = false;
};

}  // namespace

TEST(EditorSubjectHelpers, ReselectOfferedKeepsTheChoiceOrFallsBack) {
    // before and beforeIndex set up the list and its choice; entries pair each value with whether
    // it is offered; items, index and fellBack are the expected results.
    struct Case {
        const char* name;
        QStringList before;
        int beforeIndex;
        TechEntries entries;
        bool keepUnselected;
        QStringList items;
        int index;
        bool fellBack;
    };
    const std::vector<Case> cases = {
        {"kept at its new place", {"A", "C"}, 1, {{0, true}, {1, true}, {2, true}}, false, {"A", "B", "C"}, 2, false},
        {"no longer offered", {"A", "C"}, 1, {{0, true}, {1, true}, {2, false}}, false, {"A", "B"}, 0, true},
        {"nothing offered", {"A"}, 0, {{0, false}}, false, {}, -1, true},
        {"left unselected", {"A", "C"}, 1, {{1, true}, {2, true}}, true, {"B", "C"}, -1, false},
    };
    for (const Case& c : cases) {
        ComboModel combo;
        combo.items = c.before;
        combo.index = c.beforeIndex;
        TechOffer offer;
        offer.keepUnselected = c.keepUnselected;
        bool fellBack = false;
        // Rebuilds the list from the offered entries, named through letter; the callback records
        // whether the fallback ran.
        ReselectOffered(combo, c.entries, letter, offer, [&] { fellBack = true; });
        EXPECT_EQ(combo.items, c.items) << c.name;
        EXPECT_EQ(combo.index, c.index) << c.name;
        EXPECT_EQ(fellBack, c.fellBack) << c.name;
    }
}

TEST(EditorSubjectHelpers, PutBackRunsTheHandlerOnlyWhenNotQuiet) {
    struct Case {
        const char* name;
        const char* oldText;
        bool quiet;
        int index;
        bool handlerRan;
    };
    const std::vector<Case> cases = {
        {"put back", "A", false, 0, true},
        {"put back quietly", "A", true, 0, false},
        {"no such entry", "Z", false, 1, false},
    };
    for (const Case& c : cases) {
        ComboModel combo;
        combo.items = {"A", "B"};
        combo.index = 1;
        bool ran = false;
        combo.onClick = [&] { ran = true; };
        PaneNotes notes;
        if (c.quiet)
            PutBackQuietly(combo, c.oldText, notes);
        else
            PutBack(combo, c.oldText, notes);
        // Every case, the missing text included, still asks the views to redraw.
        EXPECT_EQ(combo.index, c.index) << c.name;
        EXPECT_EQ(ran, c.handlerRan) << c.name;
        EXPECT_TRUE(notes.redrawn) << c.name;
    }
    // The check box version: the value is always restored, the click handler runs only when not
    // quiet, and a redraw is always asked for.
    for (bool quiet : {false, true}) {
        CheckModel box;
        box.value = true;
        bool ran = false;
        box.onClick = [&] { ran = true; };
        PaneNotes notes;
        if (quiet)
            PutBackQuietly(box, false, notes);
        else
            PutBack(box, false, notes);
        EXPECT_FALSE(box.value) << quiet;
        EXPECT_EQ(ran, !quiet) << quiet;
        EXPECT_TRUE(notes.redrawn) << quiet;
    }
}
