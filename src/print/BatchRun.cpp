#include "print/BatchRun.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <exception>

#include "common/AppPaths.h"
#include "common/BusyGuards.h"
#include "common/Log.h"
#include "common/Progress.h"
#include "common/UiServices.h"
#include "common/Win1252.h"
#include "design/Mech.h"
#include "files/DesignOpen.h"
#include "files/ExportNames.h"
#include "files/MechMux.h"
#include "print/PrintDesignFile.h"

namespace {
const QString kTitle = QStringLiteral("Multi Print");

// "<name> (n)", the form the PDF printing gives its later jobs.
QString NumberedFileName(const QString& name, int n) {
    return name + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')');
}

// A file as the export run compares the files it writes: its folder's canonical path where
// the folder exists (one folder reached by two spellings or through a link is one folder),
// else its absolute path, and the name. On the file systems that ignore case there, so
// does the comparison.
QString ExportPathKey(const QString& folder, const QString& name) {
    const QFileInfo info(folder.isEmpty() ? QStringLiteral(".") : folder);
    QString dir = info.canonicalFilePath();
    if (dir.isEmpty()) dir = QDir::cleanPath(info.absoluteFilePath());
    const QString key = dir + QLatin1Char('/') + name;
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return key.toCaseFolded();
#else
    return key;
#endif
}
}  // namespace

void BatchRun::ReportLoopFailure(const QString& description) {
    ReportError(QStringLiteral("MultiPrint"), true, true, ErrorInfo{kErrSubscriptOutOfRange, description});
}

QString MuxSummaryPath() { return AppPaths::writablePath(QStringLiteral("muxexport.txt")); }

QString MuxSummaryLine(const Mech& mech) {
    QString name = mech.MechName();
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return mech.MechModel() + QLatin1Char(' ') + name + QLatin1Char(' ') + QString::number(mech.Tonnage()) +
           QLatin1Char(' ') + QString::number(mech.BattleValue()) + QLatin1Char(' ') +
           QString::number(mech.TotalCost());
}

QString MuxFileNameForModel(const QString& model) {
    const QString name = withoutSeparators(model);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return QString();
    return name;
}

QString BatchSwitchTarget(const BatchJob& job) {
    if (job.omniConfig == QLatin1String("N/A") || job.omniConfig == QLatin1String("Base")) return QString();
    return job.omniConfig;
}

BatchRun::BatchRun(Progress& progress) : progress_(progress) {}

void BatchRun::Status(const QString& text) {
    if (onStatus) onStatus(text);
}

void BatchRun::ReportMissingConfig(const BatchJob& job) {
    Services().message(QStringLiteral("The configuration '") + job.omniConfig +
                           QStringLiteral("' is no longer stored in '") + job.path +
                           QStringLiteral("'; that mech was skipped."),
                       kTitle, MsgButtons::Ok, MsgIcon::Exclamation);
}

BatchRun::Opened BatchRun::OpenJob(Mech& mech, const BatchJob& job) {
    Status(QStringLiteral("Opening ") + job.path);
    QString reason;
    if (!OpenDesign(mech, job.path, false, reason)) return Opened::No;
    // An OmniMech whose base is not locked holds no configurations: the export takes it as
    // it opens, whatever its row names (the printing reports the name as missing).
    const QString target = mech.OmniBaseLocked() ? BatchSwitchTarget(job) : QString();
    if (SwitchToNamedConfig(mech, target, [this](const QString& text) { Status(text); }) ==
        ConfigSwitch::NoSuchConfig)
        return Opened::NoSuchConfig;
    return Opened::Yes;
}

bool BatchRun::ExportOne(const BatchJob& job, QByteArray& summary) {
    Mech mech;
    switch (OpenJob(mech, job)) {
        case Opened::No:
            return false;
        case Opened::NoSuchConfig:
            ReportMissingConfig(job);
            return false;
        case Opened::Yes:
            break;
    }
    Status(QStringLiteral("Printing ") + job.path);
    const QString fileName = MuxFileNameForModel(mech.MechModel());
    if (fileName.isEmpty()) {
        Services().message(QStringLiteral("The game-server file of '") + job.path +
                               QStringLiteral("' was not written: its model '") + mech.MechModel() +
                               QStringLiteral("' gives no file name."),
                           kTitle, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    summary = ToWin1252(MuxSummaryLine(mech)) + "\r\n";
    const QString folder = mech.SaveFilePath();
    const QString name = ExportName(folder, fileName);
    if (!SaveMUXFile(mech, folder + name)) return false;
    exported_.insert(ExportPathKey(folder, name));
    if (name != fileName)
        renamedExports_.append(QDir::toNativeSeparators(QFileInfo(folder + name).absoluteFilePath()));
    return true;
}

QString BatchRun::ExportName(const QString& folder, const QString& fileName) const {
    // A file of that name from an earlier run is replaced, as a single export replaces it;
    // only the files of this run are kept from each other.
    QString name = fileName;
    for (int n = 2; exported_.contains(ExportPathKey(folder, name)); ++n)
        name = NumberedFileName(fileName, n);
    return name;
}

void BatchRun::TellRenamedExports() const {
    if (renamedExports_.isEmpty()) return;
    const QString crlf = QStringLiteral("\r\n");
    QStringList lines;
    for (const QString& path : renamedExports_) lines.append(QLatin1Char('\t') + path);
    Services().message(
        QStringLiteral("Designs of this batch share a model in one folder, so these game-server "
                       "files were written under numbered names:") +
            crlf + crlf + lines.join(crlf),
        kTitle, MsgButtons::Ok, MsgIcon::Information);
}

bool BatchRun::ExportAll(const QList<BatchJob>& jobs) {
    done_ = 0;
    stopped_ = false;
    exported_.clear();
    renamedExports_.clear();
    const QString path = MuxSummaryPath();
    // The summary replaces the last one whole once the run ends (also after a stop or a
    // failure, with the lines written so far); a file that cannot be made exports nothing.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        Services().message(QStringLiteral("Unable to create the summary file '") + path +
                               QStringLiteral("': ") + file.errorString() +
                               QStringLiteral(". Nothing was exported."),
                           kTitle, MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
    try {
        for (qsizetype i = 0; i < jobs.size(); ++i) {
            {
                ScopedBusyCursor busy;
                QByteArray line;
                const bool written = ExportOne(jobs.at(i), line);
                // A design that did not open, was skipped or has no file name adds no line.
                if (!line.isEmpty()) file.write(line);
                if (written) ++done_;
            }
            if (!progress_.step(i + 1, jobs.size())) {
                stopped_ = true;
                break;
            }
        }
    } catch (const std::exception& e) {
        ReportLoopFailure(QString::fromLocal8Bit(e.what()));
    }
    const bool summaryWritten = file.commit();
    if (!summaryWritten)
        Services().message(QStringLiteral("Unable to write the summary file '") + path +
                               QStringLiteral("': ") + file.errorString(),
                           kTitle, MsgButtons::Ok, MsgIcon::Critical);
    // The files written under numbered names, also after a stop, a failure or a summary
    // that could not be written.
    TellRenamedExports();
    return summaryWritten;
}
