#pragma once
// Where the program reads and writes its files.
//  - programFolder: the executable's folder; data files shipped with the program are read
//    from here.
//  - writableFolder: the program folder when it can be written to, else the per-user data
//    folder. Everything the program writes beside itself (log, pilot list, Battle Value
//    data, criteria files, pick lists) goes here.
// Readers look in the writable folder first, then in the program folder.

#include <QString>

class AppPaths {
public:
    static QString programFolder();
    static QString writableFolder();

    // Full path of a file the program writes beside itself.
    static QString writablePath(const QString& fileName);
    // Full path to read a file shipped with or written by the program: the writable
    // folder's copy when it exists, else the program folder's.
    static QString readablePath(const QString& fileName);

    // Tests and tools point the folders elsewhere; an empty text restores the default.
    static void setProgramFolder(const QString& folder);
    static void setWritableFolder(const QString& folder);
};
