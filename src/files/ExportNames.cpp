#include "files/ExportNames.h"

QString XmlExportDefaultName(const QString& model, const QString& name, bool isOmniMech,
                             const QString& currentConfig) {
    QString result = model;
    if (isOmniMech) result += currentConfig;
    if (name != model) result += QLatin1Char(' ') + name;
    return result;
}

QString MuxExportDefaultName(const QString& model, const QString& name) {
    return model.isEmpty() || model == name ? name : model;
}
