// The armor limits applied to a design, the automatic distribution and the three commands
// that set every location at once.

#include <cmath>

#include "armor/ArmorPane.h"
#include "common/Log.h"
#include "common/Numbers.h"
#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

namespace {

// The steps of the distribution: location, the torso face sharing its cap (-1 none) and
// its share of the requested total in percent. The head is served before, the rest after.
struct ShareStep {
    int location;
    int partner;
    int share;
};
// Fronts come before their rears, so a rear takes only what its front left of the shared cap; the
// shares add to 96 percent, leaving a remainder for the pairing step.
constexpr ShareStep kShareSteps[10] = {
    {6, 10, 15}, {1, 8, 10},  {4, 9, 10}, {0, -1, 11}, {5, -1, 11},
    {2, -1, 14}, {3, -1, 14}, {10, 6, 5}, {8, 1, 3},   {9, 4, 3},
};

const QString kInvalidEntry = QStringLiteral("Invalid Entry");
const QString kInvalidPoints = QStringLiteral("You entered an invalid number of armor points.");

void refuse(const QString& text) {
    Services().message(text, kInvalidEntry, MsgButtons::Ok, MsgIcon::Critical);
}

}  // namespace

// Forwards to the free function of the same name for the current design.
qint16 ArmorPane::CalcMaxArmor() const { return ::CalcMaxArmor(mech()); }

bool ArmorPane::TonnageCommandEnabled() const {
    // A multiplier of zero or less, as for patchwork, disables the command.
    return gGetArmorMultiplier(mech().ArmorType(), mech().TechBase()) > 0;
}

void ArmorPane::CheckValidArmor() {
    DebugTrace(QStringLiteral("Processing: CheckValidArmor"));
    Mech& m = mech();
    bool touched = false;
    for (int loc = 0; loc < kCritLocationCount; ++loc) {
        // For a torso face this cap is shared by the face and its rear.
        const int cap = armor::DoubleStructure(m, loc);
        const int points = m.GetArmor(qint16(loc));
        if (loc == LocHead) {
            if (points > armor::kHeadCap) {
                setLoc(loc, armor::kHeadCap);
                touched = true;
            }
        } else if (armor::IsTorsoFace(loc)) {
            const int rearLoc = armor::TorsoPartner(loc);
            if (points + m.GetArmor(qint16(rearLoc)) > cap) {
                // An overfull pair is rebuilt from the cap: a cap of 30 gives 7 rear and 23 front,
                // whatever they held before.
                const int rear = cap / 4;
                setLoc(rearLoc, rear);
                setLoc(loc, cap - rear);
                touched = true;
            }
        } else if (points > cap) {
            setLoc(loc, cap);
            touched = true;
        }
    }
    // A design already within its caps is left alone: no recompute, no refresh and no hook.
    if (touched) {
        commitArmor();
        changed();
    }
}

void ArmorPane::AllocateArmorPoints(qint16& points) {
    if (points < 1) return;
    Mech& m = mech();
    // Worked out on a copy of the eleven locations; the design and the captions take the
    // result at the end.
    std::array<int, armor::kArmorLocations> a{};

    // Shares are taken from the original request, not from what remains: a request of 200 gives
    // share 11 trunc(22) points.
    const double total = points;
    int left = points;
    if (left > armor::kHeadCap) {
        a[LocHead] = armor::kHeadCap;
        left -= armor::kHeadCap;
    } else {
        a[LocHead] = left;
        left = 0;
    }

    // A missing location, such as an arm of an armless design, is skipped and its share stays in
    // the pool for later steps.
    for (const ShareStep& step : kShareSteps) {
        if (left < 1) break;
        if (!m.HasLocation(step.location)) continue;
        int amount = int(std::trunc(total / 100.0 * step.share));
        if (amount > left) amount = left;
        const int cap = armor::DoubleStructure(m, step.location);
        if (step.partner < 0) {
            if (amount > cap) amount = cap;
        } else if (a[step.partner] + amount > cap) {
            amount = cap - a[step.partner];
        }
        a[step.location] = amount;
        left -= amount;
    }

    if (left > 0) {
        const int capCT = armor::DoubleStructure(m, 6);
        // An odd remainder is made even, because the pairing below adds two points at a time.
        if (left % 2 != 0) {
            if (a[6] + a[10] < capCT) {
                ++a[6];
                --left;
            } else {
                // A full centre torso: one point goes back into the pool from the first
                // location that can spare it.
                for (int loc : {6, 10, 7}) {
                    if (a[loc] > 1) {
                        --a[loc];
                        ++left;
                        break;
                    }
                }
            }
            // If nothing could give a point back, one point is taken from the count and is not
            // placed.
            if (left % 2 != 0) --left;
        }

        // Pairs of the two sides, one point each, while the left-hand one is below its cap.
        const int capLT = armor::DoubleStructure(m, 1);
        const int capLA = armor::DoubleStructure(m, 0);
        const int capLL = armor::DoubleStructure(m, 2);
        const auto pair = [&](int leftLoc, int rightLoc) {
            ++a[leftLoc];
            ++a[rightLoc];
            left -= 2;
        };
        for (;;) {
            bool added = false;
            if (left <= 0) break;
            // The left torso front and rear alternate while the front and rear together stay below
            // the cap.
            if (a[1] + a[8] < capLT) pair(1, 4), added = true;
            if (left <= 0) break;
            if (m.HasLocation(LocLeftArm) && a[0] < capLA) pair(0, 5), added = true;
            if (left <= 0) break;
            if (a[2] < capLL) pair(2, 3), added = true;
            if (left <= 0) break;
            if (a[1] + a[8] < capLT) pair(8, 9), added = true;
            // Stops when a whole round placed nothing, so a design with every pair capped cannot
            // loop forever.
            if (!added) break;
        }

        // The last remainder goes to the centre torso only when all of it fits; otherwise it stays
        // in left.
        if (left > 0 && a[6] + a[10] + left <= capCT) {
            a[6] += left;
            left = 0;
        }
    }

    // The caller learns how many points found no place.
    points = qint16(left);
    // All eleven locations are overwritten from the copy, then committed once.
    for (int loc = 0; loc < armor::kArmorLocations; ++loc) setLoc(loc, a[loc]);
    commitArmor();
    refreshTonnages();
    changed();
}

void ArmorPane::PButArmorAddPoints_Click() {
    const qint16 max = CalcMaxArmor();
    const std::optional<QString> answer = Services().inputBox(
        QStringLiteral("Enter the number of armor points to allocate. The max you can allocate is ") +
            QString::number(max) + QStringLiteral(" points."),
        QStringLiteral("Enter Armor Points"), QString::number(max));
    if (!answer || answer->isEmpty()) return;
    const QString& text = *answer;
    if (!IsNumericValue(text)) return;
    const double value = NumericValue(text);
    // Values above 32000 are ignored silently, which keeps the later qint16 conversion in range.
    if (value > 32000) return;
    if (value > max) {
        refuse(
            QStringLiteral("You entered a value greater than the maximum number of points that can be "
                           "allocated."));
        return;
    }
    // Only the plain decimal text of a whole number is taken: no fraction, leading zero,
    // sign, blank, separator or exponent.
    if (value < 1 || text != QString::number(qint32(std::trunc(value)))) {
        refuse(kInvalidPoints);
        return;
    }
    qint16 points = qint16(value);
    AllocateArmorPoints(points);
    RefreshArmorDiagram();
}

void ArmorPane::PButArmorAddTonnage_Click() {
    const qint16 max = CalcMaxArmor();
    const double multiplier = gGetArmorMultiplier(mech().ArmorType(), mech().TechBase());
    // Patchwork armor has no points per ton: there is no tonnage to ask for.
    if (!(multiplier > 0)) return;
    // With 200 points and a multiplier of 1, the largest tonnage is 200 / 16 = 12.5 tons.
    const double maxTons = RoundByMask(max / (multiplier * 16.0), QStringLiteral("#0.0#"));
    const std::optional<QString> answer = Services().inputBox(
        QStringLiteral("Enter the tonnage of armor to allocate. The max you can allocate is ") +
            NumberText(maxTons) + QStringLiteral(" tons."),
        QStringLiteral("Enter Armor Tonnage"), NumberText(maxTons));
    if (!answer || answer->trimmed().isEmpty() || !IsNumericValue(*answer)) return;
    const double tons = NumericValue(*answer);
    if (tons > maxTons) {
        refuse(QStringLiteral("You entered a value greater than the maximum tonnage that can be allocated."));
        return;
    }
    if (tons <= 0) {
        refuse(kInvalidPoints);
        return;
    }
    bool ok = false;
    // 12.5 tons at multiplier 1 gives 200 points; a product outside the qint16 range abandons the
    // command.
    qint16 points = RoundEvenInt16(multiplier * 16.0 * tons, &ok);
    if (!ok) return;
    AllocateArmorPoints(points);
    RefreshArmorDiagram();
}

void ArmorPane::PButMaxArmor_Click() {
    Mech& m = mech();
    setLoc(LocHead, armor::kHeadCap);
    // Fills every present location to its cap, splitting each torso pair one quarter rear as
    // CheckValidArmor does.
    for (int loc = 0; loc <= LocCenterTorso; ++loc) {
        if (!m.HasLocation(loc)) continue;
        const int cap = armor::DoubleStructure(m, loc);
        if (armor::IsTorsoFace(loc)) {
            const int rear = cap / 4;
            setLoc(armor::TorsoPartner(loc), rear);
            setLoc(loc, cap - rear);
        } else {
            setLoc(loc, cap);
        }
    }
    commitArmor();
    // Drops the selection, which also redraws the diagram and runs the change hook.
    ResetArmorLocSelection();
    refreshTonnages();
}
