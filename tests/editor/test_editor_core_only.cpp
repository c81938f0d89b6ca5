// The editor is core: a process that runs it without any window loads no Qt Widgets or
// Qt Gui library.

#include <gtest/gtest.h>

#include <QFile>

#include "editor/DesignEditor.h"

TEST(EditorCoreOnly, TheEditorSuiteLoadsNoGuiLibrary) {
    DesignEditor ed;  // the editor is linked and used here
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) GTEST_SKIP() << "no process map on this system";
    const QByteArray loaded = maps.readAll();
    EXPECT_TRUE(loaded.contains("libQt6Core")) << "the map does not list the libraries";
    EXPECT_FALSE(loaded.contains("libQt6Widgets"));
    EXPECT_FALSE(loaded.contains("libQt6Gui"));
}
