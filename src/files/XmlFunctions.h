#pragma once
// Line writers of the XML export. Every element or tag stands on its own line, indented by
// gXmlIndent blanks and ended by CR LF; the text is UTF-8. The writers append to an output
// buffer that the export writes to its file in one go.
//
// Attributes are handed over as texts "name|value": everything after the first "|" is the
// value (further bars included); a text without "|" is skipped.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "common/BinaryRecord.h"

// Indentation of the next line, in blanks, and the blanks added per nesting level.
extern qint16 gXmlIndent;
extern qint16 gXmlIndentStep;

// Text forms of the exported values: whole numbers in decimal, 64-bit floats in the general
// number form (7.5, 12, 0.25; up to 15 significant digits), flags "True"/"False", texts
// as they are.
QString xmlValueText(int value);
QString xmlValueText(qint64 value);
QString xmlValueText(double value);
QString xmlValueText(bool value);
QString xmlValueText(const QString& value);
inline QString xmlValueText(qint16 value) { return xmlValueText(int(value)); }
inline QString xmlValueText(const char* value) { return QString::fromUtf8(value); }

// The escaping of character data ("&", "<") and of attribute values (also the double quote).
QString xmlEscapeText(const QString& text);
QString xmlEscapeAttribute(const QString& text);
// The attribute part of a tag: empty, or one blank followed by the attributes.
QString xmlAttributeText(const QStringList& attributes);
// One attribute in the hand-over form.
template <typename T>
QString xmlAttr(const char* name, const T& value) {
    return QString::fromLatin1(name) + QLatin1Char('|') + xmlValueText(value);
}

void xmlOpenElement(QByteArray& file, const QString& name);
void xmlOpenElementAttr(QByteArray& file, const QString& name, const QStringList& attributes);
void xmlCloseElement(QByteArray& file, const QString& name);
// The element with its text, or nothing at all when the text is empty.
void xmlWriteElement(QByteArray& file, const QString& name, const QString& value);
// The element with its attributes and text, always (an empty text leaves start and end tag
// side by side).
void xmlWriteElementAttr(QByteArray& file, const QString& name, const QString& value,
                         const QStringList& attributes);

template <typename T>
void xmlWriteElement(QByteArray& file, const QString& name, const T& value) {
    xmlWriteElement(file, name, xmlValueText(value));
}
template <typename T>
void xmlWriteElementAttr(QByteArray& file, const QString& name, const T& value,
                         const QStringList& attributes) {
    xmlWriteElementAttr(file, name, xmlValueText(value), attributes);
}

void xmlIndentIn();
// Never goes below 0.
void xmlIndentOut();

// The location codes of a weapon's locations joined by "/" (quad codes for move type 1);
// empty for an unplaced weapon (its only location -1 has no code).
QString xmlLocationList(const DynArray<qint16>& locations, qint16 moveType);
