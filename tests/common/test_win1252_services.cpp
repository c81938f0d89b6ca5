#include <gtest/gtest.h>

#include "common/BusyGuards.h"
#include "common/Win1252.h"
#include "files/QuietMessages.h"
#include "support/CodePageTexts.h"
#include "support/TestSupport.h"

TEST(Win1252, RoundTripsEveryByte) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(char(b));
    EXPECT_EQ(ToWin1252(FromWin1252(all)), all);
}

TEST(Win1252, HighRangeUsesCodePageTable) {
    struct Case {
        unsigned char byte;
        char16_t unicode;
    };
    const Case cases[] = {{0x80, 0x20AC}, {0x85, 0x2026}, {0x92, 0x2019}, {0x96, 0x2013},
                          {0x9F, 0x0178}, {0x81, 0x0081}, {0xA0, 0x00A0}, {0xE9, 0x00E9}};
    for (const Case& c : cases) {
        const QString s = FromWin1252(QByteArray(1, char(c.byte)));
        EXPECT_EQ(s.at(0).unicode(), c.unicode) << int(c.byte);
    }
    EXPECT_EQ(ToWin1252(QString(QChar(0x4E00))), QByteArray("?"));
}

// The "can encode" query says of every 16-bit unit exactly whether it survives a file: it is
// written and read back as itself.
TEST(Win1252, CanEncodeAgreesWithTheEncoderForEveryUnit) {
    for (char32_t u = 0; u <= 0xFFFF; ++u) {
        const QString one{QChar(char16_t(u))};
        EXPECT_EQ(CanEncodeWin1252(one.at(0)), FromWin1252(ToWin1252(one)) == one) << std::hex << uint(u);
    }
}

// What a box keeps of each text and what it names as left out; the kept text survives a
// file unchanged, and a writer given the whole text still writes '?' for what it lacks.
TEST(Win1252, SplitKeepsWhatTheCodePageHoldsAndNamesTheRest) {
    for (const CodePageText& t : CodePageTexts()) {
        SCOPED_TRACE(t.text.toStdString());
        EXPECT_EQ(CanEncodeWin1252(t.text), t.refused.isEmpty());
        const Win1252Split split = SplitWin1252(t.text);
        EXPECT_EQ(split.kept, t.kept);
        EXPECT_EQ(split.refused, t.refused);
        EXPECT_TRUE(CanEncodeWin1252(split.kept));
        EXPECT_EQ(FromWin1252(ToWin1252(split.kept)), t.kept);
        EXPECT_EQ(ToWin1252(t.text), t.written);
    }
}

// A letter followed by a combining accent is kept as the accented letter the code page
// has; an accent that composes with nothing there is refused, named by itself.
TEST(Win1252, CombiningAccentsAreComposedBeforeAnythingIsRefused) {
    const QString decomposed = QStringLiteral("Cafe\u0301 A\u030A");
    EXPECT_FALSE(CanEncodeWin1252(decomposed));
    EXPECT_EQ(SplitWin1252(decomposed).kept, QStringLiteral("Café Å"));
    EXPECT_TRUE(SplitWin1252(decomposed).refused.isEmpty());
    const Win1252Split lone = SplitWin1252(QStringLiteral("q\u0303y"));
    EXPECT_EQ(lone.kept, QStringLiteral("qy"));
    EXPECT_EQ(lone.refused, QStringList{QStringLiteral("\u0303")});
}

TEST(ScriptedServices, AnswersFromQueueThenDefaults) {
    ScriptedServicesFixture fx;
    fx.services.messageAnswers.push_back(MsgResult::No);
    EXPECT_EQ(Services().message("Save?", "Save?", MsgButtons::YesNoCancel), MsgResult::No);
    EXPECT_EQ(Services().message("Again", "T", MsgButtons::YesNoCancel), MsgResult::Yes);
    EXPECT_EQ(Services().openFileDialog({}), QString());
    EXPECT_FALSE(Services().inputBox("p", "t", "d").has_value());
    ASSERT_EQ(fx.services.messages().size(), 2);
    EXPECT_EQ(fx.services.messages()[0].title, "Save?");
}

TEST(ScriptedServices, AMessageNobodyAnswersTakesItsFirstButton) {
    const struct {
        MsgButtons buttons;
        MsgResult first;
    } cases[] = {
        {MsgButtons::Ok, MsgResult::Ok},
        {MsgButtons::OkCancel, MsgResult::Ok},
        {MsgButtons::AbortRetryIgnore, MsgResult::Abort},
        {MsgButtons::YesNoCancel, MsgResult::Yes},
        {MsgButtons::YesNo, MsgResult::Yes},
        {MsgButtons::RetryCancel, MsgResult::Retry},
    };
    ScriptedServicesFixture fx;
    for (const auto& c : cases) {
        EXPECT_EQ(FirstButton(c.buttons), c.first) << int(c.buttons);
        EXPECT_EQ(Services().message("Question", "T", c.buttons), c.first) << int(c.buttons);
        // A quiet file read answers for the user in the same way.
        QuietMessageCollector quiet(true);
        EXPECT_EQ(Services().message("Question", "T", c.buttons), c.first) << int(c.buttons);
    }
}

TEST(BusyGuards, RestoreOnEveryWayOut) {
    ScriptedServicesFixture fx;
    bool busy = false;
    try {
        ScopedFlag<bool> flag(busy, true);
        ScopedBusyCursor cursor;
        EXPECT_TRUE(busy);
        EXPECT_EQ(fx.services.busyDepth, 1);
        throw 1;
    } catch (int) {
    }
    EXPECT_FALSE(busy);
    EXPECT_EQ(fx.services.busyDepth, 0);
}
