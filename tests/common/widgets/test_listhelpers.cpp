/*
 * Tests the combo and list helpers on real Qt widgets: finding an exact entry, selecting with
 * fallbacks and optional appending, switching a view to whole-row selection, and sizing a list's
 * sideways scroll to its widest entry. Each test builds its own widgets under a local parent, so
 * no state passes from one test to the next.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>
#include <QTreeWidget>

#include "common/widgets/ListHelpers.h"

namespace {
QComboBox* makeCombo(QWidget* parent, const QStringList& items) {
    auto* combo = new QComboBox(parent);
    combo->addItems(items);
    return combo;
}
}  // namespace

// The index is an out-parameter. A match writes the first equal entry's position. Any miss leaves
// it untouched, whether the case differs, a trailing space differs or the text is empty.
TEST(ComboHelpers, FindIsExactAndLeavesTheIndexAloneWhenMissing) {
    QWidget w;
    QComboBox* combo = makeCombo(&w, {"Biped", "Quad", "Quad"});
    // 77 is no valid position in a three-entry box, so it shows whether a call wrote the index.
    qint16 index = 77;
    EXPECT_TRUE(TFindComboItem("Quad", combo, index));
    EXPECT_EQ(index, 1);  // the first of equal entries
    index = 77;
    EXPECT_FALSE(TFindComboItem("quad", combo, index));
    EXPECT_FALSE(TFindComboItem("Quad ", combo, index));
    EXPECT_FALSE(TFindComboItem("", combo, index));
    EXPECT_EQ(index, 77);
}

TEST(ComboHelpers, SelectWithFallbacks) {
    QWidget w;
    QComboBox* combo = makeCombo(&w, {"Inner Sphere", "Clan", "Mixed (IS Chassis)"});
    combo->setCurrentIndex(2);

    SelectComboItem("Clan", combo, false, QString());
    EXPECT_EQ(combo->currentIndex(), 1);

    // Missing, no add, empty fallback: the first entry.
    combo->setCurrentIndex(2);
    SelectComboItem("Star League", combo, false, QString());
    EXPECT_EQ(combo->currentIndex(), 0);

    // Missing text, present fallback.
    SelectComboItem("Star League", combo, false, "Mixed (IS Chassis)");
    // The box stands at 0 after the step before, so landing on 2 shows the fallback was chosen
    // rather than the index left alone.
    EXPECT_EQ(combo->currentIndex(), 2);

    // Missing text and missing fallback: the first entry, and nothing is added.
    SelectComboItem("Star League", combo, false, "Periphery");
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(combo->count(), 3);
}

// With adding on, a missing text is appended once at the end and selected. A second call finds
// that entry instead of appending again, so the count stays 3.
TEST(ComboHelpers, AddIfMissingAppendsOnce) {
    QWidget w;
    QComboBox* combo = makeCombo(&w, {"A", "B"});
    int changed = 0;
    QObject::connect(combo, &QComboBox::currentIndexChanged, [&changed](int) { ++changed; });
    SelectComboItem("Custom", combo, true, "A");
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(changed, 1);  // the selection raises the change event
    // Moving away to 0 first makes the second call's landing on 2 prove that it found the appended
    // entry.
    combo->setCurrentIndex(0);
    SelectComboItem("Custom", combo, true, QString());
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentIndex(), 2);
}

// In an empty box, neither the text, the fallback nor a first entry exists, so the index stays -1.
TEST(ComboHelpers, EmptyBoxStaysUnselected) {
    QWidget w;
    QComboBox* combo = makeCombo(&w, {});
    SelectComboItem("X", combo, false, "Y");
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->count(), 0);
}

// Only the selection behaviour changes; the extended selection mode set before survives.
TEST(ListHelpers, FullRowSelectKeepsOtherSettings) {
    QTreeWidget tree;
    tree.setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree.setSelectionBehavior(QAbstractItemView::SelectItems);
    SetListViewFullRowSelect(&tree);
    EXPECT_EQ(tree.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(tree.selectionMode(), QAbstractItemView::ExtendedSelection);
}

TEST(ListHelpers, HorizontalExtentFollowsTheWidestEntry) {
    QListWidget list;
    list.resize(80, 120);
    // Sixty W's are far wider than the 80-pixel list, so the extent must come from this entry.
    const QString longText = QString(60, QLatin1Char('W'));
    list.addItems({"short", longText, "mid entry"});
    const int extent = SetListHorizontalExtent(&list);
    const int expected = qRound(QFontMetricsF(list.font()).horizontalAdvance(longText));
    EXPECT_EQ(extent, expected);
    EXPECT_EQ(list.property("horizontalExtent").toInt(), expected);
    EXPECT_EQ(list.textElideMode(), Qt::ElideNone);
    // The scroll bar's range is only updated once the list is shown and its events are processed.
    list.show();
    QApplication::processEvents();
    EXPECT_GT(list.horizontalScrollBar()->maximum(), 0);  // the list now scrolls sideways

    // Emptied since the last call: back to 0.
    list.clear();
    EXPECT_EQ(SetListHorizontalExtent(&list), 0);
    EXPECT_EQ(list.property("horizontalExtent").toInt(), 0);
}
