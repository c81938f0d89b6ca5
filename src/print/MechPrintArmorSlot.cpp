// The armor-diagram slot of the record sheet until the diagrams are drawn: the graphic
// diagram's room (4680 twips and one line) is left free below the header, the text
// diagram takes none, so that the rest of the sheet lays out around them.

#include "common/Numbers.h"
#include "design/Mech.h"
#include "print/DrawingSurface.h"

void Mech::PrintStandardArmor(DrawingSurface& target, qint32& bottomY) {
    bottomY = RoundEvenInt32(target.CurrentY() + 4680 + target.TextHeight());
}

void Mech::PrintQuickArmor(const qint32 (&)[10], DrawingSurface& target, qint32& bottomY) {
    bottomY = RoundEvenInt32(target.CurrentY());
}
