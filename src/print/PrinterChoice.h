#pragma once
// Where printouts get their printer from.
//
// Asking each time: a printout asks ChoosePrinterSurface for the surface of the printer
// the user picks (the platform print dialog, which also offers printing to a PDF file); an
// empty pointer means the user cancelled. The program installs the Qt chooser at start-up;
// tests install one that hands out recording surfaces. Without a chooser installed every
// request counts as cancelled.
//
// The session printer: the record sheets (File > Print, Print Blank Sheet, batch and unit
// printing) print on it without a further dialog. The program makes the default printer
// the session printer at start-up (none when the system has no printer); Print Setup asks
// the chooser for another one and keeps it for the rest of the session, and a cancelled
// Print Setup leaves it as it was. Tests put a recording surface in its place.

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

// The session printer; nullptr while there is none.
std::shared_ptr<DrawingSurface> SessionPrinterSurface();
// Makes a surface the session printer (nullptr: none).
void SetSessionPrinterSurface(std::shared_ptr<DrawingSurface> surface);
// Print Setup: the chooser is asked for a printer, which becomes the session printer.
// False when the user cancelled; the session printer is then unchanged.
bool RunPrintSetup();
// The session printer for a print command: with none, Print Setup is shown first.
// nullptr when that was cancelled (nothing is to be printed).
std::shared_ptr<DrawingSurface> SessionPrinterOrSetup();

// Makes a surface the session printer for the lifetime of the guard and restores the
// previous one.
class ScopedSessionPrinterSurface {
public:
    explicit ScopedSessionPrinterSurface(std::shared_ptr<DrawingSurface> surface);
    ~ScopedSessionPrinterSurface();
    ScopedSessionPrinterSurface(const ScopedSessionPrinterSurface&) = delete;
    ScopedSessionPrinterSurface& operator=(const ScopedSessionPrinterSurface&) = delete;

private:
    std::shared_ptr<DrawingSurface> previous_;
};
