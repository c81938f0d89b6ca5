// The "Allocate Equipment" tab of the main window: the eight grid widgets on the editor's
// grids, showing a 100-ton design with placed weapons, ammunition and generic items; the
// controls that act on one location standing at its grid.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>
#include <array>
#include <string>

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

// Where a control of the pane stands: its rectangle in the pane's coordinates.
QRect PlaceIn(const QWidget* pane, const QWidget* control) {
    return QRect(control->mapTo(pane, QPoint(0, 0)), control->size());
}

// The grid a control stands at: of the grids under the control's horizontal middle, the
// nearest one below it (above: true) or above it; -1 when there is none.
int GridAt(const CritLocationsPane& pane, const QRect& control, bool above) {
    int found = -1;
    int gap = 0;
    for (int loc = 0; loc < 8; ++loc) {
        const QRect g = PlaceIn(&pane, pane.GridWidget(loc));
        if (control.center().x() < g.left() || control.center().x() > g.right()) continue;
        const int d = above ? g.top() - control.bottom() : control.top() - g.bottom();
        if (d < 0) continue;
        if (found < 0 || d < gap) {
            found = loc;
            gap = d;
        }
    }
    return found;
}

// The grids under a horizontal position.
QList<int> GridsUnder(const CritLocationsPane& pane, int x) {
    QList<int> under;
    for (int loc = 0; loc < 8; ++loc) {
        const QRect g = PlaceIn(&pane, pane.GridWidget(loc));
        if (x >= g.left() && x <= g.right()) under.append(loc);
    }
    return under;
}

// At rules level 3, at the size the window takes and at the smallest it allows: each CASE
// selector stands at its own grid (above the grids of the arms and side torsos, below those
// of the legs and the centre torso) and over no grid of another column, and choosing CASE
// in it puts CASE into that grid's location; each turret box stands over
// the grid of its location; the lists of what waits stand under the arm grids down to the
// pane's bottom.
TEST_F(AllocateTab, EachControlStandsAtTheGridItActsOn) {
    frmMain& w = makeWindow();
    w.Move(1000, 2000, 9240, 7365);
    w.show();
    QApplication::processEvents();
    ASSERT_TRUE(pick(w, "cmboTechLevel", "3"));
    w.SSTab1->setCurrentIndex(3);
    QApplication::processEvents();
    DesignEditor& ed = w.Editor();
    Mech& mech = ed.CurrentMech();
    auto* pane = w.findChild<CritLocationsPane*>();
    ASSERT_NE(pane, nullptr);
    const QSize standard = w.size();
    w.resize(1, 1);
    QApplication::processEvents();
    const QSize smallest = w.size();
    ASSERT_TRUE(smallest.width() < standard.width() || smallest.height() < standard.height());

    struct Control {
        const char* name;
        int location;
        bool above;
    };
    // Level 3 of the Inner Sphere offers standard CASE in the torsos, CASE II everywhere.
    struct Case {
        Control control;
        const char* entry;
        qint16 type;
    };
    const Case cases[] = {{{"cmboCASE0", 0, true}, "CASE II", 2},        {{"cmboCASE1", 1, true}, "Standard CASE", 1},
                          {{"cmboCASE2", 2, false}, "CASE II", 2},       {{"cmboCASE3", 3, false}, "CASE II", 2},
                          {{"cmboCASE4", 4, true}, "Standard CASE", 1},  {{"cmboCASE5", 5, true}, "CASE II", 2},
                          {{"cmboCASE6", 6, false}, "Standard CASE", 1}};
    const Control torsoTurrets[] = {{"CBoxLTTurret", 1, true}, {"CBoxRTTurret", 4, true}};
    const Control headTurret = {"CBoxHTurret", 7, true};
    for (const QSize& size : {standard, smallest}) {
        w.resize(size);
        QApplication::processEvents();
        const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
        auto standsAt = [&](QWidget* control, const Control& c) {
            ASSERT_NE(control, nullptr) << c.name;
            ASSERT_TRUE(control->isVisibleTo(&w)) << c.name;
            const QRect place = PlaceIn(pane, control);
            EXPECT_EQ(GridAt(*pane, place, c.above), c.location) << c.name << " at " << at;
            // Over its own column of grids and no other.
            const int column = PlaceIn(pane, pane->GridWidget(c.location)).left();
            for (int loc : GridsUnder(*pane, place.center().x()))
                EXPECT_EQ(PlaceIn(pane, pane->GridWidget(loc)).left(), column)
                    << c.name << " over grid " << loc << " at " << at;
        };
        // The grids of the top row keep one top line whatever stands over them.
        for (int loc : {1, 7, 4, 5})
            EXPECT_EQ(PlaceIn(pane, pane->GridWidget(loc)).top(), PlaceIn(pane, pane->GridWidget(0)).top())
                << loc << " at " << at;
        for (const Control& c : torsoTurrets) standsAt(w.findChild<QCheckBox*>(c.name), c);
        for (const Case& entry : cases) {
            const Control& c = entry.control;
            auto* combo = w.findChild<QComboBox*>(c.name);
            standsAt(combo, c);
            // The user's choice in the selector reaches the location it stands at.
            const std::array<qint16, 7> before = [&] {
                std::array<qint16, 7> types{};
                for (int loc = 0; loc < 7; ++loc) types[size_t(loc)] = mech.GetCASE(qint16(loc));
                return types;
            }();
            ASSERT_TRUE(pick(w, c.name, entry.entry)) << c.name << " " << entry.entry;
            EXPECT_EQ(mech.GetCASE(qint16(c.location)), entry.type) << c.name << " at " << at;
            EXPECT_TRUE(ed.Slots(c.location).ItemExists("cCASE")) << c.name << " at " << at;
            for (int loc = 0; loc < 7; ++loc) {
                if (loc == c.location) continue;
                EXPECT_EQ(mech.GetCASE(qint16(loc)), before[size_t(loc)]) << c.name;
            }
            ASSERT_TRUE(pick(w, c.name, "No CASE")) << c.name;
            EXPECT_EQ(mech.GetCASE(qint16(c.location)), 0) << c.name;
        }
        // The torso-mounted cockpit offers the head turret.
        ASSERT_TRUE(pick(w, "cmboCockpitType", "Torso-Mounted"));
        standsAt(w.findChild<QCheckBox*>(headTurret.name), headTurret);
        // The weapons wait under the left arm, the items under the right arm, each list
        // reaching down to the pane's bottom.
        const struct {
            QWidget* caption;
            QWidget* list;
            int arm;
        } lists[] = {{w.findChild<QLabel*>("lblUnallocatedEQ"), w.findChild<QListWidget*>("lboxUnallocatedEQ"), 0},
                     {w.findChild<QLabel*>("lblUnallocatedItems"), w.findChild<QTreeWidget*>("lvUnallocatedItems"),
                      5}};
        for (const auto& l : lists) {
            ASSERT_TRUE(l.caption && l.list);
            const QRect caption = PlaceIn(pane, l.caption);
            const QRect list = PlaceIn(pane, l.list);
            EXPECT_EQ(GridAt(*pane, caption, false), l.arm) << at;
            EXPECT_GT(list.top(), caption.bottom()) << at;
            EXPECT_EQ(GridsUnder(*pane, list.center().x()), QList<int>{l.arm}) << at;
            EXPECT_LE(pane->height() - list.bottom(), 12) << at;
        }
        w.grab().save(BuiltBinFolder() + (size == smallest ? "/allocate_smallest.png" : "/allocate_standard.png"));
        ASSERT_TRUE(pick(w, "cmboCockpitType", "Standard"));
    }
}

}  // namespace
