#pragma once
// The row menu of the generic items waiting for slots: the caption of its automatic
// allocation entry, whether selective allocation is offered, and the row (numbered from 1)
// that the menu was opened on, which the chosen command reads.

#include <QString>

struct AutoAllocMenuModel {
    QString doCaption = QStringLiteral("Auto-Allocate");  // mnuPopAutoDo
    QString selectCaption = QStringLiteral("Selective Allocate");  // mnuPopAutoSelect
    bool selectVisible = true;
    int rowIndex = 0;  // mnuPopAutoIndex: the row the menu belongs to (0 = none yet)
};

// The mouse buttons and shift keys of the list handlers, as the grids report them.
namespace MouseBits {
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Middle = 4;
constexpr int Shift = 1;
constexpr int Ctrl = 2;
}  // namespace MouseBits
