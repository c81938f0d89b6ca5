// The "Charts" tab of the main window: selecting it computes and paints the chart of the
// design of the moment; the other tabs leave the chart alone and clear the armor selection.

#include <QComboBox>
#include <QDir>
#include <QTabWidget>

#include "MainWindowFixture.h"
#include "rules/Vocabulary.h"
#include "ui/chart/ChartTab.h"

TEST_F(MainWindowTest, SelectingTheChartsTabDrawsTheChartOfTheDesign) {
    frmMain& w = makeWindow();
    auto* tab = w.findChild<ChartTab*>();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(w.SSTab1->widget(4), tab);
    DesignEditor& editor = w.Editor();
    // A laser added behind the chart's back shows once the tab is selected.
    Mech& mech = editor.CurrentMech();
    for (qint16 i = 0; i < static_cast<qint16>(gWeapons.size()); ++i) {
        if (gWeapons[size_t(i)].name == QLatin1String("Medium Laser") && gWeapons[size_t(i)].techbase == 0) {
            qint16 id = -1;
            mech.AddWeapon(i, true, id);
            break;
        }
    }
    editor.armor.selectedArmorLoc = 2;
    w.SSTab1->setCurrentIndex(2);
    EXPECT_EQ(editor.armor.selectedArmorLoc, -1);
    EXPECT_TRUE(editor.chart.Regions().empty());
    w.SSTab1->setCurrentIndex(4);
    ASSERT_FALSE(editor.chart.Regions().empty());
    EXPECT_TRUE(editor.chart.Regions().front().Info.contains("Medium Laser"));
    EXPECT_EQ(tab->cmboShowHexes->count(), editor.chart.controls.cmboShowHexes.items.size());
    EXPECT_EQ(tab->cmboShowHexes->currentText(), QString("9"));
    const QByteArray dir = qgetenv("QX_RENDER_DIR");
    if (!dir.isEmpty()) w.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath("main_charts.png"));
}
