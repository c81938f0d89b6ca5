// The arm grids of "Allocate Equipment" follow the design's arms in the main window: hidden
// while the design is armless, whatever made it so (a shoulder or upper arm unticked, a file
// opened), shown again when the arms come back (a box ticked, a rules level that gives them
// back, File > New, a design with arms opened, an armless locked OmniMech's file, which opens
// with its arms in every configuration), and so do the arms' CASE selectors (also through
// tech base changes and OmniMech configurations). A
// hidden grid keeps its room and draws nothing there. Nothing reaches the arms of an armless
// design by any path of the window (a drop from either list or from a torso, the slot menu's
// Move To, the row menu's automatic and selective allocation, the spread dialog), and the
// design saved holds nothing in its arms.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "MainWindowFixture.h"
#include "design/DefaultSlots.h"
#include "design/SlotRules.h"
#include "editor/DragState.h"
#include "files/MechFileIO.h"
#include "support/ArmlessOmni.h"
#include "support/EditorWeapons.h"
#include "support/widgets/ListClicks.h"
#include "ui/allocation/CritLocationsPane.h"
#include "ui/allocation/MechCritLocationWidget.h"
#include "ui/allocation/SlotMenu.h"
#include "ui/allocation/UnallocatedItemsPane.h"
#include "ui/allocation/frmSelAlloc.h"
#include "ui/allocation/frmSpread.h"
#include "ui/armor/ArmorPaneParts.h"
#include "ui/armor/ArmorPaneWidget.h"

namespace {

constexpr int kArms[] = {LocLeftArm, LocRightArm};

class ArmlessGridsWindow : public MainWindowTest {
protected:
    // The window at rules level 3 on "Allocate Equipment".
    frmMain& levelThreeWindow() {
        frmMain& w = makeWindow();
        w.resize(1100, 800);
        w.show();
        QApplication::processEvents();
        EXPECT_TRUE(pick(w, "cmboTechLevel", "3"));
        EXPECT_TRUE(pick(w, "cmboHeatsinkType", "Single"));
        w.SSTab1->setCurrentIndex(3);
        QApplication::processEvents();
        pane = w.findChild<CritLocationsPane*>();
        lists = w.findChild<UnallocatedItemsPane*>();
        EXPECT_TRUE(pane && lists);
        return w;
    }

    // A click on a check box of the setup pane, as the user's.
    static void click(frmMain& w, const char* name) {
        auto* box = w.findChild<QCheckBox*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        box->click();
        QApplication::processEvents();
    }

    static QRect placeIn(const QWidget* in, const QWidget* w) {
        return QRect(w->mapTo(in, QPoint(0, 0)), w->size());
    }

    // Where the grids and the list under the left arm stand, by body location (8: the list).
    std::array<QRect, 9> places() const {
        std::array<QRect, 9> out{};
        for (int loc = 0; loc < 8; ++loc) out[size_t(loc)] = placeIn(pane, pane->GridWidget(loc));
        out[8] = placeIn(pane, lists->weaponList());
        return out;
    }

    // Whether the pane draws anything but its background over a rectangle.
    bool drawsOver(const QRect& r) const {
        const QImage shot = pane->grab().toImage();
        const QRgb background = shot.pixel(r.left() - 2, r.top() + r.height() / 2);
        for (int y = r.top(); y <= r.bottom(); y += 3)
            for (int x = r.left(); x <= r.right(); x += 3)
                if (shot.pixel(x, y) != background) return true;
        return false;
    }

    // The arm grids shown exactly while the design has arms, in the model and on screen;
    // every grid and the list under the left arm where they stood with arms.
    void expectArmGrids(frmMain& w, bool armless, const std::array<QRect, 9>& withArms,
                        const std::string& step) {
        QApplication::processEvents();
        const DesignEditor& ed = w.Editor();
        EXPECT_EQ(ed.CurrentMech().Armless(), armless) << step;
        for (int loc = 0; loc < 8; ++loc) {
            const bool shown = !(armless && gIsArmLocation(loc));
            EXPECT_EQ(ed.Crits().gridVisible[size_t(loc)], shown) << step << " location " << loc;
            EXPECT_EQ(pane->GridWidget(loc)->isVisible(), shown) << step << " location " << loc;
        }
        EXPECT_EQ(places(), withArms) << step << ": a hidden grid keeps its room";
        for (int arm : kArms) EXPECT_EQ(drawsOver(withArms[size_t(arm)]), !armless) << step << " arm " << arm;
        // The armor diagram draws the outline of the design's arms too.
        const auto* armorPane = w.findChild<ArmorPaneWidget*>(QStringLiteral("paneArmor"));
        ASSERT_NE(armorPane, nullptr);
        const ArmorOutline outline = armless ? ArmorOutline::BipedArmless : ArmorOutline::BipedWithArms;
        EXPECT_EQ(armorPane->picArmor->outline(), outline) << step;
        EXPECT_EQ(ed.ArmorView().Outline(), outline) << step;
        // So do the CASE selectors above and below the grids (from level 2 up): the arms'
        // hidden while the design has none; each shows the design's CASE.
        const Mech& mech = ed.CurrentMech();
        const bool levelShowsCase = mech.TechLevel() > 1 || gIsClanChassis(mech.TechBase());
        for (int loc = 0; loc < kCaseLocationCount; ++loc) {
            const auto* combo = w.findChild<QComboBox*>(QStringLiteral("cmboCASE%1").arg(loc));
            ASSERT_NE(combo, nullptr) << loc;
            EXPECT_EQ(combo->isVisible(), levelShowsCase && !(armless && gIsArmLocation(loc)))
                << step << " CASE " << loc;
            EXPECT_EQ(combo->currentText(), gGetCASEName(mech.GetCASE(qint16(loc)), false))
                << step << " CASE " << loc;
        }
    }

    // The status panels' texts (tonnage, Battle Value, free slots ...).
    static QStringList status(frmMain& w) {
        QStringList out;
        for (const QString& key : StatusPanels::Keys()) out << key + "=" + w.StatusPanelText(key);
        return out;
    }

    // Each arm slot is empty or a fixed part, and no weapon is placed in an arm.
    static void expectArmsHoldNothing(DesignEditor& ed, const std::string& what) {
        for (int arm : kArms)
            for (int i = 0; i < ed.Slots(arm).SlotCount(); ++i)
                EXPECT_TRUE(!ed.Slots(arm).TSlotActive(i) || ed.Slots(arm).SlotItemID(i) == kNoItemID)
                    << what << ": " << arm << ":" << i << " " << ed.Slots(arm).SlotAt(i)->Text.toStdString();
        EXPECT_TRUE(ItemsInArms(ed.CurrentMech()).isEmpty()) << what;
    }

    // A drag of the given source over a grid widget's slot, then the drop there, as Qt
    // delivers them.
    static void dropOn(MechCritLocationWidget* grid, int slot, const QString& source) {
        std::unique_ptr<QMimeData> data(UnallocatedItemsPane::DragData(source));
        const QPoint at = grid->SlotPixelRect(slot).center();
        QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &enter);
        QDragMoveEvent over(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &over);
        QDropEvent drop(QPointF(at), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &drop);
        QApplication::processEvents();
    }

    // A weapon of the available list added as the user adds it; its instance number.
    static int addWeapon(DesignEditor& ed, const QString& name) {
        const int i = int(ed.Equipment().LBoxAvailEQ.Texts().indexOf(name));
        EXPECT_GE(i, 0) << name.toStdString();
        ed.ClickEntry(ed.Equipment().LBoxAvailEQ, i);
        ed.Weapons().AddWeaponItems();
        QApplication::processEvents();
        return ed.Crits().lboxUnallocatedEQ.Entries().last().data;
    }

    // The weapon list's entry of an instance, alone selected, pressed with the left button
    // (the drag starts).
    void pressWeapon(const DesignEditor& ed, int instance) {
        QListWidget* list = lists->weaponList();
        const QList<WeaponListEntry> entries = ed.Crits().lboxUnallocatedEQ.Entries();
        int row = -1;
        for (int i = 0; i < list->count(); ++i) {
            const bool it = i < entries.size() && entries[i].data == instance;
            list->item(i)->setSelected(it);
            if (it) row = i;
        }
        ASSERT_GE(row, 0) << instance;
        list->setCurrentRow(row, QItemSelectionModel::NoUpdate);
        lists->pressWeaponList(Qt::LeftButton, Qt::NoModifier);
        ASSERT_EQ(ed.Allocation().Drag().DragWeaponIDs, QList<int>{instance});
    }

    // A press on a row of the item list.
    void pressRow(int row, Qt::MouseButton button) { PressListRow(lists->itemList(), row, button); }

    // A design written to a file by an editor of its own.
    QString writeDesign(const QString& fileName, const std::function<void(DesignEditor&)>& build) {
        DesignEditor source;
        source.LoadNewDesign();
        source.SetText(source.Setup().txtName, fileName.section('.', 0, 0));
        build(source);
        source.UpdateAllTonnages();
        Mech& mech = source.CurrentMech();
        if (mech.IsOmniMech() && mech.OmniBaseLocked() && mech.OmniConfigCount() > 0)
            mech.SaveCurrentConfig();
        const QString path = folder.file(fileName);
        EXPECT_TRUE(source.Document().WriteMechFile(path));
        return path;
    }

    // File > Open of a file (a question to save the design before is answered No); the
    // messages the open showed.
    QStringList open(frmMain& w, const QString& path) {
        ui.services.clear();
        ui.services.fileAnswers = {path};
        ui.services.messageAnswers = {MsgResult::No};
        w.mnuFileOpenNormal->trigger();
        QApplication::processEvents();
        EXPECT_EQ(w.Editor().CurrentMech().SaveFilename(), path);
        QStringList told;
        for (const MessageRequest& m : ui.services.messages())
            if (m.buttons == MsgButtons::Ok) told << m.text;
        ui.services.clear();
        return told;
    }

    CritLocationsPane* pane = nullptr;
    UnallocatedItemsPane* lists = nullptr;
};

// Every change that takes the arms or gives them back, one after the other in one window.
TEST_F(ArmlessGridsWindow, TheArmGridsFollowTheArmsWhateverChangesThem) {
    const QString armlessFile =
        writeDesign("Stumpf.zqm", [](DesignEditor& ed) { MakeStoredArmless(ed.CurrentMech()); });
    const QString bipedFile = writeDesign("Biped.zqm", [](DesignEditor&) {});
    // An armless OmniMech with two configurations (only a foreign file holds one).
    const QString omniFile = writeDesign("Stumpf-Omni.zqm", [](DesignEditor& ed) {
        Mech& mech = ed.CurrentMech();
        MakeStoredArmless(mech);
        mech.SetMechMod(ModOmniMech);
        ASSERT_TRUE(mech.LockBaseOmni());
        ASSERT_TRUE(mech.AddNewVariant("Prime"));
        mech.SetInitialOmniConfig("Prime");
        ASSERT_TRUE(mech.AddNewVariant("Bravo"));
    });

    frmMain& w = levelThreeWindow();
    const std::array<QRect, 9> withArms = places();
    expectArmGrids(w, false, withArms, "a new design");
    struct Step {
        const char* what;
        std::function<void()> act;
        bool armless;
    };
    const Step steps[] = {
        {"the left shoulder unticked", [&] { click(w, "CBoxLAActs0"); }, true},
        {"the right shoulder ticked", [&] { click(w, "CBoxRAActs0"); }, false},
        {"the right upper arm unticked", [&] { click(w, "CBoxRAActs1"); }, true},
        {"the left hand ticked", [&] { click(w, "CBoxLAActs3"); }, false},
        {"the left upper arm unticked", [&] { click(w, "CBoxLAActs1"); }, true},
        {"rules level 2 gives the arms back", [&] { ASSERT_TRUE(pick(w, "cmboTechLevel", "2")); }, false},
        {"level 3 and the right shoulder unticked",
         [&] {
             ASSERT_TRUE(pick(w, "cmboTechLevel", "3"));
             click(w, "CBoxRAActs0");
         },
         true},
        {"File > New",
         [&] {
             ui.services.messageAnswers = {MsgResult::No};
             w.mnuFileNew->trigger();
             ui.services.clear();
         },
         false},
        {"an armless design opened", [&] { open(w, armlessFile); }, true},
        {"a design with arms opened", [&] { open(w, bipedFile); }, false},
        {"an armless OmniMech opened (its arms given back)", [&] { open(w, omniFile); }, false},
        {"its other configuration", [&] { ASSERT_TRUE(pick(w, "cmboOmniVariant", "Bravo")); }, false},
        {"its first configuration again", [&] { ASSERT_TRUE(pick(w, "cmboOmniVariant", "Prime")); }, false},
        {"the armless design opened again", [&] { open(w, armlessFile); }, true},
        {"File > New after the armless design",
         [&] {
             ui.services.messageAnswers = {MsgResult::No};
             w.mnuFileNew->trigger();
             ui.services.clear();
         },
         false},
    };
    for (const Step& step : steps) {
        step.act();
        expectArmGrids(w, step.armless, withArms, step.what);
        if (&step == &steps[0]) pane->grab().save(BuiltBinFolder() + "/allocate_armless.png");
    }
}

// The paths of the window that place equipment, each tried on the arms of a design just made
// armless: nothing reaches them, what was offered waits or stays where it was, and a refused
// drop changes none of the status panels.
TEST_F(ArmlessGridsWindow, NoPathOfTheWindowPutsEquipmentIntoAnArmlessArm) {
    struct Path {
        const char* what;
        std::function<void(frmMain&, DesignEditor&)> attempt;
    };
    const Path paths[] = {
        {"a Small Laser dragged from the weapon list onto the left arm grid",
         [this](frmMain& w, DesignEditor& ed) {
             const int laser = addWeapon(ed, "Small Laser");
             const QStringList before = status(w);
             pressWeapon(ed, laser);
             EXPECT_EQ(ed.Allocation().Drag().source, DragSource::UnallocatedWeapons);
             dropOn(pane->GridWidget(LocLeftArm), 5, kDragSourceWeapons);
             EXPECT_FALSE(ed.CurrentMech().WeaponByInstance(qint16(laser))->Allocated);
             EXPECT_EQ(lists->weaponList()->count(), 1) << "the laser still waits";
             EXPECT_EQ(status(w), before) << "tonnage and Battle Value unchanged";
         }},
        {"a heat sink row dragged onto the right arm grid",
         [this](frmMain& w, DesignEditor& ed) {
             const QStringList before = status(w);
             const QString waiting = lists->itemList()->topLevelItem(0)->text(0);
             pressRow(1, Qt::LeftButton);
             dropOn(pane->GridWidget(LocRightArm), 6, kDragSourceItems);
             EXPECT_EQ(lists->itemList()->topLevelItem(0)->text(0), waiting);
             EXPECT_EQ(status(w), before);
             EXPECT_EQ(ed.Slots(LocRightArm).SearchInstances("cHS", 1), 0);
         }},
        {"a heat sink picked up from the left torso and dropped on the left arm grid",
         [this](frmMain&, DesignEditor& ed) {
             ed.Slots(LocLeftTorso).ChangeCrit("Heat Sink", 0, false, false, false, true, false, "cHS0");
             ASSERT_TRUE(ed.Allocation().StartGridDrag(LocLeftTorso, 0));
             dropOn(pane->GridWidget(LocLeftArm), 6, kDragSourceGrid);
             ed.Allocation().EndGridDrag();
             EXPECT_EQ(ed.Slots(LocLeftTorso).SlotItemID(0), "cHS0") << "back where it was";
         }},
        {"the slot menu's Move To",
         [this](frmMain& w, DesignEditor& ed) {
             const int laser = addWeapon(ed, "Medium Laser");
             pressWeapon(ed, laser);
             dropOn(pane->GridWidget(LocLeftTorso), 0, kDragSourceWeapons);
             ASSERT_EQ(ed.Slots(LocLeftTorso).SlotItemID(0), QString::number(laser));
             auto* slotMenu = w.findChild<SlotMenu*>();
             ASSERT_NE(slotMenu, nullptr);
             MechCritLocationWidget* torso = pane->GridWidget(LocLeftTorso);
             const QPointF at = QRectF(torso->SlotPixelRect(0)).center();
             QMouseEvent press(QEvent::MouseButtonPress, at, torso->mapToGlobal(at), Qt::RightButton,
                               Qt::RightButton, Qt::NoModifier);
             QApplication::sendEvent(torso, &press);
             ASSERT_TRUE(slotMenu->Menu()->isVisible());
             QStringList targets;
             for (QAction* a : slotMenu->MoveToMenu()->actions()) targets << a->text();
             slotMenu->Menu()->hide();
             EXPECT_EQ(targets,
                       QStringList({"Left Leg", "Right Leg", "Right Torso", "Center Torso", "Head"}));
         }},
        {"the row menu's Auto-Allocate",
         [this](frmMain&, DesignEditor& ed) {
             lists->execMenu = [this](QMenu&, const QPoint&) { return lists->autoAllocateAction(); };
             pressRow(1, Qt::RightButton);
             EXPECT_EQ(lists->itemList()->topLevelItemCount(), 0) << "every heat sink found room";
             EXPECT_GT(ed.Slots(LocLeftTorso).SearchInstances("cHS", 1), 0);
         }},
        {"the row menu's Selective Allocate",
         [this](frmMain&, DesignEditor& ed) {
             bool seen = false;
             QTimer::singleShot(0, [&seen] {
                 auto* d = qobject_cast<frmSelAlloc*>(QApplication::activeModalWidget());
                 ASSERT_NE(d, nullptr);
                 seen = true;
                 for (int arm : kArms) {
                     EXPECT_FALSE(d->scrlAlloc[size_t(arm)]->isVisible());
                     d->scrlAlloc[size_t(arm)]->setValue(-2);
                     EXPECT_EQ(d->lblAlloc[size_t(arm)]->text(), "0") << arm;
                 }
                 d->scrlAlloc[LocLeftTorso]->setValue(-1);
                 d->PButDone->click();
             });
             lists->execMenu = [this](QMenu&, const QPoint&) { return lists->selectiveAllocateAction(); };
             pressRow(1, Qt::RightButton);
             EXPECT_TRUE(seen);
             EXPECT_EQ(ed.Slots(LocLeftTorso).SearchInstances("cHS", 1), 1);
         }},
        {"an autocannon dropped low in the left torso (the spread dialog)",
         [this](frmMain&, DesignEditor& ed) {
             // Mounted as the equipment list's ballistic category adds it.
             qint16 ac = -1;
             for (int i = 0; i < gGetWeaponCount() && ac < 0; ++i)
                 if (gGetWeaponRecord(i).name == "Autocannon/10" && gGetWeaponRecord(i).techbase != TechClan)
                     ed.CurrentMech().AddWeapon(qint16(i), true, ac);
             ed.Weapons().RefreshSelectedWeapons();
             QApplication::processEvents();
             pressWeapon(ed, ac);
             QStringList offered;
             QTimer::singleShot(0, [&offered] {
                 auto* d = qobject_cast<frmSpread*>(QApplication::activeModalWidget());
                 ASSERT_NE(d, nullptr);
                 for (int i = 0; i < d->cmboSecLoc->count(); ++i) offered << d->cmboSecLoc->itemText(i);
                 d->PButCancel->click();
             });
             dropOn(pane->GridWidget(LocLeftTorso), 8, kDragSourceWeapons);
             EXPECT_EQ(offered, QStringList({"Left Leg", "Center Torso"}));
             EXPECT_FALSE(ed.CurrentMech().WeaponByInstance(qint16(ac))->Allocated);
         }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.what);
        frmMain& w = levelThreeWindow();
        DesignEditor& ed = w.Editor();
        click(w, "CBoxLAActs0");
        ASSERT_TRUE(ed.CurrentMech().Armless());
        ui.services.clear();
        path.attempt(w, ed);
        QApplication::processEvents();
        expectArmsHoldNothing(ed, path.what);
        for (int arm : kArms) {
            EXPECT_FALSE(pane->GridWidget(arm)->isVisible());
            for (int i = 0; i < ed.CritLocation(arm).LabelCount(); ++i)
                EXPECT_FALSE(ed.CritLocation(arm).Label(i)->highlighted) << arm << ":" << i;
        }
        EXPECT_TRUE(ui.services.messages().isEmpty()) << ui.services.messageTexts().join("\n").toStdString();
        w.Tag = "TempForm";
        w.close();
        flush();
    }
}

// The user's design made armless, a laser refused by the arm and placed in a torso, the heat
// sinks allocated and the design saved through Save As: the file holds nothing in locations 0
// and 5 and opens again armless, without a word and with its arm grids hidden.
TEST_F(ArmlessGridsWindow, ASavedArmlessDesignHoldsNothingInItsArms) {
    frmMain& w = levelThreeWindow();
    DesignEditor& ed = w.Editor();
    click(w, "CBoxLAActs0");
    ASSERT_TRUE(ed.CurrentMech().Armless());
    const int laser = addWeapon(ed, "Small Laser");
    for (int target : {int(LocLeftArm), int(LocRightArm), int(LocLeftTorso)}) {
        pressWeapon(ed, laser);
        dropOn(pane->GridWidget(target), 4, kDragSourceWeapons);
    }
    ASSERT_EQ(ed.CurrentMech().WeaponByInstance(qint16(laser))->Locations.items, QList<qint16>{LocLeftTorso});
    lists->execMenu = [this](QMenu&, const QPoint&) { return lists->autoAllocateAction(); };
    pressRow(1, Qt::RightButton);
    ASSERT_EQ(lists->itemList()->topLevelItemCount(), 0);
    ed.SetText(ed.Setup().txtName, "Stumpf");
    const QString path = folder.file("Stumpf.zqm");
    ui.services.clear();
    ui.services.fileAnswers = {path};
    w.mnuFileSaveAs->trigger();
    ASSERT_TRUE(ed.IsSaved()) << ui.services.messageTexts().join("\n").toStdString();

    Mech stored;
    LayDefaultSlots(stored);
    QString error;
    ASSERT_TRUE(TOpenMech(stored, path, false, error)) << error.toStdString();
    EXPECT_TRUE(stored.Armless());
    EXPECT_TRUE(ItemsInArms(stored).isEmpty()) << ItemsInArms(stored).join(", ").toStdString();
    for (int arm : kArms)
        for (int i = 0; i < stored.Slots(arm).SlotCount(); ++i)
            EXPECT_TRUE(!stored.Slots(arm).TSlotActive(i) || stored.Slots(arm).SlotItemID(i) == kNoItemID)
                << arm << ":" << i;
    for (const MountedWeapon& w2 : stored.Weapons())
        if (!w2.IsFree()) {
            EXPECT_EQ(w2.Locations.items, QList<qint16>{LocLeftTorso});
        }

    ui.services.messageAnswers = {MsgResult::No};
    w.mnuFileNew->trigger();
    ui.services.clear();
    ASSERT_TRUE(pane->GridWidget(LocLeftArm)->isVisible());
    EXPECT_EQ(open(w, path), QStringList());
    EXPECT_TRUE(ed.IsSaved());
    EXPECT_TRUE(ed.CurrentMech().Armless());
    for (int arm : kArms) EXPECT_FALSE(pane->GridWidget(arm)->isVisible());
}

// The CASE selectors follow the arms through what the steps above leave out: a tech base
// change, which re-lays every CASE, on an armless design; File > New at level 3 after it;
// and the configurations of an armless OmniMech that differ in CASE.
TEST_F(ArmlessGridsWindow, TheCaseSelectorsFollowTechBaseChangesAndConfigurations) {
    const QString omniFile = writeDesign("Stumpf-Omni.zqm", BuildArmlessOmniWithCase);
    frmMain& w = levelThreeWindow();
    const std::array<QRect, 9> withArms = places();
    ASSERT_TRUE(pick(w, "cmboCASE5", "CASE II"));
    // File > New starts at level 3, where the arms have CASE selectors.
    gSettings.DefaultTechLevel = 3;
    struct Step {
        const char* what;
        std::function<void()> act;
        bool armless;
    };
    const Step steps[] = {
        {"CASE II in the right arm", [] {}, false},
        {"the left upper arm unticked", [&] { click(w, "CBoxLAActs1"); }, true},
        {"tech base Clan", [&] { ASSERT_TRUE(pick(w, "cmboTechBase", "Clan")); }, true},
        {"tech base Mixed (Clan Chassis)",
         [&] { ASSERT_TRUE(pick(w, "cmboTechBase", "Mixed (Clan Chassis)")); }, true},
        {"tech base Inner Sphere", [&] { ASSERT_TRUE(pick(w, "cmboTechBase", "Inner Sphere")); }, true},
        {"File > New at level 3",
         [&] {
             ui.services.messageAnswers = {MsgResult::No};
             w.mnuFileNew->trigger();
             ASSERT_EQ(w.Editor().CurrentMech().TechLevel(), 3);
         },
         false},
        {"an armless OmniMech opened (its arms given back)", [&] { open(w, omniFile); }, false},
        {"its configuration with CASE",
         [&] {
             ASSERT_TRUE(pick(w, "cmboOmniVariant", "Bravo"));
             ASSERT_EQ(w.Editor().CurrentMech().CurrentConfig(), "Bravo")
                 << ui.services.messageTexts().join("\n").toStdString();
             EXPECT_EQ(w.Editor().CurrentMech().GetCASE(LocLeftTorso), CASEStandard);
         },
         false},
        {"its first configuration again", [&] { ASSERT_TRUE(pick(w, "cmboOmniVariant", "Prime")); }, false},
        {"the left upper arm unticked again",
         [&] {
             ui.services.messageAnswers = {MsgResult::No};
             w.mnuFileNew->trigger();
             ASSERT_TRUE(pick(w, "cmboTechLevel", "3"));
             ASSERT_TRUE(pick(w, "cmboCASE5", "CASE II"));
             click(w, "CBoxLAActs1");
         },
         true},
    };
    for (const Step& step : steps) {
        step.act();
        expectArmGrids(w, step.armless, withArms, step.what);
    }
}

// An armless locked OmniMech (only a foreign file holds one) whose configuration "Bravo"
// holds a Medium Laser in each arm and a hand and hatchet on the left arm: the open says once
// that the arms were given back in every configuration, and the window's variant box switched
// to Bravo shows the arm grids with the lasers in them, "Mount physical" ticked, every
// actuator whose part its arms hold (all of them: the file keeps the lower arms and hands in
// their slots) ticked, the design within its tonnage and the figures the variant comparison
// read for Bravo at the open.
TEST_F(ArmlessGridsWindow, AnArmlessOmniMechOpensWithItsArmsInEveryConfiguration) {
    const QString omniFile = writeDesign("Stumpf-Armed.zqm", [](DesignEditor& ed) {
        BuildArmlessOmniWithCase(ed);
        Mech& mech = ed.CurrentMech();
        ASSERT_TRUE(mech.ChangeOmniConfig("Bravo", true));
        LocationSlots& left = ed.Slots(LocLeftArm);
        for (int arm : kArms) PlaceWeapon(ed, WeaponRecordIndex("Medium Laser"), arm, 4);
        mech.SetPhysicalType(PhysicalHatchet);
        mech.SetLAPhysical(true);
        for (int i = 0; i < mech.PhysicalSize(); ++i)
            left.ChangeCrit("Hatchet", 5 + i, false, true, true, true, false, kCodePhysical);
        ASSERT_TRUE(mech.ChangeOmniConfig("Prime", true));
    });
    frmMain& w = levelThreeWindow();
    const std::array<QRect, 9> withArms = places();
    const QStringList told = open(w, omniFile);
    ASSERT_EQ(told.size(), 1) << told.join("\n").toStdString();
    EXPECT_TRUE(
        told[0].startsWith("The file holds an armless OmniMech, which is not allowed: its arms were "
                           "given back in every configuration."))
        << told[0].toStdString();
    const Mech& mech = w.Editor().CurrentMech();
    const qint16 bravo = mech.GetOmniConfigIDFromName("Bravo");
    const qint16 storedBV = mech.GetOmniBV(bravo);
    const qint32 storedCost = mech.GetOmniCost(bravo);
    expectArmGrids(w, false, withArms, "Prime");

    w.Editor().UnallocatedItems().Clear();
    ASSERT_TRUE(pick(w, "cmboOmniVariant", "Bravo"));
    ASSERT_EQ(mech.CurrentConfig(), "Bravo") << ui.services.messageTexts().join("\n").toStdString();
    expectArmGrids(w, false, withArms, "Bravo");
    EXPECT_EQ(ItemsInArms(mech), (QStringList{"Medium Laser", "Medium Laser"}));
    EXPECT_GE(mech.FreeTonnage(), 0);
    EXPECT_EQ(mech.BattleValue(), storedBV);
    EXPECT_EQ(mech.TotalCost(), storedCost);
    for (int side = 0; side < 2; ++side) {
        const auto* mount = w.findChild<QCheckBox*>(QStringLiteral("CBoxPhysicals%1").arg(side));
        ASSERT_NE(mount, nullptr);
        EXPECT_EQ(mount->isChecked(), side == 0) << side;
    }
    for (const char* arm : {"CBoxLAActs", "CBoxRAActs"})
        for (int i = 0; i < kActuatorCount; ++i) {
            const auto* box = w.findChild<QCheckBox*>(QString::fromLatin1(arm) + QString::number(i));
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isChecked()) << arm << i;
        }
}

}  // namespace
