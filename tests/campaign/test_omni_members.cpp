// Members flying a locked OmniMech (the file suite's two-configuration design, "Prime"
// current and "Alt A"): the member editor's configuration list and the list's Battle Value.
#include <gtest/gtest.h>

#include "campaign/CampaignMech.h"
#include "campaign/MemberEditorModel.h"
#include "campaign/UnitFile.h"
#include "campaign/UnitList.h"
#include "campaign/UnitPrint.h"
#include "campaign/UnitWindowModel.h"
#include "files/FilesFixture.h"
#include "files/MechFixtures.h"
#include "print/RecordingSurface.h"

class OmniMemberTest : public FilesTest {
protected:
    QString omniFile() {
        const QString path = file("omni.zqm");
        EXPECT_TRUE(WriteFile(path, BuildV2Omni().data()));
        return path;
    }
};

// The editor shows the configuration the member flies, the one the list values and the
// printing prints: a name in other letter case is that configuration, "N/A" (or no name) the
// live one, and a name the design no longer holds the first one.
TEST_F(OmniMemberTest, TheEditorOffersTheConfigurationsAndShowsTheOneTheMemberFlies) {
    const QString path = omniFile();
    struct Case {
        QString asked;
        QString shown;
    };
    for (const Case& c : {Case{"Alt A", "Alt A"}, Case{"alt a", "Alt A"}, Case{"N/A", "Prime"},
                          Case{"", "Prime"}, Case{"Gone", "Prime"}}) {
        SCOPED_TRACE(c.asked.toStdString());
        MemberEditorModel e;
        e.SetupMech(path, QStringLiteral("P"), 4, 5, c.asked, clsCampaignMech());
        ASSERT_NE(e.design(), nullptr);
        EXPECT_TRUE(e.omniEnabled);
        EXPECT_EQ(e.omniItems, (QStringList{"Prime", "Alt A"}));
        EXPECT_EQ(e.OmniText(), c.shown);
    }
    // The list's Battle Value follows the row's configuration.
    const std::unique_ptr<Mech> design = OpenCampaignMechFile(path);
    ASSERT_NE(design, nullptr);
    for (qint16 id : {qint16(0), qint16(1)}) {
        UnitRow row;
        row.texts[kColOmniConfig] = design->GetOmniConfigName(id);
        UpdateUnitRowBV(row, design.get(), 5, 4);
        EXPECT_EQ(row.texts[kColBV], QString::number(design->GetOmniBV(id)));
    }
}

TEST_F(OmniMemberTest, PrintingSwitchesToTheMembersConfigurationAndReportsOneThatIsGone) {
    const QString path = omniFile();
    std::vector<UnitRecord> records(3);
    const char* configs[] = {"Gone", "Alt A", "Prime"};
    const char* pilots[] = {"Gail", "Alma", "Pria"};
    for (int i = 0; i < 3; ++i) {
        records[i].FileName = path;
        records[i].PilotName = QString::fromLatin1(pilots[i]);
        records[i].OmniConfig = QString::fromLatin1(configs[i]);
    }
    ASSERT_TRUE(WriteUnitFile(file("omni.zqu"), QStringLiteral("O"), records));
    UnitWindowModel model;
    ASSERT_EQ(model.LoadUnitFile(file("omni.zqu")), UnitReadResult::Ok);
    for (int row = 0; row < 3; ++row) model.SetChecked(row, true);
    QStringList statuses;
    model.setStatusHook([&](const QString& text) { statuses.append(text); });
    services().clear();
    RecordingSurface printer;
    EXPECT_EQ(UnitPrint(model, printer), 2);
    EXPECT_EQ(printer.Lines().count(QStringLiteral("enddoc")), 2);
    // (The fixture's design also makes the open say which of its choices its lists lack.)
    const QStringList reported = services().messageTexts().filter(QStringLiteral("no longer in"));
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported.at(0).startsWith(QStringLiteral("The configuration \"Gone\" is no longer in ")));
    EXPECT_TRUE(reported.at(0).endsWith(QStringLiteral("The record sheet of Gail was not printed.")));
    // Only the member whose configuration is not the design's current one is switched.
    EXPECT_EQ(statuses.count(QStringLiteral("Changing omni config...")), 2);
    EXPECT_EQ(statuses.last(), QString());
    EXPECT_TRUE(printer.Text().contains(QStringLiteral("Alma")));
    EXPECT_TRUE(printer.Text().contains(QStringLiteral("Pria")));
}
