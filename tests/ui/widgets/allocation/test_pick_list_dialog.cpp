// The pick list "Select" as the main window shows it: modal over the editor's model,
// answered by the user's clicks and keys; closing it by its frame is Cancel.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <optional>

#include "../MainWindowFixture.h"
#include "common/widgets/frmSelect.h"

namespace {

class PickListDialog : public MainWindowTest {
protected:
    // Shows the editor's pick list filled with three entries (added out of order); the
    // chosen entry's value.
    static std::optional<int> Choose(DesignEditor& ed) {
        return ed.SlotMenu().ChooseFromPickList(
            {{"SRM-6 Ammo", 72}, {"LRM-10 Ammo", 67}, {"lrm-5 Ammo", 66}});
    }
    // Runs `answer` on the dialog once it is shown modally.
    static void WhenShown(std::function<void(frmSelect&)> answer) {
        QTimer::singleShot(0, [answer] {
            auto* dialog = qobject_cast<frmSelect*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no modal pick list";
                return;
            }
            answer(*dialog);
        });
    }
    static void Key(QWidget* w, int key, const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
    }
};

TEST_F(PickListDialog, OpensModallyWithTheSortedEntriesAndSelectsByTypeAhead) {
    DesignEditor& ed = makeWindow().Editor();
    QStringList shown;
    QString caption;
    WhenShown([&](frmSelect& d) {
        caption = d.windowTitle();
        for (int i = 0; i < d.lboxSearch->count(); ++i) shown.append(d.lboxSearch->item(i)->text());
        EXPECT_TRUE(d.isModal());
        // Typed letters, in another case.
        for (QChar c : QString("LRM-5")) Key(d.txtSearch, Qt::Key_unknown, c);
        EXPECT_EQ(d.txtSearch->text(), "LRM-5");
        EXPECT_EQ(d.lboxSearch->currentRow(), 1);
        d.txtSearch->setText("zz");  // no match: the entry stays
        EXPECT_EQ(d.lboxSearch->currentRow(), 1);
        d.PButSelect->click();
    });
    EXPECT_TRUE(Choose(ed).has_value());
    EXPECT_EQ(caption, "Select");
    EXPECT_EQ(shown, (QStringList{"LRM-10 Ammo", "lrm-5 Ammo", "SRM-6 Ammo"}));
    EXPECT_FALSE(ed.SlotMenu().PickList().Cancel());
    EXPECT_EQ(ed.SlotMenu().PickList().CurrentItemData(), 66);
}

TEST_F(PickListDialog, SelectWithoutACurrentEntryKeepsTheDialogOpen) {
    DesignEditor& ed = makeWindow().Editor();
    bool stillOpen = false;
    WhenShown([&](frmSelect& d) {
        d.PButSelect->click();
        Key(d.txtSearch, Qt::Key_Return);
        stillOpen = d.isVisible();
        // Down with no current entry does nothing; a click on an entry then Enter chooses it.
        Key(d.txtSearch, Qt::Key_Down);
        EXPECT_EQ(d.lboxSearch->currentRow(), -1);
        d.lboxSearch->setCurrentRow(2);
        Key(d.txtSearch, Qt::Key_Up);
        EXPECT_EQ(d.lboxSearch->currentRow(), 1);
        Key(d.txtSearch, Qt::Key_Return);
    });
    EXPECT_TRUE(Choose(ed).has_value());
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(ed.SlotMenu().PickList().CurrentItemData(), 66);
}

TEST_F(PickListDialog, CancelEscapeAndTheFrameAllCancel) {
    DesignEditor& ed = makeWindow().Editor();
    const std::vector<std::function<void(frmSelect&)>> ways = {
        [](frmSelect& d) { d.PButCancel->click(); },
        [](frmSelect& d) { Key(&d, Qt::Key_Escape); },
        [](frmSelect& d) { d.close(); },
    };
    int n = 0;
    for (const auto& leave : ways) {
        WhenShown([&](frmSelect& d) {
            d.lboxSearch->setCurrentRow(0);
            leave(d);
        });
        EXPECT_FALSE(Choose(ed).has_value()) << n;
        EXPECT_TRUE(ed.SlotMenu().PickList().Cancel()) << n;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << n;
        ++n;
    }
}

TEST_F(PickListDialog, ADoubleClickChoosesTheEntry) {
    DesignEditor& ed = makeWindow().Editor();
    WhenShown([&](frmSelect& d) {
        d.lboxSearch->setCurrentRow(2);
        emit d.lboxSearch->itemDoubleClicked(d.lboxSearch->item(2));
    });
    EXPECT_TRUE(Choose(ed).has_value());
    EXPECT_EQ(ed.SlotMenu().PickList().CurrentItemData(), 72);
}

}  // namespace
