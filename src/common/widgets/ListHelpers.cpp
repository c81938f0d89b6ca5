/*
 * Helpers for combo boxes and item views. SelectComboItem finds its entry through TFindComboItem,
 * which scans at most 32767 entries because it hands back a signed 16-bit index.
 * SetListHorizontalExtent measures the column-0 display text of each row under the view's root
 * index in the view's font. It then turns off eliding, and wrapping for a QListView, lets the
 * horizontal scroll bar appear as needed, and stores the width as a dynamic property.
 */
#include "common/widgets/ListHelpers.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QListView>
#include <cmath>

bool TFindComboItem(const QString& text, const QComboBox* combo, qint16& index) {
    if (!combo) return false;
    // The cap keeps the cast to qint16 from wrapping; an entry past 32767 is never found.
    const int count = qMin(combo->count(), 32767);
    for (int i = 0; i < count; ++i) {
        if (combo->itemText(i) == text) {
            index = static_cast<qint16>(i);
            return true;
        }
    }
    return false;
}

void SelectComboItem(const QString& text, QComboBox* combo, bool addIfMissing, const QString& fallback) {
    if (!combo) return;
    qint16 index = 0;
    if (TFindComboItem(text, combo, index)) {
        combo->setCurrentIndex(index);
    } else if (addIfMissing) {
        combo->addItem(text);
        combo->setCurrentIndex(combo->count() - 1);
    } else if (!fallback.isEmpty()) {
        // The call passes an empty fallback and no adding, so it goes one level deep at most; when
        // the fallback is missing too, it ends by selecting entry 0.
        SelectComboItem(fallback, combo, false, QString());
    } else if (combo->count() > 0) {
        combo->setCurrentIndex(0);
    }
}

void SetListViewFullRowSelect(QAbstractItemView* view) {
    if (view) view->setSelectionBehavior(QAbstractItemView::SelectRows);
}

int SetListHorizontalExtent(QAbstractItemView* list) {
    if (!list) return 0;
    int widest = 0;
    const QAbstractItemModel* model = list->model();
    if (model) {
        const QFontMetricsF metrics(list->font());
        const QModelIndex root = list->rootIndex();
        const int rows = model->rowCount(root);
        for (int row = 0; row < rows; ++row) {
            const QString text = model->data(model->index(row, 0, root), Qt::DisplayRole).toString();
            // Widths are fractional and rounded to the nearest pixel, so an advance of 120.4
            // counts as 120 and 120.5 as 121.
            widest = qMax(widest, static_cast<int>(std::lround(metrics.horizontalAdvance(text))));
        }
    }
    list->setTextElideMode(Qt::ElideNone);
    // Only a QListView has a word-wrap setting here; other views keep theirs.
    if (auto* view = qobject_cast<QListView*>(list)) view->setWordWrap(false);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setProperty("horizontalExtent", widest);
    return widest;
}
