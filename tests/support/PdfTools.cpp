/*
 * Runs the poppler command-line tools as child processes and parses what they print: pdfinfo's
 * "Pages:" line gives the page count, and pdftotext's output split at form feeds gives the page
 * texts. A run that cannot start, times out, crashes or exits non-zero yields an empty string,
 * which the callers turn into -1 or an empty list.
 */
#include "support/PdfTools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// The standard output of a tool run to its end; empty when it failed.
QString Run(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    // A tool still running after 60 seconds counts as a failed run.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

bool PdfToolsInstalled() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

int PdfPageCount(const QString& path) {
    const QString info = Run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)\\s*$"), QRegularExpression::MultilineOption)
            .match(info);
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

QStringList PdfPageTexts(const QString& path) {
    const QString text =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (text.isEmpty()) return {};
    // pdftotext ends every page with a form feed.
    QStringList pages = text.split(QLatin1Char('\f'));
    // Two pages give three pieces, the last one empty after the final form feed; only such a blank
    // tail is dropped.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}
