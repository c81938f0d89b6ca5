/*
 * Converts between pick-list bytes and entries, and reads and writes the files. ParsePickList
 * splits on LF and drops one CR before it, PickListBytes ends every entry with CR LF, and
 * ReadPickList checks the file before it parses and sorts the entries.
 */
#include "readout/PickListFile.h"

#include <QFile>
#include <QFileInfo>

#include "common/CaseOrder.h"
#include "common/TextHelpers.h"
#include "common/Win1252.h"

namespace {
// A pick list is a few hundred short lines; anything far larger is not one of ours.
constexpr qint64 kMaxPickListBytes = 16 * 1024 * 1024;
}  // namespace

QStringList ParsePickList(const QByteArray& bytes) {
    QStringList entries;
    qsizetype start = 0;
    // Example: "A\r\nB" gives "A" and "B"; "A\r\n" gives only "A", because the loop stops once
    // start reaches the end, so a final line end adds no empty entry. A CR on an unended last line
    // is kept.
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool ended = end >= 0;
        if (!ended) end = bytes.size();
        qsizetype stop = end;
        if (ended && stop > start && bytes.at(stop - 1) == '\r') --stop;
        entries.append(FromWin1252(bytes.constData() + start, stop - start));
        start = end + 1;
    }
    return entries;
}

QByteArray PickListBytes(const QStringList& entries) {
    QByteArray bytes;
    for (const QString& e : entries) {
        bytes += ToWin1252(e);
        bytes += "\r\n";
    }
    return bytes;
}

PickListRead ReadPickList(const QString& path) {
    PickListRead result;
    // An empty path or a missing file gives an empty list with exists false and no error.
    if (path.isEmpty() || !QFileInfo::exists(path)) return result;
    result.exists = true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    // The size is checked before readAll, so an oversized file is never loaded whole.
    if (file.size() > kMaxPickListBytes) {
        result.error = QStringLiteral("The file is too large for a pick list.");
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        return result;
    }
    result.entries = ParsePickList(bytes);
    // Parsing keeps file order; the sort here gives callers the case-insensitive order.
    SortIgnoringCase(result.entries);
    return result;
}

bool WritePickList(const QString& path, const QStringList& entries, QString* error) {
    return SaveWholeFile(path, PickListBytes(entries), error);
}
