// The pilot list as the print dialog and the pilot list editor use it: the lookup of a
// typed name, and the editor's Add, Change, Remove and Done on the pilot list and the pilot file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/AppPaths.h"
#include "print/PilotList.h"
#include "rules/Pilots.h"
#include "support/TestSupport.h"

namespace {

// Turns a brace list into the vector that Records() holds, so each test can write its pilots
// inline.
std::vector<PilotRecord> pilots(std::initializer_list<PilotRecord> list) { return list; }

// Names in record order with free entries (empty names) included, so a comparison also shows where
// free entries sit.
QStringList namesOf(const std::vector<PilotRecord>& list) {
    QStringList names;
    for (const PilotRecord& p : list) names.append(p.Name);
    return names;
}

// The lookup matches a whole name with letter case ignored and without trimming, and takes the
// last record of that name. It turns each skill 0 to 7 into box entry skill + 1, so Alice's 3 and
// 4 give 4 and 5. A box is left untouched when its skill is outside that range.
TEST(PilotLookup, TypedNamesSelectTheSkillsOfTheLastPilotOfThatName) {
    PilotList list;
    list.Records() =
        pilots({{"Alice", 3, 4}, {"", 0, 0}, {"Bob", 2, 9}, {"bob", 5, 1}, {"Carl", -1, 6}, {"Dora", 7, 0}});
    struct Case {
        const char* name;
        std::optional<int> gunnery, piloting;  // skill box entries ("None" = 0)
    } cases[] = {
        {"", 0, 0},          // a cleared name: both "None"
        {"ALICE", 4, 5},     // another letter case
        {"alice ", {}, {}},  // no match: the boxes stay
        {"bob", 6, 2},       // two equal names: the later wins; its piloting 9 has no entry
        {"Carl", {}, 7},     // a gunnery outside 0 to 7 leaves its box as it was
        {"dora", 8, 1},     {"Nobody", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty optional in the result means the box keeps what it showed.
        const PilotSkillEntries e = LookUpPilotSkills(list, QString::fromLatin1(c.name));
        EXPECT_EQ(e.gunnery, c.gunnery);
        EXPECT_EQ(e.piloting, c.piloting);
    }
    // PilotNames drops the free entry but keeps both "Bob" and "bob".
    EXPECT_EQ(PilotNames(list), (QStringList{"Alice", "Bob", "bob", "Carl", "Dora"}));
}

// Each test gets a temporary app folder, scripted dialog answers and a fresh PilotList that the
// editor under test works on.
class PilotEditorTest : public ::testing::Test {
protected:
    TempAppFolder folder;
    ScriptedServicesFixture ui;
    PilotList list;
};

TEST_F(PilotEditorTest, OpeningChoosesTheFirstPilotOrNothing) {
    list.Records() = pilots({{"", 0, 0}, {"Alice", 3, 2}, {"Bob", 1, 1}});
    // Names skips the free entry at record 0, so Chosen 0 here is Alice, record 1; the editor
    // shows her skills as they are.
    PilotListEditor withPilots(list);
    EXPECT_EQ(withPilots.Names(), (QStringList{"Alice", "Bob"}));
    EXPECT_EQ(withPilots.Chosen(), 0);
    EXPECT_EQ(withPilots.Gunnery(), 3);
    EXPECT_EQ(withPilots.Piloting(), 2);

    list.Records() = pilots({{"", 0, 0}});
    PilotListEditor empty(list);
    EXPECT_TRUE(empty.Names().isEmpty());
    // With only a free entry nothing is chosen (-1) and the skill lists show 4 and 5, the values a
    // new pilot gets.
    EXPECT_EQ(empty.Chosen(), -1);
    EXPECT_EQ(empty.Gunnery(), 4);
    EXPECT_EQ(empty.Piloting(), 5);
}

TEST_F(PilotEditorTest, AddTakesTheFirstFreeEntryOrTheEndAndRefusesAKnownName) {
    struct Case {
        const char* name;
        std::vector<PilotRecord> before;
        std::optional<QString> typed;  // none: the input box cancelled
        QStringList after;             // names of the list afterwards
        QStringList shown;             // names the editor lists
        QString message;               // refusal shown
    } cases[] = {
        {"trimmed, into the single free entry",
         pilots({{"", 0, 0}}),
         QString("  Dana  "),
         {"Dana"},
         {"Dana"},
         {}},
        {"into the free entry in the middle",
         pilots({{"Al", 1, 1}, {"", 0, 0}, {"Bo", 2, 2}}),
         QString("Cy"),
         {"Al", "Cy", "Bo"},
         {"Al", "Bo", "Cy"},
         {}},
        {"at the end of a full list", pilots({{"Al", 1, 1}}), QString("Cy"), {"Al", "Cy"}, {"Al", "Cy"}, {}},
        {"a known name in another case",
         pilots({{"Al", 1, 1}}),
         QString("aL"),
         {"Al"},
         {"Al"},
         "A pilot by this name already exists."},
        {"blanks only", pilots({{"Al", 1, 1}}), QString("   "), {"Al"}, {"Al"}, {}},
        {"cancelled", pilots({{"Al", 1, 1}}), std::nullopt, {"Al"}, {"Al"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.Records() = c.before;
        ui.services.clear();
        PilotListEditor editor(list);
        // SetGunnery(0) moves the shown gunnery away from 4, so the check below proves Add sets
        // its own 4 and 5 instead of taking what is shown.
        editor.SetGunnery(0);  // whatever the lists show, a new pilot gets 4 and 5
        // One scripted answer for the input box; std::nullopt is a cancelled box.
        ui.services.inputAnswers = {c.typed};
        editor.Add();
        EXPECT_EQ(namesOf(list.Records()), c.after);
        // The editor's names add the new pilot at the end (Al, Bo, Cy) while the record goes into
        // the first free entry (Al, Cy, Bo).
        EXPECT_EQ(editor.Names(), c.shown);
        // The input box is asked every time, whatever the answer, before any refusal.
        ASSERT_FALSE(ui.services.shown.isEmpty());
        EXPECT_EQ(ui.services.shown.front().message.title, "New Pilot");
        EXPECT_EQ(ui.services.shown.front().message.text, "Please enter the name of the new pilot.");
        if (!c.message.isEmpty()) {
            ASSERT_EQ(ui.services.messages().size(), 1);
            EXPECT_EQ(ui.services.messages().front().text, c.message);
            EXPECT_EQ(ui.services.messages().front().title, "Pilot exists");
            EXPECT_EQ(ui.services.messages().front().icon, MsgIcon::Information);
        } else {
            EXPECT_TRUE(ui.services.messages().isEmpty());
        }
        // Only when a pilot was added, which the case list marks by after differing from before.
        if (namesOf(c.before) != c.after) {
            // The new pilot is chosen and shows 4 and 5.
            EXPECT_EQ(editor.ChosenName(), c.shown.back());
            EXPECT_EQ(editor.Gunnery(), 4);
            EXPECT_EQ(editor.Piloting(), 5);
            for (const PilotRecord& p : list.Records())
                if (p.Name == c.shown.back()) {
                    EXPECT_EQ(p, (PilotRecord{c.shown.back(), 4, 5}));
                }
        }
    }
}

TEST_F(PilotEditorTest, ChangeKeepsTheOrderAndASkillTheListsCannotShow) {
    list.Records() = pilots({{"Al", 1, 1}, {"Bo", 9, 3}, {"Cy", 2, 2}});
    PilotListEditor editor(list);
    editor.Choose(1);
    // Gunnery 9 has no entry in the list: it shows nothing.
    EXPECT_EQ(editor.Gunnery(), -1);
    EXPECT_EQ(editor.Piloting(), 3);
    editor.SetPiloting(6);
    editor.Change();
    // Gunnery 9 stays stored because, with no gunnery entry chosen, Change writes only the
    // piloting; Bo keeps his place between Al and Cy.
    EXPECT_EQ(list.Records(), pilots({{"Al", 1, 1}, {"Bo", 9, 6}, {"Cy", 2, 2}}));
    editor.SetGunnery(0);
    editor.Change();
    // Once an entry is chosen, Change stores it.
    EXPECT_EQ(list.Records(), pilots({{"Al", 1, 1}, {"Bo", 0, 6}, {"Cy", 2, 2}}));
    EXPECT_TRUE(ui.services.shown.isEmpty());
}

TEST_F(PilotEditorTest, RemoveAsksAndTakesTheNameOutOfTheList) {
    struct Case {
        const char* name;
        int choose;
        MsgResult answer;
        QStringList after;
        QString chosenAfter;
    } cases[] = {
        {"No keeps the pilot", 1, MsgResult::No, {"Al", "Bo", "Cy"}, "Bo"},
        {"Yes removes it and chooses the first left", 1, MsgResult::Yes, {"Al", "Cy"}, "Al"},
        {"the first", 0, MsgResult::Yes, {"Bo", "Cy"}, "Bo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A free entry at record 1 means Choose(1) picks Bo, record 2.
        list.Records() = pilots({{"Al", 1, 1}, {"", 0, 0}, {"Bo", 3, 4}, {"Cy", 2, 2}});
        ui.services.clear();
        PilotListEditor editor(list);
        editor.Choose(c.choose);
        const QString name = editor.ChosenName();
        // The scripted answer to the Yes/No question Remove asks.
        ui.services.messageAnswers = {c.answer};
        editor.Remove();
        ASSERT_EQ(ui.services.messages().size(), 1);
        const MessageRequest asked = ui.services.messages().front();
        EXPECT_EQ(asked.text, "Are you sure you want to remove the pilot named " + name + "?");
        EXPECT_EQ(asked.title, "Remove pilot?");
        EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
        EXPECT_EQ(asked.icon, MsgIcon::Question);
        EXPECT_EQ(editor.Names(), c.after);
        // After a removal the first name left is chosen; after No the choice stays.
        EXPECT_EQ(editor.ChosenName(), c.chosenAfter);
        if (c.answer == MsgResult::Yes) {
            // Compacted: the free entry is gone too.
            EXPECT_EQ(namesOf(list.Records()), c.after);
            EXPECT_FALSE(editor.Names().contains(name));
        }
    }
}

TEST_F(PilotEditorTest, AfterTheLastRemovalNothingIsChosenAndAnAddGoesToTheEnd) {
    list.Records() = pilots({{"Al", 1, 1}, {"Bo", 6, 6}});
    PilotListEditor editor(list);
    editor.Choose(1);
    ui.services.messageAnswers = {MsgResult::Yes, MsgResult::Yes};
    // Bo's removal leaves Al chosen, and the list compacts, so the Add below finds no free entry
    // and appends.
    editor.Remove();
    EXPECT_EQ(editor.ChosenName(), "Al");
    EXPECT_EQ(editor.Gunnery(), 1);
    ui.services.inputAnswers = {QString("Cy")};
    editor.Add();
    EXPECT_EQ(namesOf(list.Records()), (QStringList{"Al", "Cy"}));
    editor.Choose(0);
    editor.Remove();
    editor.Choose(0);
    editor.Remove();  // no Yes left in the script: the first button answers, Yes
    EXPECT_TRUE(editor.Names().isEmpty());
    EXPECT_EQ(editor.Chosen(), -1);
    ui.services.clear();
    editor.Remove();  // nothing chosen: nothing asked
    // Change with nothing chosen writes nothing.
    editor.Change();
    EXPECT_TRUE(ui.services.shown.isEmpty());
    // An emptied list is kept as one free entry.
    EXPECT_EQ(list.Records(), pilots({{"", 0, 0}}));
}

TEST_F(PilotEditorTest, DoneWritesThePilotsInListOrderForTheNextStart) {
    list.Records() = pilots({{"Zed", 7, 0}, {"", 0, 0}, {"amy", 1, 2}, {"Bob", 4, 5}});
    PilotListEditor editor(list);
    // Names are Zed, amy, Bob, so 1 is amy; her gunnery becomes 3.
    editor.Choose(1);
    editor.SetGunnery(3);
    editor.Change();
    // Done writes the pilot file. Load below reads it back into a list set to a single free entry,
    // so stale records cannot pass.
    ASSERT_TRUE(editor.Done());
    list.Records() = pilots({{"", 0, 0}});
    list.Load();
    // The file keeps list order (Zed before amy, no sorting) and leaves out the free entry.
    EXPECT_EQ(list.Records(), pilots({{"Zed", 7, 0}, {"amy", 3, 2}, {"Bob", 4, 5}}));
    EXPECT_TRUE(ui.services.shown.isEmpty());
}

TEST_F(PilotEditorTest, DoneWithNoPilotLeftLeavesNoneForTheNextStart) {
    // A pilot file of the writable folder is deleted; one shipped in the program folder
    // would be read instead, so an empty list is written over it in the writable folder.
    for (const bool shippedCopy : {false, true}) {
        SCOPED_TRACE(shippedCopy ? "with a copy in the program folder" : "one folder");
        // The writable folder is the temporary folder itself in one pass and its "user" subfolder
        // in the other, where the root then holds the copied pilot file.
        const QString writable = folder.file(shippedCopy ? "user" : "");
        QDir().mkpath(writable);
        AppPaths::setWritableFolder(writable);
        list.Records() = pilots({{"Al", 1, 1}});
        // A pilot file with Al in the writable folder, for the editor to empty.
        ASSERT_TRUE(list.Write());
        if (shippedCopy) {
            QFile::remove(folder.file(kPilotFileName));
            ASSERT_TRUE(QFile::copy(QDir(writable).filePath(kPilotFileName), folder.file(kPilotFileName)));
        }
        PilotListEditor editor(list);
        ui.services.messageAnswers = {MsgResult::Yes};
        editor.Remove();
        ASSERT_TRUE(editor.Done());
        EXPECT_EQ(QFile::exists(QDir(writable).filePath(kPilotFileName)), shippedCopy);
        // A record Load must replace, so the check below tells a read from a left-over list.
        list.Records() = pilots({{"Old", 1, 1}});
        list.Load();
        EXPECT_EQ(list.Records(), pilots({{"", 0, 0}}));
        EXPECT_TRUE(ui.services.messages().size() == 1);  // only the question
        ui.services.clear();
        // Points the writable folder back at the temporary root for the next pass.
        AppPaths::setWritableFolder(folder.path());
    }
}

}  // namespace
