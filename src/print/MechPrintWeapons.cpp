// The "Weapons and Equipment" table of the record sheet's right-hand column: one row per
// group of equal weapons in the same locations, the targeting system, the arm-mounted
// physical weapons and the ammunition carried. Equipment of a destroyed location is left
// out. Also the targeting computer's location for it.

#include <algorithm>
#include <stdexcept>

#include "design/Mech.h"
#include "design/MountedWeapon.h"
#include "print/DrawingSurface.h"
#include "print/RecordSheet.h"
#include "print/RecordSheetPrinter.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

using RecordSheet::Twips;

namespace {

struct WeaponLine {
    qint32 count = 0;
    qint16 weaponIndex = -1;
    QList<qint16> locations;
    bool rear = false;
    qint32 shots = 0;
};

using RecordSheet::kFiveBlanks;

// The number as it prints: a blank before a number that is not negative.
QString PrintNumber(qint32 n) { return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n); }

}  // namespace

void RecordSheetPrinter::PrintWeapons(qint32 x, qint32& y) {
    DrawingSurface& s = surface_;
    RecordSheet::SurfaceStateGuard guard(s);
    try {
        s.SetFontBold(true);
        s.SetCurrentX(x);
        s.Print(QStringLiteral("Weapons and Equipment"));
        s.SetFontBold(false);
        s.SetFontSize(s.FontSize() - 2);
        const qint32 col0 = x;
        const qint32 col1 = Twips(col0 + s.TextWidth(QStringLiteral("9999")));
        const qint32 q = Twips((s.ScaleWidth() - col1) / 4);
        const qint32 col2 = Twips(s.ScaleWidth() - q);
        const auto cell = [&](double cellX, double rowY, const QString& text) {
            s.SetCurrentY(rowY);
            s.SetCurrentX(cellX);
            s.Print(text);
        };
        double rowY = s.CurrentY();
        cell(col0, rowY, QStringLiteral("#"));
        cell(col1, rowY, QStringLiteral("Type"));
        cell(col2, rowY, QStringLiteral("Loc"));

        // Collecting: a weapon of a destroyed location is left out; a weapon not placed in
        // any location is listed with an empty location. Lines match on the whole location
        // list and the rear flag, so a weapon split over two locations keeps its own line.
        std::vector<WeaponLine> lines;
        std::vector<WeaponLine> ammo;
        const qint16 count = mech_.WeaponCount();
        for (qint16 n = 1; n <= count; ++n) {
            const std::optional<MountedWeapon> found = mech_.NthWeapon(n);
            if (!found) continue;
            const MountedWeapon& w = *found;
            const WeaponRecord& rec = gGetWeaponRecord(w.WeaponDbIndex);
            bool lost = false;
            for (qint16 location : w.Locations.items)
                if (location >= 0 && mech_.IsLocDestroyed(location)) lost = true;
            if (lost) continue;
            if (rec.type == WeaponAmmunition) {
                auto it = std::find_if(ammo.begin(), ammo.end(),
                                       [&](const WeaponLine& l) { return l.weaponIndex == w.WeaponDbIndex; });
                if (it != ammo.end()) {
                    ++it->count;
                    it->shots += w.AmmoShots;
                } else {
                    ammo.push_back(WeaponLine{1, w.WeaponDbIndex, {}, false, w.AmmoShots});
                }
                continue;
            }
            QList<qint16> locations = w.Locations.items;
            if (locations.size() == 1 && locations.front() < 0) locations.clear();
            auto it = std::find_if(lines.begin(), lines.end(), [&](const WeaponLine& l) {
                return l.weaponIndex == w.WeaponDbIndex && l.rear == w.RearMounted &&
                       l.locations == locations;
            });
            if (it != lines.end())
                ++it->count;
            else
                lines.push_back(WeaponLine{1, w.WeaponDbIndex, locations, w.RearMounted, 0});
        }

        // By first location (an unplaced weapon first), more numerous lines first within a
        // location, otherwise in the order of first appearance.
        const auto firstLocation = [](const WeaponLine& l) {
            return l.locations.isEmpty() ? qint16(-1) : l.locations.front();
        };
        for (size_t pass = 0; pass < lines.size(); ++pass)
            for (size_t j = 1; j < lines.size(); ++j) {
                const WeaponLine& a = lines[j - 1];
                const WeaponLine& b = lines[j];
                if (firstLocation(a) > firstLocation(b) ||
                    (firstLocation(a) == firstLocation(b) && a.count < b.count))
                    std::swap(lines[j - 1], lines[j]);
            }

        rowY = s.CurrentY();
        for (const WeaponLine& line : lines) {
            const WeaponRecord& rec = gGetWeaponRecord(line.weaponIndex);
            QString type = gDesignWeaponName(rec, mech_.TechBase());
            if (rec.artemiscapable) {
                qint16 artemis = 0;
                if (rec.artemislaunchertype == ArtemisLauncherLRM)
                    artemis = mech_.ArtemisLRM();
                else if (rec.artemislaunchertype == ArtemisLauncherSRM)
                    artemis = mech_.ArtemisSRM();
                if (artemis == ArtemisIV)
                    type += QStringLiteral(" w/ Artemis IV");
                else if (artemis == ArtemisV)
                    type += QStringLiteral(" w/ Artemis V");
            }
            QStringList codes;
            for (qint16 location : line.locations) codes << gGetLocationCode(location, mech_.MechMoveType());
            QString where = codes.join(QLatin1Char('/'));
            if (line.rear) where += QStringLiteral(" (R)");
            cell(col0, rowY, PrintNumber(line.count));
            cell(col1, rowY, type);
            cell(col2, rowY, where);
            rowY = s.CurrentY();
        }

        // The targeting system; the targeting computer is found on the grids, "N/A" when
        // no grid holds it.
        if (mech_.TargSysType() != TargSysStandard) {
            QString where = QStringLiteral("N/A");
            qint16 location = -1;
            if (gIsHeadTargetingSystem(mech_.TargSysType()))
                location = LocHead;
            else if (gIsTargetingComputer(mech_.TargSysType()))
                location = mech_.FindTC();
            if (location >= 0) where = gGetLocationCode(location, mech_.MechMoveType());
            if (location < 0 || !mech_.IsLocDestroyed(location)) {
                cell(col1, rowY, gGetTargSysName(mech_.TargSysType()));
                cell(col2, rowY, where);
                rowY = s.CurrentY();
            }
        }
        if (mech_.LAPhysical() && !mech_.IsLocDestroyed(LocLeftArm)) {
            cell(col1, rowY, gGetPhysicalName(mech_.PhysicalType()));
            cell(col2, rowY, QStringLiteral("LA"));
            rowY = s.CurrentY();
        }
        if (mech_.RAPhysical() && !mech_.IsLocDestroyed(LocRightArm)) {
            cell(col1, rowY, gGetPhysicalName(mech_.PhysicalType()));
            cell(col2, rowY, QStringLiteral("RA"));
            rowY = s.CurrentY();
        }

        s.SetFontSize(s.FontSize() + 2);
        if (ammo.empty()) {
            s.Print();
        } else {
            s.SetFontBold(true);
            s.Print();
            s.SetCurrentX(x);
            s.Print(QStringLiteral("Ammo"));
            s.SetFontBold(false);
            s.SetFontSize(s.FontSize() - 2);
            for (const WeaponLine& a : ammo) {
                s.SetCurrentX(x + s.TextWidth(kFiveBlanks));
                s.Print(gGetWeaponName(a.weaponIndex) + QStringLiteral(" (") + QString::number(a.shots) +
                        QLatin1Char(')'));
            }
            s.SetFontSize(s.FontSize() + 2);
            s.Print();
        }
        const double ruleY = s.CurrentY();
        s.Line(x, ruleY, s.ScaleWidth() - s.TextWidth(kFiveBlanks), ruleY);
        s.Print();
        y = Twips(s.CurrentY());
    } catch (const std::exception& e) {
        RecordSheet::ReportSectionFailure(QStringLiteral("PrintWeapons"), e);
        // The table stops where it is; the page goes on below what it printed.
        y = Twips(s.CurrentY());
    }
}
