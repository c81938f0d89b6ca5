#pragma once
// A mouse press and release on a row of a tree list, sent to its viewport as a user's click.

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>

// Row counts from 1, as the list's own "#" rows do.
inline void PressListRow(QTreeWidget* list, int row, Qt::MouseButton button) {
    const QPointF at = list->visualItemRect(list->topLevelItem(row - 1)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at), button,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &release);
    QApplication::processEvents();
}
