#include "print/PrinterChoice.h"

#include <utility>

namespace {
PrinterSurfaceChooser& chooserSlot() {
    static PrinterSurfaceChooser chooser;
    return chooser;
}
}  // namespace

std::shared_ptr<DrawingSurface> ChoosePrinterSurface(const QString& title) {
    const PrinterSurfaceChooser& chooser = chooserSlot();
    return chooser ? chooser(title) : nullptr;
}

void SetPrinterSurfaceChooser(PrinterSurfaceChooser chooser) { chooserSlot() = std::move(chooser); }

ScopedPrinterSurfaceChooser::ScopedPrinterSurfaceChooser(PrinterSurfaceChooser chooser)
    : previous_(chooserSlot()) {
    chooserSlot() = std::move(chooser);
}

ScopedPrinterSurfaceChooser::~ScopedPrinterSurfaceChooser() { chooserSlot() = std::move(previous_); }
