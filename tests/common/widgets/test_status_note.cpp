// A status bar's note: whole when it fits, cut in its middle when it does not (its end, the
// file's name, always in sight, the whole text as the bar's tool tip), cut anew as the bar
// changes width, and gone when the bar's message is cleared or replaced.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStatusBar>
#include <QVBoxLayout>

#include "common/widgets/StatusNote.h"

namespace {

// A window of the given width with a status bar along its bottom, shown.
struct BarWindow {
    explicit BarWindow(int width) {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        bar = new QStatusBar(&window);
        layout->addStretch(1);
        layout->addWidget(bar);
        window.resize(width, 80);
        window.show();
        QApplication::processEvents();
    }
    QWidget window;
    QStatusBar* bar = nullptr;
};

const QString kLong =
    "Saved the record sheets to /home/someone/Documents/Record sheets/Campaign three/"
    "Second company/Stone Heron XR-4C (2).pdf";

TEST(StatusNote, ATextIsShownWholeOrCutInItsMiddleToTheBarsWidth) {
    struct Case {
        const char* name;
        int width;
        QString text;
        bool cut;
    } cases[] = {
        {"fits", 900, "Saved the record sheet to /tmp/sheet (2).pdf", false},
        {"too wide", 300, kLong, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarWindow w(c.width);
        StatusNote note(*w.bar);
        note.Show(c.text);
        const QString shown = w.bar->currentMessage();
        EXPECT_EQ(note.Text(), c.text);
        EXPECT_LE(w.bar->fontMetrics().horizontalAdvance(shown), w.bar->width() - 18) << shown.toStdString();
        if (!c.cut) {
            EXPECT_EQ(shown, c.text);
            EXPECT_TRUE(w.bar->toolTip().isEmpty());
            continue;
        }
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(shown.startsWith("Saved the")) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith("XR-4C (2).pdf")) << shown.toStdString();
        EXPECT_EQ(w.bar->toolTip(), c.text);
    }
}

TEST(StatusNote, TheNoteIsCutAnewAsTheBarChangesWidth) {
    BarWindow w(300);
    StatusNote note(*w.bar);
    note.Show(kLong);
    ASSERT_NE(w.bar->currentMessage(), kLong);
    w.window.resize(w.bar->fontMetrics().horizontalAdvance(kLong) + 40, 80);
    QApplication::processEvents();
    EXPECT_EQ(w.bar->currentMessage(), kLong);
    EXPECT_TRUE(w.bar->toolTip().isEmpty());
    w.window.resize(300, 80);
    QApplication::processEvents();
    EXPECT_NE(w.bar->currentMessage(), kLong);
    EXPECT_TRUE(w.bar->currentMessage().endsWith("(2).pdf"));
    EXPECT_EQ(w.bar->toolTip(), kLong);

    // A note given to a hidden window is fitted when the window is shown.
    w.window.hide();
    note.Show(kLong + " ");
    w.window.show();
    QApplication::processEvents();
    EXPECT_LE(w.bar->fontMetrics().horizontalAdvance(w.bar->currentMessage()), w.bar->width() - 18);
    EXPECT_EQ(w.bar->toolTip(), kLong + " ");
}

TEST(StatusNote, ClearedOrReplacedTheNoteIsGoneAndAnEmptyNoteClearsOnlyItsOwn) {
    BarWindow w(300);
    StatusNote note(*w.bar);
    // Replaced by another message: the note is gone, its tip too, and its clearing leaves
    // the other message.
    note.Show(kLong);
    w.bar->showMessage("Something else");
    EXPECT_TRUE(note.Text().isEmpty());
    EXPECT_TRUE(w.bar->toolTip().isEmpty());
    note.Show(QString());
    EXPECT_EQ(w.bar->currentMessage(), "Something else");
    // Cleared by the note.
    note.Show(kLong);
    note.Show(QString());
    EXPECT_TRUE(w.bar->currentMessage().isEmpty());
    EXPECT_TRUE(note.Text().isEmpty());
    EXPECT_TRUE(w.bar->toolTip().isEmpty());
    // Cleared by the bar.
    note.Show(kLong);
    w.bar->clearMessage();
    EXPECT_TRUE(note.Text().isEmpty());
    EXPECT_TRUE(w.bar->toolTip().isEmpty());
}

}  // namespace
