/*
 * Saves a test's current output into the folder named by QX_WRITE_GOLDEN, for refreshing golden
 * files.
 */
#include "support/Golden.h"

#include <QFile>
#include <QtGlobal>

bool WriteGoldenIfAsked(const QByteArray& text, const QString& name) {
    if (!qEnvironmentVariableIsSet("QX_WRITE_GOLDEN")) return false;
    QFile out(qEnvironmentVariable("QX_WRITE_GOLDEN") + QLatin1Char('/') + name);
    // A write that stops short of the whole text also returns false.
    return out.open(QIODevice::WriteOnly) && out.write(text) == text.size();
}
