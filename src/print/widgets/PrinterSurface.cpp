#include "print/widgets/PrinterSurface.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <algorithm>

#include "common/UiServices.h"
#include "print/PrinterChoice.h"

namespace {

QSizeF printableOf(const QPrinter& printer) { return PainterSurface::PrintableTwips(printer.pageLayout()); }

// "base (n).suffix" beside the given file.
QString numberedPdfName(const QString& fileName, int n) {
    const QFileInfo info(fileName);
    const QString suffix = info.suffix();
    QString base = info.fileName();
    if (!suffix.isEmpty()) base.chop(suffix.size() + 1);
    // One arg call: a name that itself holds "%2" stays as it is.
    QString numbered = QStringLiteral("%1 (%2)").arg(base, QString::number(n));
    if (!suffix.isEmpty()) numbered += QLatin1Char('.') + suffix;
    return info.dir().filePath(numbered);
}

// Something is at the path: a file, a folder or a link (a dangling one too), which a new
// file of that name would replace or follow.
bool pathTaken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Reserves the first numbered name beside the given file that nothing has taken ("base
// (2).suffix", "base (3).suffix" and so on) by creating it, empty, new-only: the creation
// fails when anything is at the path, so nothing there is replaced, and no other program can
// create that name while the job is written. True with the reserved name; false when a free
// name could not be created (a folder that is read-only or gone), with that name and why.
bool reserveNumberedPdfName(const QString& fileName, QString& name, QString& cause) {
    for (int n = 2;; ++n) {
        name = numberedPdfName(fileName, n);
        QFile file(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return true;
        if (!pathTaken(name)) {
            cause = file.errorString();
            return false;
        }
    }
}

}  // namespace

PrinterSurface::PrinterSurface(std::unique_ptr<QPrinter> printer)
    : PainterSurface(printableOf(*printer).width(), printableOf(*printer).height()),
      printer_(std::move(printer)) {}

PrinterSurface::~PrinterSurface() {
    // A document still open when the surface goes away was never ended: abandon it rather
    // than print or write half of it.
    if (isPainting() && pdfFile_ == nullptr) printer_->abort();
    endPainting();
    dropPdf();
}

void PrinterSurface::CopySettings(const QPrinter& from, QPrinter& to) {
    // The printer or the file first: choosing either resets the page to its default.
    if (from.outputFormat() == QPrinter::PdfFormat) {
        to.setOutputFormat(QPrinter::PdfFormat);
        to.setOutputFileName(from.outputFileName());
    } else {
        to.setPrinterName(from.printerName());
    }
    to.setPageLayout(from.pageLayout());
    to.setCopyCount(from.copyCount());
    to.setCollateCopies(from.collateCopies());
    to.setColorMode(from.colorMode());
    to.setDuplex(from.duplex());
    to.setPageOrder(from.pageOrder());
    to.setDocName(from.docName());
}

std::shared_ptr<PrinterSurface> PrinterSurface::Choose(const QString& title, QWidget* parent,
                                                       const QPrinter* startFrom) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    SetPrintMargins(*printer);
    if (startFrom != nullptr) CopySettings(*startFrom, *printer);
    QPrintDialog dialog(printer.get(), parent != nullptr ? parent : QApplication::activeWindow());
    if (!title.isEmpty()) dialog.setWindowTitle(title);
    // Every printout prints its whole document: no page range is offered.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return std::make_shared<PrinterSurface>(std::move(printer));
}

void PrinterSurface::SetPrintMargins(QPrinter& printer) {
    constexpr double kQuarterInchPoints = 18.0;
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QMarginsF least = layout.minimumMargins();
    const QMarginsF margins(
        std::max(kQuarterInchPoints, least.left()), std::max(kQuarterInchPoints, least.top()),
        std::max(kQuarterInchPoints, least.right()), std::max(kQuarterInchPoints, least.bottom()));
    printer.setPageMargins(margins, QPageLayout::Point);
}

void PrinterSurface::dropPdf() {
    pdfWriter_.reset();
    if (pdfFile_ != nullptr) pdfFile_->cancelWriting();
    pdfFile_.reset();
    releaseReservedName();
}

void PrinterSurface::releaseReservedName() {
    if (reservedFile_.isEmpty()) return;
    // Only the empty file this surface created goes: anything else now at the name stays.
    const QFileInfo info(reservedFile_);
    if (info.isFile() && !info.isSymLink() && info.size() == 0) QFile::remove(reservedFile_);
    reservedFile_.clear();
}

QPaintDevice* PrinterSurface::openDevice() {
    const QSizeF printable = printableOf(*printer_);
    SetScale(printable.width(), printable.height());
    if (printer_->outputFormat() != QPrinter::PdfFormat) return printer_.get();

    const QString chosen = printer_->outputFileName();
    if (chosen.isEmpty()) {
        SetError(QStringLiteral("No file name was given for the PDF file."));
        return nullptr;
    }
    // The chosen file takes the first job written (the print dialog asked before replacing
    // it); each later job a numbered name that nothing has taken, reserved now, so that no
    // file the user did not choose is replaced. The job is written through a temporary file
    // that replaces the chosen file, or the reserved empty one, only when it is complete.
    QString fileName = chosen;
    if (chosen == chosenWritten_) {
        QString cause;
        if (!reserveNumberedPdfName(chosen, fileName, cause)) {
            pdfFileName_ = fileName;
            SetFileError(fileName, cause);
            return nullptr;
        }
        reservedFile_ = fileName;
    }
    pdfFileName_ = fileName;
    pdfFile_ = std::make_unique<QSaveFile>(fileName);
    if (!pdfFile_->open(QIODevice::WriteOnly)) {
        SetFileError(fileName, pdfFile_->errorString());
        pdfFile_.reset();
        releaseReservedName();
        return nullptr;
    }
    pdfWriter_ = std::make_unique<QPdfWriter>(pdfFile_.get());
    pdfWriter_->setPageLayout(printer_->pageLayout());
    pdfWriter_->setResolution(printer_->resolution());
    pdfWriter_->setTitle(printer_->docName());
    pdfWriter_->setCreator(AppTitle());
    return pdfWriter_.get();
}

void PrinterSurface::newDevicePage() {
    if (activePainter() == nullptr) return;
    const bool started = pdfWriter_ != nullptr ? pdfWriter_->newPage() : printer_->newPage();
    if (!started) SetError(QStringLiteral("The printer could not start a new page."));
}

void PrinterSurface::startNewPage() {
    paint([this] { newDevicePage(); });
}

void PrinterSurface::writeBatchDocument() {
    // The first document opens the file (with its first step); each later one starts on a
    // page of its own.
    if (batchDocuments_ > 0) newDevicePage();
    PaintKept();
    if (HasError()) {
        // Part of the document may be in the file: the job's file is given up whole.
        endPainting();
        dropPdf();
        batchDocuments_ = 0;
        return;
    }
    ++batchDocuments_;
}

void PrinterSurface::finishPdf() {
    endPainting();
    if (pdfFile_ == nullptr) return;
    pdfWriter_.reset();
    const QString fileName = pdfFile_->fileName();
    if (pdfFile_->commit()) {
        // The reserved name now holds the job.
        reservedFile_.clear();
        SetWrittenFile(fileName);
        if (fileName == printer_->outputFileName()) chosenWritten_ = fileName;
    } else {
        SetFileError(fileName, pdfFile_->errorString());
        releaseReservedName();
    }
    pdfFile_.reset();
}

void PrinterSurface::endDocument() {
    if (pdfBatch_)
        writeBatchDocument();
    else
        finishPdf();
}

void PrinterSurface::killDocument() {
    if (pdfBatch_) {
        // Nothing of the document has reached the file.
        DropKept();
        return;
    }
    if (pdfFile_ == nullptr) printer_->abort();
    endPainting();
    dropPdf();
}

void PrinterSurface::beginBatch() {
    pdfBatch_ = printer_->outputFormat() == QPrinter::PdfFormat;
    batchDocuments_ = 0;
    // In a batch to a PDF file each document is kept until it ends.
    SetKeepDrawing(pdfBatch_);
}

void PrinterSurface::endBatch() {
    const bool wasPdfBatch = pdfBatch_;
    pdfBatch_ = false;
    batchDocuments_ = 0;
    SetKeepDrawing(false);
    if (wasPdfBatch) finishPdf();
}

void InstallQtPrinterSurfaceChooser() {
    SetPrinterSurfaceChooser([](const QString& title) -> std::shared_ptr<DrawingSurface> {
        // The dialog shows the session printer's choices; the session printer itself is
        // changed only by taking the surface this returns.
        const std::shared_ptr<DrawingSurface> session = SessionPrinterSurface();
        auto* current = dynamic_cast<PrinterSurface*>(session.get());
        return PrinterSurface::Choose(title, nullptr, current != nullptr ? &current->Printer() : nullptr);
    });
}

void InstallQtSessionPrinter() {
    if (QPrinterInfo::defaultPrinter().isNull()) {
        SetSessionPrinterSurface(nullptr);
        return;
    }
    SetSessionPrinterSurface(
        std::make_shared<PrinterSurface>(std::make_unique<QPrinter>(QPrinter::HighResolution)));
}
