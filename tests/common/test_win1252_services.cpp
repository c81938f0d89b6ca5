#include <gtest/gtest.h>

#include "common/BusyGuards.h"
#include "common/Win1252.h"
#include "files/QuietMessages.h"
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
