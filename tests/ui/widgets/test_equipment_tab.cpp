// The "Select Equipment" tab drawn from the editor's equipment model: ">>" and Enter in the
// search box add, a character typed in the available list goes to the search box, the
// category options refill the list, and "Clear" asks first.

#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "MainWindowFixture.h"
#include "ui/equipment/EquipmentTab.h"

namespace {

class EquipmentTabTest : public MainWindowTest {
protected:
    // Tab 2 is the equipment tab. The window is activated so that keyboard focus can move between
    // its widgets, which the focus checks below rely on.
    frmMain& openTab() {
        frmMain& w = makeWindow();
        w.SSTab1->setCurrentIndex(2);
        w.show();
        w.activateWindow();
        QApplication::processEvents();
        return w;
    }

    // Skips the entries that IsFree reports and turns the rest into weapon names through their
    // database index. The names are sorted so that comparisons don't depend on the order of
    // mounting.
    static QStringList mounted(frmMain& w) {
        QStringList names;
        for (const MountedWeapon& m : w.Editor().CurrentMech().Weapons())
            if (!m.IsFree()) names.append(gGetWeaponRecord(m.WeaponDbIndex).name);
        std::sort(names.begin(), names.end());
        return names;
    }

    // Sends the press and its release, each with the text, then runs pending events so that queued
    // handlers have acted before the caller checks anything.
    static void key(QWidget* target, int qtKey, const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(target, &release);
        QApplication::processEvents();
    }

    static QStringList texts(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out.append(list->item(i)->text());
        return out;
    }
};

TEST_F(EquipmentTabTest, ControlsCarryTheirCaptionsAndTipsAndTheListsShowTheModels) {
    frmMain& w = openTab();
    auto* avail = w.findChild<QListWidget*>("LBoxAvailEQ");
    auto* selected = w.findChild<QListWidget*>("LBoxSelEQ");
    ASSERT_TRUE(avail && selected && w.findChild<QLineEdit*>("txtAvailSearch"));
    EXPECT_EQ(avail->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(selected->selectionMode(), QAbstractItemView::SingleSelection);
    // The six category buttons are named RButShowType0 to RButShowType5, in the caption order of
    // this list.
    const QStringList captions = {"Energy", "Ballistic", "Missile", "Equipment", "Ammunition", "Artillery"};
    for (int i = 0; i < 6; ++i) {
        auto* r = w.findChild<QRadioButton*>(QString("RButShowType%1").arg(i));
        ASSERT_TRUE(r) << i;
        EXPECT_EQ(r->text(), captions[i]);
    }
    EXPECT_EQ(w.findChild<QCheckBox*>("CBoxShowAmmoCurrent")->text(), "For Current Wpns");
    struct Button {
        const char* name;
        const char* caption;
        const char* tip;
    };
    for (const Button& b : {Button{"PButAddWeapon", ">>", "Add item"}, Button{"PButRemoveWeapon", "<<", "Remove item"},
                            Button{"PButClearWeapons", "Clear", "Clear equipment list"}}) {
        auto* button = w.findChild<QPushButton*>(b.name);
        ASSERT_TRUE(button) << b.name;
        EXPECT_EQ(button->text(), b.caption);
        EXPECT_EQ(button->toolTip(), b.tip);
    }
    // The available list is drawn from the model's list. After the Ballistic button (index 1) is
    // clicked, the model's index and both lists change together.
    EXPECT_EQ(texts(avail), w.Editor().Equipment().LBoxAvailEQ.Texts());

    w.findChild<QRadioButton*>("RButShowType1")->click();
    QApplication::processEvents();
    EXPECT_EQ(w.Editor().Equipment().RButShowType.index, 1);
    EXPECT_EQ(texts(avail), w.Editor().Equipment().LBoxAvailEQ.Texts());
    EXPECT_TRUE(texts(avail).contains("Autocannon/10"));
}

TEST_F(EquipmentTabTest, AddButtonAndEnterInTheSearchBoxAddTheSelectedEntries) {
    frmMain& w = openTab();
    auto* avail = w.findChild<QListWidget*>("LBoxAvailEQ");
    auto* search = w.findChild<QLineEdit*>("txtAvailSearch");
    auto* selected = w.findChild<QListWidget*>("LBoxSelEQ");
    // The tab opens on the Energy category, listed alphabetically.
    ASSERT_EQ(texts(avail), QStringList({"Flamer", "Large Laser", "Medium Laser", "PPC", "Small Laser"}));

    // A click on an entry shows its data; ">>" adds it.
    avail->setCurrentRow(2);
    // setCurrentRow emits no itemClicked, and the details panel reacts to the click, so the signal
    // is emitted by hand.
    emit avail->itemClicked(avail->item(2));
    QApplication::processEvents();
    EXPECT_EQ(w.findChild<QLabel*>("lblWeaponDescName")->text(), "Medium Laser");
    // lblWeaponData3 holds the tonnage with " tons" and lblWeaponData13 the cost with thousands
    // separators.
    EXPECT_EQ(w.findChild<QLabel*>("lblWeaponData3")->text(), "1 tons");
    EXPECT_EQ(w.findChild<QLabel*>("lblWeaponData13")->text(), "40,000");
    w.findChild<QPushButton*>("PButAddWeapon")->click();
    QApplication::processEvents();
    EXPECT_EQ(mounted(w), QStringList({"Medium Laser"}));
    EXPECT_EQ(selected->count(), 1);

    // Typed into the search box: the match becomes current; Enter adds it and selects the text.
    search->setFocus();
    search->setText(QString());
    search->insert("pp");
    // textEdited is emitted by hand with the whole text "pp". The first match, PPC at row 3,
    // becomes current and is selected.
    emit search->textEdited(search->text());
    QApplication::processEvents();
    EXPECT_EQ(avail->currentRow(), 3);
    EXPECT_TRUE(avail->item(3)->isSelected());
    // Return in the search box adds the current match and selects the search text. The next typed
    // character therefore replaces "pp" instead of extending it.
    key(search, Qt::Key_Return, "\r");
    EXPECT_EQ(mounted(w), QStringList({"Medium Laser", "PPC"}));
    EXPECT_EQ(selected->count(), 2);
    EXPECT_EQ(search->selectedText(), "pp") << "the next character starts a new search";

    // Down moves the current entry from the search box.
    key(search, Qt::Key_Down);
    // Down moves both the current row and the selection from PPC (row 3) to Small Laser (row 4).
    EXPECT_EQ(avail->currentRow(), 4);
    EXPECT_FALSE(avail->item(3)->isSelected());
    w.SSTab1->currentWidget()->grab().save(QDir::temp().filePath("qx_equipment_tab.png"));
}

TEST_F(EquipmentTabTest, ACharacterTypedInTheAvailableListGoesToTheSearchBox) {
    frmMain& w = openTab();
    auto* avail = w.findChild<QListWidget*>("LBoxAvailEQ");
    auto* search = w.findChild<QLineEdit*>("txtAvailSearch");
    // "zz" is left in the box to show that the typed character replaces its old text.
    search->setText("zz");
    avail->setFocus();
    QApplication::processEvents();
    // The "s" is typed into the list, not the box. The box ends up holding only "s" with the
    // cursor after it and keeps the focus. The search runs at once, so Small Laser at row 4
    // becomes the single selected entry.
    key(avail, Qt::Key_S, "s");
    EXPECT_EQ(search->text(), "s") << "the search box holds that character alone";
    EXPECT_EQ(search->cursorPosition(), 1);
    EXPECT_EQ(QApplication::focusWidget(), search);
    EXPECT_EQ(avail->currentRow(), 4) << "and has searched for it";
    EXPECT_EQ(avail->selectedItems().size(), 1);
}

TEST_F(EquipmentTabTest, ClearAsksAndNoLeavesTheEquipment) {
    frmMain& w = openTab();
    DesignEditor& ed = w.Editor();
    // Entry 3 of the available list is PPC. The design is then marked saved, so it can be checked
    // that answering No leaves the flag set.
    ed.ClickEntry(ed.Equipment().LBoxAvailEQ, 3);
    ed.Weapons().AddWeaponItems();
    ed.SetSaved(true);
    QApplication::processEvents();
    auto* selected = w.findChild<QListWidget*>("LBoxSelEQ");
    ASSERT_EQ(selected->count(), 1);

    ui.services.clear();
    // The queued No answers the confirmation, so nothing is cleared. The Yes queued afterwards
    // clears both the mounted weapons and the selected list.
    ui.services.messageAnswers = {MsgResult::No};
    w.findChild<QPushButton*>("PButClearWeapons")->click();
    QApplication::processEvents();
    ASSERT_EQ(ui.services.messages().size(), 1);
    EXPECT_EQ(ui.services.messages()[0].title, "Clear equipment?");
    EXPECT_EQ(ui.services.messages()[0].text, "Are you sure you want to clear your equipment list?");
    EXPECT_EQ(mounted(w), QStringList({"PPC"})) << "No changes nothing";
    EXPECT_EQ(selected->count(), 1);
    EXPECT_TRUE(ed.IsSaved());

    ui.services.messageAnswers = {MsgResult::Yes};
    w.findChild<QPushButton*>("PButClearWeapons")->click();
    QApplication::processEvents();
    EXPECT_TRUE(mounted(w).isEmpty());
    EXPECT_EQ(selected->count(), 0);
}

TEST_F(EquipmentTabTest, FileNewLeavesNoWeaponInTheDetails) {
    frmMain& w = openTab();
    auto* avail = w.findChild<QListWidget*>("LBoxAvailEQ");
    avail->setCurrentRow(3);
    emit avail->itemClicked(avail->item(3));
    QApplication::processEvents();
    ASSERT_EQ(w.findChild<QLabel*>("lblWeaponDescName")->text(), "PPC");
    ui.services.messageAnswers = {MsgResult::No};  // the design is not saved: drop it
    // Before New, the details panel shows PPC. Afterwards the name label is empty and the data
    // labels show "*".
    w.mnuFileNew->trigger();
    QApplication::processEvents();
    EXPECT_EQ(w.findChild<QLabel*>("lblWeaponDescName")->text(), "");
    EXPECT_EQ(w.findChild<QLabel*>("lblWeaponData3")->text(), "*");
    EXPECT_EQ(w.findChild<QLabel*>("lblWeaponData13")->text(), "*");
}

// After "<<" the details panel shows the weapon of the entry that the selected list
// highlights, and is blank once the list is empty.
TEST_F(EquipmentTabTest, AfterRemovingTheDetailsShowTheHighlightedWeapon) {
    frmMain& w = openTab();
    auto* avail = w.findChild<QListWidget*>("LBoxAvailEQ");
    auto* selected = w.findChild<QListWidget*>("LBoxSelEQ");
    auto* name = w.findChild<QLabel*>("lblWeaponDescName");
    auto* tonnage = w.findChild<QLabel*>("lblWeaponData3");
    auto* remove = w.findChild<QPushButton*>("PButRemoveWeapon");
    ASSERT_TRUE(avail && selected && name && tonnage && remove);
    // Flamer, Medium Laser and PPC added as the user adds them.
    for (const QString& weapon : QStringList{"Flamer", "Medium Laser", "PPC"}) {
        // An exact match is required, and each name must occur once, so the click and the add act
        // on that entry alone.
        const QList<QListWidgetItem*> found = avail->findItems(weapon, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << weapon.toStdString();
        avail->setCurrentItem(found.first());
        emit avail->itemClicked(found.first());
        w.findChild<QPushButton*>("PButAddWeapon")->click();
        QApplication::processEvents();
    }
    // The selected list prefixes each entry with "(U) ".
    ASSERT_EQ(texts(selected), QStringList({"(U) Flamer", "(U) Medium Laser", "(U) PPC"}));

    // The highlighted entry of the selected list and the weapon of the details panel.
    const auto highlighted = [&] {
        // Returns "?" unless exactly one entry is selected and it is also the current one.
        // Otherwise it returns the entry text after the first space, which drops the "(U) "
        // prefix.
        const QList<QListWidgetItem*> items = selected->selectedItems();
        if (items.size() != 1 || selected->currentItem() != items.first()) return QString("?");
        return items.first()->text().section(' ', 1, -1);
    };
    const struct {
        int row;              // the entry clicked before "<<"
        const char* shown;    // the weapon the list highlights after it, and the details show
        const char* tonnage;  // the details' tonnage of that weapon
    } steps[] = {
        {0, "Medium Laser", "1 tons"},  // the first entry: the next one moves up into its place
        {1, "Medium Laser", "1 tons"},  // the last entry: the new last one
    };
    // Step 0 removes Flamer from Flamer, Medium Laser, PPC and leaves Medium Laser highlighted at
    // row 0. Step 1 removes PPC, the last entry, and leaves Medium Laser as the only one.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.row);
        selected->setCurrentRow(step.row);
        emit selected->itemClicked(selected->item(step.row));
        QApplication::processEvents();
        // Checks that the details match the clicked entry before "<<", so the check after "<<"
        // shows a change caused by the removal.
        ASSERT_EQ(name->text(), highlighted()) << "a click shows the entry's weapon";
        remove->click();
        QApplication::processEvents();
        EXPECT_EQ(highlighted(), QString::fromLatin1(step.shown));
        EXPECT_EQ(name->text(), QString::fromLatin1(step.shown));
        EXPECT_EQ(tonnage->text(), QString::fromLatin1(step.tonnage));
    }
    // The last weapon removed: nothing is highlighted and the details are blank.
    remove->click();
    // Medium Laser is still highlighted, so this "<<" removes the last entry.
    QApplication::processEvents();
    EXPECT_EQ(selected->count(), 0);
    EXPECT_TRUE(mounted(w).isEmpty());
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(tonnage->text(), "*");
}

}  // namespace
