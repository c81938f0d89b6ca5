#pragma once
// Golden files: the expected outputs kept under tests/<folder>/golden/. When an output
// changes on purpose, running the suites with QX_WRITE_GOLDEN=<folder> makes every golden
// test write its output as it is now into that folder, under its golden file's name, to be
// checked by hand and copied over the golden file.

#include <QByteArray>
#include <QString>

// Writes text to <QX_WRITE_GOLDEN>/<name> when the variable is set; true when it wrote.
bool WriteGoldenIfAsked(const QByteArray& text, const QString& name);
