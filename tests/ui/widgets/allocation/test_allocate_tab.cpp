// The "Allocate Equipment" tab of the main window: the eight grid widgets on the editor's
// grids, showing a 100-ton design with placed weapons, ammunition and generic items.

#include <QApplication>
#include <QImage>
#include <QScrollArea>
#include <QTabWidget>

#include "../MainWindowFixture.h"
#include "ui/allocation/CritLocationsPane.h"
#include "ui/allocation/MechCritLocationWidget.h"

namespace {

qint16 IndexOf(const char* name) {
    for (size_t i = 0; i < gWeapons.size(); ++i)
        if (gWeapons[i].name == QLatin1String(name)) return static_cast<qint16>(i);
    ADD_FAILURE() << "no weapon " << name;
    return -1;
}

class AllocateTab : public MainWindowTest {
protected:
    // Places a weapon-list item as the drop handler does: the design records it as placed
    // and its slots carry its instance number.
    qint16 Place(DesignEditor& ed, const char* name, int loc, int start, qint16 shots = -1) {
        Mech& m = ed.CurrentMech();
        const qint16 index = IndexOf(name);
        qint16 id = 0;
        m.AddWeapon(index, false, id);
        if (shots >= 0) m.AdjustAmmoLoad(id, shots);
        m.AlterWeapon(id, static_cast<qint16>(loc), static_cast<qint16>(start), true);
        for (int s = 0; s < gWeapons[index].crits; ++s)
            ed.Slots(loc).ChangeCrit(gWeapons[index].name, start + s, true, false, false, true, false,
                                     QString::number(id));
        return id;
    }
    void Generic(DesignEditor& ed, const char* text, const QString& code, int loc, int start, int count) {
        const QString id = code + QString::number(ed.Slots(loc).GetLowestPossibleIndex(code));
        for (int s = 0; s < count; ++s)
            ed.Slots(loc).ChangeCrit(QString::fromLatin1(text), start + s, false, true, false, true, false,
                                     id);
    }
};

TEST_F(AllocateTab, GridsOfAHundredTonDesign) {
    frmMain& w = makeWindow();
    w.resize(1000, 700);
    w.show();
    DesignEditor& ed = w.Editor();
    Mech& m = ed.CurrentMech();
    m.SetTonnage(100);
    ed.SetValue(ed.Setup().CBoxUseFA, true);

    Place(ed, "PPC", 0, 4);
    Place(ed, "Medium Laser", 0, 7);
    Place(ed, "LRM-20", 1, 0);
    Place(ed, "LRM-20 Ammo", 1, 5);
    const qint16 mg = Place(ed, "Machine Gun Ammo", 1, 6, 100);
    Place(ed, "Gauss Rifle", 4, 0);
    Place(ed, "Gauss Rifle Ammo", 4, 7);
    Place(ed, "Gauss Rifle Ammo", 4, 8);
    Place(ed, "Medium Laser", 5, 4);
    Place(ed, "Medium Laser", 5, 5);
    Place(ed, "Medium Laser", 6, 10);
    Generic(ed, "Heat Sink", "cHS", 1, 7, 1);
    Generic(ed, "Heat Sink", "cHS", 1, 8, 1);
    Generic(ed, "Jump Jet", "cJJ", 2, 4, 1);
    Generic(ed, "Jump Jet", "cJJ", 3, 4, 1);
    ed.Slots(6).SlotArmored(3, true);  // an armored gyro slot
    ed.Slots(5).RearMountWeapon(ed.Slots(5).SlotItemID(5), true);
    ed.UpdateCritColors(true);
    for (int loc = 0; loc < 8; ++loc) ed.CritLocation(loc).RefreshCrits(true);
    w.SSTab1->setCurrentIndex(3);
    QApplication::processEvents();

    auto* pane = w.findChild<CritLocationsPane*>();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(w.SSTab1->tabText(3), "Allocate Equipment");
    for (int loc = 0; loc < 8; ++loc) {
        EXPECT_EQ(&pane->GridWidget(loc)->Grid(), &ed.CritLocation(loc));
        EXPECT_TRUE(pane->GridWidget(loc)->isVisible()) << loc;
    }
    // The shots of the half-filled bin, the rear mark and the weapon brackets.
    const MechCritLocation& lt = ed.CritLocation(1);
    EXPECT_EQ(lt.SlotText(6), QStringLiteral("Machine Gun Ammo (%1 shots)").arg(100));
    EXPECT_EQ(ed.CritLocation(5).SlotText(5), "Medium Laser (R)");
    ASSERT_EQ(lt.Brackets().size(), 1u);
    EXPECT_EQ(lt.Brackets()[0].firstSlot, 0);
    EXPECT_EQ(lt.Brackets()[0].lastSlot, 4);
    EXPECT_EQ(ed.CritLocation(4).Brackets().size(), 1u);
    EXPECT_TRUE(ed.CritLocation(6).Brackets().empty());  // engine and gyro
    EXPECT_EQ(m.Weapons().size() > 0, true);
    EXPECT_NE(mg, 0);

    const QImage shot = w.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    shot.save(BuiltBinFolder() + "/allocate_tab.png");
}

TEST_F(AllocateTab, QuadTitlesAndFrontLegSlots) {
    frmMain& w = makeWindow();
    w.show();
    DesignEditor& ed = w.Editor();
    auto* pane = w.findChild<CritLocationsPane*>();
    ASSERT_NE(pane, nullptr);
    const int armHeight = pane->GridWidget(0)->height();
    // The window's load gives the grids the preference colours after the pane read the
    // stored ones.
    for (int loc = 0; loc < 8; ++loc) {
        const LocationSlots& g = ed.Slots(loc);
        EXPECT_EQ(ed.CritLocation(loc).BackColor(), gSettings.LocationBackground) << loc;
        for (int i = 0; i <= g.UpperBound(); ++i)
            if (!g.TSlotActive(i)) {
                EXPECT_EQ(ed.CritLocation(loc).Label(i)->backColor, gSettings.Inactive) << loc << " " << i;
            }
    }
    const int quad = ed.Setup().cmboMechType.items.indexOf(QStringLiteral("Quad"));
    ASSERT_GE(quad, 0) << ed.Setup().cmboMechType.items.join(",").toStdString();
    ed.Choose(ed.Setup().cmboMechType, quad);
    QApplication::processEvents();
    EXPECT_EQ(ed.CritLocation(0).Title(), "Front Left Leg");
    EXPECT_EQ(ed.CritLocation(5).Title(), "Front Right Leg");
    EXPECT_EQ(ed.CritLocation(2).Title(), "Rear Left Leg");
    EXPECT_EQ(ed.CritLocation(3).Title(), "Rear Right Leg");
    EXPECT_EQ(ed.CritLocation(0).LabelCount(), 6);
    EXPECT_LT(pane->GridWidget(0)->height(), armHeight);
    EXPECT_EQ(pane->GridWidget(0)->height(), pane->GridWidget(2)->height());

    const int biped = ed.Setup().cmboMechType.items.indexOf(QStringLiteral("Biped"));
    ASSERT_GE(biped, 0);
    ed.Choose(ed.Setup().cmboMechType, biped);
    QApplication::processEvents();
    EXPECT_EQ(ed.CritLocation(0).Title(), "Left Arm");
    EXPECT_EQ(ed.CritLocation(0).LabelCount(), 12);
    EXPECT_EQ(pane->GridWidget(0)->height(), armHeight);
}

}  // namespace
