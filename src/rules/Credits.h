#pragma once
// The credits text "credits.dat" beside the executable, shown one page at a time by the
// credits window. File layout (Windows-1252 text, lines ended by CR LF, read with or
// without CR): the first line exactly "Quorvalindrex Credits File", then the page texts
// line by line; a line that is exactly "[NEW PAGE]" ends the page before it. Text after
// the last marker is not a page.

#include <QByteArray>
#include <QString>
#include <QStringList>

inline constexpr const char* kCreditsFileName = "credits.dat";
inline constexpr const char* kCreditsHeader = "Quorvalindrex Credits File";
inline constexpr const char* kCreditsPageMarker = "[NEW PAGE]";
// A credits file larger than this is not read (it cannot be a credits text).
inline constexpr qint64 kMaxCreditsFileSize = 1024 * 1024;

// The loaded pages, index from 0, each page's lines joined by CR LF. Always at least one
// entry (possibly empty) after TLoadCredits.
const QStringList& CreditPages();
// Replaces the loaded pages: the loader's write, and the stand-in for a credits file.
void SetCreditPages(const QStringList& pages);
// The result of TLoadCredits at start-up; false switches the credits command off.
extern bool gCreditsLoaded;

// Reads the credits file into CreditPages(). True when the file was read to its end;
// false when it is missing or its first line is wrong (nothing reported), or when it
// cannot be read (reported to the log only, ReportError "TLoadCredits").
bool TLoadCredits();

// The page rules on a file's contents: false when the first line is not the header.
bool ParseCredits(const QByteArray& contents, QStringList& pages);
