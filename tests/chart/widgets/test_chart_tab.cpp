// The "Charts" tab offscreen on a design built from the shipped weapons database: the
// controls show the chart model, the user's choices reach its handlers, the pointer fills
// the information box, and the picture is painted from the plan (saved as a PNG when
// QX_RENDER_DIR names a folder).

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "chart/DamageChartPane.h"
#include "common/AppPaths.h"
#include "common/Settings.h"
#include "editor/DesignEditor.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"
#include "support/TestSupport.h"
#include "ui/chart/ChartPicture.h"
#include "ui/chart/ChartTab.h"

namespace {

// Each test gets a fresh editor holding one 65-ton design armed from the loaded weapon list, and a
// chart pane that reads that editor's current design. The global weapon list and settings are
// saved in SetUp and put back in TearDown, so later tests see them as they were.
class ChartTabTest : public ::testing::Test {
protected:
    // The folders are set before LoadWeaponData, so the data is looked up from the built binary
    // folder and anything written lands in the temporary scratch folder.
    void SetUp() override {
        saved_ = gWeapons;
        savedSettings_ = gSettings;
        gSettings = IniSettings{};
        AppPaths::setProgramFolder(BuiltBinFolder());
        AppPaths::setWritableFolder(scratch_.path());
        ASSERT_TRUE(LoadWeaponData(gWeapons));
        Mech& m = ws.CurrentMech();
        m.SetTechBase(0);
        m.SetTechLevel(2);
        m.SetTonnage(65);
        m.SetWalking(4);
        m.SetHSCount(10);
        // "Medium Laser" is listed twice, so the design carries two of them; each name is looked
        // up separately by Add.
        for (const char* name : {"PPC", "Medium Laser", "Medium Laser", "LRM-15", "SRM-6", "Large Laser"})
            Add(m, name);
        m.SetPhysicalType(PhysicalHatchet);
        m.SetRAPhysical(true);
        // Tonnages are recomputed only after all equipment is placed, so the design's totals
        // include everything before a chart is drawn.
        m.ReCalcAllTonnages();
        m.CalcTotalTonnage();
    }
    void TearDown() override {
        AppPaths::setProgramFolder(QString());
        AppPaths::setWritableFolder(QString());
        gWeapons = saved_;
        gSettings = savedSettings_;
    }
    // Takes the first weapon-list entry with this name and tech base 0, the base the design is set
    // to. A name not found records a non-fatal failure and adds nothing, so the test goes on with
    // a smaller loadout.
    static void Add(Mech& m, const char* name) {
        for (size_t i = 0; i < gWeapons.size(); ++i) {
            if (gWeapons[i].name == QLatin1String(name) && gWeapons[i].techbase == 0) {
                qint16 id = -1;
                m.AddWeapon(static_cast<qint16>(i), true, id);
                return;
            }
        }
        ADD_FAILURE() << "no item " << name;
    }
    // Writes a screenshot only when QX_RENDER_DIR is set and non-empty; otherwise nothing is
    // written to disk.
    void Save(QWidget& w, const QString& name) {
        const QByteArray dir = qgetenv("QX_RENDER_DIR");
        if (!dir.isEmpty()) w.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(name));
    }

    // Declared first, so it is built before and destroyed after every later member, the editor and
    // pane included.
    ScriptedServicesFixture ui_;
    QTemporaryDir scratch_;
    std::vector<WeaponRecord> saved_;
    IniSettings savedSettings_;
    DesignEditor ws;
    // The pane is declared after ws, so the editor exists before the accessor can run. The
    // accessor returns whichever design is current at each call, so a later ReplaceDesign is seen
    // by the pane.
    DamageChartPane pane{[this]() -> Mech& { return ws.CurrentMech(); }, [] { return false; },
                         [] { return false; }};
};

TEST_F(ChartTabTest, ControlsShowTheModelAndForwardChoices) {
    ChartTab tab(pane);
    // Hooking changed to Refresh makes the widgets follow every model change that the pane
    // reports.
    pane.changed = [&tab] { tab.Refresh(); };
    tab.resize(tab.minimumSize());
    tab.show();
    pane.GenerateChart();
    // The widgets are checked against the model rather than against fixed values, so the checks
    // hold for whatever entries the chart produces.
    EXPECT_EQ(tab.cmboShowHexes->count(), pane.controls.cmboShowHexes.items.size());
    EXPECT_EQ(tab.cmboShowHexes->currentText(), pane.controls.cmboShowHexes.Text());
    EXPECT_EQ(tab.cmboGunSkill->currentText(), QString("4"));
    EXPECT_EQ(tab.lblDamPerWeap->text(), pane.controls.lblDamPerWeap.caption);
    EXPECT_NE(tab.lblDamPerWeap->text(), QString("0"));
    EXPECT_EQ(tab.Label3->text(), QString("Chart type:"));
    EXPECT_EQ(tab.cboxShowHeatLimited->text(), QString("Show damage limited by heat"));

    // The user's choices reach the handlers.
    tab.cmboChartType->setCurrentIndex(1);
    // Choosing an entry in the real combo box reaches the model's index. In the checks that
    // follow, the gunnery skill box is enabled for chart type 1 and disabled for type 0.
    EXPECT_EQ(pane.controls.cmboChartType.index, 1);
    EXPECT_TRUE(tab.cmboGunSkill->isEnabled());
    tab.cmboChartType->setCurrentIndex(0);
    EXPECT_FALSE(tab.cmboGunSkill->isEnabled());
    tab.cmboChartType->setCurrentIndex(1);
    tab.cmboShowHexes->setCurrentIndex(4);
    // Index 4 is the fifth hex choice, and the plan's last hex label then reads 5.
    EXPECT_EQ(pane.Plan().hexLabels.back().text, QString("5"));
    tab.cmboGunSkill->setCurrentIndex(2);
    // Changing the gunnery skill recomputes the chart, which moves the hex choice back to the last
    // entry.
    EXPECT_EQ(tab.cmboShowHexes->currentIndex(),
              tab.cmboShowHexes->count() - 1);  // reset by the recomputation
    const size_t plainBars = pane.Regions().size();
    // Ticking the heat-limited box adds bars for damage under heat, so the region count must grow.
    tab.cboxShowHeatLimited->setChecked(true);
    EXPECT_GT(pane.Regions().size(), plainBars);
    tab.cmboChartType->setCurrentIndex(0);

    // The pointer over the first bar fills the information box.
    const ChartRegion* found = nullptr;
    // The last heat-limited region larger than 6 pixels each way is kept, so a point 3 pixels
    // inside its lower-left corner lies within it.
    for (const ChartRegion& r : pane.Regions())
        if (r.heatLimited && r.bottom - r.top > 6 && r.right - r.left > 6) found = &r;
    ASSERT_NE(found, nullptr);
    const ChartRegion& bar = *found;
    QMouseEvent move(QEvent::MouseMove, QPointF(bar.left + 3, bar.bottom - 3), QPointF(), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // The move event is sent straight to the picture widget, so no real pointer or window focus is
    // needed.
    QApplication::sendEvent(tab.picChart, &move);
    EXPECT_TRUE(tab.txtChartInfo->toPlainText().startsWith("Max damage, limited by heat, at range"))
        << tab.txtChartInfo->toPlainText().toStdString();
    // A blank line must separate at least two parts of the information text.
    EXPECT_TRUE(tab.txtChartInfo->toPlainText().contains("\n\n"));
    Save(tab, "chart_tab.png");
}

TEST_F(ChartTabTest, ThePictureIsPaintedFromThePlanAndKeptWhenRepainted) {
    ChartTab tab(pane);
    pane.changed = [&tab] { tab.Refresh(); };
    tab.resize(tab.minimumSize());
    tab.show();
    pane.GenerateChart();
    pane.ShowHeatLimitedClicked(true);
    // Only exact pure green and pure yellow pixels are counted; shaded edges in other colours do
    // not count.
    const auto countColours = [](const QImage& img) {
        int green = 0, yellow = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                if (c == qRgb(0, 255, 0)) ++green;
                if (c == qRgb(255, 255, 0)) ++yellow;
            }
        return std::pair(green, yellow);
    };
    const QImage first = tab.picChart->grab().toImage();
    const auto [green, yellow] = countColours(first);
    EXPECT_GT(green, 100);
    EXPECT_GT(yellow, 100);
    // Painted again (as after being covered): the same picture.
    EXPECT_EQ(tab.picChart->grab().toImage(), first);
    // Unticking drops the yellow bars.
    pane.ShowHeatLimitedClicked(false);
    // With heat-limited bars turned off, not one pure yellow pixel may remain.
    EXPECT_EQ(countColours(tab.picChart->grab().toImage()).second, 0);
    Save(*tab.picChart, "chart_picture.png");
}

TEST_F(ChartTabTest, ADesignWithoutWeaponsDisablesTheOptions) {
    // The design is replaced before the tab is built, so the pane reads the empty design through
    // its accessor.
    ws.ReplaceDesign();
    ChartTab tab(pane);
    pane.changed = [&tab] { tab.Refresh(); };
    tab.show();
    pane.GenerateChart();
    // The object name in the message tells which of the listed controls failed to be disabled.
    for (QWidget* w : std::initializer_list<QWidget*>{tab.cmboShowHexes, tab.cmboChartType, tab.Label3,
                                                      tab.Label4, tab.txtChartInfo, tab.cmboGunSkill,
                                                      tab.lblGunSkillDesc, tab.cboxShowHeatLimited})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(tab.lblDamPerMech->text(), QString("0"));
}

TEST_F(ChartTabTest, NoLabelCutsItsTextOff) {
    ChartTab tab(pane);
    pane.changed = [&tab] { tab.Refresh(); };
    tab.show();
    // The widths are compared after show, once the layout has given each label its real size.
    for (QLabel* label : tab.findChildren<QLabel*>())
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
}

}  // namespace
