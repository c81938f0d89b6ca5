// Program entry: hands over to the start-up sequence and then to the event loop, which
// runs while a window is open.
#include <QApplication>

#include "app/widgets/Startup.h"
#include "common/widgets/QtUiServices.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Oskerwynde"));
    QCoreApplication::setApplicationName(QStringLiteral("The Quorvalindrex"));
    QtUiServices services;
    ScopedServices installed(services);
    const StartupResult started = Main();
    if (started.outcome == StartupResult::Ended) return started.exitCode;
    // A failure during start-up may leave no window open: then there is nothing to run.
    if (!AnyWindowOpen()) return 1;
    return app.exec();
}
