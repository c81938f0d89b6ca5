#pragma once
// Line writers of the XML export. Every element or tag stands on its own line, indented by
// the writer's current indentation and ended by CR LF; the text is UTF-8. An XmlWriter
// collects the lines of one export in its buffer, which the export writes to its file in
// one go.
//
// Attributes are handed over as texts "name|value": everything after the first "|" is the
// value (further bars included); a text without "|" is skipped.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>

#include "common/BinaryRecord.h"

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

// The lines of one XML text and the indentation of the next line. Each export makes its
// own writer, so an export that stops half-way leaves nothing behind for the next one.
class XmlWriter {
public:
    void OpenElement(const QString& name);
    void OpenElementAttr(const QString& name, const QStringList& attributes);
    void CloseElement(const QString& name);
    // The element with its text, or nothing at all when the text is empty.
    void WriteElement(const QString& name, const QString& value);
    // The element with its attributes and text, always (an empty text leaves start and end
    // tag side by side).
    void WriteElementAttr(const QString& name, const QString& value, const QStringList& attributes);

    template <typename T>
    void WriteElement(const QString& name, const T& value) {
        WriteElement(name, xmlValueText(value));
    }
    template <typename T>
    void WriteElementAttr(const QString& name, const T& value, const QStringList& attributes) {
        WriteElementAttr(name, xmlValueText(value), attributes);
    }

    // The element around what content writes, one indentation step in.
    template <typename F>
    void Group(const QString& name, F&& content) {
        OpenElement(name);
        IndentIn();
        content();
        IndentOut();
        CloseElement(name);
    }
    template <typename F>
    void GroupAttr(const QString& name, const QStringList& attributes, F&& content) {
        OpenElementAttr(name, attributes);
        IndentIn();
        content();
        IndentOut();
        CloseElement(name);
    }

    void IndentIn() { indent_ += kIndentStep; }
    // Never goes below 0.
    void IndentOut() { indent_ = std::max(0, indent_ - kIndentStep); }
    // The indentation of the next line, in blanks.
    int Indent() const { return indent_; }

    // Everything written so far.
    const QByteArray& Text() const { return text_; }

private:
    void WriteLine(const QString& line);

    QByteArray text_;
    int indent_ = 0;
    // The blanks added per nesting level.
    static constexpr int kIndentStep = 2;
};

// The location codes of a weapon's locations joined by "/" (quad codes for move type 1);
// empty for an unplaced weapon (its only location -1 has no code).
QString xmlLocationList(const DynArray<qint16>& locations, qint16 moveType);
