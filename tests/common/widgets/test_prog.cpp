/*
 * Tests the Prog block bar: how many blocks it lays out for its size in twips, the least size it
 * keeps after a resize, the timer stepping of its active block, and its stored and reported
 * properties. The timer steps and the InitProperties signal only arrive while events are
 * processed, so the tests drive the event loop through runUntil.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

#include "common/widgets/Prog.h"
#include "common/widgets/Twips.h"

namespace {
// Lets the event loop run until the condition holds or a generous limit passes.
template <typename Condition>
bool runUntil(Condition condition) {
    // Polls in event slices of 20 ms for up to 5000 ms, then checks once more so that a success on
    // the last slice still counts.
    QElapsedTimer limit;
    limit.start();
    while (!condition() && limit.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}
}  // namespace

TEST(ProgWidget, LaysOutItsBlocksWhenShown) {
    Prog prog;
    int shows = 0, hides = 0;
    QObject::connect(&prog, &Prog::Show, [&] { ++shows; });
    QObject::connect(&prog, &Prog::Hide, [&] { ++hides; });
    prog.resize(TwipsToPixelsX(4800), TwipsToPixelsY(360));
    prog.show();
    EXPECT_EQ(shows, 1);
    const double controlTwips = prog.width() * TwipsPerPixelX();
    // Each block takes 240 twips after 120 twips of margin: (4800 − 120) / 240 = 19.5, which
    // truncates to 19 blocks.
    EXPECT_EQ(int(prog.model().blocks().size()), int((controlTwips - 120) / 240));
    for (const ProgBlock& block : prog.model().blocks())
        EXPECT_EQ(block.height, qRound(prog.height() * TwipsPerPixelY()));
    prog.hide();
    EXPECT_EQ(hides, 1);
}

TEST(ProgWidget, ResizingKeepsRoomForOneBlock) {
    Prog prog;
    int resizes = 0;
    QObject::connect(&prog, &Prog::Resize, [&] { ++resizes; });
    prog.show();  // a hidden widget gets its resize events when it is shown
    prog.resize(2, 2);
    EXPECT_GE(resizes, 1);
    // A 2-by-2 resize is held to about 480 by 120 twips, less one pixel's worth of rounding.
    EXPECT_GE(prog.width() * TwipsPerPixelX(), 480 - TwipsPerPixelX());
    EXPECT_GE(prog.height() * TwipsPerPixelY(), 120 - TwipsPerPixelY());
}

TEST(ProgWidget, TimerStepsTheActiveBlockOnlyWithAnInterval) {
    Prog prog;
    // At 840 twips wide, (840 − 120) / 240 gives exactly 3 blocks.
    prog.resize(TwipsToPixelsX(840), TwipsToPixelsY(240));
    prog.show();
    ASSERT_EQ(prog.model().blocks().size(), 3u);
    prog.StartProg();
    // Interval 0: the bar stays still.
    QCoreApplication::processEvents();
    EXPECT_EQ(prog.model().currentBlock(), 0);

    prog.setInterval(5);
    // A 5 ms interval lets the active block step until it reaches index 2, the last of the three.
    ASSERT_TRUE(runUntil([&] { return prog.model().currentBlock() == 2; }));
    EXPECT_EQ(prog.model().blocks()[2].fillColor, prog.ActiveColor());
    prog.StopProg();
    // After StopProg, another round of events must leave the active block where it stopped.
    const qint16 stoppedAt = prog.model().currentBlock();
    QCoreApplication::processEvents();
    EXPECT_EQ(prog.model().currentBlock(), stoppedAt);

    prog.ResetProg();
    EXPECT_EQ(prog.model().currentBlock(), 0);
    for (const ProgBlock& block : prog.model().blocks()) EXPECT_EQ(block.fillColor, prog.DefaultColor());
}

TEST(ProgWidget, PropertiesReachTheHost) {
    QVariantMap stored{{"Interval", 250}, {"ActiveColor", RgbValue(0, 0, 255)}};
    Prog prog(stored);
    EXPECT_EQ(prog.Interval(), 250);
    EXPECT_EQ(prog.ActiveColor(), RgbValue(0, 0, 255));

    QStringList changed;
    QObject::connect(&prog, &Prog::PropertyChanged, [&](const QString& name) { changed.append(name); });
    // Each setter reports its property's name through PropertyChanged, in call order.
    prog.setBackStyle(0);
    prog.setEnabledProperty(false);
    EXPECT_EQ(changed, (QStringList{"BackStyle", "Enabled"}));
    EXPECT_FALSE(prog.isEnabled());

    bool written = false;
    QObject::connect(&prog, &Prog::WriteProperties, [&](QVariantMap&) { written = true; });
    QVariantMap saved;
    // Saving raises WriteProperties and writes Interval and BackStyle, but no FillStyle.
    prog.SaveProperties(saved);
    EXPECT_TRUE(written);
    EXPECT_EQ(saved.value("Interval").toInt(), 250);
    EXPECT_EQ(saved.value("BackStyle").toInt(), 0);
    EXPECT_FALSE(saved.contains("FillStyle"));
    EXPECT_FALSE(Prog::CanPropertyChange("Interval"));
}

TEST(ProgWidget, ANewInstanceRaisesInitProperties) {
    // The slot is connected only after construction, so the signal has to come later from the
    // event loop.
    auto* prog = new Prog();
    bool raised = false;
    QObject::connect(prog, &Prog::InitProperties, [&] { raised = true; });
    EXPECT_TRUE(runUntil([&] { return raised; }));
    delete prog;
}
