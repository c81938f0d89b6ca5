#pragma once
// Placing the controls of the print dialogs at their designed twips. A control whose text
// needs more room than designed in the running font grows to its size hint: wider to the
// right, taller about its designed middle, so that no caption is clipped.

#include <QWidget>
#include <algorithm>

#include "common/widgets/Twips.h"

inline void PlaceControlTwips(QWidget* w, double left, double top, double width, double height) {
    const int x = TwipsToPixelsX(left);
    const int y = TwipsToPixelsY(top);
    const int designedHeight = TwipsToPixelsY(height);
    const QSize hint = w->sizeHint();
    const int wide = std::max(TwipsToPixelsX(width), hint.width());
    const int high = std::max(designedHeight, hint.height());
    w->setGeometry(x, y - (high - designedHeight) / 2, wide, high);
}

// Moves a control right when the control before it on its row grew into it, leaving the
// designed gap; with keepRight the control keeps its right edge and gets narrower.
inline void KeepClearOf(QWidget* w, const QWidget* before, double gapTwips, bool keepRight = false) {
    const int clear = before->geometry().right() + 1 + TwipsToPixelsX(gapTwips);
    if (w->x() >= clear) return;
    const int right = w->geometry().right() + 1;
    w->move(clear, w->y());
    if (keepRight) w->resize(std::max(w->sizeHint().width(), right - clear), w->height());
}
