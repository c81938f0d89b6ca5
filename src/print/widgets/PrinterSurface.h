#pragma once
// The drawing surface of a printer chosen in the platform print dialog. When the printer
// is set to print to a PDF file, the file is written through a temporary file that
// replaces the named file only when the document ends well; a killed document leaves an
// existing file as it was. The first job written goes to the file chosen in the print
// dialog (which asked before replacing it); each later job to the first of "name (2).pdf",
// "name (3).pdf" and so on that nothing (a file, a folder, a link, a dangling one too) has
// taken when the job starts writing. That name is reserved then by creating it, empty and
// new-only, so that no job replaces an earlier one, any other file the user did not choose,
// or one another program creates while the job is written. A job that fails writes nothing
// and takes no name (its reserved empty file is removed): the next job is offered the same.
// A file that cannot be written puts the surface in error naming the file and the cause
// (UnwrittenFile). A surface chosen anew in the print dialog starts again at the chosen
// file. WrittenFile names the file the last job went to, so that the command can say it.
// A job is one document, or all the documents of a batch (batch printing, a unit's record
// sheets): to a PDF file a batch gives one file with each document on pages of its own.
// Each document of a batch is kept until it ends and only then written into the file, so a
// killed one leaves no trace; the file is finished at the batch's end. To a printer every
// document is sent as it ends, in a batch or not.

#include <memory>

#include "print/widgets/PainterSurface.h"

class QPdfWriter;
class QPrinter;
class QSaveFile;
class QWidget;

class PrinterSurface : public PainterSurface {
public:
    explicit PrinterSurface(std::unique_ptr<QPrinter> printer);
    ~PrinterSurface() override;

    QPrinter& Printer() { return *printer_; }
    // The PDF file of the current (or last) document; empty when printing to a printer.
    QString PdfFileName() const { return pdfFileName_; }

    // Shows the platform print dialog (which offers printing to a PDF file) and returns
    // the surface of the chosen printer, or nullptr when the user cancels. The dialog
    // starts from the settings of startFrom when one is given (it is not changed).
    static std::shared_ptr<PrinterSurface> Choose(const QString& title, QWidget* parent = nullptr,
                                                  const QPrinter* startFrom = nullptr);
    // Copies the choices of the print dialog (printer or PDF file, page, copies, colour,
    // duplex) from one printer to another.
    static void CopySettings(const QPrinter& from, QPrinter& to);

    // Gives a printer the margins a printout keeps from the paper's edge: a quarter of an
    // inch, or the printer's own (unprintable) margins where they are wider. The print
    // dialog shows them and lets the user change them.
    static void SetPrintMargins(QPrinter& printer);

protected:
    QPaintDevice* openDevice() override;
    void startNewPage() override;
    void endDocument() override;
    void killDocument() override;
    void beginBatch() override;
    void endBatch() override;

private:
    void newDevicePage();
    // Writes the kept steps of the ended document into the batch's file.
    void writeBatchDocument();
    // Ends painting and commits the PDF file (an error when it cannot be written).
    void finishPdf();
    // Gives up the job's file; the reserved numbered name is released.
    void dropPdf();
    // Removes the empty file that reserved the job's numbered name, if it is still that.
    void releaseReservedName();

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QSaveFile> pdfFile_;
    std::unique_ptr<QPdfWriter> pdfWriter_;
    QString chosenWritten_;  // the chosen PDF file, once a job has been written to it
    QString pdfFileName_;
    QString reservedFile_;    // the numbered name this job created to reserve it
    bool pdfBatch_ = false;   // a batch to a PDF file is open
    int batchDocuments_ = 0;  // documents written into the batch's file
};

// Makes ChoosePrinterSurface show the platform print dialog, starting from the settings
// of the session printer. The program calls this once at start-up.
void InstallQtPrinterSurfaceChooser();
// Makes the system's default printer the session printer (none when the system has no
// printer). The program calls this once at start-up.
void InstallQtSessionPrinter();
