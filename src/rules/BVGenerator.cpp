/*
 * Builds a table set from the loaded tables plus the built-in values, writes it to path, and makes
 * it current only after the write succeeds.
 */
#include "rules/BVGenerator.h"

#include "rules/BVBuiltins.h"
#include "rules/BVData.h"

bool MakeBVDataFile(const QString& path, QString* error) {
    if (path.isEmpty()) {
        if (error) *error = QStringLiteral("No file name given");
        return false;
    }
    // Starts from a copy of the loaded tables, so anything WithBuiltInBVValues leaves alone
    // carries over.
    const BVTables tables = WithBuiltInBVValues(BVTables::current());
    BinaryWriter writer;
    WriteBVData(writer, tables);
    if (!writer.saveToFile(path, error)) return false;
    tables.makeCurrent();
    return true;
}
