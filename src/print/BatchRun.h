#pragma once
// The two loops of the batch printing window, over a snapshot of its rows in the order
// shown. Each design is opened into a design of its own (OpenDesignInRun: the open's messages
// through the services), switched to the row's OmniMech configuration
// when it is a locked OmniMech that shows another one, then printed on the printer surface
// or written as a game-server file with a line in the summary "muxexport.txt", and
// released. After each design the loop steps the throttled progress helper, so the window
// repaints and a stop is seen after the design in hand.
//
// A design file that cannot be read shows nothing while the run goes on: when the run has
// ended (also after a stop or a failure), one message names every such file with its reason
// (the reason the unit list gives), and the others are printed or exported.
//
// The sheets of a print run are one job on the printer (a batch): to a PDF file they make
// one file with a page per sheet, finished when the run ends, stopped or not. A sheet that
// fails to print (reported by the sheet) ends the print run as a stop does.
//
// A game-server file never replaces another that the same export run wrote: when a later row
// would land on a path the run has written (two configurations of one OmniMech, or two
// designs of one model in one folder), its file takes the first numbered name "<model> (n)"
// the run has not written, and the run ends with one message that names every such file.
// A game-server file that the file system does not let be written (its folder gone or not
// writable, its name too long), or that the design's model gives no name, gets no line in the
// summary, and the run goes on; the one message at the end names every such design with the
// file and the file system's reason (or the model), before the files written under numbered
// names.
//
// A row whose design holds no configuration of the row's name is reported and skipped; an
// OmniMech whose base chassis is not locked (its row says "Base") is handled as it opened.
// A failure inside a loop is reported under "MultiPrint" and ends the loop; the summary
// file is closed and the busy cursor restored on every way out.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

#include "print/BatchList.h"

class DrawingSurface;
class Mech;
class Progress;

// The summary file of a game-server export, in the writable folder.
QString MuxSummaryPath();
// One summary line (without its line end): model, name with "_" for every blank, tonnage,
// Battle Value and cost in plain digits, separated by one blank.
QString MuxSummaryLine(const Mech& mech);
// The file name of a design's game-server file inside its folder: the model without folder
// separators; empty when that leaves no usable name ("", "." or "..").
QString MuxFileNameForModel(const QString& model);

class BatchRun {
public:
    explicit BatchRun(Progress& progress);

    // The status label's text: "Opening <path>", "Changing omni config...", "Printing <path>".
    std::function<void(const QString&)> onStatus;

    // Prints one record sheet per job on the printer; standardSheet picks the graphic
    // armor diagram, else the text one.
    void PrintAll(const QList<BatchJob>& jobs, DrawingSurface& printer, bool standardSheet);
    // Writes each design's game-server file into its folder and one line per file written
    // into the summary file, which is made anew. A file that would replace one this run
    // wrote gets a numbered name; the design files not read, the game-server files not
    // written and those written under numbered names are told in one message at the end.
    // False, after a message, when the summary file cannot be made (nothing is exported
    // then) or not be completed.
    bool ExportAll(const QList<BatchJob>& jobs);

    // Designs handled to the end (printed or exported) in the last run.
    int Done() const { return done_; }
    // True when the last run ended at a stop request.
    bool Stopped() const { return stopped_; }
    // What the last print run tells the user when it has ended (PrintJobNote): the file its
    // sheets were written to; empty when they went to a printer, or nothing was written.
    QString JobNote() const { return jobNote_; }

private:
    enum class Opened { Yes, No, NoSuchConfig };
    // Opens the job's file into the design and switches its configuration when it must; a
    // file that cannot be read is kept in unopened_.
    Opened OpenJob(Mech& mech, const BatchJob& job);
    void Status(const QString& text);
    void ReportMissingConfig(const BatchJob& job);
    // A failure inside a loop: reported under "MultiPrint" (shown and logged).
    static void ReportLoopFailure(const QString& description);
    bool ExportOne(const BatchJob& job, QByteArray& summary);
    // The name a design's game-server file of that name takes in that folder: the name
    // itself, or the first numbered form of it whose path this export run has not written.
    QString ExportName(const QString& folder, const QString& fileName) const;
    // The message at the end of an export run: the design files not read, the game-server
    // files not written and those written under a numbered name, when there are any.
    void TellExportEnd() const;
    // The message at the end of a print run: the design files not read, when there are any.
    void TellUnopenedPrints() const;

    // A file named in the message at the end of a run, and why (the reader's or the file
    // system's reason).
    struct FileFailure {
        QString file;
        QString reason;
    };
    // A part of that message: the heading, a blank line, and one line per file, its reason
    // (when given) on a line of its own under it.
    static QString FileSection(const QString& heading, const QList<FileFailure>& files);

    Progress& progress_;
    int done_ = 0;
    bool stopped_ = false;
    QString jobNote_;
    // The game-server files the export run in hand has written (ExportPathKey), and the
    // full paths of those written under a numbered name.
    QSet<QString> exported_;
    QStringList renamedExports_;
    // The design files of the run in hand that could not be read, and the game-server files
    // it could not write.
    QList<FileFailure> unopened_;
    QList<FileFailure> unwritten_;
};

// The configuration a loop switches a row's design to: the row's "Omni Config", except
// for the texts that name none ("N/A", and "Base" of an OmniMech whose chassis is not
// locked), which leave the design as it opened (an empty text).
QString BatchSwitchTarget(const BatchJob& job);
