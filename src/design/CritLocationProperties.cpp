/*
 * Handles the stored properties of a critical-slot grid: fonts turn into comma-separated text and
 * back, a PropertyBag keeps name-value pairs in write order, and CritLocationProperties writes and
 * reads its fields through that bag. WriteTo builds the defaults from the holder's font and lets
 * WriteProperty drop every value equal to its default. ReadFrom starts from the same defaults, and
 * each typed reader replaces a field only when the stored value has the right kind and lies in
 * range; anything else leaves the default. Both walk the properties in the order that Names()
 * lists.
 */
#include "design/CritLocationProperties.h"

#include <algorithm>
#include <limits>

// ---- CritFont ------------------------------------------------------------------------

QString CritFont::ToText() const {
    // Example: family "Arial", size 10, bold gives "Arial,10,bold", because QString::number prints
    // 10.0 without decimals.
    QString text = family + QLatin1Char(',') + QString::number(pointSize);
    if (bold) text += QLatin1String(",bold");
    if (italic) text += QLatin1String(",italic");
    return text;
}

// Every part is trimmed, so "Arial, 9.5 ,italic" reads as Arial at 9.5 points, italic. A style
// word other than bold or italic refuses the whole text ("Arial,10,underline" gives nothing),
// while a repeated word such as "bold,bold" is accepted.
std::optional<CritFont> CritFont::FromText(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() < 2) return std::nullopt;
    CritFont font;
    font.family = parts[0].trimmed();
    bool ok = false;
    font.pointSize = parts[1].trimmed().toDouble(&ok);
    // The negated test also refuses NaN, since NaN > 0 is false. A size above 1000 points is
    // refused as well.
    if (font.family.isEmpty() || !ok || !(font.pointSize > 0.0) || font.pointSize > 1000.0)
        return std::nullopt;
    for (int i = 2; i < parts.size(); ++i) {
        const QString style = parts[i].trimmed();
        if (style == QLatin1String("bold"))
            font.bold = true;
        else if (style == QLatin1String("italic"))
            font.italic = true;
        else
            return std::nullopt;
    }
    return font;
}

// ---- PropertyBag ---------------------------------------------------------------------

void PropertyBag::Set(const QString& name, const QVariant& value) {
    // Each entry of the name is removed before the new one is appended, so a name is held at most
    // once and moves to the end of the order.
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == name; }),
        entries_.end());
    entries_.emplace_back(name, value);
}

void PropertyBag::WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) {
    // The earlier entry of the name goes too, so that reading the name falls back to the caller's
    // default instead of a stale value.
    if (value == defaultValue) {
        entries_.erase(
            std::remove_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == name; }),
            entries_.end());
        return;
    }
    Set(name, value);
}

// A linear scan that returns the first entry whose name matches.
QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const {
    for (const auto& [key, value] : entries_)
        if (key == name) return value;
    return defaultValue;
}

bool PropertyBag::Contains(const QString& name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == name; });
}

QStringList PropertyBag::Names() const {
    QStringList names;
    for (const auto& entry : entries_) names << entry.first;
    return names;
}

// ---- CritLocationProperties ----------------------------------------------------------

namespace {

// Only these numeric meta-types count. Bool is not among them, so ReadWhole refuses a stored bool,
// while ReadFlag checks for one on its own.
bool IsNumber(const QVariant& v) {
    switch (v.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Double:
        case QMetaType::Float:
            return true;
        default:
            return false;
    }
}

// A whole number within [low, high], or the default for anything else.
qint64 ReadWhole(const PropertyBag& bag, const char* name, qint64 def, qint64 low, qint64 high) {
    // A missing name reads as an invalid QVariant, and that gives the default.
    const QVariant v = bag.ReadProperty(QString::fromLatin1(name), QVariant());
    if (!v.isValid()) return def;
    bool ok = false;
    qint64 n = 0;
    if (IsNumber(v)) {
        const double d = v.toDouble(&ok);
        // A number must be whole: 3.0 reads as 3, while 3.5 gives the default.
        if (!ok || d != static_cast<double>(static_cast<qint64>(d))) return def;
        n = static_cast<qint64>(d);
    } else if (v.metaType().id() == QMetaType::QString) {
        // Text is trimmed and read as a whole number, so " 12 " gives 12 and "12abc" gives the
        // default.
        n = v.toString().trimmed().toLongLong(&ok);
        if (!ok) return def;
    } else {
        return def;
    }
    // Out-of-range values are not clamped. For example, MaxSlots stored as 40000 reads as its
    // default of 1.
    return (n < low || n > high) ? def : n;
}

// A colour: a signed 32-bit value, also accepted in its unsigned form (0x80000005).
qint32 ReadColor(const PropertyBag& bag, const char* name, qint32 def) {
    // The range runs from the qint32 minimum to the quint32 maximum, so both the signed form and
    // the unsigned form pass. The low 32 bits are then read as signed: 2147483653 (0x80000005)
    // gives the same bits as kSysWindowBackground, and -1 stays -1.
    const qint64 n =
        ReadWhole(bag, name, def, std::numeric_limits<qint32>::min(), std::numeric_limits<quint32>::max());
    return static_cast<qint32>(static_cast<quint32>(n & 0xFFFFFFFF));
}

// A bool is taken as stored. A number is true when it is non-zero (-1 gives true), and anything
// else, including the text "true", gives the default.
bool ReadFlag(const PropertyBag& bag, const char* name, bool def) {
    const QVariant v = bag.ReadProperty(QString::fromLatin1(name), QVariant());
    if (!v.isValid()) return def;
    if (v.metaType().id() == QMetaType::Bool) return v.toBool();
    if (IsNumber(v)) return v.toDouble() != 0.0;
    return def;
}

QString ReadText(const PropertyBag& bag, const char* name, const QString& def) {
    const QVariant v = bag.ReadProperty(QString::fromLatin1(name), QVariant());
    // Only a string kind is taken, so a stored empty string is kept rather than replaced by the
    // default.
    return v.metaType().id() == QMetaType::QString ? v.toString() : def;
}

CritFont ReadFont(const PropertyBag& bag, const char* name, const CritFont& def) {
    const QVariant v = bag.ReadProperty(QString::fromLatin1(name), QVariant());
    // Font text that FromText refuses gives the default font.
    if (v.metaType().id() != QMetaType::QString) return def;
    return CritFont::FromText(v.toString()).value_or(def);
}

}  // namespace

QStringList CritLocationProperties::Names() {
    // WriteTo and ReadFrom handle the properties in this same order.
    return {
        QStringLiteral("ForeColor"),        QStringLiteral("Enabled"),     QStringLiteral("AutoRedraw"),
        QStringLiteral("Controls"),         QStringLiteral("BackColor"),   QStringLiteral("BackStyle"),
        QStringLiteral("CaptionBackColor"), QStringLiteral("TitleItalic"), QStringLiteral("TitleBold"),
        QStringLiteral("TitleFont"),        QStringLiteral("SlotFont"),    QStringLiteral("SlotBold"),
        QStringLiteral("SlotItalic"),       QStringLiteral("SlotColor"),   QStringLiteral("SlotTextColor"),
        QStringLiteral("ToolTipText"),      QStringLiteral("MaxSlots"),    QStringLiteral("Title")};
}

CritLocationProperties CritLocationProperties::Defaults(const CritFont& ambientFont) {
    // The member initialisers supply every default except the two fonts, which take the holder's
    // font.
    CritLocationProperties p;
    p.TitleFont = ambientFont;
    p.SlotFont = ambientFont;
    return p;
}

void CritLocationProperties::WriteTo(PropertyBag& bag, const CritFont& ambientFont) const {
    // The defaults come from the same holder font, so a font equal to the holder's is not written.
    // Fonts are compared by their text, and BackStyle and MaxSlots are written as int.
    const CritLocationProperties d = Defaults(ambientFont);
    auto n = [](const char* s) { return QString::fromLatin1(s); };
    bag.WriteProperty(n("ForeColor"), ForeColor, d.ForeColor);
    bag.WriteProperty(n("Enabled"), Enabled, d.Enabled);
    bag.WriteProperty(n("AutoRedraw"), AutoRedraw, d.AutoRedraw);
    bag.WriteProperty(n("Controls"), Controls, d.Controls);
    bag.WriteProperty(n("BackColor"), BackColor, d.BackColor);
    bag.WriteProperty(n("BackStyle"), int(BackStyle), int(d.BackStyle));
    bag.WriteProperty(n("CaptionBackColor"), CaptionBackColor, d.CaptionBackColor);
    bag.WriteProperty(n("TitleItalic"), TitleItalic, d.TitleItalic);
    bag.WriteProperty(n("TitleBold"), TitleBold, d.TitleBold);
    bag.WriteProperty(n("TitleFont"), TitleFont.ToText(), d.TitleFont.ToText());
    bag.WriteProperty(n("SlotFont"), SlotFont.ToText(), d.SlotFont.ToText());
    bag.WriteProperty(n("SlotBold"), SlotBold, d.SlotBold);
    bag.WriteProperty(n("SlotItalic"), SlotItalic, d.SlotItalic);
    bag.WriteProperty(n("SlotColor"), SlotColor, d.SlotColor);
    bag.WriteProperty(n("SlotTextColor"), SlotTextColor, d.SlotTextColor);
    bag.WriteProperty(n("ToolTipText"), ToolTipText, d.ToolTipText);
    bag.WriteProperty(n("MaxSlots"), int(MaxSlots), int(d.MaxSlots));
    bag.WriteProperty(n("Title"), Title, d.Title);
}

CritLocationProperties CritLocationProperties::ReadFrom(const PropertyBag& bag, const CritFont& ambientFont) {
    const CritLocationProperties d = Defaults(ambientFont);
    // Each following line replaces one field of the defaults, so a property with no usable stored
    // value keeps its default.
    CritLocationProperties p = d;
    p.ForeColor = ReadColor(bag, "ForeColor", d.ForeColor);
    p.Enabled = ReadFlag(bag, "Enabled", d.Enabled);
    p.AutoRedraw = ReadFlag(bag, "AutoRedraw", d.AutoRedraw);
    // Controls is taken as stored, of any kind, with no check.
    p.Controls = bag.ReadProperty(QStringLiteral("Controls"), d.Controls);
    p.BackColor = ReadColor(bag, "BackColor", d.BackColor);
    // The read range is exactly qint16's range, so the narrowing cast cannot wrap. MaxSlots below
    // is read the same way.
    p.BackStyle = qint16(ReadWhole(bag, "BackStyle", d.BackStyle, -32768, 32767));
    p.CaptionBackColor = ReadColor(bag, "CaptionBackColor", d.CaptionBackColor);
    p.TitleItalic = ReadFlag(bag, "TitleItalic", d.TitleItalic);
    p.TitleBold = ReadFlag(bag, "TitleBold", d.TitleBold);
    p.TitleFont = ReadFont(bag, "TitleFont", d.TitleFont);
    p.SlotFont = ReadFont(bag, "SlotFont", d.SlotFont);
    p.SlotBold = ReadFlag(bag, "SlotBold", d.SlotBold);
    p.SlotItalic = ReadFlag(bag, "SlotItalic", d.SlotItalic);
    p.SlotColor = ReadColor(bag, "SlotColor", d.SlotColor);
    p.SlotTextColor = ReadColor(bag, "SlotTextColor", d.SlotTextColor);
    p.ToolTipText = ReadText(bag, "ToolTipText", d.ToolTipText);
    p.MaxSlots = qint16(ReadWhole(bag, "MaxSlots", d.MaxSlots, -32768, 32767));
    p.Title = ReadText(bag, "Title", d.Title);
    return p;
}
