// The dialogs the main window installs on its editor: each command that asks through them
// opens its own dialog, modally, over the window, or, for the grids' spread and position
// dialogs, over the panes that hold the grids.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "MainWindowFixture.h"
#include "ui/main/frmMainView.h"

namespace {

constexpr int LA = 0, LT = 1;

qint16 WeaponIndex(const char* name) {
    for (qint16 i = 0; i < static_cast<qint16>(gWeapons.size()); ++i)
        if (gWeapons[size_t(i)].name == QLatin1String(name) && gWeapons[size_t(i)].techbase == 0) return i;
    ADD_FAILURE() << name;
    return -1;
}

// A weapon mounted and dragged from the list of unplaced weapons onto a slot of a grid.
void DropNew(DesignEditor& ed, const char* name, int loc, int slot) {
    qint16 id = -1;
    ed.CurrentMech().AddWeapon(WeaponIndex(name), true, id);
    ed.Weapons().RefreshSelectedWeapons();
    ed.Allocation().StartListWeaponDrag({id});
    ed.Allocation().GridDragOver(loc, slot, 0);
    ed.Allocation().GridDragDrop(loc);
}

TEST_F(MainWindowTest, EachDialogOfTheEditorOpensModallyOverItsParent) {
    struct Case {
        const char* what;
        const char* dialogClass;
        bool overGrids;
        std::function<void(DesignEditor&)> command;
    };
    const Case cases[] = {
        {"pick list", "frmSelect", false,
         [](DesignEditor& ed) { ed.SlotMenu().ChooseFromPickList({{"LRM-10 Ammo", 67}}); }},
        {"selective allocation", "frmSelAlloc", false,
         [](DesignEditor& ed) {
             ed.Allocation().ShowSelAlloc(ed.UnallocatedItems().AddRow({2, "Jump Jet", 1, "cJJ"}));
         }},
        {"spread", "frmSpread", true, [](DesignEditor& ed) { DropNew(ed, "Autocannon/10", LT, 8); }},
        {"position", "frmAdjust", true,
         [](DesignEditor& ed) {
             DropNew(ed, "Medium Laser", LA, 4);
             ed.SlotMenu().mnuCritPopAdjustPos_Click(LA, 4);
         }},
        {"variant comparison", "frmOmniComp", false,
         [](DesignEditor& ed) {
             Mech& mech = ed.CurrentMech();
             mech.SetTechLevel(2);
             mech.SetMechMod(2);
             ASSERT_TRUE(mech.LockBaseOmni());
             ASSERT_TRUE(mech.AddNewVariant("Prime"));
             ASSERT_TRUE(mech.AddNewVariant("Alpha"));
             ed.Omni().cmdOmniVariantCompare_Click();
         }},
    };
    frmMain& w = makeWindow();
    QWidget* grids = w.findChild<frmMainView*>();
    ASSERT_NE(grids, nullptr);
    for (const Case& c : cases) {
        QString shownClass;
        QPointer<QWidget> parent;
        bool modal = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) return;
            shownClass = QString::fromLatin1(dialog->metaObject()->className());
            parent = dialog->parentWidget();
            modal = dialog->isModal();
            dialog->close();
        });
        c.command(w.Editor());
        QCoreApplication::processEvents();  // a command that showed nothing leaves the timer due
        EXPECT_EQ(shownClass, QString::fromLatin1(c.dialogClass)) << c.what;
        EXPECT_TRUE(modal) << c.what;
        EXPECT_EQ(parent.data(), c.overGrids ? grids : static_cast<QWidget*>(&w)) << c.what;
    }
}

}  // namespace
