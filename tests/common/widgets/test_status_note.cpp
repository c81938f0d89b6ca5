// A status bar's note: a label of its own after the bar's other widgets, which keep their
// room and stay in sight beside it; whole when it fits, cut in its middle when it does not
// (its end, the file's name, always in sight, the whole text as the label's tool tip), cut
// anew as its room changes, and hidden once an empty note takes it away.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

#include "common/widgets/StatusNote.h"

namespace {

// A window of the given width with a status bar along its bottom that holds one panel of
// a fixed width before the note, shown.
struct BarWindow {
    explicit BarWindow(int width) {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        bar = new QStatusBar(&window);
        panel = new QLabel(QStringLiteral("Tons: 65"), bar);
        panel->setMinimumWidth(120);
        bar->addWidget(panel);
        note = new StatusNote(*bar);
        layout->addStretch(1);
        layout->addWidget(bar);
        window.resize(width, 80);
        window.show();
        QApplication::processEvents();
    }
    // The room the label gives its text.
    int room() const {
        return note->contentsRect().width() - note->fontMetrics().horizontalAdvance(QLatin1Char('x'));
    }
    QWidget window;
    QStatusBar* bar = nullptr;
    QLabel* panel = nullptr;
    StatusNote* note = nullptr;
};

const QString kLong =
    "Saved the record sheets to /home/someone/Documents/Record sheets/Campaign three/"
    "Second company/Stone Heron XR-4C (2).pdf";

TEST(StatusNote, ATextIsShownWholeOrCutInItsMiddleBesideTheBarsPanel) {
    struct Case {
        const char* name;
        int width;
        QString text;
        bool cut;
    } cases[] = {
        {"fits", 900, "Saved the record sheet to /tmp/sheet (2).pdf", false},
        {"too wide", 420, kLong, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarWindow w(c.width);
        const QRect panelBefore = w.panel->geometry();
        EXPECT_FALSE(w.note->isVisible()) << "no note, no label";
        w.note->Show(c.text);
        QApplication::processEvents();
        const QString shown = w.note->text();
        EXPECT_EQ(w.note->Text(), c.text);
        EXPECT_TRUE(w.note->isVisible());
        EXPECT_LE(w.note->fontMetrics().horizontalAdvance(shown), w.room()) << shown.toStdString();
        // The panel keeps its place and its room; the note stands after it, inside the bar.
        EXPECT_TRUE(w.panel->isVisible());
        EXPECT_EQ(w.panel->geometry(), panelBefore);
        EXPECT_FALSE(w.note->geometry().intersects(w.panel->geometry()));
        EXPECT_LE(w.note->geometry().right(), w.bar->width());
        EXPECT_TRUE(w.bar->currentMessage().isEmpty());
        if (!c.cut) {
            EXPECT_EQ(shown, c.text);
            EXPECT_TRUE(w.note->toolTip().isEmpty());
            continue;
        }
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(shown.startsWith("Saved the")) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith("XR-4C (2).pdf")) << shown.toStdString();
        EXPECT_EQ(w.note->toolTip(), c.text);
    }
}

TEST(StatusNote, TheNoteIsCutAnewAsItsRoomChanges) {
    BarWindow w(420);
    w.note->Show(kLong);
    QApplication::processEvents();
    ASSERT_NE(w.note->text(), kLong);
    w.window.resize(w.note->fontMetrics().horizontalAdvance(kLong) + 300, 80);
    QApplication::processEvents();
    EXPECT_EQ(w.note->text(), kLong);
    EXPECT_TRUE(w.note->toolTip().isEmpty());
    w.window.resize(420, 80);
    QApplication::processEvents();
    EXPECT_NE(w.note->text(), kLong);
    EXPECT_TRUE(w.note->text().endsWith("(2).pdf"));
    EXPECT_EQ(w.note->toolTip(), kLong);

    // A note given to a hidden window is fitted when the window is shown.
    w.window.hide();
    w.note->Show(kLong + " ");
    w.window.show();
    QApplication::processEvents();
    EXPECT_LE(w.note->fontMetrics().horizontalAdvance(w.note->text()), w.room());
    EXPECT_EQ(w.note->toolTip(), kLong + " ");
}

// The note asks for no width of its own: with a long note showing the bar needs no more
// than its panel and the gap before the note, so the bar's window is as narrow as the
// panel allows; in a window that narrow the note is cut to what is left, the whole text on
// hover, and the panel keeps its room.
TEST(StatusNote, TheNoteAsksForNoWidthOfItsOwn) {
    BarWindow w(420);
    const int withoutNote = w.bar->minimumSizeHint().width();
    w.note->Show(kLong);
    QApplication::processEvents();
    constexpr int kGap = 6;  // between the bar's widgets
    EXPECT_LE(w.bar->minimumSizeHint().width(), withoutNote + kGap);
    EXPECT_LE(w.window.minimumSizeHint().width(), withoutNote + kGap);

    w.window.resize(withoutNote + kGap, 80);
    QApplication::processEvents();
    EXPECT_TRUE(w.note->isVisible());
    EXPECT_GE(w.panel->width(), 120);
    EXPECT_FALSE(w.note->geometry().intersects(w.panel->geometry()));
    EXPECT_NE(w.note->text(), kLong);
    EXPECT_EQ(w.note->toolTip(), kLong);
}

TEST(StatusNote, AnEmptyNoteTakesItAwayAndTheBarsMessagesLeaveIt) {
    BarWindow w(420);
    w.note->Show(kLong);
    // A message of the bar covers the note as it covers the panel, and both come back.
    w.bar->showMessage("Something else");
    QApplication::processEvents();
    EXPECT_FALSE(w.panel->isVisible());
    EXPECT_FALSE(w.note->isVisible());
    w.bar->clearMessage();
    QApplication::processEvents();
    EXPECT_TRUE(w.panel->isVisible());
    EXPECT_TRUE(w.note->isVisible());
    EXPECT_EQ(w.note->Text(), kLong);
    // Taken away: hidden, no text, no tip; the panel stays.
    w.note->Show(QString());
    QApplication::processEvents();
    EXPECT_FALSE(w.note->isVisible());
    EXPECT_TRUE(w.note->Text().isEmpty());
    EXPECT_TRUE(w.note->text().isEmpty());
    EXPECT_TRUE(w.note->toolTip().isEmpty());
    EXPECT_TRUE(w.panel->isVisible());
}

}  // namespace
