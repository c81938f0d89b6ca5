/*
 * Builds the default export file names from a design's model and name; both pass through
 * withoutSeparators, so "A/B" becomes "A-B" and stays in the chosen folder.
 */
#include "files/ExportNames.h"

QString withoutSeparators(QString name) {
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QLatin1Char('\\'), QLatin1Char('-'));
    return name;
}

QString XmlExportDefaultName(const QString& model, const QString& name, bool isOmniMech,
                             const QString& currentConfig) {
    QString result = model;
    // The configuration name joins the model with no blank between them.
    if (isOmniMech) result += currentConfig;
    if (name != model) result += QLatin1Char(' ') + name;
    return withoutSeparators(result);
}

QString MuxExportDefaultName(const QString& model, const QString& name) {
    // An empty model falls back to the name.
    return withoutSeparators(model.isEmpty() || model == name ? name : model);
}
