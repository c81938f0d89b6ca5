// The unit window's commands on its model: loading and saving unit files, members whose
// design is missing, the list's Battle Value columns, totals and sort, Add, Edit, Delete
// and the question when a changed unit is closed.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "CampaignFixture.h"
#include "UnitBytes.h"
#include "campaign/MemberEditorModel.h"
#include "campaign/UnitWindowModel.h"
#include "rules/BVData.h"

// Each test gets a fresh model on top of CampaignTest, which supplies the scratch folder,
// writeDesign and the scripted ui.services that record every message and dialog and answer them
// from the queued fileAnswers and messageAnswers.
class UnitWindowTest : public CampaignTest {
protected:
    // An editor run that picks the file, names the pilot and sets the skills.
    UnitWindowModel::MemberEditorRunner choose(const QString& file, const QString& pilot, int gunnery,
                                               int piloting) {
        // Captures by copy because the runner is stored in the model and runs later, inside Add or
        // Edit. The file answer is queued just before ChooseMechFile so that the scripted open
        // dialog returns it. An empty file skips choosing and keeps the editor's current design.
        return [=, this](MemberEditorModel& e) {
            if (!file.isEmpty()) {
                ui.services.fileAnswers.push_back(file);
                e.ChooseMechFile();
            }
            e.txtPilot = pilot;
            e.gunneryIndex = gunnery;
            e.pilotingIndex = piloting;
            // The editor's Done result is what the model sees: true commits the editor's copy of
            // the member, false acts as Cancel.
            return e.Done();
        };
    }
    // A unit of three members on disk; the second names a mech file that is missing here.
    QString threeMemberUnit() {
        // The third value of each design is its stored Battle Value, which the list shows in the
        // base column and scales by the member's skills in the adjusted one.
        const QString a = writeDesign("a.zqm", {QStringLiteral("Alpha"), QStringLiteral("AL-1"), 1000});
        const QString c = writeDesign("c.zqm", {QStringLiteral("Gamma"), QStringLiteral("Gamma"), 900});
        UnitBytes b;
        b.head(2, "  Lancers  ", 3);
        b.record(2, a.toLocal8Bit(), "Anna", 5, 4, "N/A", 1);
        // A Windows path that does not exist on the test machine, so this member loads without a
        // design but keeps its record.
        b.record(2, "D:\\elsewhere\\b.zqm", "Bert", 4, 3, "N/A", 2);
        b.record(2, c.toLocal8Bit(), "Chloe", 5, 3, "N/A", 3);
        const QString path = folder.file("lancers.zqu");
        EXPECT_TRUE(folder.write("lancers.zqu", b.data()));
        return path;
    }
    UnitWindowModel model;
};

namespace {

// Reads one column in the list's current shown order, so after a sort it gives the sorted texts,
// not the order the members were added.
QStringList Column(const UnitWindowModel& m, int column) {
    QStringList texts;
    for (const UnitRow& r : m.list().rows()) texts.append(r.texts[column]);
    return texts;
}

}  // namespace

TEST_F(UnitWindowTest, ANewWindowShowsAnEmptyUnit) {
    EXPECT_EQ(model.infoText(),
              QStringLiteral("Number of Mechs: 0     Total base BV: 0     Total adjusted BV: 0"));
    EXPECT_FALSE(model.isChanged());
    EXPECT_TRUE(model.CanClose());
    EXPECT_TRUE(ui.services.shown.isEmpty());
}

TEST_F(UnitWindowTest, LoadingKeepsMembersWhoseDesignIsMissingAndSavesThemBackUnchanged) {
    const QString path = threeMemberUnit();
    ASSERT_EQ(model.LoadUnitFile(path), UnitReadResult::Ok) << shownTexts();
    EXPECT_EQ(model.unitName(), QStringLiteral("Lancers"));
    EXPECT_EQ(Column(model, kColPilot), (QStringList{"Anna", "Bert", "Chloe"}));
    EXPECT_EQ(Column(model, kColMech), (QStringList{"AL-1 Alpha", "", "Gamma"}));
    // The missing design counts as 0 in both columns. Chloe's skills of 5 and 3 raise 900 to 990,
    // so the totals are 1000 + 0 + 900 = 1900 and 1000 + 0 + 990 = 1990.
    EXPECT_EQ(Column(model, kColBV), (QStringList{"1000", "0", "900"}));
    EXPECT_EQ(Column(model, kColAdjustedBV), (QStringList{"1000", "0", "990"}));
    EXPECT_EQ(model.infoText(),
              QStringLiteral("Number of Mechs: 3     Total base BV: 1900     Total adjusted BV: 1990"));
    // The tag is the member's place in the unit, and the member without a design still holds place
    // 1 and keeps its file name as it was read.
    EXPECT_EQ(model.list().rows()[1].tag, 1);
    EXPECT_EQ(model.unit().Mech(1).FileName(), QStringLiteral("D:\\elsewhere\\b.zqm"));
    // The missing design is named once, when the unit is shown.
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_TRUE(
        ui.services.messageTexts().at(0).contains(QStringLiteral("\tBert: D:\\elsewhere\\b.zqm\r\n")));
    ui.services.clear();

    // Saved again, the file is the same byte for byte (the name was trimmed on load).
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray original = f.readAll();
    // The header and version take 25 + 2 bytes, so the 100-byte name field starts at 27. On load "
    // Lancers  " was trimmed, and the save pads "Lancers" with 93 spaces. Every other byte must
    // come back unchanged.
    original.replace(27, 100, QByteArray("Lancers") + QByteArray(93, ' '));
    const QString again = folder.file("again.zqu");
    ASSERT_TRUE(model.SaveUnitFile(again));
    EXPECT_EQ(folder.read("again.zqu"), original);
    EXPECT_EQ(ui.services.messageTexts(), QStringList{"Unit saved"});
}

// Each with the reason its file did not open, on a line of its own.
TEST_F(UnitWindowTest, MembersWhoseDesignsDoNotOpenAreNamedInOneMessage) {
    const QString a = writeDesign("a.zqm");
    ASSERT_TRUE(folder.write("junk.zqm", "not a mech"));
    UnitBytes b;
    b.head(2, "Mixed", 5);
    b.record(2, a.toLocal8Bit(), "Anna", 5, 4, "N/A", 1);
    // The padded pilot name appears trimmed in the message, as "\tBert: ".
    b.record(2, folder.file("gone.zqm").toLocal8Bit(), " Bert ", 4, 3, "N/A", 2);
    b.record(2, folder.file("junk.zqm").toLocal8Bit(), "Jo", 4, 3, "N/A", 3);
    // A record with an empty file name is listed as "(no design file)" rather than with a reader's
    // reason.
    b.record(2, "", "Nobody", 4, 3, "N/A", 4);
    b.record(2, a.toLocal8Bit(), "Chloe", 5, 3, "N/A", 5);
    ASSERT_TRUE(folder.write("mixed.zqu", b.data()));
    ASSERT_EQ(model.LoadUnitFile(folder.file("mixed.zqu")), UnitReadResult::Ok);
    EXPECT_EQ(model.list().count(), 5);
    EXPECT_EQ(
        ui.services.messageTexts(),
        QStringList{QStringLiteral("The design files of these members could not be opened:\r\n\r\n"
                                   "\tBert: ") +
                    folder.file("gone.zqm") + QStringLiteral("\r\n\t\tThe file does not exist.\r\n\tJo: ") +
                    folder.file("junk.zqm") +
                    QStringLiteral("\r\n\t\tThis mech file has an incorrect header. The file is either not a "
                                   "Quorvalindrex mech or the file is corrupt. It will not be opened."
                                   "\r\n\tNobody: (no design file)\r\n\r\nThey stay in the unit, without a "
                                   "design, and are saved with it as they are.")});
    EXPECT_EQ(ui.services.messages().at(0).title, QStringLiteral("Designs not opened"));
    EXPECT_EQ(ui.services.messages().at(0).icon, MsgIcon::Exclamation);

    // A unit whose designs all open loads without a word.
    ui.services.clear();
    UnitBytes good;
    good.head(2, "Good", 1);
    good.record(2, a.toLocal8Bit(), "Anna", 5, 4, "N/A", 1);
    ASSERT_TRUE(folder.write("good.zqu", good.data()));
    ASSERT_EQ(model.LoadUnitFile(folder.file("good.zqu")), UnitReadResult::Ok);
    EXPECT_TRUE(ui.services.shown.isEmpty());
}

TEST_F(UnitWindowTest, ANegativeCountLoadsTheUnitsNameWithoutMembers) {
    // Loads a full unit first, so the empty list that follows proves the negative count replaced
    // the three members.
    ASSERT_EQ(model.LoadUnitFile(threeMemberUnit()), UnitReadResult::Ok);
    ui.services.clear();
    UnitBytes b;
    b.head(2, "Empty Lance", -2);
    b.record(2, "a.zqm", "Anna", 5, 4, "N/A", 1);  // never read
    ASSERT_TRUE(folder.write("negative.zqu", b.data()));
    ASSERT_EQ(model.LoadUnitFile(folder.file("negative.zqu")), UnitReadResult::Ok);
    EXPECT_EQ(model.unitName(), QStringLiteral("Empty Lance"));
    EXPECT_EQ(model.list().count(), 0);
    EXPECT_EQ(model.infoText(),
              QStringLiteral("Number of Mechs: 0     Total base BV: 0     Total adjusted BV: 0"));
    EXPECT_TRUE(ui.services.shown.isEmpty());
}

TEST_F(UnitWindowTest, ARefusedFileLeavesTheShownUnitAsItWas) {
    ASSERT_EQ(model.LoadUnitFile(threeMemberUnit()), UnitReadResult::Ok);
    const QByteArray good = folder.read("lancers.zqu");
    struct Case {
        QByteArray bytes;
        QString message;
    };
    // Byte 25 is where the version begins; setting it to 3 leaves the rest of the file intact and
    // gives the version message rather than the invalid-file one.
    QByteArray v3 = good;
    v3[25] = 3;
    // The three refusals in order: a file cut off partway through the second record, a 25-byte
    // header that does not match, and a wrong version.
    const Case cases[] = {
        {good.left(300), "This is an invalid unit file."},
        {QByteArray("quorvalindrex unit file  ") + good.mid(25), "This is an invalid unit file."},
        {v3, "The unit file is not of the correct version."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ui.services.clear();
        ASSERT_TRUE(folder.write("bad.zqu", c.bytes));
        EXPECT_NE(model.LoadUnitFile(folder.file("bad.zqu")), UnitReadResult::Ok);
        EXPECT_EQ(ui.services.messageTexts(), QStringList{c.message});
        EXPECT_EQ(ui.services.messages().at(0).title, QStringLiteral("Invalid file"));
        // Each refusal must leave the three Lancers members, the name and the last file as they
        // were. It must also release the window: it takes input again and the busy depth is back
        // to 0.
        EXPECT_EQ(model.list().count(), 3);
        EXPECT_EQ(model.unitName(), QStringLiteral("Lancers"));
        EXPECT_EQ(model.lastUnitFile(), folder.file("lancers.zqu"));
        EXPECT_TRUE(model.takesInput());
        EXPECT_EQ(ui.services.busyDepth, 0);
    }
    // The file was closed: a valid file loads after a refused one.
    EXPECT_EQ(model.LoadUnitFile(folder.file("lancers.zqu")), UnitReadResult::Ok);
}

TEST_F(UnitWindowTest, LoadUnitAsksForTheFileAndReportsAMissingOne) {
    ui.services.fileAnswers.push_back(folder.file("nothing.zqu"));
    model.LoadUnit();
    // The missing file is reported with its own text, and the open dialog is the first thing
    // shown, before the message.
    EXPECT_EQ(ui.services.messageTexts(), QStringList{"That file doesn't exist"});
    ASSERT_EQ(ui.services.shown.at(0).kind, ScriptedUiServices::Shown::OpenFile);
    EXPECT_EQ(ui.services.shown.at(0).file.title, QStringLiteral("Open Unit"));
    EXPECT_TRUE(ui.services.shown.at(0).file.filter.startsWith(QStringLiteral("Quorvalindrex Units (*.zqu")));
    // Nothing is queued in fileAnswers, so the scripted dialog returns no file and the load stops
    // without another message.
    model.LoadUnit();  // cancelled: nothing
    EXPECT_EQ(ui.services.messageTexts().size(), 1);
}

TEST_F(UnitWindowTest, SaveUnitChecksTheNameAddsTheSuffixAndAsksBeforeOverwriting) {
    // A name that is only spaces is refused before any dialog opens, and the trimmed, now empty,
    // name is written back to the model.
    model.setUnitName(QStringLiteral("   "));
    EXPECT_FALSE(model.SaveUnit());
    EXPECT_EQ(ui.services.messageTexts(), QStringList{"You have not given this unit a name."});
    EXPECT_TRUE(model.unitName().isEmpty());

    ui.services.clear();
    model.setUnitName(QStringLiteral(" Guard "));
    // The chosen path has no suffix; the request's defaultSuffix "zqu" is what leads to guard.zqu
    // being written.
    ui.services.fileAnswers.push_back(folder.file("guard"));
    EXPECT_TRUE(model.SaveUnit());
    EXPECT_EQ(model.unitName(), QStringLiteral("Guard"));
    const FileDialogRequest request = ui.services.shown.at(0).file;
    EXPECT_EQ(request.title, QStringLiteral("Save Unit"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("zqu"));
    EXPECT_EQ(request.fileName, QStringLiteral("Guard"));
    EXPECT_TRUE(QFileInfo::exists(folder.file("guard.zqu")));
    EXPECT_EQ(model.lastUnitFile(), folder.file("guard.zqu"));

    // Over an existing file: No stops, Yes writes (a longer old file is cut to the new one).
    ASSERT_TRUE(folder.write("guard.zqu", QByteArray(5000, 'x')));
    ui.services.clear();
    ui.services.fileAnswers.push_back(folder.file("guard.zqu"));
    ui.services.messageAnswers.push_back(MsgResult::No);
    EXPECT_FALSE(model.SaveUnit());
    EXPECT_EQ(ui.services.messageTexts(), QStringList{"Overwrite existing unit?"});
    // With No, the 5000-byte placeholder is left whole. With Yes, the file is cut to the 129 bytes
    // of an empty unit: header, version, name and a 2-byte count.
    EXPECT_EQ(folder.read("guard.zqu").size(), 5000);
    ui.services.fileAnswers.push_back(folder.file("guard.zqu"));
    ui.services.messageAnswers.push_back(MsgResult::Yes);
    EXPECT_TRUE(model.SaveUnit());
    EXPECT_EQ(folder.read("guard.zqu").size(), 25 + 2 + 100 + 2);
    // The next dialog starts with the last file.
    ui.services.clear();
    // No answers are queued, so this save is cancelled; only the request it shows is checked.
    model.SaveUnit();
    EXPECT_EQ(ui.services.shown.at(0).file.fileName, QStringLiteral("guard.zqu"));
    EXPECT_EQ(ui.services.shown.at(0).file.folder, folder.path() + QLatin1Char('/'));
}

TEST_F(UnitWindowTest, AFailedSaveIsReportedAndForgetsNothing) {
    ASSERT_EQ(model.LoadUnitFile(threeMemberUnit()), UnitReadResult::Ok);
    // Deleting the first member marks the unit as changed, so that the test can check the failed
    // save keeps that flag.
    model.Delete(0);  // a change
    ui.services.clear();
    // The folder does not exist, so the write fails. The last file stays lancers.zqu and "Unit
    // saved" is not shown.
    EXPECT_FALSE(model.SaveUnitFile(folder.file("no/such/folder/x.zqu")));
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_EQ(ui.services.messages().at(0).title, QStringLiteral("Save Error"));
    EXPECT_FALSE(ui.services.messageTexts().contains("Unit saved"));
    EXPECT_EQ(model.lastUnitFile(), folder.file("lancers.zqu"));
    EXPECT_TRUE(model.isChanged());
    EXPECT_TRUE(model.takesInput());
}

TEST_F(UnitWindowTest, AChangedUnitAsksBeforeItIsClosed) {
    const QString design = writeDesign("a.zqm");
    model.setMemberEditorRunner(choose(design, "Anna", 4, 5));
    model.Add();
    ASSERT_TRUE(model.isChanged());
    ui.services.clear();

    // Each answer is used by the next CanClose. Cancel keeps the window, and No lets it close
    // without saving.
    ui.services.messageAnswers.push_back(MsgResult::Cancel);
    EXPECT_FALSE(model.CanClose());
    const MessageRequest asked = ui.services.messages().at(0);
    EXPECT_EQ(asked.text, QStringLiteral("Save changes to this unit?"));
    EXPECT_EQ(asked.title, QStringLiteral("Unit Management"));
    EXPECT_EQ(asked.buttons, MsgButtons::YesNoCancel);

    ui.services.messageAnswers.push_back(MsgResult::No);
    EXPECT_TRUE(model.CanClose());

    // Yes saves; a save that does not happen keeps the window open.
    ui.services.messageAnswers.push_back(MsgResult::Yes);
    // Yes starts a save that stops at the missing unit name, so the window must stay open.
    EXPECT_FALSE(model.CanClose());  // no unit name
    model.setUnitName(QStringLiteral("U"));
    ui.services.messageAnswers.push_back(MsgResult::Yes);
    ui.services.fileAnswers.push_back(folder.file("u.zqu"));
    // After a save that succeeds the unit is no longer changed. The final CanClose therefore
    // returns true without asking, and consumes no answer.
    EXPECT_TRUE(model.CanClose());
    EXPECT_FALSE(model.isChanged());
    EXPECT_TRUE(model.CanClose());
}

TEST_F(UnitWindowTest, AddAndCancelReuseTheIndexAndFillTheBattleValueColumns) {
    const QString plain = writeDesign("plain.zqm", {QStringLiteral("Hunter"), QStringLiteral("HN-2"), 1000});
    const QString small =
        writeDesign("small.zqm", {QStringLiteral("Scout"), QStringLiteral("Scout"), 1000, /*cockpit*/ 2});
    // A runner that returns false is a cancelled Add. No row appears, and place 0 in the unit
    // stays inactive for the next Add to reuse.
    model.setMemberEditorRunner([](MemberEditorModel&) { return false; });
    model.Add();
    EXPECT_EQ(model.list().count(), 0);
    EXPECT_FALSE(model.unit().Mech(0).Active());

    struct Case {
        QString file;
        int gunnery;
        int piloting;
        QString mech, bv, adjusted;
    };
    const Case cases[] = {
        {plain, 4, 5, "HN-2 Hunter", "1000", "1000"},
        {plain, 3, 5, "HN-2 Hunter", "1000", "1100"},
        // A Small cockpit looks up piloting 5, on the value without the cockpit's .98 that the
        // stored Battle Value holds (1000 / .98 x 1.10 = 1122.4); the member keeps 4.
        {small, 3, 4, "Scout", "1000", "1122"},
    };
    int row = 0;
    for (const Case& c : cases) {
        model.setMemberEditorRunner(choose(c.file, "P", c.gunnery, c.piloting));
        model.Add();
        const UnitRow& r = model.list().rows().at(std::size_t(row));
        EXPECT_EQ(r.tag, row);  // the first Add reused index 0
        EXPECT_EQ(r.texts[kColMech], c.mech);
        EXPECT_EQ(r.texts[kColBV], c.bv);
        EXPECT_EQ(r.texts[kColAdjustedBV], c.adjusted);
        EXPECT_EQ(r.texts[kColPiloting], QString::number(c.piloting));
        EXPECT_EQ(r.texts[kColOmniConfig], QStringLiteral("N/A"));
        EXPECT_EQ(model.unit().Mech(r.tag).PilotSkill(), c.piloting);
        EXPECT_EQ(model.unit().Mech(r.tag).FileName(), c.file);
        ++row;
    }
    EXPECT_EQ(model.infoText(),
              QStringLiteral("Number of Mechs: 3     Total base BV: 3000     Total adjusted BV: 3222"));
}

TEST_F(UnitWindowTest, EditWithCancelLeavesTheMemberAndDoneCommitsTheEditorsCopy) {
    const QString first = writeDesign("first.zqm", {QStringLiteral("One"), QStringLiteral("O-1"), 800});
    const QString second = writeDesign("second.zqm", {QStringLiteral("Two"), QStringLiteral("T-2"), 1200});
    model.setMemberEditorRunner(choose(first, "Anna", 4, 5));
    model.Add();
    // Damage on the committed member: 4 points at location 3. Choosing another file in the editor
    // clears it only in the editor's copy.
    model.unit().Mech(0).SetArmorDamage(3, 4);
    const clsCampaignMech before = model.unit().Mech(0);

    // A new file chosen (damage cleared) and then Cancel: nothing changes.
    model.setMemberEditorRunner([&](MemberEditorModel& e) {
        EXPECT_EQ(e.txtMechFile, first);
        EXPECT_EQ(e.txtPilot, QStringLiteral("Anna"));
        ui.services.fileAnswers.push_back(second);
        e.ChooseMechFile();
        EXPECT_EQ(e.member().GetArmorDamage(3), 0);
        return false;
    });
    model.Edit(0);
    EXPECT_EQ(model.unit().Mech(0), before);
    EXPECT_EQ(model.list().rows()[0].texts[kColMech], QStringLiteral("O-1 One"));

    model.setMemberEditorRunner(choose(second, "Bea", 2, 3));
    model.Edit(0);
    EXPECT_EQ(model.unit().Mech(0).FileName(), second);
    EXPECT_EQ(model.unit().Mech(0).GetArmorDamage(3), 0);
    EXPECT_EQ(model.unit().Mech(0).PilotName(), QStringLiteral("Bea"));
    EXPECT_EQ(model.list().rows()[0].texts[kColMech], QStringLiteral("T-2 Two"));
    EXPECT_EQ(model.list().rows()[0].texts[kColBV], QStringLiteral("1200"));
    // Row 5 does not exist, so Edit returns without opening an editor or changing the unit.
    model.Edit(5);  // no such row: nothing
}

TEST_F(UnitWindowTest, DeleteAsksAndSortingComparesTexts) {
    const QString a = writeDesign("a.zqm", {QStringLiteral("Aa"), QStringLiteral("Aa"), 999});
    const QString b = writeDesign("b.zqm", {QStringLiteral("Bb"), QStringLiteral("Bb"), 1000});
    const QString c = writeDesign("c.zqm", {QStringLiteral("Cc"), QStringLiteral("Cc"), 998});
    const QString d = writeDesign("d.zqm", {QStringLiteral("Dd"), QStringLiteral("Dd"), 997});
    model.setMemberEditorRunner(choose(a, "Zed", 4, 5));
    model.Add();
    model.setMemberEditorRunner(choose(b, "amy", 4, 5));
    model.Add();
    model.setMemberEditorRunner(choose(c, "Mo", 4, 5));
    model.Add();
    model.setMemberEditorRunner(choose(d, "Bea", 4, 5));
    model.Add();

    // The sort compares the cell texts, so "1000" sorts before "997". A second click on the same
    // column reverses the order.
    model.ClickColumn(kColBV);
    EXPECT_EQ(Column(model, kColBV), (QStringList{"1000", "997", "998", "999"}));  // as texts
    model.ClickColumn(kColBV);
    EXPECT_EQ(Column(model, kColBV), (QStringList{"999", "998", "997", "1000"}));
    model.ClickColumn(kColPilot);
    // The pilot sort ignores case: "amy" comes before "Bea", whereas a plain code-point order
    // would put it last.
    EXPECT_EQ(Column(model, kColPilot), (QStringList{"amy", "Bea", "Mo", "Zed"}));
    model.ClickColumn(kColPilot);
    EXPECT_EQ(Column(model, kColPilot), (QStringList{"Zed", "Mo", "Bea", "amy"}));

    ui.services.clear();
    ui.services.messageAnswers.push_back(MsgResult::No);
    // After the descending pilot sort, row 0 is Zed on design Aa. The question names both, and No
    // leaves all four rows.
    model.Delete(0);
    EXPECT_EQ(ui.services.messageTexts(),
              QStringList{"Are you sure you want to delete the entry for Zed piloting a Aa?"});
    EXPECT_EQ(ui.services.messages().at(0).title, QStringLiteral("Delete entry?"));
    EXPECT_EQ(model.list().count(), 4);
    ui.services.messageAnswers.push_back(MsgResult::Yes);
    model.Delete(0);
    EXPECT_EQ(Column(model, kColPilot), (QStringList{"Mo", "Bea", "amy"}));
    // Deleting Aa (999) leaves 1000 + 998 + 997 = 2995. All skills were gunnery 4 and piloting 5,
    // so the adjusted total is the same.
    EXPECT_EQ(model.infoText(),
              QStringLiteral("Number of Mechs: 3     Total base BV: 2995     Total adjusted BV: 2995"));

    // The file lists the members in the shown order (neither the order they were added in
    // nor that of their places in the unit), without the deleted one; loading it numbers
    // them from 0 in that order.
    model.setUnitName(QStringLiteral("S"));
    ASSERT_TRUE(model.SaveUnitFile(folder.file("s.zqu")));
    UnitWindowModel loaded;
    ASSERT_EQ(loaded.LoadUnitFile(folder.file("s.zqu")), UnitReadResult::Ok);
    EXPECT_EQ(Column(loaded, kColPilot), (QStringList{"Mo", "Bea", "amy"}));
    EXPECT_EQ(Column(loaded, kColMech), (QStringList{"Cc", "Dd", "Bb"}));
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(loaded.list().rows()[std::size_t(row)].tag, row);
        EXPECT_EQ(loaded.unit().Mech(row).FileName(), (QStringList{c, d, b}).at(row));
    }
}

TEST(UnitRowBV, OmniMechsUseTheirConfigurationsValue) {
    Mech design;
    MechFields& f = design.Fields();
    f.IsOmniMech = true;
    f.OmniBaseLocked = true;
    // BattleValue 1000 is used only when no configurations are stored. Otherwise, a name with no
    // match falls back to the first configuration's value, 1500.
    f.BattleValue = 1000;
    f.ConfigNames = {"Prime", "A"};
    f.ConfigBV = {1500, 1200};
    struct Case {
        QString config;
        QString bv;
    };
    // "a" matches "A", so the configuration name is compared without regard to case. "Gone"
    // matches nothing and gets the first configuration's 1500.
    for (const Case& c : {Case{"A", "1200"}, Case{"a", "1200"}, Case{"Gone", "1500"}}) {
        UnitRow row;
        row.texts[kColOmniConfig] = c.config;
        UpdateUnitRowBV(row, &design, 5, 4);
        EXPECT_EQ(row.texts[kColBV], c.bv) << c.config.toStdString();
    }
    f.ConfigNames.clear();
    f.ConfigBV.clear();
    UnitRow row;
    row.texts[kColOmniConfig] = "Prime";
    UpdateUnitRowBV(row, &design, 5, 4);  // no configuration stored: the design's own value
    EXPECT_EQ(row.texts[kColBV], QStringLiteral("1000"));
    // A null design gives an empty display name rather than failing.
    EXPECT_EQ(GetMechDisplayName(nullptr), QString());
}

// The member editors open their "Mech File" dialog in the folder the last one left it:
// kept by the window, or where the window is told to keep it, so that a later window
// starts there too.
TEST_F(UnitWindowTest, MemberEditorsOpenTheirFileDialogWhereTheLastOneLeftIt) {
    const QString design = writeDesign("a.zqm");
    const QString designFolder = QFileInfo(design).absolutePath() + QLatin1Char('/');
    QString kept;
    // The window writes the folder of the last chosen design into this caller-owned string, with a
    // trailing slash.
    model.KeepMemberFolderIn(kept);
    model.setMemberEditorRunner(choose(design, "Anna", 4, 5));
    model.Add();
    EXPECT_EQ(kept, designFolder);

    struct Case {
        const char* name;
        bool toldWhere;
        bool opensThere;
    };
    for (const Case& c :
         {Case{"a window told where", true, true}, Case{"a window of its own", false, false}}) {
        UnitWindowModel later;
        // A window told to keep its folder in the same string starts its editor's dialog there. A
        // window left to keep its own folder starts somewhere else.
        if (c.toldWhere) later.KeepMemberFolderIn(kept);
        QString opened;
        later.setMemberEditorRunner([&opened](MemberEditorModel& e) {
            opened = e.DialogFolder();
            return false;
        });
        later.Add();
        EXPECT_EQ(opened == designFolder, c.opensThere) << c.name;
    }
}
