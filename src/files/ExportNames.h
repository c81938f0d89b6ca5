#pragma once
// The file names that the export commands of the File menu propose.

#include <QString>

// A design's text made into a file name that stays in its folder: every folder separator
// ("/" or "\\") becomes "-". The export names below and the batch game-server export use it.
QString withoutSeparators(QString name);

// Both names below are offered as a file name in the chosen folder, without separators.
// XML export: the model; for an OmniMech the current configuration's name directly behind
// it; then, when the name differs from the model, a blank and the name.
QString XmlExportDefaultName(const QString& model, const QString& name, bool isOmniMech,
                             const QString& currentConfig);

// Game-server export: the name when the model is empty or equal to the name, else the
// model.
QString MuxExportDefaultName(const QString& model, const QString& name);
