#include "print/widgets/PrinterSurface.h"

#include <QApplication>
#include <QDir>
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
    QString numbered = QStringLiteral("%1 (%2)").arg(base).arg(n);
    if (!suffix.isEmpty()) numbered += QLatin1Char('.') + suffix;
    return info.dir().filePath(numbered);
}

// Something is at the path: a file, a folder or a link (a dangling one too), which a new
// file of that name would replace or follow.
bool pathTaken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The first numbered name beside the given file that nothing has taken: "base (2).suffix",
// "base (3).suffix" and so on.
QString freeNumberedPdfName(const QString& fileName) {
    for (int n = 2;; ++n) {
        const QString numbered = numberedPdfName(fileName, n);
        if (!pathTaken(numbered)) return numbered;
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
    // The chosen file takes the first job written; each later job a file nothing has taken,
    // looked for now, so that no file the user did not choose is replaced.
    const QString fileName = chosen == chosenWritten_ ? freeNumberedPdfName(chosen) : chosen;
    pdfFileName_ = fileName;
    pdfFile_ = std::make_unique<QSaveFile>(fileName);
    if (!pdfFile_->open(QIODevice::WriteOnly)) {
        SetError(QStringLiteral("Unable to write %1: %2").arg(fileName, pdfFile_->errorString()));
        pdfFile_.reset();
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
        SetWrittenFile(fileName);
        if (fileName == printer_->outputFileName()) chosenWritten_ = fileName;
    } else {
        SetError(QStringLiteral("Unable to write %1: %2").arg(fileName, pdfFile_->errorString()));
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
