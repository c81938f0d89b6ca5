// The critical hit table of the record sheet: every slot of the eight grids, location by
// location, in three columns at the foot of the left two-thirds of the page, with the hit
// box, the Battle Value, cost and pilot notes below the centre torso, and the brackets
// that join the slots of one multi-slot item.

#include <stdexcept>

#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/TextHelpers.h"
#include "design/Mech.h"
#include "design/MountedWeapon.h"
#include "print/DrawingSurface.h"
#include "print/RecordSheet.h"
#include "print/RecordSheetPrinter.h"
#include "rules/ConstructionTables.h"
#include "rules/SaveCodes.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

using RecordSheet::Twips;

namespace {
using RecordSheet::kFiveBlanks;

// The "-1" id marks a line with no item behind it, such as a blank line or a list's starting
// placeholder, and PrintCritConnectionLines skips it.
QString NoLine() { return QStringLiteral("-1"); }
}  // namespace

void RecordSheetPrinter::AddCritLineEntry(std::vector<CritLineEntry>& list, bool header, bool italic,
                                          bool destroyed, const QString& text, const QString& itemId) {
    // A new entry is appended only when the list is empty or its first entry's text is not "-1";
    // otherwise the fields of the last entry are overwritten.
    if (list.empty() || list.front().text != NoLine()) list.emplace_back();
    CritLineEntry& e = list.back();
    e.header = header;
    e.italic = italic;
    e.destroyed = destroyed;
    e.text = text;
    e.itemId = itemId;
}

// The level stays CASENone unless some allocated weapon with explosive ammunition has its first
// location here. A Clan chassis then reports CASE II only if the location has it and standard CASE
// otherwise, while any other chassis reports the location's own CASE value.
void RecordSheetPrinter::GetAmmoCASEProtection(qint16 location, qint16& level) const {
    level = CASENone;
    const qint16 count = mech_.WeaponCount();
    for (qint16 n = 1; n <= count; ++n) {
        const std::optional<MountedWeapon> found = mech_.NthWeapon(n);
        if (!found) continue;
        const MountedWeapon& w = *found;
        const WeaponRecord& rec = gGetWeaponRecord(w.WeaponDbIndex);
        if (!rec.explosiveammo || !w.Allocated || w.FirstLocation() != location) continue;
        if (gIsClanChassis(mech_.TechBase()))
            level = mech_.GetCASE(location) == CASEII ? CASEII : CASEStandard;
        else
            level = mech_.GetCASE(location);
    }
}

// Draws a bracket beside each item that spans two or more slots, from its first anchor to its last
// anchor with the same id before the next location header.
void RecordSheetPrinter::PrintCritConnectionLines(const std::vector<CritLineAnchor>& anchors) {
    DrawingSurface& s = surface_;
    try {
        // The bracket's top and bottom arms are four blanks long.
        const double w4 = s.TextWidth(QStringLiteral("    "));
        const qsizetype n = qsizetype(anchors.size());
        qsizetype i = 0;
        while (i < n) {
            const QString& id = anchors[i].itemId;
            if (id == NoLine()) {
                ++i;
                continue;
            }
            bool numeric = false;
            const int instance = id.toInt(&numeric);
            qint32 slotCount = 1;
            // A non-numeric id is an item code: heat sinks, MASC, targeting computer, jump jets
            // and the physical weapon take their size from the design, and any other code counts
            // as one slot.
            if (!numeric) {
                const QString code = RecordSheet::ItemCode(id);
                if (code == kCodeHeatSink)
                    slotCount = gGetHeatSinkCrits(mech_.HSType(), mech_.TechBase());
                else if (code == kCodeMASC)
                    slotCount = mech_.MASCSize();
                else if (code == kCodeTargetingComputer)
                    slotCount = mech_.TCSize();
                else if (code == kCodeJumpJet)
                    slotCount = mech_.JumpJetType() == JumpJetImproved ? 2 : 1;
                else if (code == kCodePhysical)
                    slotCount = mech_.PhysicalSize();
            } else {
                // An out-of-range instance is rejected before the narrowing to qint16, so it
                // cannot wrap around to some other instance number.
                const std::optional<MountedWeapon> w = instance < -32768 || instance > 32767
                                                           ? std::nullopt
                                                           : mech_.WeaponByInstance(qint16(instance));
                if (!w) {
                    ++i;
                    continue;
                }
                slotCount = gGetWeaponRecord(w->WeaponDbIndex).crits;
            }
            // A single-slot item needs no bracket.
            if (slotCount < 2) {
                ++i;
                continue;
            }
            qsizetype last = i;
            for (qsizetype j = i; j < n; ++j) {
                // The "-2" id marks a location header, so a bracket never crosses into the next
                // location. Every anchor with the same id before that header, including repeated
                // item codes, falls inside one bracket.
                if (anchors[j].itemId == QStringLiteral("-2")) break;
                if (anchors[j].itemId == id) last = j;
            }
            // The bracket sits two blanks left of the text. It runs from a third of a line below
            // the first anchor's top to two-thirds of a line below the last anchor's top.
            const qint32 x = Twips(anchors[i].x - s.TextWidth(QStringLiteral("  ")));
            const qint32 y1 = Twips(anchors[i].y + s.TextHeight(QStringLiteral("T")) / 3);
            const qint32 y2 = Twips(anchors[last].y + s.TextHeight(QStringLiteral("T")) / 3 * 2);
            s.Line(x, y1, x + w4, y1);
            s.Line(x, y2, x + w4, y2);
            s.Line(x, y1, x, y2);
            // Scanning resumes after the bracketed run, so the same item is not bracketed twice.
            i = last + 1;
        }
    } catch (const std::exception& e) {
        RecordSheet::ReportSectionFailure(QStringLiteral("PrintCritConnectionLines"), e);
    }
}

// Builds three column lists of slot lines and places them from the page bottom upwards. It prints
// them with brackets, adds the hit box and values under the middle column, and frames the result;
// critTop and critBottom are set only when all of this succeeds.
void RecordSheetPrinter::PrintCrits(const qint32 (&subCol)[3], qint32& critTop, qint32& critBottom,
                                    qint32 battleValue, qint32 adjustedBV, bool showAdjusted,
                                    const std::array<QString, 8>& titles) {
    DrawingSurface& s = surface_;
    RecordSheet::SurfaceStateGuard guard(s);
    try {
        std::vector<CritLineEntry> lists[3];
        // Each column starts with a placeholder entry whose text and id are both "-1".
        for (auto& list : lists) list.push_back(CritLineEntry{false, false, false, NoLine(), NoLine()});

        const auto collect = [&](std::vector<CritLineEntry>& list, qint16 location) {
            const LocationSlots& grid = mech_.Slots(location);
            QString mark;
            if (location != LocHead) {
                qint16 level = 0;
                GetAmmoCASEProtection(location, level);
                if (level == CASEStandard)
                    mark = QStringLiteral(" [CASE]");
                else if (level == CASEII)
                    mark = QStringLiteral(" [CASE II]");
            }
            const QString& title = titles[size_t(location)];
            // A non-empty title from the job overrides the location name. A CASE mark is added
            // only when an explosive-ammo item sits in the location, and the head never gets one.
            QString header = (title.isEmpty() ? gGetLocationName(location, mech_.MechMoveType()) : title) + mark;
            if (gSettings.PrintLocRolls) header += QLatin1Char(' ') + gGetLocationRollText(location);
            AddCritLineEntry(list, true, false, false, header, QStringLiteral("-2"));
            const bool destroyed = mech_.IsLocDestroyed(location);
            const int slotCount = grid.SlotCount();
            for (int i = 0; i < slotCount; ++i) {
                // Slots are numbered in groups of six: slot index 6 prints as 1 and index 11
                // prints as 6.
                const int number = i < 6 ? i + 1 : i - 5;
                const QString itemId = grid.SlotItemID(i);
                QString code = itemId;
                const bool italic = TIsSharedSlotCode(grid.TSlotActive(i), grid.TSlotWeapon(i), code);
                // An armored slot shows its number in parentheses, for example "(3). ".
                const QString numberPart =
                    grid.TSlotArmored(i)
                        ? QStringLiteral("   (") + QString::number(number) + QStringLiteral("). ")
                        : QStringLiteral("   ") + QString::number(number) + QStringLiteral(". ");
                const LocCriticalSlot* slot = grid.SlotAt(i);
                QString item = slot ? TrimBlanks(SlotCaption(*slot, &mech_)) : QString();
                // A weapon slot holding ammunition shows the ammo header with its shot count
                // instead of the slot caption.
                if (grid.TSlotWeapon(i)) {
                    bool numeric = false;
                    const int instance = itemId.toInt(&numeric);
                    const std::optional<MountedWeapon> w = numeric && instance >= -32768 && instance <= 32767
                                                               ? mech_.WeaponByInstance(qint16(instance))
                                                               : std::nullopt;
                    if (w) {
                        const WeaponRecord& rec = gGetWeaponRecord(w->WeaponDbIndex);
                        if (rec.type == WeaponAmmunition)
                            item = gFormatAmmoHeader(rec.ammoshortname, rec.ammotypename, w->AmmoShots);
                    }
                }
                AddCritLineEntry(list, false, italic, destroyed, numberPart + item, itemId);
                // A blank line splits a location with more than six slots into its two groups.
                if (i == 5 && slotCount > 6) AddCritLineEntry(list, false, false, false, QString(), NoLine());
            }
            AddCritLineEntry(list, false, false, false, QString(), NoLine());
        };
        // Each column takes its own locations: the two arms lead the outer columns when the design
        // has them, and locations 7 and 6 fill the middle.
        if (mech_.HasLocation(LocLeftArm)) collect(lists[0], LocLeftArm);
        collect(lists[0], 1);
        collect(lists[0], 2);
        if (mech_.HasLocation(LocRightArm)) collect(lists[2], LocRightArm);
        collect(lists[2], 4);
        collect(lists[2], 3);
        collect(lists[1], 7);
        collect(lists[1], 6);

        // Placed from the page bottom up: the left column with five lines more and the
        // middle column with seventeen more (hit box, values, notes) both fit below top.
        s.SetFontSize(s.FontSize() - 1);
        // Each entry is measured in its own bold and italic state, and the height is rounded to
        // twips after every line.
        const auto measure = [&](const std::vector<CritLineEntry>& list) {
            qint32 h = 0;
            for (const CritLineEntry& e : list) {
                s.SetFontBold(e.header);
                s.SetFontItalic(e.italic);
                h = Twips(h + s.TextHeight(e.text));
            }
            return h;
        };
        const qint32 hL = measure(lists[0]);
        // The left column, plus five lines, ends at the page bottom. If the middle column plus its
        // seventeen extra lines is taller, top moves up to fit it instead.
        s.SetCurrentY(s.ScaleHeight() - (hL + Twips(5 * s.TextHeight(lists[0].front().text))));
        qint32 top = Twips(s.CurrentY());
        const qint32 hM = measure(lists[1]);
        const qint32 hM2 = hM + Twips(17 * s.TextHeight(lists[1].front().text));
        if (s.ScaleHeight() - hM2 < top) {
            top = Twips(s.ScaleHeight() - hM2);
            s.SetCurrentY(top);
        }
        s.Print();
        // All three columns start at y0, one empty line below top.
        const qint32 y0 = Twips(s.CurrentY());

        qint32 bottom = 0;
        qint32 yM = 0;
        for (int k = 0; k < 3; ++k) {
            std::vector<CritLineAnchor> anchors;
            anchors.reserve(lists[k].size());
            for (const CritLineEntry& e : lists[k]) {
                s.SetFontBold(e.header);
                s.SetFontItalic(e.italic);
                s.SetFontStrikethru(e.destroyed);
                s.SetCurrentX(subCol[k] + s.TextWidth(kFiveBlanks));
                // The anchor records the line's y before printing, so the bracket positions are
                // measured from each line's top.
                anchors.push_back(CritLineAnchor{e.itemId, Twips(s.CurrentY()), Twips(s.CurrentX())});
                s.Print(e.text);
            }
            if (k == 1) yM = Twips(s.CurrentY());
            s.Print();
            // bottom ends up as the lowest column end, each end taken after one trailing empty
            // line.
            if (k == 0 || s.CurrentY() > bottom) bottom = Twips(s.CurrentY());
            PrintCritConnectionLines(anchors);
            s.SetCurrentY(y0);
        }
        s.SetFontBold(false);
        s.SetFontItalic(false);
        s.SetFontStrikethru(false);

        // The hit box below the centre torso.
        s.SetCurrentY(yM);
        s.Print();
        const qint32 boxTop = Twips(s.CurrentY());
        s.Print();
        qint32 w = 0;
        // The box width follows the widest hit line, with five blanks of margin on the right.
        for (const char* hits :
             {"Engine hits: OOO", "Gyro hits: OO", "Sensor hits: OO", "Life Support hits: O"}) {
            const QString line = QStringLiteral("   ") + QString::fromLatin1(hits);
            w = qMax(w, Twips(s.TextWidth(line)));
            s.SetCurrentX(subCol[1]);
            s.Print(line);
        }
        s.Print();
        const qint32 boxBottom = Twips(s.CurrentY());
        const qint32 boxRight = Twips(subCol[1] + w + s.TextWidth(kFiveBlanks));
        s.Line(subCol[1], boxTop, boxRight, boxTop);
        s.Line(subCol[1], boxTop, subCol[1], boxBottom);
        s.Line(boxRight, boxTop, boxRight, boxBottom);
        s.Line(subCol[1], boxBottom, boxRight, boxBottom);

        // Values and the notes that change the pilot's rolls.
        s.SetFontSize(s.FontSize() - 1);
        s.SetCurrentY(boxBottom);
        s.Print();
        const auto value = [&](const QString& text) {
            s.SetCurrentX(subCol[1]);
            s.Print(text);
        };
        value(QStringLiteral("Battle Value: ") + QString::number(battleValue));
        if (showAdjusted) value(QStringLiteral("Adjusted BV: ") + QString::number(adjustedBV));
        value(QStringLiteral("Cost: ") + FormatThousands(QVariant(mech_.TotalCost())));
        s.Print();
        if (mech_.CockpitType() == CockpitSmall)
            value(QStringLiteral("Small Cockpit: +1 All pilot rolls"));
        else if (mech_.CockpitType() == CockpitEnhancedImaging)
            value(QStringLiteral("EI Cockpit: -1 All pilot rolls"));
        if (gIsHardenedArmor(mech_.ArmorType(), mech_.PatchworkHardend()))
            value(QStringLiteral("Hardend Armor: +1 All pilot rolls"));
        // The notes may run below the columns, in which case the frame grows to hold them.
        if (s.CurrentY() > bottom) bottom = Twips(s.CurrentY());

        // Frame and title.
        const qint32 left = subCol[0];
        // The right edge is one sub-column width past subCol[2], minus five blanks, which keeps
        // the frame just left of the rule between the page halves.
        const qint32 right = Twips(subCol[2] + (subCol[2] - subCol[1]) - s.TextWidth(kFiveBlanks));
        RecordSheet::TitledFrame(s, left, top, right, bottom, QStringLiteral("Critical Hit Table"));
        critTop = top;
        critBottom = bottom;
    } catch (const std::exception& e) {
        // If a failure is reported here, critTop and critBottom keep the values the caller passed
        // in.
        RecordSheet::ReportSectionFailure(QStringLiteral("PrintCrits"), e);
    }
}
