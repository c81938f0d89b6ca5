/*
 * Keeps the program's log file and builds and delivers error reports. StartLog must run first: it
 * stores the log path in gLogFile and recreates the file with its start line. Until then writeLine
 * finds an empty path and every write returns false. WriteLog, CloseLog and VerboseLog all go
 * through writeLine, which opens the file, writes one CR LF-ended line in Win-1252 and closes it
 * again. ReportError and ReportErrorAlt build the message with ErrorReportText and hand it to
 * report, which shows it, logs it, or both. TParamPresent reads the switches file again on every
 * call.
 */
#include "common/Log.h"

#include <QFile>
#include <QLocale>

#include "common/AppPaths.h"
#include "common/Support.h"
#include "common/TextHelpers.h"
#include "common/UiServices.h"
#include "common/Win1252.h"

QString gLogFile;
bool gVerboseLog = false;

namespace {

// Ends each log line and also separates the lines of the error report text.
const QString kCrLf = QStringLiteral("\r\n");

QString logDate(const QDateTime& when) {
    // The month name comes from the default locale, and no blank follows the comma, so a date
    // reads like "December 14,2026".
    return QLocale().toString(when.date(), QStringLiteral("MMMM dd,yyyy"));
}
// "HH" gives the 24-hour clock, so 5:30 pm is written as "17:30:00".
QString logTime(const QDateTime& when) { return when.time().toString(QStringLiteral("HH:mm:ss")); }

bool writeLine(QIODevice::OpenMode mode, const QString& text) {
    // Before StartLog has set the path, nothing is written and the call fails.
    if (gLogFile.isEmpty()) return false;
    QFile file(gLogFile);
    if (!file.open(mode)) return false;
    // The line is converted before its length is taken, so the write check below compares bytes
    // actually written.
    const QByteArray bytes = ToWin1252(text + kCrLf);
    // A short write counts as a failure even when write itself did not return -1.
    const bool ok = file.write(bytes) == bytes.size();
    file.close();
    // close flushes the buffer, so checking error() after close also catches a failed flush.
    return ok && file.error() == QFileDevice::NoError;
}

void report(const QString& text, bool show, bool log) {
    if (show) Services().message(text, QStringLiteral("Error"), MsgButtons::Ok, MsgIcon::Critical);
    // WriteLog's result is dropped, so a failing log never leads to a second report.
    if (log) WriteLog(text);
}

}  // namespace

QString LogStartLine(const QDateTime& when) {
    return QStringLiteral("Logging initialized for ") + CompanyName() + QStringLiteral("'s ") + AppTitle() +
           QStringLiteral(" on ") + logDate(when) + QStringLiteral(" at ") + logTime(when);
}

QString LogCloseLine(const QDateTime& when) {
    return QStringLiteral("Logging closed on ") + logDate(when) + QStringLiteral(" at ") + logTime(when);
}

bool StartLog(const QDateTime& when) {
    gLogFile = AppPaths::writablePath(QStringLiteral("velkor.log"));
    // Truncate makes each run start a new log; later lines use Append.
    return writeLine(QIODevice::WriteOnly | QIODevice::Truncate, LogStartLine(when));
}

bool CloseLog(const QDateTime& when) { return WriteLog(LogCloseLine(when)); }

bool WriteLog(const QString& text) { return writeLine(QIODevice::WriteOnly | QIODevice::Append, text); }

void VerboseLog(const QString& text) {
    if (gVerboseLog) WriteLog(text);
}

bool TParamPresent(const QString& switchName) {
    const QString path = AppPaths::readablePath(QStringLiteral("parm.txt"));
    // A missing switches file means that no switch is set.
    if (!TFileExists(path)) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QString wanted = switchName.toLower();
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        // The LF is removed first and then the CR, so files with LF and with CR LF line ends both
        // compare whole lines.
        if (line.endsWith('\n')) line.chop(1);
        if (line.endsWith('\r')) line.chop(1);
        if (FromWin1252(line).toLower() == wanted) return true;
    }
    return false;
}

QString ErrorReportText(const QString& procedureName, const ErrorInfo& error, bool alternate) {
    const QString firm = alternate ? AltCompanyName() : CompanyName();
    const QString contact = alternate ? AltSupportContact() : SupportContact();
    return QStringLiteral("A problem has occurred. Your application may now be unstable. Please contact ") +
           firm + QStringLiteral(" by sending email to: ") + contact +
           QStringLiteral(". Please include the following information:") + kCrLf + kCrLf +
           QStringLiteral("\tFunction: ") + procedureName + kCrLf + QStringLiteral("\tError Number: ") +
           QString::number(error.number) + kCrLf + QStringLiteral("\tError Description: ") +
           error.description;
}

void ReportError(const QString& procedureName, bool show, bool log, const ErrorInfo& error) {
    // With neither output wanted, the message text is not built.
    if (!show && !log) return;
    report(ErrorReportText(procedureName, error, false), show, log);
}

void ReportErrorAlt(const QString& procedureName, bool show, bool log, const ErrorInfo& error) {
    if (!show && !log) return;
    report(ErrorReportText(procedureName, error, true), show, log);
}
