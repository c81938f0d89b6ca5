#include "ui/armor/ArmorPaneWidget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "armor/PatchworkBoxLayout.h"
#include "common/PaneControls.h"
#include "common/widgets/Twips.h"
#include "rules/Vocabulary.h"
#include "ui/armor/ArmorPaneParts.h"

namespace {

// Places of the tab's controls in twips.
constexpr int kMargin = 120;
// Room around the picture for the patchwork boxes that stand beside labels near its edges: beside it, above
// and below.
constexpr int kBoxRoomSide = 1050;
constexpr int kBoxRoomTop = 360;
constexpr int kBoxRoomBottom = 360;
constexpr int kDiagramLeft = kMargin + kBoxRoomSide;
constexpr int kDiagramTop = kMargin + kBoxRoomTop;
constexpr int kColumnLeft = kDiagramLeft + kArmorCanvasWidthTwips + kBoxRoomSide + kMargin;
constexpr int kColumnWidth = ArmorPane::kTotalBarWidthTwips;
// Captions and buttons may reach a little past the bars.
constexpr int kWideColumn = 2400;
constexpr int kPanelTop = 2010;
constexpr int kPanelInset = 90;  // room for the head bar's caption left of its bar
constexpr int kPanelHeight = 1575;
constexpr int kButtonTop = 3660;

}  // namespace

ArmorPaneWidget::ArmorPaneWidget(const ArmorPane& pane, ArmorPaneInput& input, ControlChanges& changes,
                                 QWidget* parent)
    : QWidget(parent), pane_(pane), input_(input), changes_(changes) {
    setObjectName(QStringLiteral("paneArmor"));
    build();
    qApp->installEventFilter(this);
    refresh();
}

void ArmorPaneWidget::build() {
    buildDiagram();
    buildTotalsColumn();
    buildLocationPanels();
    buildArmorButtons();

    setMinimumSize(
        qMax(TwipsToPixelsX(kColumnLeft + kWideColumn + 120), CBoxBalanceArmor->geometry().right() + 8),
        TwipsToPixelsY(kDiagramTop + kArmorCanvasHeightTwips + kBoxRoomBottom + kMargin));
}

// The armor picture with a label and a patchwork combo box per location.
void ArmorPaneWidget::buildDiagram() {
    picArmor = new ArmorDiagram(this);
    picArmor->setObjectName(QStringLiteral("picArmor"));
    PlaceTwips(picArmor, kDiagramLeft, kDiagramTop, kArmorCanvasWidthTwips, kArmorCanvasHeightTwips);
    for (int loc = 0; loc < armor::kArmorLocations; ++loc) {
        auto* label = new ArmorLocLabel(picArmor);
        label->setObjectName(QStringLiteral("lblArmorLoc%1").arg(loc));
        connect(label, &ArmorLocLabel::clicked, this, [this, loc] { input_.lblArmorLoc_Click(loc); });
        connect(label, &ArmorLocLabel::doubleClicked, this, [this] { input_.lblArmorLoc_DblClick(); });
        lblArmorLoc[loc] = label;
        MarkShownControl(label, &pane_.Model().lblArmorLoc[loc]);
        // The combo boxes stand on the tab, over the picture and around it; their fonts are
        // set when they first show (showPatchworkBox).
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("cmboPatchwork%1").arg(loc));
        combo->setVisible(false);
        connect(combo, qOverload<int>(&QComboBox::activated), this,
                [this, patchwork = changes_.Handle(pane_.Model().cmboPatchwork[loc])](int index) {
                    changes_.Choose(patchwork, index);
                });
        cmboPatchwork[loc] = combo;
        MarkShownControl(combo, &pane_.Model().cmboPatchwork[loc]);
    }
}

// The column beside the picture: the scroll bar, the balance box, the total bar with its
// label and the diagram switch.
void ArmorPaneWidget::buildTotalsColumn() {
    scrlArmor = new QScrollBar(Qt::Horizontal, this);
    scrlArmor->setObjectName(QStringLiteral("scrlArmor"));
    scrlArmor->setSingleStep(1);
    scrlArmor->setPageStep(5);
    PlaceTwips(scrlArmor, kColumnLeft, 120, kColumnWidth, 255);
    connect(scrlArmor, &QScrollBar::valueChanged, this, &ArmorPaneWidget::scrollMoved);

    CBoxBalanceArmor = new QCheckBox(QStringLiteral("Balance Armor Locations"), this);
    CBoxBalanceArmor->setObjectName(QStringLiteral("CBoxBalanceArmor"));
    MarkShownControl(CBoxBalanceArmor, &pane_.Model().CBoxBalanceArmor);
    PlaceTwips(CBoxBalanceArmor, kColumnLeft, 435, kWideColumn, 285);
    CBoxBalanceArmor->resize(qMax(CBoxBalanceArmor->width(), CBoxBalanceArmor->sizeHint().width()),
                             CBoxBalanceArmor->height());
    connect(CBoxBalanceArmor, &QCheckBox::toggled, this, [this](bool on) {
        if (!syncing_) input_.SetBalanceArmor(on);
    });

    picArmorTotal = new ArmorBar(this);
    picArmorTotal->setObjectName(QStringLiteral("picArmorTotal"));
    PlaceTwips(picArmorTotal, kColumnLeft, 810, ArmorPane::kTotalBarWidthTwips,
               ArmorPane::kTotalBarHeightTwips);
    lblArmorTotal = new QLabel(this);
    lblArmorTotal->setObjectName(QStringLiteral("lblArmorTotal"));
    lblArmorTotal->setWordWrap(true);
    lblArmorTotal->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(lblArmorTotal, kColumnLeft, 1095, kWideColumn, 450);

    cmdSwitchArmor = new QPushButton(QStringLiteral("Switch Armor Diagram"), this);
    cmdSwitchArmor->setObjectName(QStringLiteral("cmdSwitchArmor"));
    PlaceTwips(cmdSwitchArmor, kColumnLeft, 1575, kColumnWidth, 375);
    connect(cmdSwitchArmor, &QPushButton::clicked, this, [this] { input_.cmdSwitchArmor_Click(); });
}

// The two diagram panels: the current location's bar and percentage, and the vertical bar
// of every location.
void ArmorPaneWidget::buildLocationPanels() {
    for (int panel = 0; panel < 2; ++panel) {
        auto* frame = new QWidget(this);
        frame->setObjectName(QStringLiteral("frameArmorDiagram%1").arg(panel));
        PlaceTwips(frame, kColumnLeft - kPanelInset, kPanelTop, kColumnWidth + 2 * kPanelInset, kPanelHeight);
        frameArmorDiagram[panel] = frame;
    }
    picArmorCurLoc = new ArmorBar(frameArmorDiagram[0]);
    picArmorCurLoc->setObjectName(QStringLiteral("picArmorCurLoc"));
    PlaceTwips(picArmorCurLoc, kPanelInset, ArmorPane::kCurLocBarTopTwips, ArmorPane::kTotalBarWidthTwips,
               ArmorPane::kTotalBarHeightTwips);
    lblArmPercent = new QLabel(frameArmorDiagram[0]);
    lblArmPercent->setObjectName(QStringLiteral("lblArmPercent"));
    lblArmPercent->setWordWrap(true);
    lblArmPercent->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(lblArmPercent, kPanelInset, ArmorPane::kPercentLabelTopTwips,
               ArmorPane::kPercentLabelWidthTwips, ArmorPane::kPercentLabelHeightTwips);
    for (int loc = 0; loc < kCritLocationCount; ++loc) {
        const ArmorPane::VertBar& bar = pane_.Bar(loc);
        auto* caption = new QLabel(bar.caption, frameArmorDiagram[1]);
        caption->setObjectName(QStringLiteral("lblVertGraphLoc%1").arg(loc));
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        QFont small = caption->font();
        small.setPointSizeF(7.5);
        caption->setFont(small);
        PlaceTwips(caption, kPanelInset + bar.leftTwips - 90, ArmorPane::kVertCaptionTopTwips - 30, 330, 240);
        lblVertGraphLoc[loc] = caption;
        auto* graph = new ArmorBar(frameArmorDiagram[1]);
        graph->setObjectName(QStringLiteral("picArmGraphVert%1").arg(loc));
        connect(graph, &ArmorBar::released, this, [this, loc](Qt::MouseButton button) {
            input_.picArmGraphVert_MouseUp(loc, button == Qt::LeftButton    ? ArmorPane::Button::Left
                                                : button == Qt::RightButton ? ArmorPane::Button::Right
                                                                            : ArmorPane::Button::Other);
        });
        picArmGraphVert[loc] = graph;
    }
}

// The buttons that add armor by points or tonnage and maximize it.
void ArmorPaneWidget::buildArmorButtons() {
    PButArmorAddPoints = new QPushButton(QStringLiteral("Points"), this);
    PButArmorAddPoints->setObjectName(QStringLiteral("PButArmorAddPoints"));
    PButArmorAddTonnage = new QPushButton(QStringLiteral("Tonnage"), this);
    PButArmorAddTonnage->setObjectName(QStringLiteral("PButArmorAddTonnage"));
    PButMaxArmor = new QPushButton(QStringLiteral("Maximize"), this);
    PButMaxArmor->setObjectName(QStringLiteral("PButMaxArmor"));
    MarkShownControl(PButArmorAddPoints, &pane_.Model().PButArmorAddPoints);
    MarkShownControl(PButArmorAddTonnage, &pane_.Model().PButArmorAddTonnage);
    MarkShownControl(PButMaxArmor, &pane_.Model().PButMaxArmor);
    const int buttonWidth = (kWideColumn - 60) / 2;
    PlaceTwips(PButArmorAddPoints, kColumnLeft, kButtonTop, buttonWidth, 375);
    PlaceTwips(PButArmorAddTonnage, kColumnLeft + buttonWidth + 60, kButtonTop, buttonWidth, 375);
    PlaceTwips(PButMaxArmor, kColumnLeft, kButtonTop + 435, kWideColumn, 375);
    connect(PButArmorAddPoints, &QPushButton::clicked, this, [this] { input_.PButArmorAddPoints_Click(); });
    connect(PButArmorAddTonnage, &QPushButton::clicked, this, [this] { input_.PButArmorAddTonnage_Click(); });
    connect(PButMaxArmor, &QPushButton::clicked, this, [this] { input_.PButMaxArmor_Click(); });
}

void ArmorPaneWidget::placeLabels() {
    for (int loc = 0; loc < armor::kArmorLocations; ++loc) {
        const ArmorLabelPlace& p = pane_.LabelPlace(loc);
        PlaceTwips(lblArmorLoc[loc], p.left, p.top, p.width, p.height);
    }
    placePatchworkBoxes();
}

// The one place that arranges the patchwork boxes. Every box is as wide as its widest
// armor type and stands beside its location's label where the outline's table puts it
// (ArrangePatchworkBoxes); the room is the picture with the free margins around it, up to
// the column beside it. A box narrower than its type shows the type whole on hover. The
// boxes are measured only while they show: a design without patchwork armor costs nothing.
void ArmorPaneWidget::placePatchworkBoxes() {
    const bool shown = std::any_of(cmboPatchwork.begin(), cmboPatchwork.end(),
                                   [](const QComboBox* combo) { return !combo->isHidden(); });
    // Hidden boxes keep their places: the arrangement waits until they show.
    if (!shown) return;
    PatchworkBoxLayoutInput input;
    input.outline = picArmor->outline();
    const QPoint origin = picArmor->pos();
    const int narrowest = TwipsToPixelsX(kPatchworkComboWidthTwips);
    for (int loc = 0; loc < armor::kArmorLocations; ++loc) {
        PatchworkBoxLayoutInput::Box& box = input.boxes[size_t(loc)];
        box.label = lblArmorLoc[loc]->geometry();
        box.labelShown = !lblArmorLoc[loc]->isHidden();
        box.boxShown = !cmboPatchwork[size_t(loc)]->isHidden();
        box.minWidth = narrowest;
        box.width = narrowest;
        // A hidden box is neither measured nor readied (showPatchworkBox).
        if (!box.boxShown) continue;
        box.width = qMax(narrowest, patchworkComboWidth(cmboPatchwork[size_t(loc)]));
        input.boxHeight = qMax(input.boxHeight, cmboPatchwork[size_t(loc)]->sizeHint().height());
    }
    input.room = QRect(QPoint(TwipsToPixelsX(kMargin), TwipsToPixelsY(kMargin)),
                       QPoint(TwipsToPixelsX(kColumnLeft - kMargin),
                              TwipsToPixelsY(kDiagramTop + kArmorCanvasHeightTwips + kBoxRoomBottom)))
                     .translated(-origin);
    const std::array<QRect, armor::kArmorLocations> places = ArrangePatchworkBoxes(input);
    for (int loc = 0; loc < armor::kArmorLocations; ++loc) {
        QComboBox* combo = cmboPatchwork[size_t(loc)];
        combo->setGeometry(places[size_t(loc)].translated(origin));
        const bool cut = combo->currentIndex() >= 0 && combo->width() < patchworkComboWidth(combo, true);
        combo->setToolTip(cut ? combo->currentText() : QString());
    }
}

// Readies a patchwork box the first time it shows (a design without patchwork armor never
// pays for it): the box writes in the labels' font, as part of the diagram; its list in the
// window's.
void ArmorPaneWidget::showPatchworkBox(int loc) {
    if (patchworkReady_[size_t(loc)]) return;
    patchworkReady_[size_t(loc)] = true;
    QComboBox* combo = cmboPatchwork[size_t(loc)];
    // The list's font is held whole, so that the box's font does not reach it.
    QFont listFont = combo->font();
    listFont.setResolveMask(QFont::AllPropertiesResolved);
    combo->setFont(lblArmorLoc[size_t(loc)]->font());
    combo->view()->setFont(listFont);
}

// The width that shows the widest entry of the box's list whole (or, with current, its
// chosen entry) in the box's font.
int ArmorPaneWidget::patchworkComboWidth(const QComboBox* combo, bool current) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i) {
        if (current && i != combo->currentIndex()) continue;
        widest = qMax(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
    }
    const QSize text(widest, combo->fontMetrics().height());
    return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, combo).width();
}

void ArmorPaneWidget::refresh() {
    syncing_ = true;
    picArmor->setOutline(pane_.Outline());
    const ArmorPaneModel& model = pane_.Model();
    for (int loc = 0; loc < armor::kArmorLocations; ++loc) {
        lblArmorLoc[loc]->setText(pane_.Caption(loc));
        lblArmorLoc[loc]->setBackColor(pane_.LabelColor(loc));
        lblArmorLoc[loc]->setEnabled(model.lblArmorLoc[loc].enabled);
        lblArmorLoc[loc]->setVisible(model.lblArmorLoc[loc].visible);
        const ComboModel& patchwork = model.cmboPatchwork[loc];
        QComboBox* combo = cmboPatchwork[loc];
        // A box's font is set, and its list filled and measured, when the box shows.
        if (patchwork.visible) {
            showPatchworkBox(loc);
            QStringList shown;
            for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
            if (shown != patchwork.items) {
                combo->clear();
                combo->addItems(patchwork.items);
                combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) +
                                               2 * combo->view()->frameWidth());
            }
            if (combo->currentIndex() != patchwork.index) combo->setCurrentIndex(patchwork.index);
        }
        combo->setEnabled(patchwork.enabled);
        combo->setVisible(patchwork.visible);
    }
    placeLabels();
    scrlArmor->setRange(pane_.ScrollMin(), pane_.ScrollMax());
    scrlArmor->setValue(pane_.ScrollValue());
    CBoxBalanceArmor->setChecked(pane_.BalanceArmor());
    lblArmorTotal->setText(pane_.TotalCaption());
    picArmorTotal->setFill(pane_.TotalBar().fillRight, pane_.TotalBar().fillBottom);
    PButArmorAddPoints->setEnabled(model.PButArmorAddPoints.enabled);
    PButArmorAddTonnage->setEnabled(model.PButArmorAddTonnage.enabled && pane_.TonnageCommandEnabled());
    PButMaxArmor->setEnabled(model.PButMaxArmor.enabled);
    CBoxBalanceArmor->setEnabled(model.CBoxBalanceArmor.enabled);

    const bool barsShown = pane_.VisiblePanel() == 1;
    frameArmorDiagram[0]->setVisible(!barsShown);
    frameArmorDiagram[1]->setVisible(barsShown);
    lblArmPercent->setText(pane_.PercentCaption());
    lblArmPercent->setVisible(pane_.PercentVisible());
    picArmorCurLoc->setFill(pane_.CurLocBar().fillRight, pane_.CurLocBar().fillBottom);
    for (int loc = 0; loc < kCritLocationCount; ++loc) {
        const ArmorPane::VertBar& bar = pane_.Bar(loc);
        PlaceTwips(picArmGraphVert[loc], kPanelInset + bar.leftTwips, bar.topTwips,
                   ArmorPane::kVertBarWidthTwips, bar.heightTwips);
        picArmGraphVert[loc]->setFill(bar.fillRight, bar.fillBottom);
        picArmGraphVert[loc]->setToolTip(bar.toolTip);
    }
    syncing_ = false;
}

void ArmorPaneWidget::scrollMoved(int value) {
    if (syncing_) return;
    input_.SetScrollValue(value);
    // The model may have refused or clamped the value: show what it holds.
    refresh();
}

int ArmorPaneWidget::ArmorKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers & Qt::KeypadModifier;
    switch (qtKey) {
        case Qt::Key_PageUp:
            return ArmorPane::kKeyPageUp;
        case Qt::Key_PageDown:
            return ArmorPane::kKeyPageDown;
        case Qt::Key_Plus:
            return keypad ? ArmorPane::kKeyPadPlus : 0;
        case Qt::Key_Minus:
            return keypad ? ArmorPane::kKeyPadMinus : 0;
        default:
            return 0;
    }
}

bool ArmorPaneWidget::eventFilter(QObject* watched, QEvent* event) {
    // Every key press of this window passes here while the tab shows. A press the pane
    // takes is consumed at once, so that neither the control with the focus nor its
    // parents see it again.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !isVisible()) return false;
    if (static_cast<QWidget*>(watched)->window() != window()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int code = ArmorKeyCode(key->key(), key->modifiers());
    return code != 0 && input_.Form_KeyDown(code);
}

void ArmorPaneWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    input_.SetTwipsPerPixel(TwipsPerPixelX(screen()), TwipsPerPixelY(screen()));
    input_.RefreshArmorDiagram();
    refresh();
}
