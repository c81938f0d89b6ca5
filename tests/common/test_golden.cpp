// The golden tests' writer of new outputs: only when QX_WRITE_GOLDEN names a folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/Golden.h"

namespace {

// Sets or clears QX_WRITE_GOLDEN for the test and puts the caller's value back.
class ScopedGoldenFolder {
public:
    explicit ScopedGoldenFolder(const QString* folder)
        : had_(qEnvironmentVariableIsSet("QX_WRITE_GOLDEN")), saved_(qgetenv("QX_WRITE_GOLDEN")) {
        if (folder)
            qputenv("QX_WRITE_GOLDEN", folder->toLocal8Bit());
        else
            qunsetenv("QX_WRITE_GOLDEN");
    }
    ~ScopedGoldenFolder() {
        if (had_)
            qputenv("QX_WRITE_GOLDEN", saved_);
        else
            qunsetenv("QX_WRITE_GOLDEN");
    }

private:
    bool had_;
    QByteArray saved_;
};

}  // namespace

TEST(GoldenWriter, WritesTheOutputUnderItsGoldenNameOnlyWhenAsked) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray text("line one\r\nline two\n\xc3\xa9");
    {
        ScopedGoldenFolder unset(nullptr);
        EXPECT_FALSE(WriteGoldenIfAsked(text, QStringLiteral("a.txt")));
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    const QString folder = dir.path();
    ScopedGoldenFolder set(&folder);
    QFile old(dir.filePath(QStringLiteral("a.txt")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older and longer output than the new one");
    old.close();
    EXPECT_TRUE(WriteGoldenIfAsked(text, QStringLiteral("a.txt")));
    QFile written(dir.filePath(QStringLiteral("a.txt")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), text);  // byte for byte, the old contents gone
    // A folder that does not exist: nothing is written, and the caller is told.
    const QString missing = dir.filePath(QStringLiteral("no/such"));
    ScopedGoldenFolder bad(&missing);
    EXPECT_FALSE(WriteGoldenIfAsked(text, QStringLiteral("a.txt")));
}
