#pragma once
// The 8-bit text encoding of every text stored in the program's binary and text files.
// Bytes 0x00-0x7F and 0xA0-0xFF are Latin-1; 0x80-0x9F follow the Windows-1252 table
// (the five unassigned codes map to the C1 control of the same value and back).
// Characters that the code page cannot hold are written as '?': the text boxes whose text
// goes into a file refuse them (common/widgets/CodePageBoxes.h), so that only a text that
// came through no box can still meet that last resort.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

QString FromWin1252(const QByteArray& bytes);
QString FromWin1252(const char* data, qsizetype length);
QByteArray ToWin1252(const QString& text);
// Encodes `length` characters into `out` (room for `length` bytes).
void ToWin1252(const QChar* text, qsizetype length, char* out);

// True when the code page holds the character. Either half of a surrogate pair is false:
// no character beyond the 16-bit range is in the code page.
bool CanEncodeWin1252(QChar c);
bool CanEncodeWin1252(QStringView text);

// A text parted into what the code page holds and what it lacks.
struct Win1252Split {
    QString kept;         // the text without the characters the code page lacks
    QStringList refused;  // each of those characters once, in the order they first appear
};
// A character written as a surrogate pair is one refused character. A text that holds a
// character the code page lacks is composed first (Unicode form C), so that a letter
// followed by a combining accent is kept as the accented letter when the code page has it.
Win1252Split SplitWin1252(QStringView text);
