// The edit scope: what a command notes is refreshed once, when the outermost scope closes,
// and the saved flag ends as the command last set it.

#include <functional>
#include <vector>

#include "EditorFixture.h"
#include "editor/EditScope.h"
#include "rules/WeaponDatabase.h"

namespace {

// Each test gets a fresh design and the index of a one-ton, type 0 weapon with a non-empty name,
// found in SetUp.
class EditScopeTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        ed.LoadNewDesign();
        // The loop stops at the first match because `weapon < 0` turns false once an index is
        // stored.
        for (int i = 0; i < gGetWeaponCount() && weapon < 0; ++i)
            if (const WeaponRecord* r = gFindWeaponRecord(i); r && !r->name.isEmpty() && r->tonnage == 1.0 && r->type == 0)
                weapon = i;
        // Failing here ends the test, so addWeapon never passes -1.
        ASSERT_GE(weapon, 0);
    }

    void addWeapon() {
        qint16 id = 0;
        // This changes only the design; the lists and totals wait for the notes the tests send.
        ed.CurrentMech().AddWeapon(qint16(weapon), true, id);
    }

    // The tonnage status text shows whether a totals refresh has run.
    QString tons() const { return ed.Status().Text(QStringLiteral("colTotalTonnage")); }

    DesignEditor ed;
    int weapon = -1;
};

TEST_F(EditScopeTest, NestedScopesRefreshWhenTheOutermostCloses) {
    const QString before = tons();
    {
        EditScope outer(ed);
        addWeapon();
        ed.WeaponsChanged();
        ed.TotalsChanged();
        {
            // The inner scope repeats the totals note. After the outer close there is still only
            // one weapon in each list, so repeated notes do not refresh twice.
            EditScope inner(ed);
            ed.FreeSlotsChanged();
            ed.TotalsChanged();
        }
        // The inner close leaves everything to the outer one.
        EXPECT_EQ(tons(), before);
        EXPECT_EQ(ed.Equipment().LBoxSelEQ.Count(), 0);
        EXPECT_FALSE(ed.IsSaved());
    }
    // All refreshes happen here, when the outermost scope closes.
    EXPECT_NE(tons(), before);
    EXPECT_EQ(ed.Equipment().LBoxSelEQ.Count(), 1);
    EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.Count(), 1);
    // The free slots are counted after the lists: the unplaced weapon is in the bracket.
    EXPECT_TRUE(ed.Status().Text(QStringLiteral("colFreeSlots")).contains(QLatin1Char('(')));
    // The status text reflects the cleared flag only after the close.
    EXPECT_EQ(ed.Status().SavedText(), "Not Saved");
}

TEST_F(EditScopeTest, OutsideAScopeANoteRefreshesAtOnce) {
    const QString before = tons();
    addWeapon();
    ed.WeaponsChanged();
    // With no open scope, the weapons note fills the list before the next call.
    EXPECT_EQ(ed.Equipment().LBoxSelEQ.Count(), 1);
    ed.TotalsChanged();
    EXPECT_NE(tons(), before);
    EXPECT_FALSE(ed.IsSaved());
}

TEST_F(EditScopeTest, SavedFlagEndsAsTheCommandLastSetIt) {
    struct Case {
        const char* name;
        std::vector<std::function<void(DesignEditor&)>> steps;
        bool saved;
    };
    const auto totals = [](DesignEditor& e) { e.TotalsChanged(); };
    const auto saved = [](DesignEditor& e) { e.SetSaved(true); };
    const auto unsaved = [](DesignEditor& e) { e.SetSaved(false); };
    const auto freeSlots = [](DesignEditor& e) { e.FreeSlotsChanged(); };
    const Case cases[] = {
        {"a change, then saved", {totals, saved}, true},
        {"saved, then a change", {saved, totals}, false},
        {"nothing changed", {}, true},
        {"only the slot count", {freeSlots}, true},
        {"unsaved, then saved", {unsaved, saved}, true},
    };
    for (const Case& c : cases) {
        // Each case starts saved, so the result comes only from its steps. A free-slots note alone
        // leaves the flag set.
        ed.SetSaved(true);
        {
            EditScope scope(ed);
            for (const auto& step : c.steps) step(ed);
            // The flag is already final inside the scope; only the status text waits.
            EXPECT_EQ(ed.IsSaved(), c.saved) << c.name;
        }
        EXPECT_EQ(ed.IsSaved(), c.saved) << c.name;
        EXPECT_EQ(ed.Status().SavedText(), c.saved ? "Saved" : "Not Saved") << c.name;
    }
}

TEST_F(EditScopeTest, NothingIsNotedWhileAFileIsApplied) {
    const QString before = tons();
    ed.SetSaved(true);
    // While a file is loading, nothing is noted: the tonnage stays the same and the design stays
    // saved.
    ed.SetIsLoadingFile(true);
    {
        EditScope scope(ed);
        addWeapon();
        ed.TotalsChanged(true);
        ed.FreeSlotsChanged();
    }
    // The flag is cleared only after the scope closes, so the close also sees it set.
    ed.SetIsLoadingFile(false);
    EXPECT_EQ(tons(), before);
    EXPECT_TRUE(ed.IsSaved());
}

}  // namespace
