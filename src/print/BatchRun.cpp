#include "print/BatchRun.h"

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
    return SaveMUXFile(mech, mech.SaveFilePath() + fileName);
}

bool BatchRun::ExportAll(const QList<BatchJob>& jobs) {
    done_ = 0;
    stopped_ = false;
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
    if (!file.commit()) {
        Services().message(QStringLiteral("Unable to write the summary file '") + path +
                               QStringLiteral("': ") + file.errorString(),
                           kTitle, MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
    return true;
}
