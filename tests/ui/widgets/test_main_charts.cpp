// The "Charts" tab of the main window: selecting it computes and paints the chart of the
// design of the moment; the other tabs clear the armor selection. The compare command
// opens the variant comparison window.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include "MainWindowFixture.h"
#include "rules/Vocabulary.h"
#include "ui/chart/ChartTab.h"
#include "ui/variants/frmOmniComp.h"
#include "support/EditorModelAccess.h"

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
    EditorModelAccess::Armor(editor).selectedArmorLoc = 2;
    w.SSTab1->setCurrentIndex(2);
    EXPECT_EQ(editor.Armor().selectedArmorLoc, -1);
    EXPECT_TRUE(editor.Chart().Regions().empty());
    w.SSTab1->setCurrentIndex(4);
    ASSERT_FALSE(editor.Chart().Regions().empty());
    EXPECT_TRUE(editor.Chart().Regions().front().Info.contains("Medium Laser"));
    EXPECT_EQ(tab->cmboShowHexes->count(), editor.Chart().controls.cmboShowHexes.items.size());
    EXPECT_EQ(tab->cmboShowHexes->currentText(), QString("9"));
    // The user's choices on the tab reach the editor's chart.
    tab->cmboShowHexes->setCurrentIndex(2);
    EXPECT_EQ(editor.Chart().controls.cmboShowHexes.Text(), QString("3"));
    EXPECT_EQ(editor.Chart().Plan().hexLabels.back().text, QString("3"));
    tab->cboxShowHeatLimited->setChecked(true);
    EXPECT_TRUE(editor.Chart().controls.cboxShowHeatLimited.value);
    const QByteArray dir = qgetenv("QX_RENDER_DIR");
    if (!dir.isEmpty()) w.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath("main_charts.png"));
}

namespace {

// The main window answers the compare command with the comparison window, modally.
TEST_F(MainWindowTest, TheCompareCommandShowsTheComparisonWindow) {
    frmMain& w = makeWindow();
    DesignEditor& editor = w.Editor();
    Mech& mech = editor.CurrentMech();
    mech.SetTechLevel(2);
    mech.SetMechMod(2);
    ASSERT_TRUE(mech.LockBaseOmni());
    ASSERT_TRUE(mech.AddNewVariant("Prime"));
    mech.SetInitialOmniConfig("Prime");
    EditorModelAccess::Setup(editor).cmboOmniVariant.items = QStringList{"Prime"};
    EditorModelAccess::Setup(editor).cmboOmniVariant.index = 0;
    ui.services.inputAnswers.push_back(QString("Alpha"));
    editor.Omni().PButAddVariant_Click();
    ASSERT_EQ(mech.OmniConfigCount(), 2);

    QStringList names;
    QString title;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<frmOmniComp*>(QApplication::activeModalWidget());
        if (!shown) return;
        title = shown->windowTitle();
        for (int i = 0; i < shown->lvwBreakdown->topLevelItemCount(); ++i)
            names << shown->lvwBreakdown->topLevelItem(i)->text(0);
        shown->cmdDone->click();
    });
    editor.Omni().cmdOmniVariantCompare_Click();
    EXPECT_EQ(title, QString("Variant Comparison"));
    EXPECT_EQ(names, QStringList({"Prime", "Alpha"}));
    EXPECT_EQ(mech.OmniConfigCount(), 2);  // the design is only read
}

}  // namespace
