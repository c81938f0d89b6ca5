// WrapLine against the fixed metrics of the recording surface: 100 twips a character at
// 10 points.
#include <gtest/gtest.h>

#include "QtGtestPrinters.h"
#include "print/RecordingSurface.h"
#include "print/WrapLine.h"

TEST(WrapLine, CasesAtTenPoints) {
    struct Case {
        const char* text;
        qint32 maxWidth;
        const char* line;
    };
    const Case cases[] = {
        // Narrower than the maximum: the text itself.
        {"short text", 1001, "short text"},
        // Exactly as wide as the maximum counts as reaching it.
        {"alpha beta", 1000, "alpha "},
        // Three words, the maximum reached inside the second word: first word and blank.
        {"alpha beta gamma", 800, "alpha "},
        // Reached inside the third word: the first two words.
        {"alpha beta gamma", 1300, "alpha beta "},
        // Reached exactly on a blank: the line ends with that blank.
        {"alpha beta gamma", 600, "alpha "},
        // A word wider than the line is not cut.
        {"Supercalifragilistic rest", 500, "Supercalifragilistic rest"},
        // Empty text and widths too small for one character return at once.
        {"", 500, ""},
        {"", 0, ""},
        {"alpha beta", 100, "alpha beta"},
        {"alpha beta", 0, "alpha beta"},
        {"alpha beta", -2000, "alpha beta"},
        {" leading", 50, " leading"},
    };
    RecordingSurface s;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 @ %2").arg(c.text).arg(c.maxWidth).toStdString());
        EXPECT_EQ(WrapLine(s, c.text, c.maxWidth), QString(c.line));
    }
}

TEST(WrapLine, MeasuresInTheCurrentFont) {
    RecordingSurface s;
    const QString text = "aaaa bbbb cccc";
    // 100 twips a character: "aaaa bbbb " (1000) reaches 950 only with its blank.
    EXPECT_EQ(WrapLine(s, text, 950), "aaaa bbbb ");
    s.SetFontBold(true);  // 110 twips a character: "aaaa bbbb" (990) reaches it
    EXPECT_EQ(WrapLine(s, text, 950), "aaaa ");
    s.SetFontBold(false);
    s.SetFontSize(5);  // 50 twips a character: all 14 fit in 701
    EXPECT_EQ(WrapLine(s, text, 701), text);
}

TEST(WrapLine, RepeatedWrappingUsesUpAParagraph) {
    RecordingSurface s;
    QString rest = "The quick brown fox jumps over the lazy dog";
    QStringList lines;
    for (int guard = 0; guard < 20 && !rest.isEmpty(); ++guard) {
        const QString line = WrapLine(s, rest, 1200);
        lines << line;
        if (line == rest) break;
        rest = rest.mid(line.size()).trimmed();
    }
    // "the lazy dog" is exactly 1200 wide, which is not less than the maximum.
    EXPECT_EQ(lines, QStringList({"The quick ", "brown fox ", "jumps over ", "the lazy ", "dog"}));
}
