#pragma once
// The Battle Value data generator of the Tools menu: writes a Battle Value data file from
// the values built into the program.

#include <QString>

// Writes the loaded tables with every built-in value assigned (speed factors 0 and 1 keep
// what the loaded table holds) to path, in the layout of "bvdata.bin", through a temporary
// file that replaces the old one only when the whole file was written. The running tables
// take the built-in values only after that good write; on failure they and the file at
// path stay as they were, and error receives the reason. gBVEnabled is not touched.
bool MakeBVDataFile(const QString& path, QString* error = nullptr);
