#pragma once
// Reading back a PDF file that a test printed, with the poppler tools (pdfinfo, pdftotext;
// Debian poppler-utils, installed by tools/setup-deps.sh).

#include <QString>
#include <QStringList>

// Whether both tools are on the path.
bool PdfToolsInstalled();
// The number of pages of the file; -1 when it cannot be read as a PDF file.
int PdfPageCount(const QString& path);
// The text of each page, in page order; empty when the file cannot be read.
QStringList PdfPageTexts(const QString& path);
