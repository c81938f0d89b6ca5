// The chart inside the design editor: an open computes and draws it, a quiet open leaves it
// alone, File > New clears it, and the editor reports every chart change.

#include "editor/EditorFixture.h"
#include "print/QtGtestPrinters.h"

namespace {

class ChartEditorTest : public EditorTest {
protected:
    qint16 Find(const char* name) const {
        for (size_t i = 0; i < gWeapons.size(); ++i)
            if (gWeapons[i].name == QLatin1String(name) && gWeapons[i].techbase == 0) return qint16(i);
        ADD_FAILURE() << name;
        return -1;
    }
    // A named design with two medium lasers and a PPC, written to a file.
    QString WriteDesign() {
        DesignEditor ed;
        ed.LoadNewDesign();
        ed.SetText(ed.Setup().txtName, "Chart");
        Mech& mech = ed.CurrentMech();
        for (const char* name : {"Medium Laser", "Medium Laser", "PPC"}) {
            qint16 id = -1;
            mech.AddWeapon(Find(name), true, id);
        }
        ed.UpdateAllTonnages();
        const QString path = folder.file("chart.zqm");
        EXPECT_TRUE(ed.Document().WriteMechFile(path)) << shownTexts();
        return path;
    }
};

TEST_F(ChartEditorTest, AnOpenDrawsTheChartAndAQuietOpenDoesNot) {
    const QString path = WriteDesign();
    QString reason;
    DesignEditor quiet;
    quiet.LoadNewDesign();
    ASSERT_TRUE(quiet.OpenMech(path, true, reason));
    EXPECT_EQ(quiet.Chart().State().LongestReach, 0);
    EXPECT_FALSE(quiet.Chart().Plan().drawn);

    DesignEditor shown;
    shown.LoadNewDesign();
    int chartNotices = 0;
    QObject::connect(&shown, &DesignEditor::paneChanged,
                     [&](EditorPane p) { chartNotices += p == EditorPane::Chart ? 1 : 0; });
    ASSERT_TRUE(shown.OpenMech(path, false, reason)) << reason.toStdString();
    EXPECT_GT(chartNotices, 0);
    EXPECT_EQ(shown.Chart().State().LongestReach, 18);  // the PPC's long range
    EXPECT_TRUE(shown.Chart().Plan().drawn);
    EXPECT_FALSE(shown.Chart().Regions().empty());
    EXPECT_EQ(shown.Chart().controls.cmboShowHexes.Text(), QString("18"));
    EXPECT_NE(shown.Chart().controls.lblDamPerMech.caption, QString("0"));

    // File > New: a design without weapons disables the options again.
    shown.NewDesign();
    EXPECT_EQ(shown.Chart().State().LongestReach, 0);
    EXPECT_FALSE(shown.Chart().controls.cmboChartType.enabled);
    EXPECT_EQ(shown.Chart().controls.lblDamPerWeap.caption, QString("0"));
}

}  // namespace
