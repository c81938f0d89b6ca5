// The armor tab's widgets offscreen: clicks, the scroll bar, the panel switch, the outline
// and label places, the keys, and the picture as drawn.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

#include "armor/ArmorPane.h"
#include "common/widgets/Twips.h"
#include "editor/DesignEditor.h"
#include "print/QtGtestPrinters.h"
#include "support/EditorModelAccess.h"
#include "support/TestSupport.h"
#include "ui/armor/ArmorPaneParts.h"
#include "ui/armor/ArmorPaneWidget.h"

namespace {

void mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent event(type, at, w->mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
    mouse(w, QEvent::MouseButtonPress, button);
    mouse(w, QEvent::MouseButtonRelease, button);
}

void key(QWidget* w, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers);
    QApplication::sendEvent(w, &release);
}

class ArmorPaneWidgetTest : public ::testing::Test {
protected:
    ArmorPaneWidgetTest() : installed_(services) {
        editor.CurrentMech().SetTonnage(100);
        EditorModelAccess::Armor(editor).CBoxBalanceArmor.value = true;  // as the editor loads
        pane.updateAllTonnages = [] {};
        tabs.addTab(other, "Setup Mech");
        widget = new ArmorPaneWidget(editor.ArmorView(), editor.ArmorInput(), editor);
        QObject::connect(&editor, &DesignEditor::paneChanged, widget, [this](EditorPane p) {
            if (p == EditorPane::Armor || p == EditorPane::All) widget->refresh();
        });
        tabs.addTab(widget, "Armor and Internals");
        tabs.setCurrentWidget(widget);
        tabs.resize(widget->minimumSize() + QSize(20, 40));
        tabs.show();
        pane.PaintCorrectPicture(false);
        pane.ResetArmorLocSelection();
    }

    Mech& mech() { return editor.CurrentMech(); }

    // Rules level 3 with patchwork armor: the eleven boxes show.
    void choosePatchwork() {
        const SetupPaneModel& setup = editor.Setup();
        editor.Choose(setup.cmboTechLevel, int(setup.cmboTechLevel.items.indexOf("3")));
        const ComboModel& type = editor.Armor().cmboArmorType;
        editor.Choose(type, int(type.items.indexOf("Patchwork")));
        widget->refresh();
    }

    ScriptedUiServices services;
    ScopedServices installed_;
    DesignEditor editor;
    ArmorPane& pane = EditorModelAccess::ArmorPaneOf(editor);
    QTabWidget tabs;
    QLineEdit* other = new QLineEdit();
    ArmorPaneWidget* widget = nullptr;
};

TEST_F(ArmorPaneWidgetTest, AClickOnALabelPaintsItAndItsMirrorYellowAndSetsTheBar) {
    mech().SetArmor(0, 7);
    pane.ShowArmorPoints();
    click(widget->lblArmorLoc[0]);
    for (int loc = 0; loc < 11; ++loc)
        EXPECT_EQ(widget->lblArmorLoc[loc]->backColor(), loc == 0 || loc == 5 ? 0x00FFFFu : 0xFFFFFFu) << loc;
    EXPECT_EQ(widget->scrlArmor->maximum(), 34);
    EXPECT_EQ(widget->scrlArmor->value(), 7);
    EXPECT_TRUE(widget->lblArmPercent->isVisibleTo(widget));
    EXPECT_EQ(widget->lblArmPercent->text(), "The Left Arm carries 7 of 34 points of armor");
}

TEST_F(ArmorPaneWidgetTest, MovingTheBarChangesTheDesignCaptionsAndTotals) {
    click(widget->lblArmorLoc[1]);
    widget->scrlArmor->setValue(30);
    EXPECT_EQ(mech().GetArmor(1), 30);
    EXPECT_EQ(mech().GetArmor(4), 30);
    EXPECT_EQ(widget->lblArmorLoc[1]->text(), "30");
    EXPECT_EQ(widget->lblArmorLoc[4]->text(), "30");
    EXPECT_EQ(widget->lblArmorTotal->text(), "60 (4) of 307 total armor points carried");
    EXPECT_GT(widget->picArmorTotal->fillRight(), 0);

    widget->CBoxBalanceArmor->setChecked(false);
    EXPECT_EQ(pane.SelectedArmorLoc(), -1);
    EXPECT_EQ(widget->lblArmorLoc[1]->backColor(), 0xFFFFFFu);
}

TEST_F(ArmorPaneWidgetTest, SwitchingPanelsShowsTheBarGraphs) {
    EXPECT_TRUE(widget->frameArmorDiagram[0]->isVisible());
    EXPECT_FALSE(widget->frameArmorDiagram[1]->isVisible());
    mech().SetArmor(2, 21);
    click(widget->cmdSwitchArmor);
    EXPECT_FALSE(widget->frameArmorDiagram[0]->isVisible());
    EXPECT_TRUE(widget->frameArmorDiagram[1]->isVisible());
    EXPECT_EQ(widget->picArmGraphVert[2]->toolTip(), "The Left Leg carries 21 of 42 points of armor");
    EXPECT_EQ(widget->picArmGraphVert[7]->height(), TwipsToPixelsY(9.0 / 62.0 * 1095.0));
    // A right click on the left torso bar selects its rear.
    click(widget->picArmGraphVert[1], Qt::RightButton);
    EXPECT_EQ(pane.SelectedArmorLoc(), 8);
    EXPECT_EQ(widget->lblArmorLoc[8]->backColor(), 0x00FFFFu);
    click(widget->cmdSwitchArmor);
    EXPECT_TRUE(widget->frameArmorDiagram[0]->isVisible());
}

TEST_F(ArmorPaneWidgetTest, BipedToQuadChangesTheOutlineAndTheLabelPlaces) {
    EXPECT_EQ(widget->picArmor->outline(), ArmorOutline::BipedWithArms);
    EXPECT_EQ(widget->lblArmorLoc[7]->geometry(),
              QRect(TwipsToPixelsX(1740), TwipsToPixelsY(645), TwipsToPixelsX(255), TwipsToPixelsY(225)));
    mech().SetMechMoveType(1);
    EXPECT_TRUE(pane.PaintCorrectPicture(true));
    EXPECT_EQ(widget->picArmor->outline(), ArmorOutline::Quad);
    EXPECT_EQ(widget->lblArmorLoc[7]->geometry(),
              QRect(TwipsToPixelsX(2835), TwipsToPixelsY(120), TwipsToPixelsX(450), TwipsToPixelsY(225)));
}

TEST_F(ArmorPaneWidgetTest, KeysActOncePerPressAndOnlyOnTheArmorTab) {
    click(widget->lblArmorLoc[7]);
    widget->scrlArmor->setFocus();
    key(widget->scrlArmor, Qt::Key_Plus, Qt::KeypadModifier);
    key(widget->scrlArmor, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(mech().GetArmor(7), 2);
    key(widget->scrlArmor, Qt::Key_PageUp);
    EXPECT_EQ(mech().GetArmor(7), 7);
    key(widget->scrlArmor, Qt::Key_Plus);  // the plus of the main keys is not an armor key
    EXPECT_EQ(mech().GetArmor(7), 7);

    tabs.setCurrentIndex(0);
    key(other, Qt::Key_PageUp);
    EXPECT_EQ(mech().GetArmor(7), 7);
}

TEST_F(ArmorPaneWidgetTest, DoubleClickAsksForThePoints) {
    services.inputAnswers = {QString("99")};
    click(widget->lblArmorLoc[0]);
    mouse(widget->lblArmorLoc[0], QEvent::MouseButtonDblClick);
    ASSERT_EQ(services.shown.size(), 1);
    EXPECT_EQ(services.shown[0].message.title, "Mount Armor");
    EXPECT_EQ(mech().GetArmor(0), 34);
    EXPECT_EQ(mech().GetArmor(5), 34);
    EXPECT_EQ(widget->scrlArmor->value(), 34);
}

TEST_F(ArmorPaneWidgetTest, TonnageIsDisabledUnderPatchworkArmor) {
    EXPECT_TRUE(widget->PButArmorAddTonnage->isEnabled());
    mech().SetArmorType(7);
    pane.RefreshArmorDiagram();
    EXPECT_FALSE(widget->PButArmorAddTonnage->isEnabled());
}

// A patchwork box shows the chosen armor type whole in the platform's font, however long
// its name; its list shows every type whole. A box keeps its place and width whatever type
// it shows, and stays off the controls beside the picture.
TEST_F(ArmorPaneWidgetTest, APatchworkBoxShowsItsArmorTypeWhole) {
    choosePatchwork();
    const auto editField = [](const QComboBox* combo) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.currentText = combo->currentText();
        return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                              combo);
    };
    for (const auto& [loc, name] :
         {std::pair{0, "Standard"}, std::pair{1, "Laser Reflective"}, std::pair{6, "Heavy Ferro-Fibrous"},
          std::pair{10, "Ferro-Fibrous"}, std::pair{9, "Laser Reflective"}}) {
        SCOPED_TRACE(name);
        const QRect place = widget->cmboPatchwork[size_t(loc)]->geometry();
        const ComboModel& model = editor.Armor().cmboPatchwork[size_t(loc)];
        editor.Choose(model, int(model.items.indexOf(name)));
        widget->refresh();
        const QComboBox* combo = widget->cmboPatchwork[size_t(loc)];
        ASSERT_TRUE(combo->isVisible());
        ASSERT_EQ(combo->currentText(), name);
        EXPECT_GE(editField(combo).width(), combo->fontMetrics().horizontalAdvance(combo->currentText()));
        EXPECT_TRUE(combo->toolTip().isEmpty());
        EXPECT_GE(combo->width(), TwipsToPixelsX(kPatchworkComboWidthTwips));
        EXPECT_EQ(combo->geometry(), place);
        EXPECT_LT(combo->geometry().right(), widget->scrlArmor->x());
        EXPECT_FALSE(combo->geometry().intersects(widget->CBoxBalanceArmor->geometry()));
        // The list writes in the window's font, every type whole.
        EXPECT_EQ(combo->view()->font().pointSizeF(), widget->font().pointSizeF());
        for (int i = 0; i < combo->count(); ++i)
            EXPECT_GE(combo->view()->minimumWidth(),
                      combo->view()->fontMetrics().horizontalAdvance(combo->itemText(i)));
    }
}

// On every outline each patchwork box stands in line with its own label (above, below or
// beside it), near it (within two and a half box heights) and nearer to it than to any other
// label, mirrored to its twin's box (a left location's box as far from its label's left edge
// as the right location's from its label's right edge), and covers no shown label and no
// other box; all stay inside the tab, off the column beside the picture.
TEST_F(ArmorPaneWidgetTest, PatchworkBoxesStandBesideTheirLabelsOnEveryOutline) {
    choosePatchwork();
    struct Case {
        const char* name;
        qint16 moveType;
        bool armless;
    };
    for (const Case& c :
         {Case{"biped", MoveBiped, false}, Case{"armless", MoveBiped, true}, Case{"quad", MoveQuad, false}}) {
        SCOPED_TRACE(c.name);
        mech().SetMechMoveType(c.moveType);
        mech().SetArmless(c.armless);
        pane.PaintCorrectPicture(false);
        pane.ShowArmLabels();
        widget->refresh();
        const auto labelAt = [&](int loc) {
            const QWidget* label = widget->lblArmorLoc[size_t(loc)];
            return QRect(label->mapTo(widget, QPoint(0, 0)), label->size());
        };
        const auto distance = [](const QRect& a, const QRect& b) {
            const QPointF d = QRectF(a).center() - QRectF(b).center();
            return std::hypot(d.x(), d.y());
        };
        // The empty space between two rectangles' edges, 0 when they touch or overlap.
        const auto gap = [](const QRect& a, const QRect& b) {
            const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
            const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
            return std::hypot(double(dx), double(dy));
        };
        for (int loc = 0; loc < 11; ++loc) {
            const QComboBox* box = widget->cmboPatchwork[size_t(loc)];
            ASSERT_TRUE(box->isVisible()) << loc;
            const QRect at = box->geometry();
            EXPECT_TRUE(widget->rect().contains(at)) << loc;
            EXPECT_LT(at.right(), widget->scrlArmor->x()) << loc;
            for (int other = 0; other < 11; ++other) {
                if (other != loc) {
                    EXPECT_FALSE(at.intersects(widget->cmboPatchwork[size_t(other)]->geometry()))
                        << loc << " " << other;
                }
                if (!widget->lblArmorLoc[size_t(other)]->isVisible()) continue;
                EXPECT_FALSE(at.intersects(labelAt(other))) << loc << " " << other;
            }
            // Above, below or beside its label: across the label's middle.
            const QPoint middle = labelAt(loc).center();
            EXPECT_TRUE((at.left() <= middle.x() && middle.x() <= at.right()) ||
                        (at.top() <= middle.y() && middle.y() <= at.bottom()))
                << loc;
            // Near its label: the farthest today is the biped's head box, about two box
            // heights above its label.
            EXPECT_LE(gap(at, labelAt(loc)), 2.5 * at.height()) << loc;
            for (int other = 0; other < 11; ++other) {
                if (other == loc || !widget->lblArmorLoc[size_t(other)]->isVisible()) continue;
                EXPECT_LT(distance(at, labelAt(loc)), distance(at, labelAt(other)))
                    << loc << " reads as " << other;
            }
            const int twin = armor::BalanceMirror(loc);
            if (twin > loc && widget->cmboPatchwork[size_t(twin)]->isVisible()) {
                const QRect r = widget->cmboPatchwork[size_t(twin)]->geometry();
                EXPECT_EQ(at.left() - labelAt(loc).left(), labelAt(twin).right() - r.right()) << loc;
                EXPECT_EQ(at.right() - labelAt(loc).right(), labelAt(twin).left() - r.left()) << loc;
                EXPECT_EQ(at.top() - labelAt(loc).top(), r.top() - labelAt(twin).top()) << loc;
            }
        }
    }
}

// The patchwork boxes cost nothing until a patchwork design shows them: before, no box
// holds a list or the labels' font. An armless design readies no arm box, and the boxes it
// shows are as tall as the labels' font makes them.
TEST_F(ArmorPaneWidgetTest, PatchworkBoxesAreReadiedWhenTheyFirstShow) {
    for (const QComboBox* box : widget->cmboPatchwork) {
        EXPECT_EQ(box->count(), 0) << box->objectName().toStdString();
        EXPECT_NE(box->font().pointSizeF(), widget->lblArmorLoc[0]->font().pointSizeF());
    }
    mech().SetArmless(true);
    pane.PaintCorrectPicture(false);
    pane.ShowArmLabels();
    choosePatchwork();
    for (int loc = 0; loc < 11; ++loc) {
        const QComboBox* box = widget->cmboPatchwork[size_t(loc)];
        if (gIsArmLocation(loc)) {
            EXPECT_FALSE(box->isVisible()) << loc;
            EXPECT_EQ(box->count(), 0) << loc;
            continue;
        }
        ASSERT_TRUE(box->isVisible()) << loc;
        EXPECT_GT(box->count(), 0) << loc;
        EXPECT_EQ(box->font().pointSizeF(), widget->lblArmorLoc[size_t(loc)]->font().pointSizeF()) << loc;
        EXPECT_EQ(box->height(), box->sizeHint().height()) << loc;
    }
}

// Where no place near its label holds a box's widest type, the box becomes narrower (never
// narrower than its old fixed width) and shows its chosen type whole on hover; no box covers
// a label or another box.
TEST_F(ArmorPaneWidgetTest, ABoxWithoutRoomForItsTypeShowsItOnHover) {
    choosePatchwork();
    QFont large = widget->cmboPatchwork[0]->font();
    large.setPointSizeF(large.pointSizeF() * 2);
    for (QComboBox* box : widget->cmboPatchwork) box->setFont(large);
    for (int loc = 0; loc < 11; ++loc) {
        const ComboModel& model = editor.Armor().cmboPatchwork[size_t(loc)];
        editor.Choose(model, int(model.items.indexOf("Laser Reflective")));
    }
    widget->refresh();
    int narrowed = 0;
    for (int loc = 0; loc < 11; ++loc) {
        const QComboBox* box = widget->cmboPatchwork[size_t(loc)];
        const int wanted = box->fontMetrics().horizontalAdvance(box->currentText());
        QStyleOptionComboBox option;
        option.initFrom(box);
        const QRect field =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        EXPECT_GE(box->width(), TwipsToPixelsX(kPatchworkComboWidthTwips)) << loc;
        EXPECT_EQ(box->toolTip(), field.width() < wanted ? box->currentText() : QString()) << loc;
        if (!box->toolTip().isEmpty()) {
            EXPECT_EQ(box->toolTip(), "Laser Reflective") << loc;
            ++narrowed;
        }
        for (int other = 0; other < 11; ++other) {
            const QRect at = box->geometry();
            if (other != loc) {
                EXPECT_FALSE(at.intersects(widget->cmboPatchwork[size_t(other)]->geometry()))
                    << loc << " " << other;
            }
            const QWidget* label = widget->lblArmorLoc[size_t(other)];
            EXPECT_FALSE(at.intersects(QRect(label->mapTo(widget, QPoint(0, 0)), label->size())))
                << loc << " " << other;
        }
    }
    EXPECT_GT(narrowed, 0);
}

// The tab as drawn: labels, outline and bars reach the screen. With QX_ARMOR_SHOTS set to
// a folder, the pictures are also written there to be looked at.
TEST_F(ArmorPaneWidgetTest, TheTabAsDrawn) {
    struct Shot {
        const char* name;
        qint16 moveType;
        bool armless;
        int panel;
    };
    const Shot shots[] = {{"biped", 0, false, 0},  {"biped-bars", 0, false, 1},
                          {"armless", 0, true, 0}, {"armless-bars", 0, true, 1},
                          {"quad", 1, false, 0},   {"quad-bars", 1, false, 1}};
    const QString folder = qEnvironmentVariable("QX_ARMOR_SHOTS");
    for (const Shot& s : shots) {
        mech().SetMechMoveType(s.moveType);
        mech().SetArmless(s.armless);
        pane.PaintCorrectPicture(false);
        pane.PButMaxArmor_Click();
        if (s.armless) {
            for (qint16 loc : {0, 5}) mech().SetArmor(loc, 0);
            pane.ShowArmorPoints();
        }
        mech().SetArmor(2, 20);
        pane.ShowArmorPoints();
        pane.SetVisiblePanel(s.panel);
        click(widget->lblArmorLoc[2]);
        const QImage image = widget->grab().toImage();
        if (!folder.isEmpty()) image.save(QDir(folder).filePath(QString("armor-%1.png").arg(s.name)));

        const auto pixelAt = [&](QWidget* w, QPoint local) {
            return image.pixelColor(w->mapTo(widget, local));
        };
        const QWidget* label = widget->lblArmorLoc[2];
        EXPECT_EQ(pixelAt(widget->lblArmorLoc[2], QPoint(2, label->height() / 2)), QColor(255, 255, 0))
            << s.name;
        EXPECT_EQ(pixelAt(widget->lblArmorLoc[7], QPoint(2, 2)), QColor(255, 255, 255)) << s.name;
        EXPECT_EQ(pixelAt(widget->picArmorTotal, QPoint(5, 5)), QColor(0, 255, 0)) << s.name;
        if (s.panel == 1) {
            EXPECT_EQ(pixelAt(widget->picArmGraphVert[7], QPoint(3, 3)), QColor(0, 255, 0)) << s.name;
        }
        // The outline is drawn under the labels: a point of the centre torso beside its label.
        const ArmorLabelPlace& ct = pane.LabelPlace(6);
        const QPoint inTorso(TwipsToPixelsX(ct.left + ct.width / 2.0),
                             TwipsToPixelsY(ct.top + ct.height + 90));
        EXPECT_NE(pixelAt(widget->picArmor, inTorso), widget->palette().color(QPalette::Window)) << s.name;
    }
}

}  // namespace
