// Program entry: hands over to the start-up sequence and then to the event loop.
#include <QApplication>

#include "common/widgets/QtUiServices.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Oskerwynde"));
    QCoreApplication::setApplicationName(QStringLiteral("The Quorvalindrex"));
    QtUiServices services;
    ScopedServices installed(services);
    return app.exec();
}
