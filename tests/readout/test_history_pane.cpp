// The history pane model: lists, showing and resetting a design, the user's edits, the
// editor and the picker, the import and the saved flag.

#include <QFile>

#include "common/BinaryRecord.h"
#include "common/FileDialogs.h"
#include "editor/DesignEditor.h"
#include "files/HistoryFile.h"
#include "files/MechFileIO.h"
#include "readout/HistoryPane.h"
#include "readout/PickListEditor.h"
#include "readout/WeaponModelPicker.h"
#include "support/EditorModelAccess.h"
#include "support/ReadoutFixture.h"

// The pick lists of the tests, in a temporary program folder.
struct PickListFolder {
    // Each list file is written before the editor exists. Entries are out of order on purpose,
    // because the pane shows them sorted: "Unknown" in the middle of manufact.dat ends up last,
    // after "Brask Foundry" and "Talvan Heavy Works".
    PickListFolder() {
        app.write("manufact.dat", "Talvan Heavy Works\r\nUnknown\r\nBrask Foundry\r\n");
        // Without "Unknown", a reset or a new design falls back to the first sorted entry, "Kell
        // Station" rather than "Port Ashen".
        app.write("location.dat", "Port Ashen\r\nKell Station\r\n");  // no "Unknown"
        app.write("engines.dat", "Unknown\r\nNorrell 300\r\n");
        // The armor list holds only "Unknown", so after a reset combo 3 offers just that one item
        // and drops any design text it showed.
        app.write("armor.dat", "Unknown\r\n");
        app.write("chassis.dat", "Unknown\r\nKeystone 75\r\n");
        app.write("comsys.dat", "Unknown\r\n");
        app.write("jumpjet.dat", "Unknown\r\nSkystep Mk II\r\n");
        // no targsys.dat: field 7 has an empty list
    }
    // Owns the temporary folder, so the list files last as long as the fixture that holds this
    // struct.
    TempAppFolder app;
};

class HistoryPaneTest : public ReadoutFixture {
protected:
    // Every test starts with a single free weapon entry and no mounted weapon; the weapon tests
    // add theirs with Mount.
    void SetUp() override {
        ReadoutFixture::SetUp();
        ws.CurrentMech().Fields().Weapons = {MountedWeapon::FreeEntry()};
    }
    // Shows an opened design as the editor does: marked saved first, then shown.
    void ShowOpened() {
        // The flag is set before the refresh, so a test can see that showing a design never clears
        // it.
        ws.SetSaved(true);
        EditorModelAccess::History(ws).RefreshHistoryData();
    }
    Mech& mech() { return ws.CurrentMech(); }

    // Members are built in declaration order, so the list files exist before ws reads them while
    // resetting its controls; moving ws above this line would leave it with empty lists.
    PickListFolder folder;
    TempAppFolder& app = folder.app;
    DesignEditor ws;  // reads the lists when it resets its controls
    // The editor's pane as the tab reads it; the user's actions go through the editor.
    const HistoryPane& pane = ws.History();
    HistoryUserActions& user = ws.HistoryUser();
};

TEST_F(HistoryPaneTest, ListsAreReadOnceWhenTheEditorResetsItsControls) {
    // A pane built on its own, outside the editor's reset, reports no loaded lists and keeps its
    // combos empty.
    HistoryPane batch(ws);  // a pane that never loads (batch work) keeps empty lists
    batch.LoadHistoryLists(true);
    EXPECT_FALSE(batch.listsLoaded);
    EXPECT_TRUE(batch.combos[0].items.isEmpty());

    // The editor's own pane loaded and sorted its lists during construction: "Brask Foundry" <
    // "Talvan Heavy Works" < "Unknown".
    EXPECT_TRUE(pane.listsLoaded);
    EXPECT_EQ(pane.combos[0].items, QStringList({"Brask Foundry", "Talvan Heavy Works", "Unknown"}));
    EXPECT_EQ(pane.combos[0].Text(), "Unknown");
    EXPECT_EQ(pane.combos[1].Text(), "Kell Station");
    // Field 7 has no list file, so nothing can be selected and its index is -1.
    EXPECT_EQ(pane.combos[7].index, -1);
    EXPECT_FALSE(pane.JumpRowVisible());

    // The file on disk changes here, so a count still at 3 rather than 1 proves File > New reuses
    // the cached lists.
    app.write("manufact.dat", "Other\r\n");
    ws.NewDesign();  // File > New does not read them again
    EXPECT_EQ(pane.combos[0].items.size(), 3);
    // New puts the first sorted entry into field 1, because its list has no "Unknown", and the new
    // design counts as saved.
    EXPECT_EQ(mech().GetHistoryData(1), "Kell Station");
    EXPECT_TRUE(ws.IsSaved());
}

TEST_F(HistoryPaneTest, ShowingADesignNeverChangesItsTextsAndKeepsItSaved) {
    mech().SetHistoryData(0, "unknown");       // another case than the list's entry
    mech().SetHistoryData(1, "");              // blank, list without "Unknown"
    mech().SetHistoryData(2, "Norrell 300");   // listed exactly
    mech().SetHistoryData(3, "Custom Plate");  // not listed
    mech().SetHistoryData(4, "");              // blank, list with "Unknown"
    mech().SetHistoryData(7, "Trueshot 9");    // empty list
    mech().SetHistoryData(8, "Overview text");
    mech().Fields().Jumping = 3;
    ShowOpened();

    EXPECT_TRUE(ws.IsSaved());
    const QStringList shown = {"unknown", "",        "Norrell 300", "Custom Plate",
                               "Unknown", "Unknown", "Unknown",     "Trueshot 9"};
    // Streaming i names the failing field. Fields 5 and 6 were never set and show "Unknown".
    for (int i = 0; i < 8; ++i) EXPECT_EQ(pane.combos[std::size_t(i)].Text(), shown[i]) << i;
    EXPECT_EQ(mech().GetHistoryData(0), "unknown");
    EXPECT_EQ(mech().GetHistoryData(1), "");
    EXPECT_EQ(mech().GetHistoryData(3), "Custom Plate");
    EXPECT_EQ(mech().GetHistoryData(4), "");  // a blank is shown as "Unknown" and stays blank
    EXPECT_EQ(mech().GetHistoryData(7), "Trueshot 9");
    // "unknown" matches "Unknown" only without case, so it is not taken as the listed entry. It is
    // added as an extra item after the sorted list, at index 3.
    EXPECT_EQ(pane.combos[0].items,
              QStringList({"Brask Foundry", "Talvan Heavy Works", "Unknown", "unknown"}));
    EXPECT_EQ(pane.combos[0].extra, 3);
    // A blank field whose list lacks "Unknown" is shown empty, with no entry selected.
    EXPECT_EQ(pane.combos[1].index, -1);
    // With no list, the design's own text becomes the combo's only item.
    EXPECT_EQ(pane.combos[7].items, QStringList({"Trueshot 9"}));
    EXPECT_EQ(pane.texts[0], "Overview text");
    EXPECT_TRUE(pane.JumpRowVisible());

    // The next design drops the extra entries of the last one.
    mech().SetHistoryData(0, "Brask Foundry");
    // Jumping 0 hides the jump-jet row (field 6) on the next show.
    mech().Fields().Jumping = 0;
    ShowOpened();
    // The extra "unknown" from the previous design is gone, so the list is back to its three file
    // entries.
    EXPECT_EQ(pane.combos[0].items.size(), 3);
    EXPECT_EQ(pane.combos[0].Text(), "Brask Foundry");
    EXPECT_FALSE(pane.JumpRowVisible());
    EXPECT_EQ(mech().GetHistoryData(6), "Unknown");  // the hidden row's field is kept
}

// ChooseEntry(0, 0) picks index 0 of the sorted manufacturer list, "Brask Foundry", and writes it
// into field 0.
TEST_F(HistoryPaneTest, UserEditsClearTheSavedFlagAndReachTheDesign) {
    ShowOpened();
    user.ChooseEntry(0, 0);
    EXPECT_EQ(mech().GetHistoryData(0), "Brask Foundry");
    EXPECT_FALSE(ws.IsSaved());

    ws.SetSaved(true);
    user.ChooseEntry(0, 0);  // the same entry again changes nothing
    EXPECT_TRUE(ws.IsSaved());
    // Text box 3 maps to history field 11: the boxes start at field 8 (texts[0] showed field 8
    // above), so 8 + 3 = 11. The CRLF pair is stored as typed.
    user.EditText(3, "Line one\r\nLine two");
    EXPECT_EQ(mech().GetHistoryData(11), "Line one\r\nLine two");
    EXPECT_FALSE(ws.IsSaved());
}

// The reset is traced field by field. Field 0 becomes "Unknown", which its list holds. Field 1
// takes the first entry, since its list lacks "Unknown". Field 3 becomes "Unknown" and the extra
// "Custom Plate" item is dropped. Field 7 keeps its text because it has no list. Text field 9
// (texts[1]) is emptied, and the weapon rows are untouched.
TEST_F(HistoryPaneTest, ResetSetsUnknownOrFirstEntryEmptiesTextsAndKeepsWeaponRows) {
    mech().SetHistoryData(0, "Talvan Heavy Works");
    mech().SetHistoryData(3, "Custom Plate");
    mech().SetHistoryData(7, "Trueshot 9");
    mech().SetHistoryData(9, "Capable");
    Mount(ws, kMediumLaser, 1, {{5, 4, 1}});
    ShowOpened();
    ASSERT_EQ(pane.weapons.size(), 1);

    EditorModelAccess::History(ws).ResetHistoryData();  // as File > New does: the flag is the caller's
    EXPECT_TRUE(ws.IsSaved());
    EXPECT_EQ(mech().GetHistoryData(0), "Unknown");
    EXPECT_EQ(mech().GetHistoryData(1), "Kell Station");
    EXPECT_EQ(mech().GetHistoryData(3), "Unknown");
    EXPECT_EQ(pane.combos[3].items, QStringList({"Unknown"}));
    EXPECT_EQ(mech().GetHistoryData(7), "Trueshot 9");  // empty list: kept
    EXPECT_EQ(mech().GetHistoryData(9), "");
    EXPECT_EQ(pane.weapons.size(), 1);

    // The user's reset command does clear the flag, unlike the bare reset above.
    user.ResetCommand();
    EXPECT_FALSE(ws.IsSaved());
}

// The three Medium Lasers (mounts 1, 3 and 5) merge into one row with count "3". The row takes the
// model "Corvane Arms" from the first of them. The ammunition and the ECM get no row. The LRM-10,
// mounted without a model, shows "unknown".
TEST_F(HistoryPaneTest, WeaponRowsCountEntriesOfATypeAndSkipEquipmentAndAmmunition) {
    Mount(ws, kMediumLaser, 1, {{5, 4, 1}}, false, "Corvane Arms");
    Mount(ws, kAC10Ammo, 2, {{4, 4, 1}});
    Mount(ws, kMediumLaser, 3, {{5, 5, 1}});
    Mount(ws, kGuardianECM, 4, {{1, 0, 2}});
    Mount(ws, kMediumLaser, 5, {{0, 4, 1}});
    Mount(ws, kLRM10, 6, {{1, 2, 2}});
    EditorModelAccess::History(ws).LoadHistoryWeapons();
    ASSERT_EQ(pane.weapons.size(), 2);
    EXPECT_EQ(pane.weapons[0].count, "3");
    EXPECT_EQ(pane.weapons[0].name, "Medium Laser");
    EXPECT_EQ(pane.weapons[0].model, "Corvane Arms");
    EXPECT_EQ(pane.weapons[0].dbIndex, kMediumLaser);
    EXPECT_EQ(pane.weapons[1].model, "unknown");

    // With no mounted weapon there are no rows, so choosing row 0 never calls the callback and no
    // picker is shown.
    ws.CurrentMech().Fields().Weapons = {MountedWeapon::FreeEntry()};
    EditorModelAccess::History(ws).LoadHistoryWeapons();
    EXPECT_TRUE(pane.weapons.isEmpty());
    bool shown = false;
    user.ChooseWeaponModel(0, [&](WeaponModelPicker&) { shown = true; });
    EXPECT_FALSE(shown);
}

// Both lasers carry "Hollis Custom", so the picker lists the weapon's other models next to it,
// then "unknown". Cancelling leaves the design and the saved flag as they were.
TEST_F(HistoryPaneTest, PickerOffersTheDatabaseModelsTheCurrentOneAndUnknown) {
    Mount(ws, kMediumLaser, 1, {{5, 4, 1}}, false, "Hollis Custom");
    Mount(ws, kMediumLaser, 2, {{5, 5, 1}}, false, "Hollis Custom");
    Mount(ws, kLRM10, 3, {{1, 2, 2}});
    EditorModelAccess::History(ws).LoadHistoryWeapons();
    ws.SetSaved(true);

    QStringList offered;
    user.ChooseWeaponModel(0, [&](WeaponModelPicker& p) {
        offered = p.Items();
        p.CancelCommand();
    });
    EXPECT_EQ(offered, QStringList({"Brightline Optics", "Corvane Arms", "Hollis Custom", "unknown"}));
    EXPECT_TRUE(ws.IsSaved());
    EXPECT_EQ(mech().Weapons()[0].Manufacturer, "Hollis Custom");

    // Item 1 is "Corvane Arms". Selecting it sets the model of every weapon counted in row 0, here
    // weapons 0 and 1, and clears the flag.
    user.ChooseWeaponModel(0, [&](WeaponModelPicker& p) {
        p.Select(1);
        p.SelectCommand();
    });
    EXPECT_EQ(pane.weapons[0].model, "Corvane Arms");
    EXPECT_EQ(mech().Weapons()[0].Manufacturer, "Corvane Arms");
    EXPECT_EQ(mech().Weapons()[1].Manufacturer, "Corvane Arms");
    EXPECT_FALSE(ws.IsSaved());

    // A row without a model offers "unknown" once; choosing it stores "unknown".
    user.ChooseWeaponModel(1, [&](WeaponModelPicker& p) {
        offered = p.Items();
        p.Select(0);
        p.SelectCommand();
    });
    EXPECT_EQ(offered, QStringList({"unknown"}));
    EXPECT_EQ(mech().Weapons()[2].Manufacturer, "unknown");
}

// The editor shows the sorted list, so Select(1) is "Talvan Heavy Works". After Done the pane
// reloads the list. The design's field 0 is then no longer listed and falls back to "Unknown",
// which clears the flag. The file is rewritten sorted.
TEST_F(HistoryPaneTest, EditorCloseReloadsTheListAndADeletedChoiceFallsBackToUnknown) {
    mech().SetHistoryData(0, "Talvan Heavy Works");
    mech().SetHistoryData(3, "Custom Plate");
    ShowOpened();

    user.EditPickList(0, [](PickListEditor& e) {
        EXPECT_EQ(e.Title(), "Manufacturer");
        e.Select(1);  // Talvan Heavy Works
        e.Delete();
        e.Save();
        e.Done();
    });
    EXPECT_EQ(pane.combos[0].items, QStringList({"Brask Foundry", "Unknown"}));
    EXPECT_EQ(mech().GetHistoryData(0), "Unknown");
    EXPECT_FALSE(ws.IsSaved());
    EXPECT_EQ(app.read("manufact.dat"), QByteArray("Brask Foundry\r\nUnknown\r\n"));

    // An editor closed without a change of the design's text leaves the flag alone, and
    // the design's own text stays shown.
    ws.SetSaved(true);
    // Closing with no edit still reloads the list, but "Custom Plate" stays shown as the design's
    // own extra entry.
    user.EditPickList(3, [](PickListEditor& e) { e.Done(); });
    EXPECT_EQ(pane.combos[3].Text(), "Custom Plate");
    EXPECT_EQ(mech().GetHistoryData(3), "Custom Plate");
    EXPECT_TRUE(ws.IsSaved());
}

// The first import has no scripted file answer, so the dialog counts as cancelled. The design and
// the flag are unchanged, and exactly one file dialog was shown.
TEST_F(HistoryPaneTest, ImportTakesTheFileOverShowsItAndClearsTheFlag) {
    ShowOpened();
    CommonDialog dialog;
    user.ImportCommand(dialog, ImportHistory);  // cancelled
    EXPECT_TRUE(ws.IsSaved());
    ASSERT_EQ(ui_.services.shown.size(), 1);
    EXPECT_EQ(ui_.services.shown[0].file.title, "Import History");

    HistoryRecord record;
    // Thirteen texts in all. Field 2 gets a listed engine so combo 2 matches a file entry. Texts 8
    // to 12 fill text boxes 0 to 4, so texts[4] holds "Text 12".
    for (int i = 0; i < 13; ++i) record.Texts[std::size_t(i)] = QStringLiteral("Text %1").arg(i);
    record.Texts[2] = QStringLiteral("Norrell 300");
    BinaryWriter w;
    // The header is written with the file format's own constants, so the import reads the record.
    w.writeHeader(QString::fromLatin1(kHistoryFileHeader), kHistoryFileHeaderWidth, kHistoryFileVersion);
    w.write(record);
    app.write("old.hst", w.data());
    ui_.services.fileAnswers = {app.file("old.hst")};
    user.ImportCommand(dialog, ImportHistory);
    EXPECT_FALSE(ws.IsSaved());
    EXPECT_EQ(pane.combos[2].Text(), "Norrell 300");
    EXPECT_EQ(pane.combos[0].Text(), "Text 0");  // shown as the design's own entry
    EXPECT_EQ(pane.texts[4], "Text 12");
    EXPECT_EQ(mech().GetHistoryData(0), "Text 0");
}

TEST_F(HistoryPaneTest, EditorRefreshesShowTheJumpRowAndRebuildTheWeaponRows) {
    mech().Fields().Jumping = 3;
    // A tonnage update also refreshes the jump row from the design's jumping value.
    ws.UpdateAllTonnages(false);
    EXPECT_TRUE(pane.JumpRowVisible());
    mech().Fields().Jumping = 0;
    ws.UpdateAllTonnages(false);
    EXPECT_FALSE(pane.JumpRowVisible());

    Mount(ws, kMediumLaser, 1, {{5, 4, 1}});
    // Refreshing the selected weapons rebuilds the history weapon rows as well.
    ws.Weapons().RefreshSelectedWeapons();
    ASSERT_EQ(pane.weapons.size(), 1);
    EXPECT_EQ(pane.weapons[0].name, "Medium Laser");
}

TEST_F(HistoryPaneTest, NewDesignResetsThePaneAndCountsAsSaved) {
    user.EditText(0, "Typed");
    // ChooseEntry(0, 1) picks "Talvan Heavy Works"; both edits are then discarded by New.
    user.ChooseEntry(0, 1);
    EXPECT_FALSE(ws.IsSaved());
    ws.NewDesign();
    EXPECT_TRUE(ws.IsSaved());
    EXPECT_EQ(pane.texts[0], "");
    EXPECT_EQ(pane.combos[0].Text(), "Unknown");
    EXPECT_EQ(mech().GetHistoryData(0), "Unknown");
}

TEST_F(HistoryPaneTest, OpeningAFileKeepsATextTheListLacksAndStaysSaved) {
    const QString path = app.file("hollis.zqm");
    {
        DesignEditor writer;
        BuildWorkedExample(writer);
        writer.CurrentMech().SetHistoryData(0, "Hollis Yards");
        writer.CurrentMech().SetHistoryData(2, "norrell 300");
        writer.CurrentMech().SetHistoryData(8, "Opened text.");
        ASSERT_TRUE(SaveMech(writer.CurrentMech(), path, true));
    }
    QString reason;
    ASSERT_TRUE(ws.OpenMech(path, false, reason)) << reason.toStdString();
    EXPECT_TRUE(ws.IsSaved());
    EXPECT_EQ(pane.combos[0].Text(), "Hollis Yards");
    EXPECT_EQ(pane.combos[2].Text(), "norrell 300");
    // "norrell 300" differs from "Norrell 300" only in case. It is kept as typed and placed right
    // after its listed twin, ahead of "Unknown".
    EXPECT_EQ(pane.combos[2].items, QStringList({"Norrell 300", "norrell 300", "Unknown"}));
    EXPECT_EQ(mech().GetHistoryData(0), "Hollis Yards");
    EXPECT_EQ(mech().GetHistoryData(2), "norrell 300");
    EXPECT_EQ(pane.texts[0], "Opened text.");
    // The opened design's weapons fill the weapon rows too.
    ASSERT_EQ(pane.weapons.size(), 1);
}
