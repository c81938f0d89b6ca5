#pragma once
// The drawing surface of a printer chosen in the platform print dialog. When the printer
// is set to print to a PDF file, the file is written through a temporary file that
// replaces the named file only when the document ends well; a killed document leaves an
// existing file as it was. A surface that prints several documents to a PDF file (batch
// printing ends a document per design) writes the second to "name (2).pdf", the third
// to "name (3).pdf" and so on, so that no document replaces an earlier one.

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

protected:
    QPaintDevice* openDevice() override;
    void startNewPage() override;
    void endDocument() override;
    void killDocument() override;

private:
    void dropPdf();

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QSaveFile> pdfFile_;
    std::unique_ptr<QPdfWriter> pdfWriter_;
    int pdfDocuments_ = 0;  // PDF documents started by this surface
    QString pdfFileName_;
};

// Makes ChoosePrinterSurface show the platform print dialog, starting from the settings
// of the session printer. The program calls this once at start-up.
void InstallQtPrinterSurfaceChooser();
// Makes the system's default printer the session printer (none when the system has no
// printer). The program calls this once at start-up.
void InstallQtSessionPrinter();
