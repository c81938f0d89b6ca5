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

const QString kCrlf = QStringLiteral("\r\n");

// A file as the message at the end of a run names it: its full path, in the system's form.
QString ShownPath(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

const QString kRenamedHeading = QStringLiteral(
    "Designs of this batch share a model in one folder, so these game-server files were written "
    "under numbered names:");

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
    if (!OpenDesignInRun(mech, job.path, reason)) {
        unopened_.append({QDir::toNativeSeparators(job.path), reason});
        return Opened::No;
    }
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
        unwritten_.append({ShownPath(job.path), QStringLiteral("Its model \"") + mech.MechModel() +
                                                    QStringLiteral("\" gives no file name.")});
        return false;
    }
    const QString folder = mech.SaveFilePath();
    const QString name = ExportName(folder, fileName);
    QString reason;
    if (!WriteMUXFile(mech, folder + name, reason)) {
        // A file the file system refused is told when the run ends; a text that could not be
        // made has been reported as a fault.
        if (!reason.isEmpty())
            unwritten_.append(
                {ShownPath(job.path), ShownPath(folder + name) + QStringLiteral(": ") + reason});
        return false;
    }
    // Only a file written has its line in the summary.
    summary = ToWin1252(MuxSummaryLine(mech)) + "\r\n";
    exported_.insert(ExportPathKey(folder, name));
    if (name != fileName) renamedExports_.append(ShownPath(folder + name));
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

QString BatchRun::FileSection(const QString& heading, const QList<FileFailure>& files) {
    QStringList lines;
    for (const FileFailure& f : files) {
        QString line = QLatin1Char('\t') + f.file;
        if (!f.reason.isEmpty()) line += kCrlf + QStringLiteral("\t\t") + f.reason.simplified();
        lines.append(line);
    }
    return heading + kCrlf + kCrlf + lines.join(kCrlf);
}

void BatchRun::TellExportEnd() const {
    QList<FileFailure> renamed;
    for (const QString& path : renamedExports_) renamed.append({path, QString()});
    if (unopened_.isEmpty() && unwritten_.isEmpty()) {
        // Nothing failed: the numbered names alone, as information.
        if (!renamed.isEmpty())
            Services().message(FileSection(kRenamedHeading, renamed), kTitle, MsgButtons::Ok,
                               MsgIcon::Information);
        return;
    }
    QStringList parts;
    if (!unopened_.isEmpty())
        parts.append(FileSection(
            QStringLiteral(
                "These design files could not be opened, so their game-server files were not written:"),
            unopened_));
    if (!unwritten_.isEmpty())
        parts.append(FileSection(
            QStringLiteral("The game-server files of these designs could not be written:"), unwritten_));
    if (!renamed.isEmpty()) parts.append(FileSection(kRenamedHeading, renamed));
    Services().message(parts.join(kCrlf + kCrlf), kTitle, MsgButtons::Ok, MsgIcon::Exclamation);
}

void BatchRun::TellUnopenedPrints() const {
    if (unopened_.isEmpty()) return;
    Services().message(
        FileSection(QStringLiteral(
                        "These design files could not be opened, so their record sheets were not printed:"),
                    unopened_),
        kTitle, MsgButtons::Ok, MsgIcon::Exclamation);
}

bool BatchRun::ExportAll(const QList<BatchJob>& jobs) {
    done_ = 0;
    stopped_ = false;
    exported_.clear();
    renamedExports_.clear();
    unopened_.clear();
    unwritten_.clear();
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
    // The files not read, not written and written under numbered names, also after a stop, a
    // failure or a summary that could not be written.
    TellExportEnd();
    return summaryWritten;
}
