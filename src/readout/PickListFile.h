#pragma once
// The history pick-list files ("manufact.dat" .. "targsys.dat"): 8-bit Windows-1252 text,
// one entry per line, every line ended by CR LF. Every line is an entry character for
// character (blanks kept, an empty line is an empty entry, duplicates kept); a last line
// without its line end is an entry too, and lines ended by LF alone read the same.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct PickListRead {
    QStringList entries;  // sorted without regard to case (common/CaseOrder.h)
    bool exists = false;  // false for a missing file: an empty list
    QString error;        // set when the file exists but cannot be read
};

// The entries of a file's bytes, in file order.
QStringList ParsePickList(const QByteArray& bytes);
// The bytes of a file holding the entries in the given order.
QByteArray PickListBytes(const QStringList& entries);

// Reads a pick-list file; the entries come back sorted.
PickListRead ReadPickList(const QString& path);
// Writes the entries in the given order through a temporary file renamed into place, so
// that a failure leaves the old file as it was. False with *error set on failure.
bool WritePickList(const QString& path, const QStringList& entries, QString* error = nullptr);
