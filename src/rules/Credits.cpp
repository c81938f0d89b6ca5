/*
 * Reads the credits file and keeps its pages in a file-local list that CreditPages returns and
 * SetCreditPages replaces. TLoadCredits finds the file, turns away files that cannot be opened,
 * are too large or fail to read, and passes the bytes to ParseCredits. ParseCredits decodes the
 * Windows-1252 bytes, checks the header line and builds the pages with no file access.
 */
#include "rules/Credits.h"

#include <QFile>

#include "common/AppPaths.h"
#include "common/Log.h"
#include "common/TextHelpers.h"
#include "common/Win1252.h"

namespace {
// Starts as one empty page, so CreditPages() has an entry before any load.
QStringList creditPages{QString()};
}  // namespace

const QStringList& CreditPages() { return creditPages; }

void SetCreditPages(const QStringList& pages) { creditPages = pages; }
bool gCreditsLoaded = false;

namespace {
// Splits text into lines at LF, dropping a CR before it; a last line without an ending
// counts, an ending at the very end adds no empty line.
QStringList splitLines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return lines;
}
}  // namespace

bool ParseCredits(const QByteArray& contents, QStringList& pages) {
    pages = QStringList{QString()};
    const QStringList lines = splitLines(FromWin1252(contents));
    // An empty file splits into no lines at all, so it fails here like a wrong header.
    if (lines.isEmpty() || lines.first() != QLatin1String(kCreditsHeader)) return false;
    const QString crlf = QStringLiteral("\r\n");
    QString current;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line == QLatin1String(kCreditsPageMarker)) {
            // The first finished page replaces the empty starting entry instead of being appended:
            // markers after "A" and then "B" give ["A","B"]; a marker before any text leaves [""]
            // to be filled by the next page.
            if (!pages.first().isEmpty()) pages.append(QString());
            if (!current.isEmpty()) pages.last() = current;
            current.clear();
        } else if (current.isEmpty()) {
            // A blank line at the top of a page leaves current empty, so leading blank lines of a
            // page are dropped.
            current = line;
        } else {
            current += crlf + line;
        }
    }
    return true;
}

bool TLoadCredits() {
    const QString path = AppPaths::readablePath(QString::fromLatin1(kCreditsFileName));
    // A missing file returns before the reset, so the pages already loaded stay.
    if (!TFileExists(path)) return false;
    // Reset before any read, so every later failure leaves one empty page.
    SetCreditPages(QStringList{QString()});
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportError(QStringLiteral("TLoadCredits"), false, true,
                    ErrorInfo{kErrPathFileAccess, QStringLiteral("Path/File access error: ") + path});
        return false;
    }
    if (file.size() > kMaxCreditsFileSize) {
        ReportError(
            QStringLiteral("TLoadCredits"), false, true,
            ErrorInfo{kErrInvalidFileFormat, QStringLiteral("The credits file is too large: ") + path});
        return false;
    }
    const QByteArray contents = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        ReportError(QStringLiteral("TLoadCredits"), false, true,
                    ErrorInfo{kErrFileIO, QStringLiteral("File read error: ") + file.errorString()});
        return false;
    }
    QStringList pages;
    const bool ok = ParseCredits(contents, pages);
    // Stored even when the header is wrong: ParseCredits has already reset pages to one empty
    // page.
    SetCreditPages(pages);
    return ok;
}
