// Column layout, hit test and stored properties of the grid model.

#include <gtest/gtest.h>

#include <memory>

#include "GridFixtures.h"
#include "support/TestSupport.h"

namespace {

// Title labels 200 twips high, slot text 150 (labels 180 with their border): slot label i
// starts at 380 + 165 i.
int FixedHeights(const CritFont& font) { return font.pointSize > 8 ? 200 : 150; }

// A grid showing the slots, with fixed label heights, its colours set and painted.
std::unique_ptr<ShownSlots> Laid(const std::vector<const char*>& specs) {
    // Fixed label heights keep the layout numbers independent of installed fonts. The four slot
    // colours (normal 0x10, locked 0x20, hilited 0x50, inactive 0x60) are the values the hit tests
    // check.
    auto shown = std::make_unique<ShownSlots>(MakeGrid(specs));
    MechCritLocation& g = shown->grid;
    g.SetLabelHeightFn(FixedHeights);
    g.SlotColorNormal(0x10);
    g.SlotColorLocked(0x20);
    g.SlotColorHilited(0x50);
    g.SlotColorInactive(0x60);
    g.RefreshCrits(true);
    return shown;
}

// At 9 points this font is above 8, so FixedHeights gives it 200, the title height.
const CritFont kAmbient{QStringLiteral("Liberation Sans"), 9.0, false, false};

}  // namespace

TEST(GridLayout, ColumnStacksLabelsWithTheirOverlapAndFitsTheHeight) {
    const auto shown = Laid({"-", "-", "-", "-", "-", "-"});
    MechCritLocation& g = shown->grid;
    EXPECT_EQ(g.LabelCount(), 6);
    // The title sits at (60, 120), 1800 - 120 wide and 200 high. The first label starts at 120 +
    // 200 + 60 = 380.
    EXPECT_EQ(g.TitleRect(), (TwipRect{60, 120, 1800 - 120, 200}));
    EXPECT_EQ(g.SlotRect(0), (TwipRect{90, 380, 1800 - 150, 180}));
    // Each 180-high label starts 15 twips above the previous label's bottom, a step of 165. Label
    // 5 therefore spans 1205 to 1385, and the control ends 60 below, at 1445.
    for (int i = 1; i < 6; ++i) EXPECT_EQ(g.SlotRect(i).top, g.SlotRect(i - 1).bottom() - 15) << i;
    EXPECT_EQ(g.ControlHeight(), g.SlotRect(5).bottom() + 60);
    EXPECT_EQ(g.SlotHeight(), 180);

    // Widths follow the new width at the same margins: 2000 - 120 = 1880 for the title and 2000 -
    // 150 = 1850 for the slots.
    g.Resize(2000);
    EXPECT_EQ(g.TitleRect().width, 1880);
    EXPECT_EQ(g.SlotRect(3).width, 1850);
    EXPECT_EQ(g.SlotWidth(), 1850);
}

TEST(GridLayout, WritingMaxSlotsRemovesAndRebuildsLabels) {
    const auto shown = Laid(std::vector<const char*>(12, "-"));
    MechCritLocation& g = shown->grid;
    std::vector<CritGridEvent> events;
    QStringList changed;
    g.SetChangeHandler([&](CritGridEvent e, int) { events.push_back(e); });
    g.SetPropertyChangedHandler([&](const QString& name) { changed << name; });
    const int tall = g.ControlHeight();

    g.SetMaxSlots(6);
    EXPECT_EQ(g.LabelCount(), 6);
    EXPECT_LT(g.ControlHeight(), tall);
    // MaxSlots governs only the labels; the bound layout keeps all 12 slots.
    EXPECT_EQ(shown->laid.UpperBound(), 11);  // the slots stay
    EXPECT_EQ(changed, QStringList{"MaxSlots"});
    EXPECT_NE(std::find(events.begin(), events.end(), CritGridEvent::Resized), events.end());

    // Growing back to 12 rebuilds the labels with the same overlap and the original height.
    g.SetMaxSlots(12);
    EXPECT_EQ(g.LabelCount(), 12);
    EXPECT_EQ(g.ControlHeight(), tall);
    EXPECT_EQ(g.SlotRect(6).top, g.SlotRect(5).bottom() - 15);

    g.SetMaxSlots(0);
    // A value of 0 is raised to 1, so there is always at least one label.
    EXPECT_EQ(g.MaxSlots(), 1);
    EXPECT_EQ(g.LabelCount(), 1);
}

TEST(GridLayout, RemoveLastSlotTakesItsLabel) {
    const auto shown = Laid(std::vector<const char*>(12, "-"));
    const MechCritLocation& g = shown->grid;
    // Removing the layout's last slot also shrinks the bound grid's MaxSlots and labels to 11.
    shown->laid.RemoveLastSlot();
    EXPECT_EQ(shown->laid.UpperBound(), 10);
    EXPECT_EQ(g.MaxSlots(), 11);
    EXPECT_EQ(g.LabelCount(), 11);
}

TEST(GridLayout, StoredSlotCountBuildsTheColumnAtTheFirstPaint) {
    MechCritLocation g;
    PropertyBag bag;
    bag.Set("MaxSlots", 12);
    // Reading MaxSlots stores 12, but the labels are only built at the first PaintControl; until
    // then one label exists.
    g.ReadProperties(bag, kAmbient);
    EXPECT_EQ(g.MaxSlots(), 12);
    EXPECT_FALSE(g.LabelsBuilt());
    EXPECT_EQ(g.LabelCount(), 1);
    g.PaintControl();
    EXPECT_TRUE(g.LabelsBuilt());
    EXPECT_EQ(g.LabelCount(), 12);
}

TEST(GridLayout, TitleStyleRelaysTheColumnOut) {
    const auto shown = Laid({"-", "-"});
    MechCritLocation& g = shown->grid;
    g.SetLabelHeightFn([](const CritFont& f) { return f.pointSize > 8 ? (f.italic ? 260 : 200) : 150; });
    QStringList changed;
    g.SetPropertyChangedHandler([&](const QString& name) { changed << name; });
    // An italic title over 8 points measures 260, so the first slot moves to 120 + 260 + 60 = 440.
    g.SetTitleItalic(true);
    EXPECT_EQ(g.TitleRect().height, 260);
    EXPECT_EQ(g.SlotRect(0).top, 120 + 260 + 60);
    g.SetTitleBold(false);
    g.SetTitleFont(CritFont{"Liberation Serif", 10.0, true, false});
    // After the new title font, the title is 200 high again, so the font set last decides the
    // height. Each setter notifies its own name, in call order.
    EXPECT_EQ(g.TitleRect().height, 200);
    EXPECT_EQ(changed, (QStringList{"TitleItalic", "TitleBold", "TitleFont"}));
}

TEST(GridLayout, LabelUnderTheMouseIsTheTopmost) {
    const auto shown = Laid({"-", "-", "-"});
    const MechCritLocation& g = shown->grid;
    const TwipRect r1 = g.SlotRect(1);
    // Labels overlap by 15 twips, and a point in the overlap belongs to the lower label. x = 50
    // lies left of the labels, which start at 90, and y = 150 lies in the title.
    EXPECT_EQ(g.LabelAt(100, r1.top + 1), 1);
    EXPECT_EQ(g.LabelAt(100, r1.bottom() - 5), 2);  // the overlap belongs to the label below
    EXPECT_EQ(g.LabelAt(50, r1.top + 1), -1);       // the bracket strip
    EXPECT_EQ(g.LabelAt(100, 150), -1);             // the title
}

TEST(GridHitTest, PointsOfTheColumn) {
    const auto shown = Laid({"-", "-", "-", "-", "-"});
    const MechCritLocation& probe = shown->grid;
    const TwipRect r2 = probe.SlotRect(2);
    const TwipRect r3 = probe.SlotRect(3);
    struct Case {
        const char* name;
        float x, y;
        int slot;
    } cases[] = {
        {"10 twips above the bottom of label 2", 200, float(r2.bottom() - 10), 3},
        {"just above the overlap of label 2", 200, float(r2.bottom() - 16), 2},
        {"top line of label 3 belongs to label 2", 200, float(r3.top), 2},
        {"x below 90 is the bracket strip", 89, float(r2.top + 40), -1},
        {"left edge", 90, float(r2.top + 40), 2},
        {"right edge", float(90 + probe.SlotWidth()), float(r2.top + 40), 2},
        {"right of the labels", float(91 + probe.SlotWidth()), float(r2.top + 40), -1},
        {"the title", 200, 150, -1},
        {"off the grid", -1, -1, -1},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh grid, so a highlight from one case cannot carry into the next.
        // Label 2 spans 710 to 890 and label 3 starts at 875: y = 880 hits 3, while y = 874 and y
        // = 875 hit 2.
        const auto fresh = Laid({"-", "-", "-", "-", "-"});
        MechCritLocation& g = fresh->grid;
        // HitTest returns true exactly when a slot is hit. It records that slot as current and
        // highlights only its label; the right edge, 90 + SlotWidth, still counts.
        EXPECT_EQ(g.HitTest(c.x, c.y), c.slot != -1) << c.name;
        EXPECT_EQ(g.CurrentSlot(), c.slot) << c.name;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(g.Label(i)->highlighted, i == c.slot) << c.name << " " << i;
    }
}

TEST(GridHitTest, LockedSlotIsNoTargetAndOthersLoseTheirHighlight) {
    const auto shown = Laid({"-", "L:-1", "cHS0", "-"});
    MechCritLocation& g = shown->grid;
    g.HiliteSlot(0);
    g.SlotBackColor(1, 0x999);
    // A hit on locked slot 1 reports no slot and leaves that label's set colour. The other labels
    // drop their highlight and return to their colours: empty slot 0 takes the inactive 0x60 and
    // occupied slot 2 the normal 0x10.
    EXPECT_FALSE(g.HitTest(200, float(g.SlotRect(1).top + 40)));
    EXPECT_EQ(g.CurrentSlot(), -1);
    EXPECT_EQ(g.Label(1)->backColor, 0x999);  // the hit locked label stays as it was
    EXPECT_FALSE(g.Label(0)->highlighted);
    EXPECT_EQ(g.Label(0)->backColor, 0x60);
    EXPECT_EQ(g.Label(2)->backColor, 0x10);
    // The caption and tag of the others are not touched.
    EXPECT_EQ(g.Label(2)->caption, " cHS0");
}

// ---- stored properties ----------------------------------------------------------------

TEST(GridProperties, MissingKeysReadAsDefaults) {
    // An empty bag reads exactly the defaults. The high-bit colour values are held in qint32, so
    // they are stored as their signed bit pattern.
    const CritLocationProperties p = CritLocationProperties::ReadFrom(PropertyBag(), kAmbient);
    EXPECT_EQ(p, CritLocationProperties::Defaults(kAmbient));
    EXPECT_EQ(p.Title, "Crit Caption");
    EXPECT_EQ(p.MaxSlots, 1);
    EXPECT_FALSE(p.TitleBold);
    EXPECT_EQ(p.BackColor, qint32(0x80000005u));
    EXPECT_EQ(p.CaptionBackColor, qint32(0x8000000Fu));
    EXPECT_EQ(p.SlotColor, 0x8080FF);
    EXPECT_EQ(p.SlotTextColor, qint32(0x80000008u));
    EXPECT_EQ(p.TitleFont, kAmbient);
    EXPECT_EQ(p.SlotFont, kAmbient);

    MechCritLocation g;
    g.SetTitleBold(true);
    // ReadProperties replaces the whole stored set, so TitleBold set earlier returns to false when
    // the bag lacks it.
    g.ReadProperties(PropertyBag(), kAmbient);
    EXPECT_EQ(g.Title(), "Crit Caption");
    EXPECT_FALSE(g.TitleBold());
}

TEST(GridProperties, DefaultsAreNotWrittenAndTheRestKeepsItsOrder) {
    PropertyBag empty;
    // WriteTo skips every value equal to its default, so writing the defaults leaves the bag
    // empty.
    CritLocationProperties::Defaults(kAmbient).WriteTo(empty, kAmbient);
    EXPECT_TRUE(empty.Names().isEmpty());

    CritLocationProperties p = CritLocationProperties::Defaults(kAmbient);
    p.Title = "Head";
    p.MaxSlots = 6;
    p.SlotColor = 0xE0E0E0;
    p.TitleBold = true;
    p.SlotFont = CritFont{"Liberation Sans", 6.75, false, false};
    p.ForeColor = 0xFF;
    PropertyBag bag;
    p.WriteTo(bag, kAmbient);
    // Keys are written in a fixed order, not in assignment order, and they read back equal to p.
    EXPECT_EQ(bag.Names(),
              (QStringList{"ForeColor", "TitleBold", "SlotFont", "SlotColor", "MaxSlots", "Title"}));
    EXPECT_EQ(CritLocationProperties::ReadFrom(bag, kAmbient), p);
}

TEST(GridProperties, ValuesOfTheWrongKindReadAsDefaults) {
    PropertyBag bag;
    bag.Set("MaxSlots", QStringLiteral("many"));
    bag.Set("Title", 12);
    bag.Set("TitleFont", QStringLiteral("Liberation Sans,-3"));
    bag.Set("SlotFont", QStringLiteral("Liberation Sans,7,underline"));
    bag.Set("BackColor", 3.5);
    bag.Set("SlotBold", QStringLiteral("yes"));
    bag.Set("ForeColor", QVariant::fromValue(quint32(0x80000012u)));
    // Each key falls back to its own default independently. A font with a negative size or an
    // unknown style word reads as the ambient font. An unsigned value is accepted and kept as the
    // same bits in qint32.
    const CritLocationProperties p = CritLocationProperties::ReadFrom(bag, kAmbient);
    EXPECT_EQ(p.MaxSlots, 1);
    EXPECT_EQ(p.Title, "Crit Caption");
    EXPECT_EQ(p.TitleFont, kAmbient);
    EXPECT_EQ(p.SlotFont, kAmbient);
    EXPECT_EQ(p.BackColor, qint32(0x80000005u));
    EXPECT_FALSE(p.SlotBold);
    EXPECT_EQ(p.ForeColor, qint32(0x80000012u));  // a system colour in its unsigned form
}

TEST(GridProperties, GridRoundTripsItsStoredSet) {
    const auto shown = Laid({"-", "-", "-", "-", "-", "-"});
    MechCritLocation& g = shown->grid;
    g.SetTitle("Head");
    g.SetBackColor(0x123456);
    PropertyBag bag;
    g.WriteProperties(bag, kAmbient);
    MechCritLocation h;
    h.ReadProperties(bag, kAmbient);
    // The six-slot layout's MaxSlots of 6 goes through the bag along with the title, so the fresh
    // grid matches.
    EXPECT_EQ(h.StoredProperties(), g.StoredProperties());
    EXPECT_EQ(h.Title(), "Head");
    EXPECT_EQ(h.MaxSlots(), 6);
}

TEST(GridProperties, RunTimeWritesAndTheirNotifications) {
    const auto shown = Laid({"-", "-"});
    MechCritLocation& g = shown->grid;
    QStringList changed;
    g.SetPropertyChangedHandler([&](const QString& name) { changed << name; });

    g.SetForeColor(0x0000FF);
    EXPECT_EQ(g.ForeColor(), 0x0000FF);
    // SetForeColor also sets the title's text colour.
    EXPECT_EQ(g.TitleForeColor(), 0x0000FF);  // only the title's text colour follows

    g.SetBackColor(0x00FF00);
    EXPECT_EQ(g.BackColor(), 0x00FF00);
    // SetBackColor likewise sets the title's back colour.
    EXPECT_EQ(g.TitleBackColor(), 0x00FF00);
    // A stored caption back colour read afterwards gives the title its own colour.
    PropertyBag bag;
    g.WriteProperties(bag, kAmbient);
    bag.Set("CaptionBackColor", 0xFF0000);
    // A stored CaptionBackColor read afterwards gives the title its own colour, while BackColor
    // stays at 0x00FF00.
    g.ReadProperties(bag, kAmbient);
    EXPECT_EQ(g.BackColor(), 0x00FF00);
    EXPECT_EQ(g.TitleBackColor(), 0xFF0000);

    g.SetTitle("Left Torso");
    g.SetBackStyle(0);
    g.SetEnabled(true);
    g.SetAutoRedraw(true);
    // Each run-time setter notifies its property name, in the order of the calls.
    EXPECT_EQ(changed,
              (QStringList{"ForeColor", "BackColor", "Title", "BackStyle", "Enabled", "AutoRedraw"}));
    // Both handles read 0 for this grid.
    EXPECT_EQ(g.hDC(), 0);
    EXPECT_EQ(g.hWnd(), 0);

    // Reading the stored ForeColor stores it without colouring the title.
    bag.Set("ForeColor", 0x0F0F0F);
    g.ReadProperties(bag, kAmbient);
    // Unlike SetForeColor, reading ForeColor from the bag leaves the title at the earlier
    // 0x0000FF.
    EXPECT_EQ(g.ForeColor(), 0x0F0F0F);
    EXPECT_EQ(g.TitleForeColor(), 0x0000FF);
}

TEST(GridProperties, StoredSlotLookReachesLabelsCreatedLater) {
    MechCritLocation g;
    PropertyBag bag;
    bag.Set("MaxSlots", 3);
    bag.Set("SlotColor", 0xE0E0E0);
    bag.Set("SlotItalic", true);
    bag.Set("ToolTipText", QStringLiteral("slot"));
    g.ReadProperties(bag, kAmbient);
    // The stored slot colour, italic style and tool tip are applied to labels built at the first
    // paint, after the read.
    g.PaintControl();
    ASSERT_EQ(g.LabelCount(), 3);
    EXPECT_EQ(g.Label(2)->backColor, 0xE0E0E0);
    EXPECT_TRUE(g.Label(2)->italic);
    EXPECT_EQ(g.Label(2)->toolTip, "slot");
}
