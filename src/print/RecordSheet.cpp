/*
 * Small free-standing pieces of the record sheet: state saving around a section, failure
 * reporting, framed titles, text fitting, slot and damage helpers, skill lookups and the text
 * lines of the movement, heat-sink and heat-scale blocks. Most return strings or line lists that
 * the sections print. Besides the guard, only TitledFrame and FitText use a surface. The heat
 * scale texts come from two tables: levels 0 to 30 from a sparse table of the levels that have an
 * effect, and levels 30 to 50 from a dense one indexed from level 30.
 */
#include "print/RecordSheet.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>

#include "common/Log.h"
#include "common/Numbers.h"
#include "common/SubscriptError.h"
#include "rules/BVData.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponRecord.h"

namespace RecordSheet {

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
qint32 Twips(double value) { return RoundEvenInt32(value); }

// Captures the font, draw width and fill as they are when the guard is built, so changes made
// before that are not undone.
SurfaceStateGuard::SurfaceStateGuard(DrawingSurface& surface)
    : s_(surface),
      font_(surface.Font()),
      drawWidth_(surface.DrawWidth()),
      fillStyle_(surface.FillStyle()),
      fillColor_(surface.FillColor()) {}

SurfaceStateGuard::~SurfaceStateGuard() {
    // The setters that can refuse a value only refuse values the surface never held.
    s_.SetFontName(font_.name);
    // When leaveSize is set it replaces the size found, so a section can leave a different font
    // size behind while everything else reverts.
    s_.SetFontSize(leaveSize.value_or(font_.size));
    s_.SetFontBold(font_.bold);
    s_.SetFontItalic(font_.italic);
    s_.SetFontStrikethru(font_.strikethru);
    s_.SetDrawWidth(drawWidth_);
    s_.SetFillStyle(fillStyle_);
    s_.SetFillColor(fillColor_);
}

void ReportSectionFailure(const QString& procedureName, const std::exception& failure) {
    qint32 number = 5;  // invalid procedure call
    // Exceptions derived from these three classes take their number too; every other
    // std::exception keeps 5.
    if (dynamic_cast<const std::out_of_range*>(&failure))
        number = kErrSubscriptOutOfRange;
    else if (dynamic_cast<const std::overflow_error*>(&failure))
        number = kErrOverflow;
    else if (dynamic_cast<const std::bad_alloc*>(&failure))
        number = 7;  // out of memory
    // Both flags are passed as true; the message is the exception's what() read as local 8-bit
    // text.
    ReportError(procedureName, true, true, ErrorInfo{number, QString::fromLocal8Bit(failure.what())});
}

void TitledFrame(DrawingSurface& s, double left, double top, double right, double bottom,
                 const QString& title) {
    // Bold is set first so that the title is measured in the weight it is printed in.
    s.SetFontBold(true);
    const double titleWidth = s.TextWidth(title);
    const double titleX = left + (right - left) / 2.0 - titleWidth / 2.0;
    const double room = s.TextWidth(QStringLiteral(" "));
    // The gap is clamped to the frame, so a title wider than the frame skips both pieces and
    // leaves no top line at all.
    const double openLeft = std::max(left, titleX - room);
    const double openRight = std::min(right, titleX + titleWidth + room);
    if (openLeft > left) s.Line(left, top, openLeft, top);
    if (openRight < right) s.Line(openRight, top, right, top);
    s.Line(left, top, left, bottom);
    s.Line(right, top, right, bottom);
    s.Line(left, bottom, right, bottom);
    s.SetCurrentX(titleX);
    // Lifts the title by half its text height from the top line, so that it straddles that line.
    s.SetCurrentY(top - s.TextHeight(title) / 2.0);
    s.Print(title);
    s.SetFontBold(false);
}

QString FitText(const DrawingSurface& s, const QString& text, double width) {
    if (s.TextWidth(text) <= width) return text;
    const QString cut = QStringLiteral("...");
    // A beginning without the blanks it ends in.
    const auto beginning = [&](qsizetype n) {
        while (n > 0 && text.at(n - 1).isSpace()) --n;
        return text.left(n);
    };
    // The widths of the beginnings grow with their length: search for the longest that fits.
    qsizetype lo = 0, hi = text.size();
    // Binary search over the kept length, where mid rounds up so the loop always ends. With
    // 100-twip characters and width 800, "Medium Laser" keeps 5 characters: "Mediu..." is 800
    // wide, while "Medium..." is 900.
    while (lo < hi) {
        const qsizetype mid = lo + (hi - lo + 1) / 2;
        if (s.TextWidth(beginning(mid) + cut) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    const QString kept = beginning(lo);
    // An empty beginning still gives "..." alone when that fits; the result is empty only when
    // "..." itself is too wide.
    if (kept.isEmpty() && s.TextWidth(cut) > width) return QString();
    return kept + cut;
}

QString ItemCode(const QString& itemId) {
    // An id made only of digits gives an empty code; "-1" gives "-".
    qsizetype end = itemId.size();
    while (end > 0 && itemId.at(end - 1).isDigit()) --end;
    return itemId.left(end);
}

qint16 PrintedDamage(const WeaponRecord& weapon) {
    // A cluster weapon with a negative maximum damage falls back to its per-hit damage.
    if (weapon.damagetype == QLatin1String("Cluster") && weapon.maxdamage >= 0) return weapon.maxdamage;
    return weapon.damage;
}

static std::optional<double> SkillValue(const QString& text) {
    // Surrounding blanks are ignored. An empty text, a text that does not parse, and infinities or
    // NaN all count as no value.
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool IsNumericSkill(const QString& text) { return SkillValue(text).has_value(); }

std::optional<std::pair<qint32, qint32>> AdjustedSkillLookup(const QString& gunnery, const QString& piloting,
                                                             qint16 cockpitType, bool hardened) {
    const std::optional<double> g = SkillValue(gunnery);
    const std::optional<double> p = SkillValue(piloting);
    // The range 0 to 7 is checked on the raw values before rounding, so 7.4 passes and rounds to 7
    // while 7.6 is refused.
    if (!g || !p || *g < 0 || *g > 7 || *p < 0 || *p > 7) return std::nullopt;
    // Rounding is half-to-even: 2.5 gives 2, 3.5 gives 4.
    const qint32 gun = RoundEvenInt32(*g);
    qint32 pil = RoundEvenInt32(*p);
    pil = gCockpitAdjustedPiloting(pil, cockpitType);
    // Hardened armor adds one to piloting after the cockpit adjustment.
    if (hardened) ++pil;
    return std::make_pair(gun, pil);
}

QStringList MovementLines(qint32 walking, bool masc, bool supercharger, bool hardened, qint16 techLevel,
                          qint32 jumping) {
    const QString indent = QStringLiteral("   ");
    QStringList lines{indent + QStringLiteral("Walking: ") + gGetWalkingText(walking, masc, supercharger)};
    lines << indent + QStringLiteral("Running: ") + QString::number(gGetRunningSpeed(walking, hardened));
    // Sprinting appears only at rules level 3, as twice the walking MP: walking 5 prints
    // "Sprinting: 10".
    if (techLevel == RulesLevel3)
        lines << indent + QStringLiteral("Sprinting: ") + QString::number(2 * walking);
    lines << indent + QStringLiteral("Jumping: ") + QString::number(jumping);
    return lines;
}

QStringList HeatSinkCircleLines(qint32 n) {
    QStringList lines;
    const QString& indent = kFiveBlanks;
    // Full rows of ten circles come first, then one shorter row: 23 gives rows of 10, 10 and 3,
    // and zero or a negative n gives no lines.
    while (n >= 10) {
        lines << indent + QStringLiteral("OOOOOOOOOO");
        n -= 10;
    }
    if (n > 0) lines << indent + QString(n, QLatin1Char('O'));
    return lines;
}

namespace {
// One level of the standard scale that has an effect; levels not listed print no effect text.
struct LevelEffect {
    int level;
    const char* text;
};
constexpr LevelEffect kEffects[] = {
    {5, "-1 Movement points"},
    {8, "+1 Modifier to fire"},
    {10, "-2 Movement points"},
    {13, "+2 Modifier to fire"},
    {14, "Shutdown, avoid on 4+"},
    {15, "-3 Movement points"},
    {17, "+3 Modifier to fire"},
    {18, "Shutdown, avoid on 6+"},
    {19, "Ammo explosion, avoid on 4+"},
    {20, "-4 Movement points"},
    {22, "Shutdown, avoid on 8+"},
    {23, "Ammo explosion, avoid on 6+"},
    {24, "+4 Modifier to fire"},
    {25, "-5 Movement points"},
    {26, "Shutdown, avoid on 10+"},
    {28, "Ammo Explosion, avoid on 8+"},
    {30, "Shutdown"},
};
// Effects of levels 30 to 50, one per level in order, so entry i belongs to level 30 + i.
constexpr const char* kExtendedEffects[] = {
    "Shutdown, avoid on 12+",
    "-6 Movement Points",
    "Pilot Damage, avoid on 8+",
    "+5 Modifier to Fire",
    "Shutdown, avoid on 14+",
    "Ammo Explosion, avoid on 10+",
    "System Failure, avoid on 8+",
    "-7 Movement Points",
    "Shutdown, avoid on 16+",
    "Pilot Damage, avoid on 10+",
    "Ammo Explosion, avoid on 12",
    "+6 Modifier to Fire",
    "Shutdown, avoid on 18+",
    "-8 Movement Points",
    "System Failure, avoid on 10+",
    "AMMO EXPLOSION",
    "Shutdown, avoid on 20+",
    "Pilot Damage, avoid on 12",
    "+7 Modifier to Fire",
    "-9 Movement Points",
    "SHUTDOWN",
};

QStringList BaseEffects() {
    // Thirty-one entries, for levels 0 to 30, all empty until the table fills the listed levels.
    QStringList effects(31);
    for (const LevelEffect& e : kEffects) effects[e.level] = QString::fromLatin1(e.text);
    return effects;
}

QString LevelPrefix(int level) {
    // Two-digit level in brackets: 5 gives "[05]  ", 12 gives "[12]  ".
    return (level < 10 ? QStringLiteral("[0") : QStringLiteral("[")) + QString::number(level) +
           QStringLiteral("]  ");
}
}  // namespace

QStringList HeatScaleLevelLines(bool extended) {
    QStringList effects = BaseEffects();
    if (extended) {
        // The list grows to 51 entries, and level 30's "Shutdown" is replaced by the first
        // extended effect.
        effects.resize(51);
        for (int level = 30; level <= 50; ++level)
            effects[level] = QString::fromLatin1(kExtendedEffects[level - 30]);
    }
    QStringList lines;
    for (int level = 0; level < effects.size(); ++level)
        lines << QStringLiteral("_ ") + LevelPrefix(level) + effects[level];
    return lines;
}

bool HeatScalePreferenceAllows(qint16 preference, qint16 techLevel) {
    // Preference 0 always allows and 1 allows only at rules level 3; any other value never allows.
    return preference == 0 || (preference == 1 && techLevel == RulesLevel3);
}

QStringList QuickHeatScaleLines() {
    const QStringList effects = BaseEffects();
    QStringList lines;
    // Levels 0 to 30 without the "_ " mark, then an empty line and the title, 33 lines in all.
    for (int level = 0; level <= 30; ++level) lines << LevelPrefix(level) + effects[level];
    lines << QString() << QStringLiteral("Heat Scale");
    return lines;
}

}  // namespace RecordSheet
