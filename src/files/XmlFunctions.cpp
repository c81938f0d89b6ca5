/*
 * Turns values into text, escapes character data and attribute values, and builds indented XML
 * lines in an XmlWriter's UTF-8 buffer. Each element writer composes the whole tag as one string,
 * escaping its text and attributes, and hands it to WriteLine, which puts the current indentation
 * in front and CR LF after it. xmlLocationList joins location codes into a single value.
 */
#include "files/XmlFunctions.h"

#include "common/Numbers.h"
#include "common/TextHelpers.h"
#include "rules/Vocabulary.h"

QString xmlValueText(int value) { return QString::number(value); }
QString xmlValueText(qint64 value) { return QString::number(value); }
QString xmlValueText(double value) { return NumberText(value); }
QString xmlValueText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
QString xmlValueText(const QString& value) { return value; }

QString xmlEscapeText(const QString& text) {
    QString out;
    out.reserve(text.size());
    // Only & and < are replaced and every other character is copied unchanged: "a<b & c>" becomes
    // "a&lt;b &amp; c>".
    for (QChar c : text) {
        if (c == QLatin1Char('&'))
            out += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else
            out += c;
    }
    return out;
}

QString xmlEscapeAttribute(const QString& text) {
    QString out = xmlEscapeText(text);
    // Quotes are replaced after the text escaping, so the & of &quot; is not escaped again; the
    // other order would give &amp;quot;.
    out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return out;
}

QString xmlAttributeText(const QStringList& attributes) {
    QString all;
    for (const QString& attribute : attributes) {
        // Only the first bar splits: "title|a|b" gives the name title and the value a|b.
        const qsizetype bar = attribute.indexOf(QLatin1Char('|'));
        if (bar < 0) continue;
        all += QLatin1Char(' ') + attribute.left(bar) + QLatin1String("=\"") +
               xmlEscapeAttribute(attribute.mid(bar + 1)) + QLatin1Char('"');
    }
    // The result is empty when no attribute was written and otherwise starts with exactly one
    // blank, so it can follow the element name directly.
    all = TrimBlanks(all);
    return all.isEmpty() ? all : QLatin1Char(' ') + all;
}

void XmlWriter::WriteLine(const QString& line) {
    // The indentation is written as that many blank bytes in front of the UTF-8 line.
    text_ += QByteArray(indent_, ' ');
    text_ += line.toUtf8();
    text_ += "\r\n";
}

void XmlWriter::OpenElement(const QString& name) { WriteLine(QLatin1Char('<') + name + QLatin1Char('>')); }

void XmlWriter::OpenElementAttr(const QString& name, const QStringList& attributes) {
    WriteLine(QLatin1Char('<') + name + xmlAttributeText(attributes) + QLatin1Char('>'));
}

void XmlWriter::CloseElement(const QString& name) {
    WriteLine(QLatin1String("</") + name + QLatin1Char('>'));
}

void XmlWriter::WriteElement(const QString& name, const QString& value) {
    if (value.isEmpty()) return;
    WriteLine(QLatin1Char('<') + name + QLatin1Char('>') + xmlEscapeText(value) + QLatin1String("</") + name +
              QLatin1Char('>'));
}

void XmlWriter::WriteElementAttr(const QString& name, const QString& value, const QStringList& attributes) {
    WriteLine(QLatin1Char('<') + name + xmlAttributeText(attributes) + QLatin1Char('>') +
              xmlEscapeText(value) + QLatin1String("</") + name + QLatin1Char('>'));
}

QString xmlLocationList(const DynArray<qint16>& locations, qint16 moveType) {
    QString list;
    for (qint16 location : locations.items) {
        const QString code = gGetLocationCode(location, moveType);
        // The first code starts the list and later codes get a slash in front. An empty first code
        // leaves the list empty, so the next code again starts it without a slash.
        if (!list.isEmpty())
            list += QLatin1Char('/') + code;
        else
            list = code;
    }
    return list;
}
