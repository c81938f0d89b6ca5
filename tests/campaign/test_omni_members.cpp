// Members flying a locked OmniMech (the file suite's two-configuration design, "Prime"
// current and "Alt A"): the member editor's configuration list and the list's Battle Value.
#include <gtest/gtest.h>

#include "campaign/CampaignMech.h"
#include "campaign/MemberEditorModel.h"
#include "campaign/UnitList.h"
#include "files/FilesFixture.h"
#include "files/MechFixtures.h"

class OmniMemberTest : public FilesTest {
protected:
    QString omniFile() {
        const QString path = file("omni.zqm");
        EXPECT_TRUE(WriteFile(path, BuildV2Omni().data()));
        return path;
    }
};

TEST_F(OmniMemberTest, TheEditorOffersTheConfigurationsAndPicksByExactName) {
    const QString path = omniFile();
    struct Case {
        QString asked;
        QString shown;
    };
    for (const Case& c : {Case{"Alt A", "Alt A"}, Case{"alt a", "Prime"}, Case{"N/A", "Prime"}}) {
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
