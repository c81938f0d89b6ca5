// The text armor diagram of the "Non-Graphical sheet": per location a bold heading with its
// count and rows of "o" (intact) and "x" (damaged) marks, in framed sections for the front
// armor, the rear armor, the internal structure and, with patchwork armor, the armor type
// of every location.

#include <algorithm>
#include <exception>

#include "common/Log.h"
#include "common/Numbers.h"
#include "common/SubscriptError.h"
#include "design/Mech.h"
#include "print/DrawingSurface.h"
#include "print/RecordSheet.h"
#include "print/RecordSheetPrinter.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

namespace {
constexpr int kMarksPerRow = 10;

enum class Column { Left, Middle, Right };
struct Block {
    qint16 location;
    bool emptyAfter;
};

// The heading of a location block, "name (value)", as it fits into width in the current
// (heading) font with a blank's room to spare. The first that fits of: the location's name
// (a quad's legs by their leg names; the rear blocks stand in their own section and take
// the front location's name), a quad leg's name without "Leg" ("Front Left"), the
// location's code ("LT", "FLL"); as the last resort the code's heading cut to the width.
QString LocationHeading(const DrawingSurface& s, qint16 location, bool quad, int value, double width) {
    const QString count = QStringLiteral(" (") + QString::number(value) + QLatin1Char(')');
    const double room = width - s.TextWidth(QStringLiteral(" "));
    const qint16 front = gGetFrontLocation(location);
    const qint16 moveType = quad ? 1 : 0;
    const QString name = gGetLocationName(front, moveType);
    QStringList names{name};
    if (name.endsWith(QStringLiteral(" Leg")) && quad) names << name.chopped(4);
    const QString code = gGetLocationCode(front, moveType);
    names << code;
    for (const QString& name : names)
        if (s.TextWidth(name + count) <= room) return name + count;
    return RecordSheet::FitText(s, code + count, room);
}
}  // namespace

void RecordSheetPrinter::GetArmorBubbleString(QStringList& rows, qint16 location, bool isStructure) const {
    rows.clear();
    int total, current, permanent;
    if (isStructure) {
        total = gGetInternalPoints(location, mech_.Tonnage(), mech_.MechMoveType());
        current = mech_.GetIntDamage(location);
        permanent = mech_.GetPermIntDamage(location);
    } else {
        total = mech_.GetArmor(location);
        current = mech_.GetArmorDamage(location);
        permanent = mech_.GetPermArmorDamage(location);
    }
    if (mech_.IsLocDestroyed(gGetFrontLocation(location))) permanent = total;
    const int damaged = std::clamp(current + permanent, 0, std::max(total, 0));
    QString marks;
    for (int i = 0; i < total; ++i) marks += i < total - damaged ? QLatin1Char('o') : QLatin1Char('x');
    for (qsizetype i = 0; i < marks.size(); i += kMarksPerRow) rows << marks.mid(i, kMarksPerRow);
}

void RecordSheetPrinter::PrintQuickArmor(const qint32 (&col)[10], qint32& bottomY) {
    DrawingSurface& target = surface_;
    const RecordSheet::SurfaceStateGuard state(target);
    try {
        const double entrySize = target.FontSize();
        const bool quad = mech_.MechMoveType() == MoveQuad;
        const qint32 startY = RoundEvenInt32(target.CurrentY());
        const qint32 armorRight =
            RoundEvenInt32(2.0 * col[2] - col[1] - target.TextWidth(QStringLiteral("  ")));
        const qint32 structureRight =
            RoundEvenInt32(2.0 * col[5] - col[4] - target.TextWidth(QStringLiteral("  ")));
        auto headingFont = [&] {
            target.SetFontBold(true);
            target.SetFontSize(entrySize - 1);
        };
        auto bodyFont = [&] {
            target.SetFontBold(false);
            target.SetFontSize(entrySize);
        };
        // The X of a column: the left column of each half is set in by five spaces.
        auto columnX = [&](int k, bool left) {
            return left ? col[k] + target.TextWidth(RecordSheet::kFiveBlanks) : double(col[k]);
        };
        // The right end of a column's text: the next column, or the frame for the last
        // column of each half.
        auto columnEnd = [&](int k) { return k == 2 ? armorRight : k == 5 ? structureRight : col[k + 1]; };
        // One location block in column k at x: the heading with its count, then the mark rows.
        auto block = [&](int k, double x, const Block& b, bool structure) {
            const int value = structure
                                  ? gGetInternalPoints(b.location, mech_.Tonnage(), mech_.MechMoveType())
                                  : mech_.GetArmor(b.location);
            headingFont();
            target.SetCurrentX(x);
            target.Print(LocationHeading(target, b.location, quad, value, columnEnd(k) - x));
            bodyFont();
            QStringList rows;
            GetArmorBubbleString(rows, b.location, structure);
            if (b.location == LocHead && rows.isEmpty())
                rows << QString();  // the head keeps its one row line
            for (const QString& row : rows) {
                target.SetCurrentX(x);
                target.Print(row);
            }
            if (b.emptyAfter) target.Print();
        };
        auto runColumn = [&](int k, bool left, std::initializer_list<Block> blocks, bool structure) {
            const double x = columnX(k, left);
            for (const Block& b : blocks)
                if (mech_.HasLocation(b.location))
                    block(k, x, b, structure);  // an armless design's arms left out
        };

        target.Print();
        // Front armor.
        headingFont();
        const double top = target.CurrentY();
        runColumn(0, true, {{1, true}, {0, true}, {2, true}}, false);
        double frontBottom = target.CurrentY();
        target.SetCurrentY(top);
        headingFont();
        runColumn(1, false, {{7, true}, {6, true}}, false);
        frontBottom = std::max(frontBottom, target.CurrentY());
        target.SetCurrentY(top);
        headingFont();
        runColumn(2, false, {{4, true}, {5, true}, {3, true}}, false);
        frontBottom = std::max(frontBottom, target.CurrentY());

        // Rear armor, below the longest front column.
        target.SetCurrentY(frontBottom);
        target.Print();
        const double rearFrameTop = target.CurrentY();
        target.Print();
        target.Print();
        headingFont();
        const double rearTop = target.CurrentY();
        block(0, columnX(0, true), {8, true}, false);
        double rearBottom = target.CurrentY();
        target.SetCurrentY(rearTop);
        headingFont();
        block(1, columnX(1, false), {10, false}, false);
        rearBottom = std::max(rearBottom, target.CurrentY());
        target.SetCurrentY(rearTop);
        headingFont();
        block(2, columnX(2, false), {9, false}, false);
        rearBottom = std::max(rearBottom, target.CurrentY());

        // Internal structure, on the right half from the same top.
        target.SetCurrentY(top);
        headingFont();
        runColumn(3, true, {{1, true}, {0, true}, {2, false}}, true);
        target.SetCurrentY(top);
        headingFont();
        runColumn(4, false, {{7, true}, {6, false}}, true);
        target.SetCurrentY(top);
        headingFont();
        runColumn(5, false, {{4, true}, {5, true}, {3, true}}, true);
        const double structureBottom = target.CurrentY();
        double diagramBottom = std::max(rearBottom, structureBottom);
        target.Print();

        // Patchwork armor: the locations of every armor type that some location carries.
        double patchworkTop = 0, patchworkBottom = 0;
        const bool patchwork = mech_.ArmorType() == ArmorPatchwork;
        if (patchwork) {
            patchworkTop = target.CurrentY();
            target.Print();
            QString listing[ArmorTypeCount];
            for (qint16 loc = 0; loc < kArmorLocationCount; ++loc) {
                const qint16 type = mech_.GetPatchworkArmorType(loc);
                if (type < 0 || type >= ArmorTypeCount) continue;  // no name to list it under
                QString& text = listing[type];
                if (!text.isEmpty()) text += QLatin1Char(',');
                text += gGetLocationCode(loc, mech_.MechMoveType());
            }
            for (int type = 0; type < ArmorTypeCount; ++type) {
                if (listing[type].isEmpty()) continue;
                headingFont();
                target.SetCurrentX(col[3] + 50);
                target.Print(gGetArmorName(qint16(type)));
                bodyFont();
                headingFont();
                target.SetCurrentX(col[3] + 50);
                target.Print(RecordSheet::kFiveBlanks + listing[type]);
                bodyFont();
            }
            patchworkBottom = target.CurrentY();
            target.Print();
            diagramBottom = std::max(diagramBottom, target.CurrentY());
        }
        bottomY = RoundEvenInt32(diagramBottom);

        // The frames, after all the text, each with its bold title on its top edge.
        auto frame = [&](double left, double frameTop, double right, double bottom, const QString& title) {
            RecordSheet::TitledFrame(target, left, frameTop, right, bottom, title);
        };
        frame(col[0], startY, armorRight, frontBottom,
              mech_.ArmorType() == ArmorStandard
                  ? QStringLiteral("Armor")
                  : QStringLiteral("Armor - ") + gGetArmorName(mech_.ArmorType()));
        frame(col[0], rearFrameTop, armorRight, rearBottom, QStringLiteral("Rear Armor"));
        frame(col[3], startY, structureRight, structureBottom,
              mech_.ISType() == StructureStandard
                  ? QStringLiteral("Structure")
                  : QStringLiteral("Structure - ") + gGetStructureName(mech_.ISType()));
        if (patchwork)
            frame(col[3], patchworkTop, structureRight, patchworkBottom, QStringLiteral("Patchwork Armor"));
    } catch (const std::exception& e) {
        bottomY = 0;
        RecordSheet::ReportSectionFailure(QStringLiteral("PrintQuickArmor"), e);
    }
}
