// Program entry: hands over to the start-up sequence and then to the event loop, which
// runs while a window is open.
#include <QApplication>

#include "app/widgets/Startup.h"
#include "common/widgets/QtUiServices.h"
#include "print/widgets/PrinterSurface.h"
#include "print/widgets/frmMultiPrint.h"
#include "search/widgets/frmOpenMech.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Oskerwynde"));
    QCoreApplication::setApplicationName(QStringLiteral("The Quorvalindrex"));
    QtUiServices services;
    ScopedServices installed(services);
    // Printouts ask for their printer (or PDF file) through the platform print dialog.
    InstallQtPrinterSurfaceChooser();
    // Record sheets print on the default printer until Print Setup picks another.
    InstallQtSessionPrinter();
    // File > Open > Search shows the search window.
    InstallSearchWindow();
    // File > Multi-Print shows the batch printing window.
    InstallMultiPrintWindow();
    const StartupResult started = Main();
    if (started.outcome == StartupResult::Ended) return started.exitCode;
    // A failure during start-up may leave no window open: then there is nothing to run.
    if (!AnyWindowOpen()) return 1;
    return app.exec();
}
