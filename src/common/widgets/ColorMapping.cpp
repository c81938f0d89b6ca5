#include "common/widgets/ColorMapping.h"

#include <QApplication>
#include <QPalette>

namespace {
// The palette role that stands for each system colour number.
QColor systemColor(int index) {
    const QPalette palette = QApplication::palette();
    switch (index) {
        case 0:
            return palette.color(QPalette::Button);  // scroll bars
        case 1:
            return palette.color(QPalette::Dark);  // desktop
        case 2:
            return palette.color(QPalette::Active, QPalette::Highlight);  // active title bar
        case 3:
            return palette.color(QPalette::Inactive, QPalette::Highlight);  // inactive title bar
        case 4:
            return palette.color(QPalette::Window);  // menu bar
        case 5:
            return palette.color(QPalette::Base);  // window background
        case 6:
            return palette.color(QPalette::Shadow);  // window frame
        case 7:
            return palette.color(QPalette::WindowText);  // menu text
        case 8:
            return palette.color(QPalette::Text);  // window text
        case 9:
            return palette.color(QPalette::Active, QPalette::HighlightedText);  // title bar text
        case 10:
            return palette.color(QPalette::Window);  // active border
        case 11:
            return palette.color(QPalette::Window);  // inactive border
        case 12:
            return palette.color(QPalette::Mid);  // application workspace
        case 13:
            return palette.color(QPalette::Highlight);  // highlight
        case 14:
            return palette.color(QPalette::HighlightedText);  // highlight text
        case 15:
            return palette.color(QPalette::Button);  // button face
        case 16:
            return palette.color(QPalette::Dark);  // button shadow
        case 17:
            return palette.color(QPalette::Disabled, QPalette::Text);  // grey text
        case 18:
            return palette.color(QPalette::ButtonText);  // button text
        case 19:
            return palette.color(QPalette::Inactive, QPalette::WindowText);  // inactive title text
        case 20:
            return palette.color(QPalette::Light);  // button highlight
        case 21:
            return palette.color(QPalette::Shadow);  // 3-D dark shadow
        case 22:
            return palette.color(QPalette::Midlight);  // 3-D light
        case 23:
            return palette.color(QPalette::ToolTipText);  // tooltip text
        case 24:
            return palette.color(QPalette::ToolTipBase);  // tooltip background
        default:
            return palette.color(QPalette::WindowText);
    }
}
}  // namespace

QColor ColorFromValue(qint32 value) {
    if (IsSystemColor(value)) return systemColor(SystemColorIndex(value));
    return QColor(ColorRed(value), ColorGreen(value), ColorBlue(value));
}
