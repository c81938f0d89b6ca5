// The XML and game-server texts of three designs against files written by hand.

#include <QFile>
#include <QTemporaryDir>

#include "ExportFixture.h"
#include "files/MechMux.h"
#include "files/MechXml.h"
#include "support/Golden.h"

namespace {

// One suite parameter: name is the golden file stem, with ".xml" or ".mux" added. With dashes
// turned into underscores it is also the test name. build fills a workspace with that design, so
// static builders such as ExportFixture::BuildBiped fit the function pointer.
struct GoldenCase {
    const char* name;
    void (*build)(DesignWorkspace&);
};

// Compares line by line first, so that a mismatch names the line.
void ExpectSameText(const QByteArray& actual, const QByteArray& expected) {
    // Splitting only on '\n' keeps any '\r' inside the lines, so a difference in line endings
    // still shows up as a mismatch on a numbered line.
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    // ASSERT_EQ returns from this function at the first differing line of the common prefix and
    // reports its 1-based number. The size check then catches extra or missing lines, and the
    // whole-array compare catches any byte left over.
    for (qsizetype i = 0; i < std::min(a.size(), e.size()); ++i)
        ASSERT_EQ(a[i].toStdString(), e[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(a.size(), e.size());
    EXPECT_EQ(actual, expected);
}

// A file that cannot be opened gives an empty array, so a missing output fails the text comparison
// instead of stopping the test.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ExportGoldenTest : public ExportFixture, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(ExportGoldenTest, XmlFileMatchesTheHandWrittenFile) {
    WindowlessWorkspace ws;
    GetParam().build(ws);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.xml"));
    QString error;
    // SaveMechXML fills error on failure, and the assertion prints it.
    ASSERT_TRUE(SaveMechXML(ws.CurrentMech(), path, &error)) << error.toStdString();
    WriteGoldenIfAsked(ReadAll(path), QString::fromLatin1(GetParam().name) + QStringLiteral(".xml"));
    ExpectSameText(ReadAll(path), Golden(QString::fromLatin1(GetParam().name) + QStringLiteral(".xml")));
    // Exporting a design must not show any message through the fixture's services.
    EXPECT_TRUE(ui_.services.shown.isEmpty());
}

TEST_P(ExportGoldenTest, GameServerFileMatchesTheHandWrittenFile) {
    WindowlessWorkspace ws;
    GetParam().build(ws);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.mux"));
    ASSERT_TRUE(SaveMUXFile(ws.CurrentMech(), path));
    WriteGoldenIfAsked(ReadAll(path), QString::fromLatin1(GetParam().name) + QStringLiteral(".mux"));
    ExpectSameText(ReadAll(path), Golden(QString::fromLatin1(GetParam().name) + QStringLiteral(".mux")));
    EXPECT_TRUE(ui_.services.shown.isEmpty());
}

// gtest test names allow only letters, digits and underscores, so the name generator turns
// "armless-omni" into "armless_omni".
INSTANTIATE_TEST_SUITE_P(Designs, ExportGoldenTest,
                         ::testing::Values(GoldenCase{"biped", &ExportFixture::BuildBiped},
                                           GoldenCase{"quad", &ExportFixture::BuildQuad},
                                           GoldenCase{"armless-omni", &ExportFixture::BuildArmlessOmni}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

}  // namespace
