#pragma once
// Where printouts get their printer from. A printout asks ChoosePrinterSurface for the
// surface of the printer the user picks (the platform print dialog, which also offers
// printing to a PDF file); an empty pointer means the user cancelled. The program
// installs the Qt chooser at start-up; tests install one that hands out recording
// surfaces. Without a chooser installed every request counts as cancelled.

#include <QString>
#include <functional>
#include <memory>

#include "print/DrawingSurface.h"

using PrinterSurfaceChooser = std::function<std::shared_ptr<DrawingSurface>(const QString& title)>;

// The surface of the printer the user chooses, or nullptr when cancelled.
std::shared_ptr<DrawingSurface> ChoosePrinterSurface(const QString& title = QString());
// Installs the chooser (an empty function removes it).
void SetPrinterSurfaceChooser(PrinterSurfaceChooser chooser);

// Installs a chooser for the lifetime of the guard and restores the previous one.
class ScopedPrinterSurfaceChooser {
public:
    explicit ScopedPrinterSurfaceChooser(PrinterSurfaceChooser chooser);
    ~ScopedPrinterSurfaceChooser();
    ScopedPrinterSurfaceChooser(const ScopedPrinterSurfaceChooser&) = delete;
    ScopedPrinterSurfaceChooser& operator=(const ScopedPrinterSurfaceChooser&) = delete;

private:
    PrinterSurfaceChooser previous_;
};
