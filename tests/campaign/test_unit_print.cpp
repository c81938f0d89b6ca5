// Printing a unit's ticked members on a recording printer: which rows, in which order,
// with which pilot and damage, and what is left as it was afterwards.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <optional>

#include "CampaignFixture.h"
#include "campaign/UnitPrint.h"
#include "campaign/UnitWindowModel.h"
#include "editor/DesignEditor.h"
#include "files/OpenChanges.h"
#include "print/ArmorMarks.h"
#include "print/RecordingSurface.h"
#include "rules/ConstructionTables.h"
#include "support/BatchRecordingSurface.h"
#include "support/EventHookServices.h"
#include "support/Golden.h"

namespace {

QByteArray Golden(const QString& name) {
    QFile file(QStringLiteral(QX_TESTS_SOURCE_DIR "/campaign/golden/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing golden file " << name.toStdString();
        return {};
    }
    return file.readAll();
}

int Count(const QStringList& lines, const QString& line) { return int(lines.count(line)); }

// Body locations.
enum { LA, LT, LL, RL, RT, RA, CT, HD, LTR, RTR, CTR };

}  // namespace

class UnitPrintTest : public CampaignTest {
protected:
    // A unit of the given records, loaded into the model, with the given rows ticked.
    void load(const std::vector<UnitRecord>& records, std::initializer_list<int> ticked) {
        ASSERT_TRUE(WriteUnitFile(folder.file("unit.zqu"), QStringLiteral("U"), records));
        ASSERT_EQ(model.LoadUnitFile(folder.file("unit.zqu")), UnitReadResult::Ok);
        for (int row : ticked) model.SetChecked(row, true);
        ui.services.clear();
    }
    UnitRecord member(const QString& file, const QString& pilot) {
        UnitRecord r;
        r.FileName = file;
        r.PilotName = pilot;
        r.PilotSkill = 5;
        r.GunnerySkill = 4;
        r.OmniConfig = QStringLiteral("N/A");
        return r;
    }
    UnitWindowModel model;
    RecordingSurface printer;
    // The sheet draws one circle per armor and structure point only with the plots loaded.
    BuiltPointPlots plots{folder};
};

TEST_F(UnitPrintTest, TickedRowsOnlyInListOrderAndTheMainDesignUntouched) {
    const QString a = writeDesign("a.zqm", {QStringLiteral("Alpha"), QStringLiteral("AL-1")});
    const QString b = writeDesign("b.zqm", {QStringLiteral("Bravo"), QStringLiteral("BR-2")});
    const QString c = writeDesign("c.zqm", {QStringLiteral("Charlie"), QStringLiteral("CH-3")});
    ASSERT_TRUE(folder.write("junk.zqm", "not a mech"));
    load({member(a, "Anna"), member(b, "Bert"), member(QString(), "Nobody"),
          member(folder.file("junk.zqm"), "Jo"), member(c, "Chloe")},
         {0, 2, 3, 4});

    // The main window's design: opened from a file and saved.
    DesignEditor main;
    QString reason;
    ASSERT_TRUE(main.OpenMech(b, true, reason));
    main.SetSaved(true);

    EXPECT_EQ(UnitPrint(model, printer), 2);
    const QStringList lines = printer.Lines();
    EXPECT_EQ(Count(lines, "enddoc"), 2);
    const QString text = printer.Text();
    EXPECT_TRUE(text.contains("Anna"));
    EXPECT_TRUE(text.contains("Chloe"));
    EXPECT_FALSE(text.contains("Bert"));
    EXPECT_LT(text.indexOf("Anna"), text.indexOf("Chloe"));
    // The file that does not open is named when the printing has ended, and printing went on.
    EXPECT_FALSE(ui.services.messages().isEmpty());

    EXPECT_EQ(main.CurrentMech().MechName(), QStringLiteral("Bravo"));
    EXPECT_EQ(main.CurrentMech().SaveFilename(), b);
    EXPECT_TRUE(main.IsSaved());
    EXPECT_TRUE(model.takesInput());
    EXPECT_TRUE(model.statusText().isEmpty());
    EXPECT_EQ(ui.services.busyDepth, 0);
}

// Members whose design files cannot be read (gone, not a mech file, a folder, cut short) are
// passed over without a word while the others print. When the command has ended and the
// window takes input again, one message names each member with the reason the list gives,
// as the unit's load names them, and nothing is logged as a fault. A design whose open lets
// something fall back still says so, once, and prints.
TEST_F(UnitPrintTest, MembersWhoseDesignsCannotBeReadAreNamedOnceWithTheListsReasons) {
    const QString a = writeDesign("a.zqm", {QStringLiteral("Alpha"), QStringLiteral("AL-1")});
    const QString c = writeDesign("c.zqm", {QStringLiteral("Charlie"), QStringLiteral("CH-3")});
    // Improved jump jets at rules level 2: the open changes them to standard ones.
    Mech leaper;
    leaper.Fields().MechName = QStringLiteral("Leaper");
    leaper.Fields().MechModel = QStringLiteral("LP-1");
    leaper.Fields().Tonnage = 50;
    leaper.Fields().Armor.fill(8);
    leaper.SetTechLevel(2);
    leaper.SetWalking(5);
    leaper.SetJumpJetType(1);
    leaper.SetJumping(5);
    const QString falls = folder.file("leaper.zqm");
    ASSERT_TRUE(SaveMech(leaper, falls, true));
    const QByteArray whole = folder.read("a.zqm");
    ASSERT_TRUE(folder.write("junk.zqm", "not a mech"));
    ASSERT_TRUE(folder.write("cut-in-header.zqm", whole.left(10)));
    ASSERT_TRUE(folder.write("cut-in-half.zqm", whole.left(whole.size() / 2)));
    ASSERT_TRUE(folder.write("cut-by-a-byte.zqm", whole.left(whole.size() - 1)));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("folder.zqm")));
    const QString header = QStringLiteral("This mech file has an incorrect header.");
    const QString damaged = QStringLiteral("(321) This mech file is damaged and will not be opened: ");
    const struct {
        const char* pilot;
        const char* file;
        QString reasonStart;
    } unreadable[] = {
        {"Gone", "gone.zqm", QStringLiteral("The file does not exist.")},
        {"Junk", "junk.zqm", header},
        {"Dir", "folder.zqm", QStringLiteral("(75) Path/File access error: is a folder")},
        {"Head", "cut-in-header.zqm", header},
        {"Half", "cut-in-half.zqm", damaged},
        {"Byte", "cut-by-a-byte.zqm", damaged},
    };
    std::vector<UnitRecord> records{member(a, "Anna")};
    for (const auto& u : unreadable) {
        SCOPED_TRACE(u.pilot);
        records.push_back(member(folder.file(u.file), u.pilot));
        // The list's reason is the reader's own kind of message, never an exception's text.
        QString why;
        EXPECT_EQ(OpenCampaignMechFile(folder.file(u.file), &why), nullptr);
        EXPECT_TRUE(why.startsWith(u.reasonStart)) << why.toStdString();
    }
    records.push_back(member(falls, "Lea"));
    records.push_back(member(c, "Chloe"));

    // The members as the load names them.
    ASSERT_TRUE(WriteUnitFile(folder.file("unit.zqu"), QStringLiteral("U"), records));
    ASSERT_EQ(model.LoadUnitFile(folder.file("unit.zqu")), UnitReadResult::Ok);
    ASSERT_EQ(ui.services.messages().size(), 1) << shownTexts();
    const QString closing = QStringLiteral("\r\n\r\nThey stay in the unit");
    const QString loaded = ui.services.messageTexts().first();
    const QString namedAtLoad = loaded.left(loaded.indexOf(closing));
    ASSERT_TRUE(namedAtLoad.startsWith("The design files of these members could not be opened:\r\n\r\n"));
    for (const auto& u : unreadable)
        EXPECT_TRUE(
            namedAtLoad.contains(QStringLiteral("\t%1: %2\r\n\t\t").arg(u.pilot, folder.file(u.file))))
            << u.pilot;
    for (int row = 0; row < model.list().count(); ++row) model.SetChecked(row, true);

    EventHookServices services;
    ScopedServices installed(services);
    QList<bool> takingInput;
    services.onMessage = [&](const MessageRequest&) { takingInput.append(model.takesInput()); };

    EXPECT_EQ(UnitPrint(model, printer), 3);
    const QString text = printer.Text();
    for (const char* pilot : {"Anna", "Lea", "Chloe"}) EXPECT_TRUE(text.contains(pilot)) << pilot;
    const QList<MessageRequest> shown = services.messages();
    ASSERT_EQ(shown.size(), 2) << services.messageTexts().join("\n").toStdString();
    EXPECT_EQ(shown.at(0).title, kOpenChangesTitle);
    EXPECT_EQ(shown.at(1).title, QStringLiteral("Designs not opened"));
    EXPECT_EQ(shown.at(1).icon, MsgIcon::Exclamation);
    EXPECT_EQ(shown.at(1).buttons, MsgButtons::Ok);
    EXPECT_EQ(shown.at(1).text,
              namedAtLoad + QStringLiteral("\r\n\r\nTheir record sheets were not printed."));
    EXPECT_EQ(takingInput, (QList<bool>{false, true})) << "the end's message after the command";
    QFile log(gLogFile);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_FALSE(log.readAll().contains("OpenMech"));
    EXPECT_EQ(services.busyDepth, 0);
    EXPECT_TRUE(model.takesInput());
}

TEST_F(UnitPrintTest, NoTickedRowsPrintNothing) {
    load({member(writeDesign("a.zqm"), "Anna")}, {});
    EXPECT_EQ(UnitPrint(model, printer), 0);
    EXPECT_TRUE(printer.Lines().isEmpty());
    EXPECT_TRUE(ui.services.shown.isEmpty());
    EXPECT_TRUE(model.statusText().isEmpty());
}

TEST_F(UnitPrintTest, TheMembersDamageReachesTheSheet) {
    ASSERT_TRUE(plots.loaded()) << plots.failure().toStdString();
    // 50 tons, 8 armor points in every location.
    const QString a = writeDesign("a.zqm", {QStringLiteral("Alpha"), QStringLiteral("AL-1")});
    UnitRecord damaged = member(a, "Anna");
    damaged.LocDestroyed[LT] = true;
    damaged.ArmorDamage[CTR] = 3;
    damaged.PermArmorDamage[RA] = 2;
    damaged.IntDamage[CT] = 2;
    damaged.PermIntDamage[LL] = 1;
    load({member(a, "Anna"), damaged}, {0});
    ASSERT_EQ(UnitPrint(model, printer), 1);
    const QStringList intact = printer.Lines();
    printer.Clear();
    model.SetChecked(0, false);
    model.SetChecked(1, true);
    ASSERT_EQ(UnitPrint(model, printer), 1);
    const QStringList damagedLines = printer.Lines();

    // Every point of a location in plot order: intact rings, then a dot in a ring for each
    // point of current damage, then a filled disc for each point of permanent damage (a
    // destroyed location: every point); nothing past the location's points.
    struct Case {
        const char* what;
        bool internal;
        int location;
        int current, permanent;
    };
    const int ltStructure = gGetInternalPoints(LT, 50, 0);
    const Case cases[] = {
        {"center torso rear armor", false, CTR, 3, 0},
        {"right arm armor", false, RA, 0, 2},
        {"center torso structure", true, CT, 2, 0},
        {"left leg structure", true, LL, 0, 1},
        {"destroyed left torso armor", false, LT, 0, 8},
        {"destroyed left torso rear armor", false, LTR, 0, 8},
        {"destroyed left torso structure", true, LT, 0, ltStructure},
        {"right torso armor", false, RT, 0, 0},
    };
    for (const auto& [sheet, lines] : {std::pair{"intact", intact}, std::pair{"damaged", damagedLines}}) {
        const std::optional<qint32> top = FindArmorDiagramTop(lines, ArmorDiagramArt::Outline::Biped);
        ASSERT_TRUE(top.has_value()) << sheet;
        const bool isDamaged = lines == damagedLines;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(sheet) + " sheet, " + c.what);
            const int total = c.internal ? gGetInternalPoints(qint16(c.location), 50, 0) : 8;
            const int current = isDamaged ? c.current : 0;
            const int permanent = isDamaged ? c.permanent : 0;
            const std::vector<ArmorMark> marks = ArmorMarksAt(lines, c.internal, c.location, *top);
            ASSERT_GE(marks.size(), std::size_t(total));
            for (std::size_t i = 0; i < marks.size(); ++i) {
                const int point = int(i);
                const ArmorMarkKind want = point >= total                        ? ArmorMarkKind::None
                                           : point < total - current - permanent ? ArmorMarkKind::Ring
                                           : point < total - permanent           ? ArmorMarkKind::Dotted
                                                                                 : ArmorMarkKind::Disc;
                EXPECT_EQ(marks[i].kind(), want) << "point " << point;
            }
        }
    }

    // The lines of the damaged sheet that the intact one does not have.
    QStringList differing;
    for (const QString& line : damagedLines)
        if (!intact.contains(line)) differing.append(line);
    const QByteArray dump = differing.join('\n').toUtf8() + '\n';
    WriteGoldenIfAsked(dump, QStringLiteral("unit-campaign-damage.txt"));
    EXPECT_FALSE(differing.isEmpty());
    EXPECT_EQ(dump, Golden("unit-campaign-damage.txt"));
}

TEST_F(UnitPrintTest, APrinterFailureEndsTheRunWithTheWindowUsable) {
    const QString a = writeDesign("a.zqm");
    load({member(a, "Anna"), member(a, "Bert")}, {0, 1});
    printer.FailAtOperation(3);
    EXPECT_EQ(UnitPrint(model, printer), 0);
    EXPECT_FALSE(ui.services.messages().isEmpty());
    EXPECT_TRUE(model.takesInput());
    EXPECT_TRUE(model.statusText().isEmpty());
    EXPECT_EQ(ui.services.busyDepth, 0);
}

TEST_F(UnitPrintTest, TheSheetsAreOneJobHoweverTheCommandEnds) {
    const QString a = writeDesign("a.zqm");
    load({member(a, "Anna"), member(a, "Bert"), member(a, "Cleo")}, {0, 1, 2});
    struct Case {
        const char* name;
        int failAt;           // the printer fails at this operation (0: never)
        const char* failEnd;  // the end of the job fails with this text
        int printed;
        QStringList events;
        const char* reportedUnder;
    };
    const Case cases[] = {
        {"complete", 0, "", 3, {"begin 0", "end 3"}, nullptr},
        {"printer failure", 3, "", 0, {"begin 0", "end 0"}, "PrintMech"},
        {"unfinished", 0, "Unable to write /x/unit.pdf: disk full", 3, {"begin 0", "end 3"}, "UnitPrint"},
    };
    for (const Case& c : cases) {
        BatchRecordingSurface surface;
        surface.FailAtOperation(c.failAt);
        surface.failBatchEnd = c.failEnd;
        ui.services.clear();
        EXPECT_EQ(UnitPrint(model, surface), c.printed) << c.name;
        EXPECT_EQ(surface.batchEvents, c.events) << c.name;
        EXPECT_FALSE(surface.InBatch()) << c.name;
        EXPECT_FALSE(surface.HasError()) << c.name;
        EXPECT_TRUE(model.takesInput()) << c.name;
        const QString shown = ui.services.messageTexts().join("\n");
        EXPECT_EQ(shown.contains("Function: "), c.reportedUnder != nullptr) << c.name;
        if (c.reportedUnder) {
            EXPECT_TRUE(shown.contains(QStringLiteral("Function: ") + c.reportedUnder)) << c.name;
        }
        if (*c.failEnd) {
            EXPECT_TRUE(shown.contains(c.failEnd)) << c.name;
        }
    }
}
