/*
 * Checks where the program looks for its files. A file is read from the writable folder when a
 * copy exists there and from the program folder otherwise, writable paths are built in the
 * writable folder, and a program folder that cannot be written gives way to a user data folder.
 * Each test sets the folders it changed back to empty strings when it ends.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "common/AppPaths.h"

TEST(AppPaths, ReadablePathPrefersWritableFolder) {
    QTemporaryDir program, writable;
    AppPaths::setProgramFolder(program.path());
    AppPaths::setWritableFolder(writable.path());
    // The file does not yet exist in the writable folder, so the program folder's path comes back.
    EXPECT_EQ(AppPaths::readablePath("x.dat"), QDir(program.path()).filePath("x.dat"));
    QFile f(QDir(writable.path()).filePath("x.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(AppPaths::readablePath("x.dat"), QDir(writable.path()).filePath("x.dat"));
    EXPECT_EQ(AppPaths::writablePath("log"), QDir(writable.path()).filePath("log"));
    AppPaths::setProgramFolder({});
    AppPaths::setWritableFolder({});
}

TEST(AppPaths, UnwritableProgramFolderFallsBackToUserData) {
    // Test mode moves the standard locations to a test folder, so the fallback does not touch the
    // user's real data.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir parent;
    const QString missing = QDir(parent.path()).filePath("no-such-folder");
    AppPaths::setProgramFolder(missing);
    const QString writable = AppPaths::writableFolder();
    EXPECT_NE(writable, missing);
    EXPECT_TRUE(QFileInfo(writable).isDir());
    AppPaths::setProgramFolder({});
}
