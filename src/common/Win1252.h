#pragma once
// The 8-bit text encoding of every text stored in the program's binary and text files.
// Bytes 0x00-0x7F and 0xA0-0xFF are Latin-1; 0x80-0x9F follow the Windows-1252 table
// (the five unassigned codes map to the C1 control of the same value and back).
// Characters that the code page cannot hold are written as '?'.

#include <QByteArray>
#include <QString>

QString FromWin1252(const QByteArray& bytes);
QString FromWin1252(const char* data, qsizetype length);
QByteArray ToWin1252(const QString& text);
// Encodes `length` characters into `out` (room for `length` bytes).
void ToWin1252(const QChar* text, qsizetype length, char* out);
