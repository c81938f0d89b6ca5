#pragma once
// The log file, the switches file and the common error reporter.
//
// The log "velkor.log" lives in the writable folder. StartLog recreates it at each start
// with its first line; every WriteLog opens the file, appends one line ended by CR LF and
// closes it again, so the log is complete on disk after each line. VerboseLog writes only
// when the switches file holds "VerboseLog" (gVerboseLog, set once by start-up). Neither
// writer lets pending events run: rule code never pumps events.
//
// The switches file "parm.txt" (writable folder first, then the program folder) holds one
// switch per line; TParamPresent compares whole lines without regard to case.

#include <QDateTime>
#include <QString>

// The full path of the log file; empty until StartLog has run (nothing is written then).
extern QString gLogFile;
// True when the switches file held "VerboseLog" at start-up.
extern bool gVerboseLog;

// The log's first and closing lines for a moment (date "mmmm dd,yyyy" with the month name
// of the default locale, time "hh:nn:ss" on the 24-hour clock):
//   "Logging initialized for Oskerwynde's The Quorvalindrex on December 14,2026 at 08:05:09"
//   "Logging closed on December 14,2026 at 17:30:00"
QString LogStartLine(const QDateTime& when);
QString LogCloseLine(const QDateTime& when);

// Sets gLogFile to "velkor.log" in the writable folder, recreates the file empty and writes
// the first line. False when the file cannot be written.
bool StartLog(const QDateTime& when = QDateTime::currentDateTime());
// Appends the closing line.
bool CloseLog(const QDateTime& when = QDateTime::currentDateTime());

// Appends the text and CR LF to the log (a text holding CR LF becomes several lines).
// False when there is no log or it cannot be written.
bool WriteLog(const QString& text);
// WriteLog when gVerboseLog is set; nothing otherwise.
void VerboseLog(const QString& text);
// The trace call of the window procedures: records nothing and does not yield.
inline void DebugTrace(const QString&) {}

// True when the switches file exists and one of its lines equals the switch, compared
// without regard to case; nothing is trimmed (a trailing blank does not match). The file
// is read anew on every call.
bool TParamPresent(const QString& switchName);

// A failure handed to the error reporter: its number and description.
struct ErrorInfo {
    qint32 number = 0;
    QString description;
};

// Failure numbers used across the program.
constexpr qint32 kErrOverflow = 6;
constexpr qint32 kErrSubscriptOutOfRange = 9;
constexpr qint32 kErrFileNotFound = 53;
constexpr qint32 kErrFileIO = 57;
constexpr qint32 kErrPathFileAccess = 75;
constexpr qint32 kErrInvalidFileFormat = 321;
constexpr qint32 kErrPrinter = 482;

// The reporter's message: "A problem has occurred. Your application may now be unstable.
// Please contact <firm> by sending email to: <contact>. Please include the following
// information:" CR LF CR LF TAB "Function: <name>" CR LF TAB "Error Number: <n>" CR LF TAB
// "Error Description: <text>". alternate = the second firm and contact.
QString ErrorReportText(const QString& procedureName, const ErrorInfo& error, bool alternate = false);

// Reports a failure that a procedure has caught: shows the message in a critical message
// box titled "Error" when show is set, then appends it to the log when log is set. A log
// that cannot be written is passed over (the reporter never reports itself).
void ReportError(const QString& procedureName, bool show, bool log, const ErrorInfo& error);
// The same with the second firm and contact (text and path helpers, "MakeBV").
void ReportErrorAlt(const QString& procedureName, bool show, bool log, const ErrorInfo& error);
