#pragma once
// The stored properties of a critical-slot grid: the values its holding window keeps per
// grid (title, colours, fonts, slot count), written to and read from a key-value bag.
//
// A value equal to its default is not written; a missing key, and a value of the wrong
// kind, reads as its default. The properties are written and read in the fixed order of
// Names().

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

// A font as the core knows it: face, size in points and the two styles.
struct CritFont {
    QString family;
    double pointSize = 0.0;
    bool bold = false;
    bool italic = false;

    // "family,size[,bold][,italic]" (the form a font takes in a property bag).
    QString ToText() const;
    // The font of such a text; nothing for an empty family or a size that is not positive.
    static std::optional<CritFont> FromText(const QString& text);

    bool operator==(const CritFont&) const = default;
};

// Named values in the order they were written.
class PropertyBag {
public:
    // Stores the value unless it equals the default (an earlier value of the name goes).
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue);
    // The stored value, or the default when the name is missing.
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue) const;
    bool Contains(const QString& name) const;
    // The stored names in the order written.
    QStringList Names() const;
    // Puts a value in place as it is, default or not (a bag built by hand or by a reader).
    void Set(const QString& name, const QVariant& value);

private:
    std::vector<std::pair<QString, QVariant>> entries_;
};

// System colour values of the defaults: window background, button face, window text.
inline constexpr qint32 kSysWindowBackground = qint32(0x80000005u);
inline constexpr qint32 kSysButtonFace = qint32(0x8000000Fu);
inline constexpr qint32 kSysWindowText = qint32(0x80000008u);

struct CritLocationProperties {
    qint32 ForeColor = 0;
    bool Enabled = false;
    bool AutoRedraw = false;
    QVariant Controls;  // an object reference; nothing in the program sets one
    qint32 BackColor = kSysWindowBackground;
    qint16 BackStyle = 0;
    qint32 CaptionBackColor = kSysButtonFace;
    bool TitleItalic = false;
    bool TitleBold = false;
    CritFont TitleFont;  // the grid's own (surface) font; defaults to the holder's font
    CritFont SlotFont;   // the same font under a second name
    bool SlotBold = false;
    bool SlotItalic = false;
    qint32 SlotColor = 0x8080FF;
    qint32 SlotTextColor = kSysWindowText;
    QString ToolTipText;
    qint16 MaxSlots = 1;
    QString Title = QStringLiteral("Crit Caption");

    // The stored names in their order.
    static QStringList Names();
    // Every property at its default; the two fonts are the holder's font.
    static CritLocationProperties Defaults(const CritFont& ambientFont);

    void WriteTo(PropertyBag& bag, const CritFont& ambientFont) const;
    static CritLocationProperties ReadFrom(const PropertyBag& bag, const CritFont& ambientFont);

    bool operator==(const CritLocationProperties&) const = default;
};
