// The weapon range chart of the record sheet: one row per kind of weapon mounted (with
// its count) and one for the physical weapon, with to-hit modifier, heat, damage and the
// range brackets, framed in the band between the armor diagram and the critical hit
// table. Drawn only when all of it fits there.

#include <algorithm>
#include <vector>

#include "common/Numbers.h"
#include "design/Mech.h"
#include "design/MountedWeapon.h"
#include "design/WeaponChart.h"
#include "print/DrawingSurface.h"
#include "print/RecordSheet.h"
#include "print/RecordSheetPrinter.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

using RecordSheet::Twips;

namespace {
// Four blanks separate one header of the range chart from the next and so set the column spacing.
const QString kFourBlanks = QStringLiteral("    ");
using RecordSheet::kFiveBlanks;

QString Dash() { return QStringLiteral("-"); }
// A negative value in the weapon record prints as a dash, not as a number.
QString OrDash(qint16 v) { return v < 0 ? Dash() : QString::number(v); }
// Range brackets are passed through ConvertToMiniScale before printing, and a negative bracket
// prints as a dash.
QString RangeText(qint16 v) { return v < 0 ? Dash() : QString::number(ConvertToMiniScale(v)); }
}  // namespace

// Draws the chart with its right edge just left of ruleX (the rule between the page halves), in
// the band from armorBottom down to critTop; it returns with nothing drawn if there are no weapon
// kinds or the chart would not fit.
void RecordSheetPrinter::PrintWeaponChart(qint32 ruleX, qint32 critTop, qint32 armorBottom, const QString&) {
    DrawingSurface& s = surface_;
    RecordSheet::SurfaceStateGuard guard(s);
    try {
        const qint16 count = mech_.WeaponCount();
        // No weapons means the chart is skipped before the font size is touched.
        if (count == 0) return;
        struct Kind {
            qint16 index;
            qint32 count;
        };
        std::vector<Kind> kinds;
        // NthWeapon yields an empty optional for an index that holds no weapon, so such indexes
        // are skipped.
        for (qint16 n = 0; n <= count; ++n) {
            const std::optional<MountedWeapon> w = mech_.NthWeapon(n);
            if (!w) continue;
            const qint16 index = w->WeaponDbIndex;
            const WeaponRecord& rec = gGetWeaponRecord(index);
            // Equipment and ammunition get no row; only weapons are counted.
            if (rec.type == WeaponEquipment || rec.type == WeaponAmmunition) continue;
            // Weapons are grouped by database index, so two of the same kind give one row with a
            // count of 2.
            auto it =
                std::find_if(kinds.begin(), kinds.end(), [&](const Kind& k) { return k.index == index; });
            if (it != kinds.end())
                ++it->count;
            else
                kinds.push_back(Kind{index, 1});
        }

        // The chart is set one point below the caller's font size.
        s.SetFontSize(s.FontSize() - 1);
        const bool level3 = mech_.TechLevel() == RulesLevel3;
        QStringList headers{QStringLiteral("Weapon"), QStringLiteral("BTH mod"), QStringLiteral("Heat"),
                            QStringLiteral("Dam"),    QStringLiteral("Min"),     QStringLiteral("Short"),
                            QStringLiteral("Med"),    QStringLiteral("Long")};
        if (level3) headers << QStringLiteral("Extreme");
        // The headers after "Weapon" are joined with four blanks. colX[1] is placed so that this
        // string plus ten blanks ends exactly at ruleX, which right-aligns the whole block of
        // value columns.
        const QString header = headers.mid(1).join(kFourBlanks);
        qint32 colX[9] = {};
        colX[1] = Twips(ruleX - s.TextWidth(QStringLiteral("          ") + header));
        // The weapon name column starts five blanks from the left page edge.
        colX[0] = Twips(s.TextWidth(kFiveBlanks));
        // Each later column starts where the previous header and four blanks end. This fills colX
        // up to the last header, which is index 7, or index 8 when the Extreme column is added.
        for (int k = 1; k < headers.size() - 1; ++k)
            colX[k + 1] = Twips(colX[k] + s.TextWidth(kFourBlanks + headers[k]));

        // Only equipment or ammunition mounted: the columns are measured but nothing is drawn.
        if (kinds.empty()) return;
        // The lines drawn from the armor bottom: two empty lines, the header row, the weapon
        // rows, the physical weapon's row and the closing empty line; the frame's bottom must
        // stay above the critical hit table's title, which straddles the table's top line
        // (half a line of this font is more than half of the title's smaller one).
        const bool physicalRow =
            mech_.PhysicalType() != PhysicalNone && (mech_.LAPhysical() || mech_.RAPhysical());
        // Example: 3 weapon kinds and a physical weapon give 3 + 4 + 1 = 8 lines plus half a line.
        // The line height is measured on the first kind's name.
        const qint32 rows = qint32(kinds.size()) + 4 + (physicalRow ? 1 : 0);
        const double lineHeight = s.TextHeight(gGetWeaponName(kinds.front().index));
        const qint32 h = Twips(lineHeight * rows + lineHeight / 2);
        // If the chart would not fit, it is dropped whole rather than cut off.
        if (armorBottom + h > critTop) return;

        s.SetCurrentY(armorBottom);
        s.Print();
        // The frame top is one empty line below the armor bottom, and the header row comes one
        // line lower still.
        const qint32 yTop = Twips(s.CurrentY());
        const qint32 xEnd = Twips(ruleX - s.TextWidth(kFiveBlanks));
        s.Print();
        qint32 y = Twips(s.CurrentY());
        s.SetCurrentX(colX[0]);
        s.SetFontBold(true);
        s.Print(headers[0]);
        s.SetFontBold(false);
        // Each header is printed at the same y, because Print moves the current Y down.
        for (int k = 1; k < headers.size(); ++k) {
            s.SetCurrentY(y);
            s.SetCurrentX(colX[k]);
            s.SetFontBold(true);
            s.Print(headers[k]);
            s.SetFontBold(false);
        }

        // A bubble sort by weapon name, with one pass per kind, puts the rows in alphabetical
        // order.
        for (size_t pass = 0; pass < kinds.size(); ++pass)
            for (size_t j = 1; j < kinds.size(); ++j)
                if (gGetWeaponName(kinds[j - 1].index) > gGetWeaponName(kinds[j].index))
                    std::swap(kinds[j - 1], kinds[j]);

        // One value centred under its column's header.
        const auto valueCell = [&](int k, const QString& value, const QString& widthOf) {
            s.SetCurrentY(y);
            // The x position is the column start plus half the header width, minus half the width
            // of widthOf. widthOf can differ from the printed text, as it does for physical
            // damage.
            s.SetCurrentX(colX[k] + s.TextWidth(headers[k]) / 2 - s.TextWidth(widthOf) / 2);
            s.Print(value);
        };
        for (const Kind& kind : kinds) {
            const WeaponRecord& rec = gGetWeaponRecord(kind.index);
            y = Twips(s.CurrentY());
            QString name = gDesignWeaponName(rec, mech_.TechBase());
            // A repeated kind shows its count, for example "Medium Laser (x2)" for two.
            if (kind.count > 1)
                name += QStringLiteral(" (x") + QString::number(kind.count) + QLatin1Char(')');
            s.SetCurrentX(colX[0]);
            s.Print(name);
            QStringList values;
            // A to-hit modifier of 0 prints as a dash, a positive one gets a "+", and a negative
            // one carries its own minus sign.
            values << (rec.tohitmod == 0  ? Dash()
                       : rec.tohitmod > 0 ? QStringLiteral("+") + QString::number(rec.tohitmod)
                                          : QString::number(rec.tohitmod));
            values << OrDash(rec.heat) << OrDash(RecordSheet::PrintedDamage(rec)) << RangeText(rec.minimum)
                   << RangeText(rec.short_) << RangeText(rec.medium) << RangeText(rec.long_);
            if (level3) values << RangeText(rec.extreme);
            // values[k - 1] belongs under headers[k], because headers[0] is the name column.
            for (int k = 1; k < headers.size(); ++k) valueCell(k, values[k - 1], values[k - 1]);
        }

        if (physicalRow) {
            y = Twips(s.CurrentY());
            s.SetCurrentX(colX[0]);
            s.Print(gGetPhysicalName(mech_.PhysicalType()));
            // Example: a factor of 1 on a 55-ton design gives 55 / 5 = 11. RoundEvenInt32 turns
            // the result into a whole number for printing.
            const double damage = gGetPhysicalFactor(mech_.PhysicalType()) * mech_.Tonnage() / 5;
            const qint32 whole = RoundEvenInt32(damage);
            // A non-negative damage value gets a leading blank, so it takes the width a minus sign
            // would take.
            const QString damageText =
                whole < 0 ? QString::number(whole) : QLatin1Char(' ') + QString::number(whole);
            // The physical weapon prints a dash everywhere except damage and a Short bracket of 1.
            QStringList values{Dash(), Dash(), damageText, Dash(), QStringLiteral("1"), Dash(), Dash()};
            if (level3) values << Dash();
            for (int k = 1; k < headers.size(); ++k)
                valueCell(k, values[k - 1], k == 3 ? NumberText(damage) : values[k - 1]);
        }

        s.Print();
        const qint32 yBottom = Twips(s.CurrentY());
        // The closing empty line sets the frame bottom, and the frame's title names the range
        // unit.
        RecordSheet::TitledFrame(s, 0, yTop, xEnd, yBottom,
                                 QStringLiteral("Weapon Range Data (") +
                                     GetRangeUnitName(QStringLiteral("hex"), 2) + QLatin1Char(')'));
    } catch (const std::exception& e) {
        // A failure is reported for this section only and is not rethrown, so the rest of the
        // sheet is still drawn.
        RecordSheet::ReportSectionFailure(QStringLiteral("PrintWeaponChart"), e);
    }
}
