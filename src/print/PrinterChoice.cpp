/*
 * Keeps the printer chooser and the session printer in two function-local statics, which the
 * functions and guards here read and replace. Each scoped guard saves its slot when built and puts
 * the saved value back when destroyed. Nested guards must therefore end in reverse order, or an
 * older value is restored over a newer one.
 */
#include "print/PrinterChoice.h"

#include <utility>

namespace {
PrinterSurfaceChooser& chooserSlot() {
    static PrinterSurfaceChooser chooser;
    return chooser;
}

std::shared_ptr<DrawingSurface>& sessionSlot() {
    static std::shared_ptr<DrawingSurface> session;
    return session;
}
}  // namespace

std::shared_ptr<DrawingSurface> ChoosePrinterSurface(const QString& title) {
    // A copy: the chooser may install another one while its dialog is open.
    const PrinterSurfaceChooser chooser = chooserSlot();
    return chooser ? chooser(title) : nullptr;
}

void SetPrinterSurfaceChooser(PrinterSurfaceChooser chooser) { chooserSlot() = std::move(chooser); }

ScopedPrinterSurfaceChooser::ScopedPrinterSurfaceChooser(PrinterSurfaceChooser chooser)
    : previous_(chooserSlot()) {
    chooserSlot() = std::move(chooser);
}

ScopedPrinterSurfaceChooser::~ScopedPrinterSurfaceChooser() { chooserSlot() = std::move(previous_); }

std::shared_ptr<DrawingSurface> SessionPrinterSurface() { return sessionSlot(); }

void SetSessionPrinterSurface(std::shared_ptr<DrawingSurface> surface) { sessionSlot() = std::move(surface); }

bool RunPrintSetup() {
    std::shared_ptr<DrawingSurface> chosen = ChoosePrinterSurface();
    // A cancelled chooser returns before the slot is touched, so the previous session printer
    // stays in place.
    if (chosen == nullptr) return false;
    sessionSlot() = std::move(chosen);
    return true;
}

std::shared_ptr<DrawingSurface> SessionPrinterOrSetup() {
    // RunPrintSetup's result is not needed: after a cancel the slot is still nullptr, and that is
    // what is returned.
    if (sessionSlot() == nullptr) RunPrintSetup();
    return sessionSlot();
}

ScopedSessionPrinterSurface::ScopedSessionPrinterSurface(std::shared_ptr<DrawingSurface> surface)
    : previous_(sessionSlot()) {
    sessionSlot() = std::move(surface);
}

ScopedSessionPrinterSurface::~ScopedSessionPrinterSurface() { sessionSlot() = std::move(previous_); }
