/*
 * Tests ParseCredits and TLoadCredits. ParseCredits checks the header line, decodes the text as
 * Windows-1252 and splits it into pages at each exact "[NEW PAGE]" line. TLoadCredits reads
 * credits.dat from the program folder into CreditPages. creditsFile builds inputs with CR LF
 * endings, so expected pages can be written with "\r\n" between their lines. The loader test uses
 * a temporary app folder, scripted UI services and the log to check which failures stay silent,
 * which get logged, and what each leaves in the stored pages.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "common/Log.h"
#include "rules/Credits.h"
#include "support/TestSupport.h"

namespace {
// A credits file: the lines joined by CR LF, each ended by CR LF.
QByteArray creditsFile(const QStringList& lines) {
    QByteArray bytes;
    // toLatin1 writes each character as one byte, so the test lines must stay within Latin-1.
    for (const QString& line : lines) bytes += line.toLatin1() + "\r\n";
    return bytes;
}
const QString kHeader = "Quorvalindrex Credits File";
const QString kMarker = "[NEW PAGE]";
}  // namespace

TEST(Credits, PagesAreSplitAtTheMarker) {
    struct Case {
        const char* name;
        QStringList lines;
        QStringList pages;
    };
    // Traced: header, A, B, marker, C, marker gives "A\r\nB" and "C". Lines in a page are joined
    // by CR LF, and text after the last marker is discarded. A file with no closed page still
    // yields one empty page.
    const Case cases[] = {
        {"header only", {kHeader}, {""}},
        {"two pages", {kHeader, "A", "B", kMarker, "C", kMarker}, {"A\r\nB", "C"}},
        {"empty page between", {kHeader, "A", kMarker, kMarker, "B", kMarker}, {"A", "", "B"}},
        {"leading marker adds nothing", {kHeader, kMarker, "A", kMarker}, {"A"}},
        {"text without a closing marker is dropped", {kHeader, "A"}, {""}},
        {"marker in lower case is text", {kHeader, "A", "[new page]", kMarker}, {"A\r\n[new page]"}},
        {"marker with a blank is text", {kHeader, "A", "[NEW PAGE] ", kMarker}, {"A\r\n[NEW PAGE] "}},
        {"empty lines before a page are dropped", {kHeader, "", "", "A", "", "B", kMarker}, {"A\r\n\r\nB"}},
    };
    for (const Case& c : cases) {
        QStringList pages;
        // Every case has the exact header, so each must parse whatever pages it yields.
        EXPECT_TRUE(ParseCredits(creditsFile(c.lines), pages)) << c.name;
        EXPECT_EQ(pages, c.pages) << c.name;
    }
}

TEST(Credits, LinesMayEndWithoutCarriageReturn) {
    QStringList pages;
    // A bare LF also ends a line, and mixed endings in one file are accepted, yet pages are still
    // joined with CR LF.
    EXPECT_TRUE(ParseCredits("Quorvalindrex Credits File\nA\nB\r\n[NEW PAGE]\nC\n[NEW PAGE]", pages));
    EXPECT_EQ(pages, (QStringList{"A\r\nB", "C"}));
}

TEST(Credits, TextIsWindows1252) {
    QStringList pages;
    // Bytes 0xE9 and 0x80 give é and € only under Windows-1252, where Latin-1 has no € at 0x80, so
    // this pins the code page.
    EXPECT_TRUE(ParseCredits("Quorvalindrex Credits File\r\nCaf\xe9 \x80 5\r\n[NEW PAGE]\r\n", pages));
    EXPECT_EQ(pages, QStringList{QString::fromUtf8("Café € 5")});
}

TEST(Credits, WrongHeaderIsRefused) {
    // The header must match exactly. Other letter case, a trailing blank, an empty line and
    // another title each fail.
    for (const char* header : {"quorvalindrex credits file", "Quorvalindrex Credits File ", "", "Credits"}) {
        QStringList pages{"stale"};
        EXPECT_FALSE(ParseCredits(creditsFile({header, "A", kMarker}), pages)) << header;
        // A refused file still replaces the stale output with one empty page.
        EXPECT_EQ(pages, QStringList{""}) << header;
    }
    QStringList pages;
    // Empty input has no header line at all and is refused.
    EXPECT_FALSE(ParseCredits(QByteArray(), pages));
}

TEST(Credits, LoaderReadsTheFileBesideTheProgram) {
    TempAppFolder folder;
    ScriptedServicesFixture ui;
    ASSERT_TRUE(StartLog());
    // Seeding the stored pages lets each step show whether the loader replaced them.
    SetCreditPages(QStringList{"stale"});

    // Missing: false, nothing shown or logged, pages untouched.
    EXPECT_FALSE(TLoadCredits());
    EXPECT_EQ(CreditPages(), QStringList{"stale"});

    ASSERT_TRUE(folder.write("credits.dat", creditsFile({kHeader, "A", kMarker, "B", kMarker})));
    EXPECT_TRUE(TLoadCredits());
    EXPECT_EQ(CreditPages(), (QStringList{"A", "B"}));

    ASSERT_TRUE(folder.write("credits.dat", creditsFile({"Wrong header", "A", kMarker})));
    EXPECT_FALSE(TLoadCredits());
    // A bad header does reach the stored pages: they become the single empty page that
    // ParseCredits leaves on refusal.
    EXPECT_EQ(CreditPages(), QStringList{""});

    // Far too large to be a credits text: refused and logged, never shown.
    QByteArray huge = creditsFile({kHeader});
    // Appending kMaxCreditsFileSize bytes after the header puts the file over the limit whatever
    // that limit is.
    huge += QByteArray(kMaxCreditsFileSize, 'x');
    ASSERT_TRUE(folder.write("credits.dat", huge));
    EXPECT_FALSE(TLoadCredits());
    EXPECT_TRUE(ui.services.shown.isEmpty());
    // The refusal is logged under the function's name instead of being shown in a message box.
    EXPECT_TRUE(folder.read("velkor.log").contains("Function: TLoadCredits"));
}

TEST(Credits, ShippedCreditsFileLoads) {
    // The credits file that the build puts beside the executable.
    QStringList pages;
    QFile file(BuiltBinFolder() + "/credits.dat");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(ParseCredits(bytes, pages));
    // At least three pages, none empty, catches a file that parses but has lost its markers.
    EXPECT_GE(pages.size(), 3);
    for (const QString& page : pages) EXPECT_FALSE(page.isEmpty());
    // Written with CR LF throughout.
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
}
