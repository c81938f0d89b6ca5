/*
 * Tests ProgModel, a row of equal blocks in which one block at a time takes the active colour as
 * ticks advance. Most tests call initProperties and then layoutBlocks with a width, and read the
 * result back through blocks(), currentBlock() and the colour getters. The expected numbers show
 * the layout rule: block k starts at 120 + 240·k and is 120 wide. The block count is the integer
 * part of (width − 120) / 240, but never below one. Further tests cover minimum sizes, change
 * notices, storing only non-default properties, and the fallback for unusable stored values.
 */
#include <gtest/gtest.h>

#include "common/ProgModel.h"

namespace {
std::vector<int> lefts(const ProgModel& m) {
    std::vector<int> out;
    for (const ProgBlock& b : m.blocks()) out.push_back(b.left);
    return out;
}
// Finds the one block painted in the active colour, or returns -1 when there is none. It records a
// failure if a second block has that colour, so each caller checks position and uniqueness at
// once.
int activeIndex(const ProgModel& m) {
    int found = -1;
    for (size_t i = 0; i < m.blocks().size(); ++i) {
        if (m.blocks()[i].fillColor == m.activeColor()) {
            EXPECT_EQ(found, -1) << "more than one active block";
            found = int(i);
        }
    }
    return found;
}
}  // namespace

TEST(ProgModel, LayoutFillsTheWidthWithBlocksAndGaps) {
    ProgModel m;
    m.initProperties();
    m.layoutBlocks(4800);
    // Traced: 4800 − 120 = 4680, and 4680 / 240 = 19.5, so 19 blocks.
    ASSERT_EQ(m.blocks().size(), 19u);  // integer part of 4680 / 240
    std::vector<int> expected;
    for (int k = 0; k < 19; ++k) expected.push_back(120 + 240 * k);
    EXPECT_EQ(lefts(m), expected);
    // The last of the 19 blocks starts at 120 + 240 × 18 = 4440.
    EXPECT_EQ(m.blocks().back().left, 4440);
    for (const ProgBlock& b : m.blocks()) {
        EXPECT_EQ(b.width, 120);
        EXPECT_EQ(b.top, 0);
    }

    // Shown again narrower: exactly the blocks that no longer fit go, block 0 stays.
    m.layoutBlocks(1000);
    // (1000 − 120) / 240 = 3.67, so three blocks remain. A fourth block at 840 is dropped even
    // though its 120 width would end at 960.
    EXPECT_EQ(lefts(m), (std::vector<int>{120, 360, 600}));
    // Too narrow for any block: block 0 is never removed.
    m.layoutBlocks(100);
    EXPECT_EQ(lefts(m), (std::vector<int>{120}));
}

TEST(ProgModel, TicksStepThroughTheBlocksAndWrap) {
    ProgModel m;
    m.initProperties();
    m.layoutBlocks(840);  // three blocks
    ASSERT_EQ(m.blocks().size(), 3u);
    EXPECT_EQ(m.currentBlock(), 0);
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        m.tick();
        seen.push_back(m.currentBlock());
        EXPECT_EQ(activeIndex(m), m.currentBlock());
        // Exactly one block is active, so the other two must carry the default colour.
        int defaults = 0;
        for (const ProgBlock& b : m.blocks()) defaults += b.fillColor == m.defaultColor();
        EXPECT_EQ(defaults, 2);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1, 2}));

    // Narrowed below the current position: the next tick starts again at block 0.
    m.layoutBlocks(600);  // two blocks, CurrentBlock 2 is past the end
    m.tick();
    // From index 2 with only two blocks, the tick goes to 0 rather than stepping on to 3.
    EXPECT_EQ(m.currentBlock(), 0);

    m.resetProg();
    EXPECT_EQ(m.currentBlock(), 0);
    // resetProg returns to block 0 without painting it, so no block shows the active colour.
    EXPECT_EQ(activeIndex(m), -1);
}

TEST(ProgModel, ResizeKeepsRoomForOneBlock) {
    ProgModel m;
    // Both values are below their minimum. The width becomes 480, the smallest for which (480 −
    // 120) / 240 gives one block, and the height becomes 120. The blocks take the control's
    // height.
    EXPECT_EQ(m.resizeControl(100, 50), QSizeF(480, 120));
    EXPECT_EQ(m.blocks().front().height, 120);
    EXPECT_EQ(m.resizeControl(480, 300), QSizeF(480, 300));
    EXPECT_EQ(m.resizeControl(479.4, 300), QSizeF(480, 300));  // rounded to 479 first
    m.layoutBlocks(4800);
    m.resizeControl(4800, 400);
    for (const ProgBlock& b : m.blocks()) EXPECT_EQ(b.height, 400);
}

TEST(ProgModel, ColourWritesPaintTheBlocks) {
    ProgModel m;
    m.initProperties();
    m.layoutBlocks(840);
    // All three blocks, block 0 included, take the new default colour. The active colour written
    // next goes only onto block 0, the current block.
    m.setDefaultColor(RgbValue(1, 2, 3));
    for (const ProgBlock& b : m.blocks()) EXPECT_EQ(b.fillColor, RgbValue(1, 2, 3));
    m.setActiveColor(RgbValue(9, 9, 9));
    EXPECT_EQ(m.blocks()[0].fillColor, RgbValue(9, 9, 9));
    EXPECT_EQ(m.blocks()[1].fillColor, RgbValue(1, 2, 3));
}

TEST(ProgModel, PropertiesPersistOnlyWhatDiffersFromTheDefaults) {
    ProgModel fresh;
    QVariantMap store;
    fresh.writeProperties(store);
    EXPECT_TRUE(store.isEmpty());
    EXPECT_EQ(quint32(fresh.backColor()), 0x8000000Fu);
    EXPECT_EQ(quint32(fresh.foreColor()), 0x80000012u);
    EXPECT_EQ(fresh.activeColor(), 255);
    EXPECT_EQ(fresh.defaultColor(), RgbValue(128, 255, 128));
    EXPECT_EQ(fresh.fillStyle(), 1);
    EXPECT_EQ(fresh.backStyle(), 1);
    EXPECT_TRUE(fresh.enabled());

    ProgModel m;
    QStringList marked;
    m.onPropertyChanged = [&](const QString& name) { marked.append(name); };
    m.setInterval(150);
    m.setBorderWidth(2);
    m.setEnabled(false);
    m.setActiveColor(255);  // equal to its default: marked, not stored
    EXPECT_EQ(marked, (QStringList{"Interval", "BorderWidth", "Enabled", "ActiveColor"}));
    m.writeProperties(store);
    // QVariantMap keeps its keys sorted, so the expected list is alphabetical rather than in
    // setter order. ActiveColor is absent because it equals its default.
    EXPECT_EQ(store.keys(), (QStringList{"BorderWidth", "Enabled", "Interval"}));

    ProgModel loaded;
    loaded.readProperties(store);
    EXPECT_EQ(loaded.interval(), 150);
    EXPECT_EQ(loaded.borderWidth(), 2);
    EXPECT_FALSE(loaded.enabled());
    EXPECT_EQ(loaded.backColor(), fresh.backColor());
}

TEST(ProgModel, StoredValuesThatDoNotFitTakeTheirDefaults) {
    ProgModel m;
    // A word where a number belongs, and a number too large for the property, both fall back to
    // their defaults. A colour with its top bit set, and the text "0" for a flag, are accepted.
    m.readProperties({{"BackStyle", "solid"},
                      {"BorderWidth", 70000},
                      {"BackColor", quint32(0x80000005u)},
                      {"Enabled", "0"}});
    EXPECT_EQ(m.backStyle(), 1);
    EXPECT_EQ(m.borderWidth(), 0);
    EXPECT_EQ(quint32(m.backColor()), 0x80000005u);
    EXPECT_FALSE(m.enabled());
    // Loading paints nothing: block 0 keeps its designed colour.
    EXPECT_EQ(m.blocks()[0].fillColor, RgbValue(128, 255, 128));
}

TEST(ProgModel, TimerTicksOnlyWithAnInterval) {
    ProgModel m;
    m.startProg();
    EXPECT_TRUE(m.timerEnabled());
    EXPECT_FALSE(m.timerTicks());  // interval 0: the bar stays still
    m.setInterval(100);
    EXPECT_TRUE(m.timerTicks());
    m.stopProg();
    EXPECT_FALSE(m.timerTicks());
    EXPECT_FALSE(ProgModel::CanPropertyChange("Interval"));
}
