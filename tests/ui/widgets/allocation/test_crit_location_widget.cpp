// The critical-slot grid widget offscreen: what it draws, the signals it raises and what
// it does to the model on mouse, focus and drag events.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QToolTip>
#include <memory>
#include <vector>

#include "common/widgets/ColorMapping.h"
#include "design/MechCritLocation.h"
#include "design/CritLocationProperties.h"
#include "rules/WeaponDatabase.h"
#include "support/TestSupport.h"
#include "ui/allocation/MechCritLocationWidget.h"

namespace {

constexpr qint32 kNormal = 0xC0C0C0, kLocked = 0x808080, kHilited = 0x00FFFF, kInactive = 0xFFFFFF;

struct Event {
    QString name;
    std::vector<double> args;
};

// A six-slot grid: empty, a three-slot weapon (id 5), a heat sink, a locked fixed part.
class GridWidget : public ::testing::Test, public ScriptedServicesFixture {
protected:
    void SetUp() override {
        grid.Bind(&laid);
        laid.ChangeCrit("Roll Again", 0, false, false, false, false, false, "-1");
        for (int i = 1; i <= 3; ++i) laid.ChangeCrit("AC/20", i, true, false, false, true, false, "5");
        laid.ChangeCrit("Heat Sink", 4, false, true, false, true, false, "cHS0");
        laid.ChangeCrit("Shoulder", 5, false, false, true, true, false, "-1");
        grid.SlotColorNormal(kNormal);
        grid.SlotColorLocked(kLocked);
        grid.SlotColorHilited(kHilited);
        grid.SlotColorInactive(kInactive);
        grid.SlotFColorNormal(0);
        grid.SlotFColorHilited(0);
        grid.SetTitle("Left Arm");
        widget = std::make_unique<MechCritLocationWidget>(grid, 0);
        widget->resize(180, 10);
        widget->show();
        grid.RefreshCrits(true);
        QApplication::processEvents();

        auto record = [this](const char* name) {
            return [this, name](auto... a) { events.push_back({QString::fromLatin1(name), {double(a)...}}); };
        };
        QObject::connect(widget.get(), &MechCritLocationWidget::SlotMouseDown, record("SlotMouseDown"));
        QObject::connect(widget.get(), &MechCritLocationWidget::SlotMouseUp, record("SlotMouseUp"));
        QObject::connect(widget.get(), &MechCritLocationWidget::SlotClick, record("SlotClick"));
        QObject::connect(widget.get(), &MechCritLocationWidget::SlotDoubleClick, record("SlotDoubleClick"));
        QObject::connect(widget.get(), &MechCritLocationWidget::MouseDown, record("MouseDown"));
        QObject::connect(widget.get(), &MechCritLocationWidget::SlotTextChange, record("SlotTextChange"));
        QObject::connect(widget.get(), &MechCritLocationWidget::SlotMouseMove, record("SlotMouseMove"));
        QObject::connect(widget.get(), &MechCritLocationWidget::MouseMove, record("MouseMove"));
        QObject::connect(widget.get(), &MechCritLocationWidget::MouseUp, record("MouseUp"));
        QObject::connect(widget.get(), &MechCritLocationWidget::Resized, record("Resized"));
        QObject::connect(widget.get(), &MechCritLocationWidget::DragDrop,
                         [this](int loc, const QString& source, float x, float y) {
                             events.push_back({QStringLiteral("DragDrop ") + source, {double(loc), x, y}});
                         });
        QObject::connect(
            widget.get(), &MechCritLocationWidget::DragOver,
            [this](int loc, const QString& source, float x, float y, int state) {
                events.push_back({QStringLiteral("DragOver ") + source, {double(loc), x, y, double(state)}});
            });
    }

    QPoint SlotCentre(int i) const { return widget->SlotPixelRect(i).center(); }

    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent e(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, mods);
        QApplication::sendEvent(widget.get(), &e);
    }

    std::vector<bool> Highlights() const {
        std::vector<bool> out;
        for (int i = 0; i < grid.LabelCount(); ++i) out.push_back(grid.Label(i)->highlighted);
        return out;
    }

    QStringList Names() const {
        QStringList out;
        for (const Event& e : events) out << e.name;
        return out;
    }

    LocationSlots laid{0, 6};
    MechCritLocation grid{0, 6};
    std::unique_ptr<MechCritLocationWidget> widget;
    std::vector<Event> events;
};

std::unique_ptr<QMimeData> DragData(const char* source) {
    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(MechCritLocationWidget::kDragSourceMime), QByteArray(source));
    return data;
}

TEST_F(GridWidget, HeightFitsTheColumnAndFollowsTheSlotCount) {
    EXPECT_EQ(widget->height(), widget->ToPixels(TwipRect{0, 0, 0, grid.ControlHeight()}).bottom() + 1);
    const int tall = widget->height();
    grid.SetMaxSlots(3);
    QApplication::processEvents();
    EXPECT_LT(widget->height(), tall);
    grid.SetMaxSlots(6);
    EXPECT_EQ(widget->height(), tall);
    // The width of the widget reaches the model in twips.
    EXPECT_NEAR(grid.ControlWidth(), widget->width() * 15, 15);
}

TEST_F(GridWidget, MouseDownOnAWeaponHighlightsAllItsSlotsThenRaisesTheEvent) {
    std::vector<bool> atSignal;
    QObject::connect(widget.get(), &MechCritLocationWidget::SlotMouseDown, [&] { atSignal = Highlights(); });
    Mouse(QEvent::MouseButtonPress, SlotCentre(2), Qt::RightButton, Qt::ControlModifier);
    const std::vector<bool> weapon{false, true, true, true, false, false};
    EXPECT_EQ(Highlights(), weapon);
    EXPECT_EQ(atSignal, weapon);  // highlighted before the window hears of it
    ASSERT_EQ(Names(), QStringList{"SlotMouseDown"});
    const std::vector<double>& a = events[0].args;
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a[0], 0);  // location
    EXPECT_EQ(a[1], 2);  // right button
    EXPECT_EQ(a[2], 2);  // Ctrl
    EXPECT_GT(a[3], 0);  // x and y within the label, in twips
    EXPECT_LT(a[4], grid.SlotHeight());
    EXPECT_EQ(a[5], 2);  // the slot index comes last
}

TEST_F(GridWidget, MouseDownOnAnEmptySlotClearsEveryHighlight) {
    grid.HiliteWeapon("5");
    grid.HiliteSlot(4);
    Mouse(QEvent::MouseButtonPress, SlotCentre(0));
    EXPECT_EQ(Highlights(), std::vector<bool>(6, false));
    EXPECT_EQ(grid.Brackets().size(), 1u);
    EXPECT_EQ(Names(), QStringList{"SlotMouseDown"});
}

TEST_F(GridWidget, ClickDoubleClickAndTheSurfaceOutsideTheLabels) {
    Mouse(QEvent::MouseButtonPress, SlotCentre(4));
    Mouse(QEvent::MouseButtonRelease, SlotCentre(4));
    Mouse(QEvent::MouseButtonDblClick, SlotCentre(4));
    Mouse(QEvent::MouseButtonRelease, SlotCentre(4));
    EXPECT_EQ(Names(),
              (QStringList{"SlotMouseDown", "SlotMouseUp", "SlotClick", "SlotDoubleClick", "SlotMouseUp"}));
    EXPECT_EQ(events[3].args, (std::vector<double>{0, 4}));

    // Released over another label: no click.
    events.clear();
    Mouse(QEvent::MouseButtonPress, SlotCentre(1));
    Mouse(QEvent::MouseButtonRelease, SlotCentre(4));
    EXPECT_EQ(Names(), (QStringList{"SlotMouseDown", "SlotMouseUp"}));
    EXPECT_EQ(events[1].args.back(), 1);

    // The bracket strip is the grid's own surface.
    events.clear();
    Mouse(QEvent::MouseButtonPress, QPoint(1, SlotCentre(2).y()));
    ASSERT_EQ(Names(), QStringList{"MouseDown"});
    EXPECT_EQ(events[0].args.size(), 5u);
}

TEST_F(GridWidget, LosingTheFocusRepaintsEverySlot) {
    grid.HiliteWeapon("5");
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(widget.get(), &popup);
    EXPECT_TRUE(grid.Label(2)->highlighted);  // a slot menu keeps the highlight
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(widget.get(), &tab);
    EXPECT_EQ(Highlights(), std::vector<bool>(6, false));
}

TEST_F(GridWidget, DragOverHighlightsTheSlotUnderThePointer) {
    const auto data = DragData("lvUnallocatedItems");
    QDragEnterEvent enter(SlotCentre(4), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(grid.CurrentSlot(), 4);
    EXPECT_EQ(Highlights(), (std::vector<bool>{false, false, false, false, true, false}));

    QDragMoveEvent over(SlotCentre(5), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget.get(), &over);
    EXPECT_EQ(grid.CurrentSlot(), -1);  // locked: no target
    EXPECT_EQ(Highlights(), std::vector<bool>(6, false));

    QDragMoveEvent back(SlotCentre(0), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget.get(), &back);
    QDropEvent drop(QPointF(SlotCentre(0)), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());

    ASSERT_EQ(Names(), (QStringList{"DragOver lvUnallocatedItems", "DragOver lvUnallocatedItems",
                                    "DragOver lvUnallocatedItems", "DragDrop lvUnallocatedItems"}));
    EXPECT_EQ(events[0].args.back(), 0);  // enter
    EXPECT_EQ(events[1].args.back(), 2);  // over
    // The drop point in grid twips lies inside the label of slot 0.
    const TwipRect r0 = grid.SlotRect(0);
    EXPECT_GE(events[3].args[2], r0.top);
    EXPECT_LE(events[3].args[2], r0.bottom());

    // Without a running drag the application does not pass a leave on; the widget's own
    // event handler takes it.
    QDragLeaveEvent leave;
    static_cast<QObject*>(widget.get())->event(&leave);
    EXPECT_EQ(Names().last(), "DragOver lvUnallocatedItems") << Names().join(",").toStdString();
    EXPECT_EQ(events.back().args.back(), 1);
    EXPECT_EQ(grid.CurrentSlot(), -1);
}

TEST_F(GridWidget, DragOfSomethingElseIsRefused) {
    QMimeData text;
    text.setText("not ours");
    QDragEnterEvent enter(SlotCentre(4), Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(widget.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_TRUE(events.empty());
}

TEST_F(GridWidget, CaptionChangesAreRaised) {
    laid.SetSlotText(4, "Double Heat Sink");
    grid.RefreshCrit(4);
    grid.RefreshCrit(4);  // unchanged the second time
    ASSERT_EQ(Names(), QStringList{"SlotTextChange"});
    EXPECT_EQ(events[0].args, (std::vector<double>{0, 4}));
}

TEST_F(GridWidget, DrawsLabelColoursBracketsAndTitle) {
    grid.HiliteSlot(4);
    const QImage image = widget->grab().toImage();
    image.save(QStringLiteral("%1/crit_location_widget.png").arg(BuiltBinFolder()));
    // Pick a pixel inside each label, right of its text.
    auto colourOf = [&](int slot) {
        const QRect r = widget->SlotPixelRect(slot);
        return image.pixelColor(r.right() - 3, r.center().y());
    };
    EXPECT_EQ(colourOf(0), ColorFromValue(kInactive));
    EXPECT_EQ(colourOf(2), ColorFromValue(kNormal));
    EXPECT_EQ(colourOf(4), ColorFromValue(kHilited));
    EXPECT_EQ(colourOf(5), ColorFromValue(kLocked));

    // The bracket of the weapon: a vertical line at x 30 twips from the middle of label 1
    // to the middle of label 3, and nothing beside the single-slot items.
    const int x = 2;  // 30 twips at 15 twips a pixel
    const QColor line = image.pixelColor(x, (SlotCentre(1).y() + SlotCentre(3).y()) / 2);
    const QColor clear = image.pixelColor(x, SlotCentre(4).y());
    EXPECT_LT(line.lightness(), 60);
    EXPECT_EQ(clear, ColorFromValue(grid.BackColor()));
}

TEST_F(GridWidget, TooltipIsTheSlotCaption) {
    const QString tip = grid.Label(2)->toolTip;
    EXPECT_EQ(tip, " AC/20");
    QCursor::setPos(widget->mapToGlobal(SlotCentre(2)));
    QHelpEvent help(QEvent::ToolTip, SlotCentre(2), widget->mapToGlobal(SlotCentre(2)));
    QApplication::sendEvent(widget.get(), &help);
    EXPECT_EQ(QToolTip::text(), tip);
}

TEST_F(GridWidget, WidgetGoneLeavesTheModelUsable) {
    const int height = grid.SlotHeight();
    widget.reset();
    grid.RefreshCrits(true);  // notifies no widget any more
    grid.SetTitleBold(false);
    EXPECT_GT(grid.SlotHeight(), 0);
    EXPECT_NE(height, 0);
}

TEST_F(GridWidget, MovesFollowTheLabelThatHoldsTheMouse) {
    Mouse(QEvent::MouseMove, SlotCentre(3), Qt::NoButton);
    Mouse(QEvent::MouseMove, QPoint(1, SlotCentre(3).y()), Qt::NoButton);
    ASSERT_EQ(Names(), (QStringList{"SlotMouseMove", "MouseMove"}));
    EXPECT_EQ(events[0].args.back(), 3);
    EXPECT_EQ(events[0].args[1], 0);  // no button

    // Pressed on slot 1, dragged over slot 4: the moves and the release stay with slot 1.
    events.clear();
    Mouse(QEvent::MouseButtonPress, SlotCentre(1));
    QMouseEvent move(QEvent::MouseMove, QPointF(SlotCentre(4)), widget->mapToGlobal(QPointF(SlotCentre(4))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget.get(), &move);
    Mouse(QEvent::MouseButtonRelease, SlotCentre(4));
    ASSERT_EQ(Names(), (QStringList{"SlotMouseDown", "SlotMouseMove", "SlotMouseUp"}));
    EXPECT_EQ(events[1].args.back(), 1);
    EXPECT_EQ(events[1].args[1], 1);                  // left button held
    EXPECT_GT(events[1].args[4], grid.SlotHeight());  // below the label it belongs to

    // Pressed on the surface: the release is the surface's too.
    events.clear();
    Mouse(QEvent::MouseButtonPress, QPoint(1, SlotCentre(3).y()));
    Mouse(QEvent::MouseButtonRelease, SlotCentre(3));
    EXPECT_EQ(Names(), (QStringList{"MouseDown", "MouseUp"}));
}

TEST_F(GridWidget, ResizeRaisesResizedAndSetsTheLabelWidths) {
    widget->resize(240, widget->height());
    EXPECT_EQ(Names().count("Resized"), Names().size());
    EXPECT_FALSE(events.empty());
    EXPECT_EQ(grid.ControlWidth(), 240 * 15);
    EXPECT_EQ(grid.SlotWidth(), 240 * 15 - 150);
    EXPECT_EQ(widget->SlotPixelRect(0).width(), (240 * 15 - 150) / 15);
}

// The least width of a grid shows every item name of the weapons database whole. All grids
// share their slot font and the database, so the names are measured once for all of them;
// the widths are those of a fresh measurement, per font and per database.
class GridWidths : public ::testing::Test, public ScriptedServicesFixture {
protected:
    void SetUp() override {
        gWeapons = {BlankWeaponRecord("", "", 0, 0, 0), BlankWeaponRecord("Medium Laser", "", 0, 1, 1),
                    BlankWeaponRecord("Extended Range Large Pulse Laser", "", 0, 6, 3),
                    BlankWeaponRecord("Streak SRM-6", "", 0, 3, 2)};
        gWeapons[3].techbase = 1;  // the tech mark "(C) " makes it the second widest caption
        for (int loc = 0; loc < 8; ++loc) {
            grids.push_back(std::make_unique<MechCritLocation>(loc, 12));
            widgets.push_back(std::make_unique<MechCritLocationWidget>(*grids.back(), loc));
        }
    }
    void TearDown() override {
        widgets.clear();
        gWeapons = saved;
    }

    // The widest caption of a name of the database in a font, measured afresh: a blank, then
    // the name plain and with its tech mark.
    static int Fresh(const CritFont& font) {
        const QFontMetrics metrics(MechCritLocationWidget::ToQFont(font));
        int widest = 0;
        for (const WeaponRecord& r : gWeapons) {
            if (r.name.isEmpty()) continue;
            for (const QString& text : {r.name, (r.techbase == 1 ? "(C) " : "(IS) ") + r.name})
                widest = std::max(widest, metrics.horizontalAdvance(" " + text));
        }
        return widest;
    }

    void ExpectFresh(const char* when) {
        for (const auto& w : widgets) {
            EXPECT_EQ(w->WidestItemCaption(), Fresh(w->Grid().SlotFont())) << when << " " << w->Location();
            EXPECT_GE(w->minimumSizeHint().width(), w->WidestItemCaption() + 4) << when;
        }
    }

    const std::vector<WeaponRecord> saved = gWeapons;
    std::vector<std::unique_ptr<MechCritLocation>> grids;
    std::vector<std::unique_ptr<MechCritLocationWidget>> widgets;
};

TEST_F(GridWidths, EveryGridTakesTheWidthOfAFreshMeasurementOfItsFontAndDatabase) {
    ExpectFresh("at first");
    const int plain = widgets[0]->WidestItemCaption();
    ASSERT_GT(plain, 0);
    for (const auto& w : widgets) EXPECT_EQ(w->minimumSizeHint().width(), widgets[0]->minimumSizeHint().width());

    // A bold slot font on one grid: that grid measures again, the others keep their width.
    CritLocationProperties bold = grids[3]->StoredProperties();
    bold.SlotBold = true;
    grids[3]->ApplyStoredProperties(bold);
    ASSERT_TRUE(grids[3]->SlotFont().bold);
    ExpectFresh("one grid bold");
    EXPECT_GT(widgets[3]->WidestItemCaption(), plain);
    EXPECT_EQ(widgets[0]->WidestItemCaption(), plain);
    // Back to the plain font: the plain width again.
    bold.SlotBold = false;
    grids[3]->ApplyStoredProperties(bold);
    EXPECT_EQ(widgets[3]->WidestItemCaption(), plain);

    // Another database, with a longer name: every grid measures it.
    gWeapons.push_back(BlankWeaponRecord("Improved Heavy Extended Range Gauss Rifle Ammo", "", 0, 1, 1));
    ExpectFresh("a longer name");
    EXPECT_GT(widgets[0]->WidestItemCaption(), plain);
    gWeapons.pop_back();
    gWeapons.shrink_to_fit();
    ExpectFresh("the name gone");
    EXPECT_EQ(widgets[0]->WidestItemCaption(), plain);

    // A new grid of the same font takes the same width.
    MechCritLocation another(2, 12);
    MechCritLocationWidget late(another, 2);
    EXPECT_EQ(late.WidestItemCaption(), plain);
    EXPECT_EQ(late.minimumSizeHint().width(), widgets[2]->minimumSizeHint().width());
}

}  // namespace
