#pragma once
// A Qt printer set to print to a PDF file, for tests of printing to a file.

#include <QPrinter>
#include <QString>
#include <memory>

inline std::unique_ptr<QPrinter> PdfPrinter(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}
