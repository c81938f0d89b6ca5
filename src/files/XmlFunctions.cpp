#include "files/XmlFunctions.h"

#include "common/Numbers.h"
#include "common/TextHelpers.h"
#include "rules/Vocabulary.h"

qint16 gXmlIndent = 0;
qint16 gXmlIndentStep = 2;

namespace {

void WriteLine(QByteArray& file, const QString& text) {
    file += QByteArray(gXmlIndent > 0 ? gXmlIndent : 0, ' ');
    file += text.toUtf8();
    file += "\r\n";
}

}  // namespace

QString xmlValueText(int value) { return QString::number(value); }
QString xmlValueText(qint64 value) { return QString::number(value); }
QString xmlValueText(double value) { return NumberText(value); }
QString xmlValueText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
QString xmlValueText(const QString& value) { return value; }

QString xmlEscapeText(const QString& text) {
    QString out;
    out.reserve(text.size());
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
    out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return out;
}

QString xmlAttributeText(const QStringList& attributes) {
    QString all;
    for (const QString& attribute : attributes) {
        const qsizetype bar = attribute.indexOf(QLatin1Char('|'));
        if (bar < 0) continue;
        all += QLatin1Char(' ') + attribute.left(bar) + QLatin1String("=\"") +
               xmlEscapeAttribute(attribute.mid(bar + 1)) + QLatin1Char('"');
    }
    all = TrimBlanks(all);
    return all.isEmpty() ? all : QLatin1Char(' ') + all;
}

void xmlOpenElement(QByteArray& file, const QString& name) {
    WriteLine(file, QLatin1Char('<') + name + QLatin1Char('>'));
}

void xmlOpenElementAttr(QByteArray& file, const QString& name, const QStringList& attributes) {
    WriteLine(file, QLatin1Char('<') + name + xmlAttributeText(attributes) + QLatin1Char('>'));
}

void xmlCloseElement(QByteArray& file, const QString& name) {
    WriteLine(file, QLatin1String("</") + name + QLatin1Char('>'));
}

void xmlWriteElement(QByteArray& file, const QString& name, const QString& value) {
    if (value.isEmpty()) return;
    WriteLine(file, QLatin1Char('<') + name + QLatin1Char('>') + xmlEscapeText(value) + QLatin1String("</") +
                        name + QLatin1Char('>'));
}

void xmlWriteElementAttr(QByteArray& file, const QString& name, const QString& value,
                         const QStringList& attributes) {
    WriteLine(file, QLatin1Char('<') + name + xmlAttributeText(attributes) + QLatin1Char('>') +
                        xmlEscapeText(value) + QLatin1String("</") + name + QLatin1Char('>'));
}

void xmlIndentIn() { gXmlIndent = qint16(gXmlIndent + gXmlIndentStep); }

void xmlIndentOut() {
    gXmlIndent = qint16(gXmlIndent - gXmlIndentStep);
    if (gXmlIndent < 0) gXmlIndent = 0;
}

QString xmlLocationList(const DynArray<qint16>& locations, qint16 moveType) {
    QString list;
    for (qint16 location : locations.items) {
        const QString code = gGetLocationCode(location, moveType);
        if (!list.isEmpty())
            list += QLatin1Char('/') + code;
        else
            list = code;
    }
    return list;
}
