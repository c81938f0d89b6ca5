// Program entry: hands over to the start-up sequence and then to the event loop, which
// runs while a window is open.
#include <QApplication>

#include "app/widgets/Startup.h"
#include "common/widgets/QtUiServices.h"
#include "print/widgets/PrinterSurface.h"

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
    // The windows of other subsystems that the main window's menus show.
    InstallSubsystemWindows();
    const StartupResult started = Main();
    if (started.outcome == StartupResult::Ended) return started.exitCode;
    // A failure during start-up may leave no window open: then there is nothing to run.
    if (!AnyWindowOpen()) return 1;
    return app.exec();
}
