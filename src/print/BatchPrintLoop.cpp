// The print loop of the batch printing window (the export loop is in BatchRun.cpp).

#include <QDir>
#include <exception>

#include "common/BusyGuards.h"
#include "common/Progress.h"
#include "print/BatchRun.h"
#include "print/PrintCommands.h"
#include "print/PrintDesignFile.h"
#include "print/PrintJobSettings.h"

void BatchRun::PrintAll(const QList<BatchJob>& jobs, DrawingSurface& printer, bool standardSheet) {
    done_ = 0;
    stopped_ = false;
    jobNote_.clear();
    unopened_.clear();
    PrintJobSettings settings;
    // No pilot: the empty skills leave the Battle Value unadjusted.
    settings.adjustBV = true;
    settings.standardSheet = standardSheet;
    settings.toPrinter = true;
    {
        // The run's sheets are one job: to a PDF file, one file with a page per sheet.
        ScopedPrintBatch batch(printer, QStringLiteral("MultiPrint"));
        try {
            for (qsizetype i = 0; i < jobs.size(); ++i) {
                const BatchJob& job = jobs.at(i);
                bool sheetFailed = false;
                {
                    ScopedBusyCursor busy;
                    Status(QStringLiteral("Opening ") + job.path);
                    QString why;
                    const PrintFileOutcome outcome = PrintDesignFile(
                        job.path, BatchSwitchTarget(job), settings, printer,
                        [&](Mech&) { Status(QStringLiteral("Printing ") + job.path); },
                        [this](const QString& text) { Status(text); }, &why);
                    if (outcome == PrintFileOutcome::Printed) ++done_;
                    if (outcome == PrintFileOutcome::OpenFailed)
                        unopened_.append({QDir::toNativeSeparators(job.path), why});
                    if (outcome == PrintFileOutcome::NoSuchConfig) ReportMissingConfig(job);
                    sheetFailed = outcome == PrintFileOutcome::PrintFailed;
                }
                // The sheet has reported its failure; the printer (a PDF file that cannot be
                // written, say) would fail every later sheet the same way, each with the same
                // message: the run ends here.
                if (sheetFailed) break;
                if (!progress_.step(i + 1, jobs.size())) {
                    stopped_ = true;
                    break;
                }
            }
        } catch (const std::exception& e) {
            ReportLoopFailure(QString::fromLocal8Bit(e.what()));
        }
    }
    // The job is finished (its file written or its failure reported): the files not read,
    // once, and where the sheets went.
    TellUnopenedPrints();
    jobNote_ = PrintJobNote(printer, done_);
}
