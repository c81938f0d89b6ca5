#include "print/widgets/PrintSheetCommand.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include "common/widgets/ScopedDisabled.h"
#include "design/Mech.h"
#include "print/PrintJobSettings.h"
#include "print/PrinterChoice.h"
#include "print/RecordSheetPrinter.h"
#include "print/widgets/ImageSurface.h"
#include "print/widgets/PrinterSurface.h"
#include "print/widgets/frmPrintPrev.h"
#include "print/widgets/frmPrinter.h"

namespace {

double screenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

// The page a PDF of the locale's paper gets without a printer.
QPageLayout localePageLayout() {
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    const QLocale::Country country = QLocale::system().territory();
    const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ||
                        country == QLocale::Canada || country == QLocale::Mexico;
    pdf.setPageSize(QPageSize(letter ? QPageSize::Letter : QPageSize::A4));
    return pdf.pageLayout();
}

}  // namespace

std::unique_ptr<ImageSurface> NewPreviewSurface() {
    const std::shared_ptr<DrawingSurface> session = SessionPrinterSurface();
    if (auto* printer = dynamic_cast<PrinterSurface*>(session.get()))
        return std::make_unique<ImageSurface>(printer->Printer().pageLayout(), screenDpi());
    if (session != nullptr)
        return std::make_unique<ImageSurface>(session->ScaleWidth(), session->ScaleHeight(), screenDpi());
    return std::make_unique<ImageSurface>(localePageLayout(), screenDpi());
}

QString RunPrintCommand(Mech& mech, bool saved, PrintCommand command, PilotList& pilots, QWidget* window) {
    if (!CheckPrintCommand(mech, saved, command)) return QString();
    const bool preview = command == PrintCommand::Preview;
    // The printer first: without one Print Setup comes up, and its cancel prints nothing.
    std::shared_ptr<DrawingSurface> printer;
    if (!preview) {
        printer = SessionPrinterOrSetup();
        if (printer == nullptr) return QString();
    }

    PrintJobSettings settings;
    {
        frmPrinter dialog(pilots, window);
        dialog.ShowCommandData(PrintAsksConsolePilot(mech));
        if (preview) dialog.ShowAsPreview();
        dialog.exec();
        if (dialog.Cancel()) return QString();
        settings = dialog.Settings();
    }

    ScopedDisabled disabled(window);
    if (!preview) {
        settings.target = printer.get();
        settings.toPrinter = true;
        if (!PrintRecordSheet(mech, settings)) return QString();
        return PrintJobNote(*printer, 1);
    }
    const std::unique_ptr<ImageSurface> page = NewPreviewSurface();
    settings.target = page.get();
    settings.toPrinter = false;
    if (!PrintRecordSheet(mech, settings)) return QString();
    // The page is finished: the painter lets go of the picture before it is shown.
    page->EndDoc();
    if (page->PageCount() == 0) return QString();
    // The preview is not a child of the disabled window, which would disable it too; it
    // is modal over the whole program instead.
    frmPrintPrev previewWindow(page->PageImage(0), nullptr);
    previewWindow.setWindowModality(Qt::ApplicationModal);
    if (window != nullptr) {
        QRect placed = previewWindow.geometry();
        placed.moveCenter(window->window()->geometry().center());
        previewWindow.move(placed.topLeft());
    }
    previewWindow.exec();
    return QString();
}
