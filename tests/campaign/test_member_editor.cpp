// The member editor's model: skill selections, configuration lists, the file choice, the
// damage editor hand-over and the Done refusal.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "CampaignFixture.h"
#include "campaign/DamageEditorModel.h"
#include "campaign/MemberEditorModel.h"

namespace {
using MemberEditorTest = CampaignTest;
}

// Each case sets up a fresh model with one gunnery and piloting pair and checks the index text
// each skill list shows. With ten skill items (indexes 0 to 9), gunnery 9 shows as 9, while
// gunnery 12 or -1 and piloting 10 show as 0.
TEST_F(MemberEditorTest, SkillSelections) {
    struct Case {
        qint16 gunnery, piloting;
        int gunIndex, pilotIndex;
    };
    const Case cases[] = {
        {4, 5, 4, 5}, {12, 5, 0, 5}, {3, 11, 3, 3}, {-1, -1, 0, 0}, {9, 0, 9, 0}, {0, 10, 0, 0},
    };
    for (const Case& c : cases) {
        // Labels each failure with its gunnery/piloting pair, since all six cases run in one test.
        SCOPED_TRACE(testing::Message() << c.gunnery << "/" << c.piloting);
        MemberEditorModel e;
        // No file and no pilot name are given, so only the skill arguments matter here; "N/A" with
        // a default member keeps the configuration list out of the way.
        e.SetupMech(QString(), QString(), c.gunnery, c.piloting, QStringLiteral("N/A"), clsCampaignMech());
        EXPECT_EQ(e.GunneryText(), QString::number(c.gunIndex));
        EXPECT_EQ(e.PilotingText(), QString::number(c.pilotIndex));
    }
    EXPECT_EQ(MemberEditorModel::SkillItems().size(), 10);
}

// A file that exists but does not read as a design leaves the model with no design and an empty
// file field. Done then refuses and shows one message without an icon.
TEST_F(MemberEditorTest, AnUnreadableFileEmptiesTheFieldAndDoneRefuses) {
    ASSERT_TRUE(folder.write("junk.zqm", "not a mech"));
    MemberEditorModel e;
    e.SetupMech(folder.file("junk.zqm"), QStringLiteral("Anna"), 4, 5, QStringLiteral("N/A"),
                clsCampaignMech());
    EXPECT_TRUE(e.txtMechFile.isEmpty());
    EXPECT_EQ(e.design(), nullptr);
    EXPECT_FALSE(e.Done());
    EXPECT_EQ(ui.services.messageTexts(), QStringList{"You need to supply a pilot name and mech file."});
    EXPECT_EQ(ui.services.messages().at(0).icon, MsgIcon::None);

    // Cleared so the next check sees only what EditStatus reports.
    ui.services.clear();
    // Without a design, EditStatus must show its own message and never build a damage editor; the
    // callback fails the test if it is ever reached.
    e.EditStatus([](DamageEditorModel&) {
        ADD_FAILURE() << "no damage editor without a design";
        return true;
    });
    EXPECT_EQ(ui.services.messageTexts(),
              QStringList{"You need to select a valid mech before editting its status."});
    EXPECT_EQ(ui.services.messages().at(0).title, QStringLiteral("No mech selected"));

    // A pilot name of blanks only is refused too.
    ui.services.clear();
    // A valid design with a pilot name of three blanks is refused by Done just like an empty name,
    // so the name is judged without its blanks.
    MemberEditorModel blank;
    blank.SetupMech(writeDesign("a.zqm"), QStringLiteral("   "), 4, 5, QStringLiteral("N/A"),
                    clsCampaignMech());
    EXPECT_FALSE(blank.Done());
    // Done reads txtPilot when it is called, so a name typed after setup is enough to pass.
    blank.txtPilot = QStringLiteral("Anna");
    EXPECT_TRUE(blank.Done());
}

// The member handed in carries an old file name, 3 points of armor damage at location 10 and
// location 2 destroyed. Choosing a design clears all of that on the model's copy and resets the
// configuration list to a disabled "N/A".
TEST_F(MemberEditorTest, ChoosingAFileClearsTheCopysDamageAndAFailedChoiceKeepsTheFolder) {
    const QString design = writeDesign("a.zqm");
    clsCampaignMech member;
    member.SetFileName(QStringLiteral("old.zqm"));
    member.SetArmorDamage(10, 3);
    member.SetDestroyLocStatus(2, true);
    MemberEditorModel e;
    e.SetupMech(QString(), QStringLiteral("P"), 4, 5, QStringLiteral("N/A"), member);
    // The scripted services answer the next file dialog with this path.
    ui.services.fileAnswers.push_back(design);
    e.ChooseMechFile();
    EXPECT_EQ(e.txtMechFile, design);
    EXPECT_EQ(e.member().FileName(), design);
    EXPECT_EQ(e.member().GetArmorDamage(10), 0);
    EXPECT_FALSE(e.member().IsLocDestroyed(2));
    EXPECT_EQ(e.omniItems, QStringList{"N/A"});
    EXPECT_FALSE(e.omniEnabled);
    // The dialog folder becomes the chosen file's folder, with a trailing slash.
    EXPECT_EQ(e.DialogFolder(), folder.path() + QLatin1Char('/'));
    const FileDialogRequest asked = ui.services.shown.at(0).file;
    EXPECT_EQ(asked.title, QStringLiteral("Select Mech"));

    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("sub")));
    ASSERT_TRUE(folder.write("sub/junk.zqm", "junk"));
    // A second choice, an unreadable file in a subfolder, empties the field but keeps the copy's
    // file name and the earlier folder.
    ui.services.fileAnswers.push_back(folder.file("sub/junk.zqm"));
    e.ChooseMechFile();
    EXPECT_TRUE(e.txtMechFile.isEmpty());
    EXPECT_EQ(e.member().FileName(), design);
    EXPECT_EQ(e.DialogFolder(), folder.path() + QLatin1Char('/'));
    // The caller's member was never touched.
    EXPECT_EQ(member.GetArmorDamage(10), 3);
}

// The callback stands for the damage editor dialog and returns whether it was accepted. A refused
// edit changes nothing, while an accepted one copies armor, structure and destroyed boxes back to
// the model's copy.
TEST_F(MemberEditorTest, DamageEditorValuesReachTheCopyOnlyAfterDone) {
    MemberEditorModel e;
    e.SetupMech(writeDesign("a.zqm"), QStringLiteral("P"), 4, 5, QStringLiteral("N/A"), clsCampaignMech());
    e.EditStatus([](DamageEditorModel& d) {
        d.SetArmorCurrent(10, 2);
        return false;
    });
    EXPECT_EQ(e.member().GetArmorDamage(10), 0);
    e.EditStatus([](DamageEditorModel& d) {
        d.SetArmorCurrent(10, 2);
        d.SetIntPermanent(3, 1);
        // Toggles location 7's destroyed box, read back below as IsLocDestroyed(7).
        d.ToggleBox(7);
        return d.Done();
    });
    EXPECT_EQ(e.member().GetArmorDamage(10), 2);
    EXPECT_EQ(e.member().GetPermIntDamage(3), 1);
    EXPECT_TRUE(e.member().IsLocDestroyed(7));
}

// "Müller – 1" uses only characters Windows-1252 holds, so it is kept. The Greek and Japanese
// names are refused with a message naming the path and, in parentheses, the characters that cannot
// be stored, separated by a blank.
TEST_F(MemberEditorTest, AFileWhosePathTheUnitFileCannotHoldIsRefusedWithItsCharacters) {
    const QString kept = writeDesign(QStringLiteral("M\u00FCller \u2013 1.zqm"));
    const QString greek = writeDesign(QStringLiteral("\u03A9mega.zqm"));
    const QString cjk = writeDesign(QStringLiteral("\u65E5\u672C.zqm"));
    // Both refused files must exist, so that a refusal comes from the name and not from a missing
    // file.
    ASSERT_TRUE(QFileInfo::exists(greek) && QFileInfo::exists(cjk));
    MemberEditorModel e;
    e.SetupMech(QString(), QStringLiteral("P"), 4, 5, QStringLiteral("N/A"), clsCampaignMech());
    ui.services.fileAnswers.push_back(kept);
    e.ChooseMechFile();
    // shownTexts() is printed on failure to show which message was raised instead.
    ASSERT_EQ(e.txtMechFile, kept) << shownTexts();
    EXPECT_TRUE(ui.services.messageTexts().isEmpty());
    const struct {
        QString path;
        QString named;
    } refused[] = {{greek, QStringLiteral("\u03A9")}, {cjk, QStringLiteral("\u65E5 \u672C")}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.path.toStdString());
        ui.services.clear();
        ui.services.fileAnswers.push_back(r.path);
        e.ChooseMechFile();
        // A refused choice leaves both the field and the copy on the last accepted file.
        EXPECT_EQ(e.txtMechFile, kept);
        EXPECT_EQ(e.member().FileName(), kept);
        ASSERT_EQ(ui.services.messages().size(), 1);
        const MessageRequest shown = ui.services.messages().at(0);
        EXPECT_EQ(shown.title, QStringLiteral("Select Mech"));
        EXPECT_TRUE(shown.text.contains(r.path));
        EXPECT_TRUE(shown.text.contains(QStringLiteral("(") + r.named + QStringLiteral(")")));
    }
}
