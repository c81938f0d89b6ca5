// The variant comparison window offscreen: its lists, tabs and button, header sorting,
// the layout that follows the window's size, and Escape. A three-configuration OmniMech
// built through the design's own configuration operations (saved as a PNG when
// QX_RENDER_DIR names a folder).

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "editor/DesignEditor.h"
#include "rules/Vocabulary.h"
#include "support/TestSupport.h"
#include "ui/variants/frmOmniComp.h"
#include "valuation/ValuationFixture.h"

namespace {

class OmniCompWindowTest : public ValuationFixture {
protected:
    // Builds three configurations through the Mech's own operations. Items mounted after Prime is
    // added belong to Prime only; A gets four lasers, an SRM 6 and a hatchet; B adds nothing.
    // Every configuration is recalculated at the end.
    void SetUp() override {
        ValuationFixture::SetUp();
        Mech& m = ws.CurrentMech();
        SetUpDesign(m);
        m.SetMechMod(ModOmniMech);
        m.SetMechName("Quillo");
        Value(m);
        ASSERT_TRUE(m.LockBaseOmni());
        ASSERT_TRUE(m.AddNewVariant("Prime"));
        m.SetInitialOmniConfig("Prime");
        Mount(m, kLRM10, LocRightTorso);
        Mount(m, kLRM10Ammo, LocRightTorso);
        Mount(m, kMediumLaser, LocLeftArm);
        Value(m);
        ASSERT_TRUE(m.AddNewVariant("A"));
        ASSERT_TRUE(m.ChangeOmniConfig("A", true));
        for (int i = 0; i < 4; ++i) Mount(m, kMediumLaser, LocLeftTorso);
        Mount(m, kSRM6, LocRightTorso);
        m.SetPhysicalType(PhysicalHatchet);
        m.SetLAPhysical(true);
        Value(m);
        ASSERT_TRUE(m.AddNewVariant("B"));
        ASSERT_TRUE(m.ChangeOmniConfig("B", true));
        ASSERT_TRUE(RecalcAllOmniConfigs(m));
        ASSERT_EQ(m.OmniConfigCount(), 3);
    }
    void Save(QWidget& w, const QString& name) {
        // Writes a screenshot only when QX_RENDER_DIR is set; otherwise the test writes no files.
        const QByteArray dir = qgetenv("QX_RENDER_DIR");
        if (!dir.isEmpty()) w.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(name));
    }
    // Reads one column of the top-level rows only, top to bottom.
    static QStringList Column(const QTreeWidget* list, int column) {
        QStringList cells;
        for (int i = 0; i < list->topLevelItemCount(); ++i) cells << list->topLevelItem(i)->text(column);
        return cells;
    }

    ScriptedServicesFixture ui_;
    DesignEditor ws;
};

TEST_F(OmniCompWindowTest, ListsTabsAndButton) {
    frmOmniComp w;
    w.SetupData(ws.CurrentMech());
    w.show();
    EXPECT_EQ(w.windowTitle(), QString("Variant Comparison"));
    EXPECT_EQ(w.SSTab1->count(), 2);
    EXPECT_EQ(w.SSTab1->tabText(0), QString("Data Breakdown"));
    EXPECT_EQ(w.SSTab1->tabText(1), QString("Weapon Breakdown"));
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    EXPECT_EQ(w.cmdDone->text(), QString("Done"));
    ASSERT_EQ(w.lvwBreakdown->columnCount(), 10);
    EXPECT_EQ(w.lvwBreakdown->headerItem()->text(9), QString("Cost"));
    EXPECT_EQ(Column(w.lvwBreakdown, 0), QStringList({"Prime", "A", "B"}));
    // A's physical-weapons column shows the hatchet and "/None", since only one physical weapon
    // was set.
    EXPECT_EQ(Column(w.lvwBreakdown, 4)[1], gGetPhysicalName(PhysicalHatchet) + "/None");
    // Each variant gets a heading row with an empty weapon cell, followed by its weapon rows; B
    // has only its heading. Ammo rows start with "@".
    EXPECT_EQ(Column(w.lvwWeap, 0), QStringList({"Prime", "", "", "", "A", "", "", "B"}));
    EXPECT_EQ(Column(w.lvwWeap, 1), QStringList({"", "LRM 10", "@LRM 10 Ammo", "Medium Laser", "",
                                                 "[4] Medium Laser", "SRM 6", ""}));
    Save(w, "omni_comp_breakdown.png");
    w.SSTab1->setCurrentIndex(1);
    // The weapons list has a real width once its tab is shown.
    EXPECT_GT(w.lvwWeap->width(), 100);
    Save(w, "omni_comp_weapons.png");
}

TEST_F(OmniCompWindowTest, HeaderClicksSortTheFigures) {
    frmOmniComp w;
    w.SetupData(ws.CurrentMech());
    w.show();
    // The first click on the name column sorts descending, which puts B before A.
    emit w.lvwBreakdown->header()->sectionClicked(0);
    EXPECT_EQ(Column(w.lvwBreakdown, 0), QStringList({"Prime", "B", "A"}));
    EXPECT_EQ(w.lvwBreakdown->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    // Clicking another column sorts it ascending. Costs are compared as numbers after removing the
    // thousands commas, because the sort must order the figures and not the text.
    emit w.lvwBreakdown->header()->sectionClicked(9);
    const QStringList costs = Column(w.lvwBreakdown, 9);
    EXPECT_EQ(w.lvwBreakdown->header()->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(w.lvwBreakdown->header()->sortIndicatorSection(), 9);
    for (int i = 0; i + 1 < costs.size(); ++i)
        EXPECT_LE(QString(costs[i]).remove(',').toLongLong(), QString(costs[i + 1]).remove(',').toLongLong());
}

TEST_F(OmniCompWindowTest, LayoutFollowsTheSizeAndEscapeCloses) {
    frmOmniComp w;
    w.SetupData(ws.CurrentMech());
    w.show();
    w.resize(800, 500);
    QApplication::processEvents();
    // QRect::right() is x + width - 1, hence the -1: Done sits 16 px from the right edge and 32 px
    // from the bottom.
    EXPECT_EQ(w.cmdDone->geometry().right(), 800 - 16 - 1);
    EXPECT_EQ(w.cmdDone->geometry().bottom(), 500 - 32 - 1);
    EXPECT_EQ(w.SSTab1->width(), 800 - 8 - 16);
    EXPECT_GT(w.lvwBreakdown->height(), 300);
    // Very small: nothing negative, nothing crashes.
    w.resize(10, 10);
    QApplication::processEvents();
    EXPECT_GE(w.SSTab1->width(), 0);
    EXPECT_GE(w.cmdDone->x(), 0);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape sent to the window closes it.
    QApplication::sendEvent(&w, &esc);
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
