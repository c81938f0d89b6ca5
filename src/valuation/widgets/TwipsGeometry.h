#pragma once
// Placing the controls of the fixed-layout breakdown and calculator windows: positions
// and sizes in twips relative to the parent, converted at the screen's resolution.

#include <QFont>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "common/widgets/Twips.h"

// A label that sizes itself to its text, its top left corner at (left, top).
inline QLabel* AutoLabel(QWidget* parent, const QString& text, double left, double top) {
    auto* label = new QLabel(text, parent);
    label->move(TwipsToPixelsX(left), TwipsToPixelsY(top));
    label->adjustSize();
    return label;
}

// The small type of these windows: 8.25-point sans serif ("Arial", which the font
// configuration maps to a metric-compatible face where it is missing).
inline QFont DialogFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    return font;
}
