#pragma once
// An editor holding the window's new design (20 tons, Inner Sphere, biped) put at rules
// level 3 through its control, with small helpers to place items and weapons on the grids
// and to read the unallocated rows.

#include <functional>
#include <set>
#include <vector>

#include "EditorFixture.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

class SetupRulesTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        ed.LoadNewDesign();
        ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "3"));
        ASSERT_EQ(mech().TechLevel(), 3);
        // Leaving level 1 brings double heat sinks; the rules tests start from single ones.
        ASSERT_TRUE(choose(ed, ed.Setup().cmboHeatsinkType, "Single"));
        ui.services.shown.clear();
    }

    Mech& mech() { return ed.CurrentMech(); }
    LocationSlots& grid(int loc) { return ed.Slots(loc); }

    // Chooses an entry of a combo by its text, as the user does; false when it is not offered.
    static bool choose(DesignEditor& editor, const ComboModel& combo, const QString& text) {
        const int index = combo.items.indexOf(text);
        if (index < 0) return false;
        editor.Choose(combo, index);
        return true;
    }

    // The first unallocated row of an item code, or nullptr.
    const UnallocatedItemRow* row(const QString& code) {
        const auto r = ed.UnallocatedItems().FindRowByCode(code);
        return r ? &ed.UnallocatedItems().Row(*r) : nullptr;
    }
    int waiting(const QString& code) {
        const UnallocatedItemRow* r = row(code);
        return r ? r->count : 0;
    }

    // Writes one unit of a generic item over `size` slots from `slot`.
    void place(int loc, int slot, const QString& id, const QString& text, int size = 1, bool locked = false) {
        for (int i = slot; i < slot + size; ++i) grid(loc).ChangeCrit(text, i, false, false, locked, true, false, id);
    }
    // Writes a locked fixed part (no item) into a slot.
    void lockSlot(int loc, int slot, const QString& text = QStringLiteral("Fixed")) {
        grid(loc).ChangeCrit(text, slot, false, false, true, true, false, kNoItemID);
    }
    int placedSlots(const QString& code) {
        int n = 0;
        for (int loc = 0; loc < 8; ++loc) n += grid(loc).GetItemTypeCritCount(code);
        return n;
    }

    // Adds a weapon to the design and places it at `slot` of `loc`; returns its instance.
    qint16 placeWeapon(int dbIndex, int loc, int slot) {
        qint16 id = -1;
        mech().AddWeapon(qint16(dbIndex), true, id);
        const WeaponRecord& rec = gGetWeaponRecord(dbIndex);
        for (int i = slot; i < slot + std::max<int>(1, rec.crits); ++i)
            grid(loc).ChangeCrit(rec.name, i, true, false, false, true, false, QString::number(id));
        mech().AlterWeapon(id, qint16(loc), qint16(slot), true);
        return id;
    }
    // The first named one-slot weapon whose omni-arm flag is `allowed` (and, with a name
    // part, whose name holds it).
    static int findWeapon(bool armAllowed, int crits, const QString& namePart = QString()) {
        for (int i = 0; i < gGetWeaponCount(); ++i) {
            const WeaponRecord* rec = gFindWeaponRecord(i);
            if (!rec || rec->name.isEmpty() || rec->type == 4 || rec->crits != crits) continue;
            if (gIsArmActuatorAllowed(i) != armAllowed) continue;
            if (!namePart.isEmpty() && !rec->name.contains(namePart)) continue;
            return i;
        }
        return -1;
    }

    // One label as a grid should show it after a command.
    struct ShownLabel {
        int loc;
        int slot;
        const char* caption;
    };
    // Runs a command on grids that show their slots as a window does (each repainted before),
    // then checks the labels given and that a grid whose slots the command changed was
    // repainted exactly once, every other grid not at all.
    void expectGridsFollow(const std::function<void()>& command, const std::set<int>& changed,
                           const std::vector<ShownLabel>& shown) {
        for (int loc = 0; loc < 8; ++loc) ed.CritLocation(loc).RefreshCrits();
        int repaints[8] = {};
        int listeners[8] = {};
        for (int loc = 0; loc < 8; ++loc)
            listeners[loc] = ed.CritLocation(loc).AddChangeListener([&repaints, loc](CritGridEvent e, int) {
                if (e == CritGridEvent::SlotsRefreshed) ++repaints[loc];
            });
        command();
        for (int loc = 0; loc < 8; ++loc) {
            ed.CritLocation(loc).RemoveChangeListener(listeners[loc]);
            EXPECT_EQ(repaints[loc], changed.count(loc) ? 1 : 0) << "location " << loc;
            EXPECT_FALSE(ed.CritLocation(loc).IsChanged()) << "location " << loc;
        }
        for (const ShownLabel& l : shown)
            EXPECT_EQ(ed.CritLocation(l.loc).SlotText(l.slot).toStdString(), l.caption) << l.loc << ":" << l.slot;
    }

    // One command of a table, what is done before it (not watched), the grids it changes and
    // labels they show afterwards.
    struct GridStep {
        const char* name;
        std::function<void()> command;
        std::set<int> changed;
        std::vector<ShownLabel> shown;
        std::function<void()> before{};
    };
    // Runs the table's commands in order: each leaves the grids as expectGridsFollow checks
    // and shows no message.
    void expectGridsFollowSteps(const std::vector<GridStep>& steps) {
        for (const GridStep& s : steps) {
            SCOPED_TRACE(s.name);
            if (s.before) s.before();
            expectGridsFollow(s.command, s.changed, s.shown);
            EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
        }
    }

    QString lastText() const {
        return ui.services.shown.isEmpty() ? QString() : ui.services.shown.last().message.text;
    }
    QString lastTitle() const {
        return ui.services.shown.isEmpty() ? QString() : ui.services.shown.last().message.title;
    }

    DesignEditor ed;
};
