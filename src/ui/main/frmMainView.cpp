#include "ui/main/frmMainView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Numbers.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "rules/Vocabulary.h"
#include "ui/allocation/CritLocationsPane.h"
#include "ui/allocation/GridDragDrop.h"
#include "ui/allocation/SlotMenu.h"
#include "ui/allocation/UnallocatedItemsPane.h"
#include "ui/armor/ArmorPaneWidget.h"
#include "ui/chart/ChartTab.h"
#include "ui/equipment/EquipmentTab.h"
#include "ui/history/HistoryPaneView.h"
#include "ui/setup/ModelBinding.h"
#include "ui/setup/SetupPane.h"

frmMainView::frmMainView(DesignEditor& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    // Every tab caption stays in view: the window widens rather than scrolling the tabs.
    tabs_->setUsesScrollButtons(false);
    auto* setupScroll = new QScrollArea();
    setupScroll->setObjectName(QStringLiteral("paneSetupScroll"));
    setupScroll->setWidgetResizable(true);
    setupScroll->setFrameShape(QFrame::NoFrame);
    setupPane_ = new SetupPane(editor_);
    setupScroll->setWidget(setupPane_);
    scrollPanes_.append(setupScroll);
    tabs_->addTab(setupScroll, QStringLiteral("Setup Mech"));
    armorPane_ = new ArmorPaneWidget(editor_.ArmorView(), editor_.ArmorInput(), editor_);
    auto* armorScroll = new QScrollArea();
    armorScroll->setFrameShape(QFrame::NoFrame);
    armorScroll->setWidget(armorPane_);
    scrollPanes_.append(armorScroll);
    tabs_->addTab(armorScroll, QStringLiteral("Armor and Internals"));
    equipmentTab_ = new EquipmentTab(editor_);
    tabs_->addTab(equipmentTab_, QStringLiteral("Select Equipment"));
    auto* critScroll = static_cast<QScrollArea*>(buildCritPane());
    scrollPanes_.append(critScroll);
    tabs_->addTab(critScroll, QStringLiteral("Allocate Equipment"));
    chartTab_ = new ChartTab(editor_.Chart(), editor_.ChartUser());
    tabs_->addTab(chartTab_, QStringLiteral("Charts"));
    historyView_ = new HistoryPaneView(editor_.History(), editor_.HistoryUser(), editor_,
                                       [this] { return editor_.IsSaved(); });
    tabs_->addTab(historyView_, QStringLiteral("History and Usage"));
    layout->addWidget(tabs_, 1);
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) { editor_.SSTab1_Click(tab); });

    auto* flags = new QHBoxLayout();
    lblOverweight_ = new QLabel(QStringLiteral("OVERWEIGHT"), this);
    lblOverweight_->setObjectName(QStringLiteral("lblOverweight"));
    lblOverweight_->setStyleSheet(QStringLiteral("color: #ff0000; font-weight: bold;"));
    lblOverweight_->setVisible(false);
    // Keeps its place while it blinks.
    QSizePolicy keep = lblOverweight_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    lblOverweight_->setSizePolicy(keep);
    lblSaved_ = new QLabel(QStringLiteral("Not Saved"), this);
    lblSaved_->setObjectName(QStringLiteral("lblSaved"));
    lblSaved_->setStyleSheet(QStringLiteral("color: #ff0000;"));
    flags->addWidget(lblOverweight_);
    flags->addStretch(1);
    flags->addWidget(lblSaved_);
    layout->addLayout(flags);
}

namespace {

void invalidateLayouts(QWidget* top) {
    for (QWidget* w : top->findChildren<QWidget*>())
        if (w->layout() != nullptr) w->layout()->invalidate();
    // Up to the window: the layouts and the size hints the parents' layouts keep of each
    // widget (updateGeometry).
    for (QWidget* w = top; w != nullptr; w = w->parentWidget()) {
        w->updateGeometry();
        if (w->layout() != nullptr) w->layout()->invalidate();
    }
}

// The size a pane asks for with every control it holds shown: the controls hidden now are
// shown for the measurement and hidden again.
QSize wholeSizeHint(QWidget* pane) {
    QList<QWidget*> hidden;
    for (QWidget* w : pane->findChildren<QWidget*>())
        if (!w->isWindow() && w->isHidden()) hidden.append(w);
    for (QWidget* w : hidden) w->setVisible(true);
    invalidateLayouts(pane);
    // A pane laid out by hand (the armor pane) gives its room as its minimum size.
    const QSize size = pane->sizeHint().expandedTo(pane->minimumSizeHint()).expandedTo(pane->minimumSize());
    for (QWidget* w : hidden) w->setVisible(false);
    invalidateLayouts(pane);
    return size;
}

}  // namespace

QSize frmMainView::measureWithWholePanes(const std::function<QSize()>& measure) {
    // Each scrolling pane is held at its whole size while the view's minimum is taken.
    QList<QSize> kept;
    for (QScrollArea* area : std::as_const(scrollPanes_)) {
        kept.append(area->minimumSize());
        const int frame = 2 * area->frameWidth();
        area->setMinimumSize(wholeSizeHint(area->widget()) + QSize(frame, frame));
        invalidateLayouts(area);
    }
    const QSize size = measure();
    for (int i = 0; i < scrollPanes_.size(); ++i) {
        scrollPanes_[i]->setMinimumSize(kept[i]);
        invalidateLayouts(scrollPanes_[i]);
    }
    return size;
}

QWidget* frmMainView::buildCritPane() {
    auto* scroll = new QScrollArea();
    scroll->setObjectName(QStringLiteral("paneCrits"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    critLocations_ = new CritLocationsPane(editor_);
    new GridDragDrop(*critLocations_, editor_);
    new SlotMenu(*critLocations_, editor_, this);
    critBinder_ = new ModelBinder(editor_, this);
    // Each control stands at the grid it acts on: a hidden one keeps its room, so that the
    // grids do not move as the rules level shows or hides it.
    auto keepRoom = [](QWidget* w) {
        QSizePolicy keep = w->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        w->setSizePolicy(keep);
    };
    // The turret boxes stand over the grids of their locations: a torso turret's over its
    // torso, the head turret's over the head.
    auto addTurret = [&](int loc, const char* name, const CheckModel& model) {
        auto* box = new QCheckBox(critLocations_);
        box->setObjectName(QString::fromLatin1(name));
        critBinder_->bind(box, model);
        keepRoom(box);
        critLocations_->AddAbove(loc, box, Qt::AlignLeft);
    };
    // The CASE selector of a location stands at its grid, a little in from the grid's left
    // edge: above the grids of the arms and side torsos, below those of the legs and the
    // centre torso.
    auto addCase = [&](int loc) {
        auto* combo = new QComboBox(critLocations_);
        combo->setObjectName(QStringLiteral("cmboCASE%1").arg(loc));
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        critBinder_->bind(combo, editor_.Armor().cmboCASE[loc]);
        keepRoom(combo);
        auto* indented = new QWidget(critLocations_);
        auto* row = new QHBoxLayout(indented);
        row->setContentsMargins(8, 0, 0, 0);
        row->addWidget(combo);
        row->addStretch(1);
        const bool above = gIsArmLocation(loc) || loc == LocLeftTorso || loc == LocRightTorso;
        if (above)
            critLocations_->AddAbove(loc, indented);
        else
            critLocations_->AddBelow(loc, indented);
    };
    unallocatedPane_ = new UnallocatedItemsPane(editor_, critLocations_);
    // "Compact Crits" heads the left arm's column, "Clear All Crits" the right arm's.
    critLocations_->AddAbove(LocLeftArm, unallocatedPane_->compactButton(), Qt::AlignLeft);
    critLocations_->AddAbove(LocRightArm, unallocatedPane_->clearButton(), Qt::AlignLeft);
    addTurret(LocLeftTorso, "CBoxLTTurret", editor_.Armor().CBoxLTTurret);
    addTurret(LocHead, "CBoxHTurret", editor_.Armor().CBoxHTurret);
    addTurret(LocRightTorso, "CBoxRTTurret", editor_.Armor().CBoxRTTurret);
    for (int loc = 0; loc < kCaseLocationCount; ++loc) addCase(loc);
    connect(critBinder_, &ModelBinder::userChanged, this, [this] { critBinder_->draw(); });
    // The lists of what waits for slots stand under the arm grids and take the pane's
    // height down to its bottom: the weapons under the left arm, the items under the right.
    critLocations_->AddBelow(LocLeftArm, unallocatedPane_->weaponCaption());
    critLocations_->AddBelow(LocLeftArm, unallocatedPane_->weaponList(), 1);
    critLocations_->AddBelow(LocRightArm, unallocatedPane_->itemCaption());
    critLocations_->AddBelow(LocRightArm, unallocatedPane_->itemList(), 1);
    critLocations_->ShowGrids(editor_.Crits().gridVisible);
    scroll->setWidget(critLocations_);
    return scroll;
}

void frmMainView::refresh(EditorPane pane) {
    const bool all = pane == EditorPane::All;
    // The setup pane shows the armor and structure types of the armor model too.
    if (all || pane == EditorPane::Setup || pane == EditorPane::Armor) refreshSetup();
    if (all || pane == EditorPane::Armor) refreshArmor();
    if (all || pane == EditorPane::Equipment) refreshEquipment();
    if (all || pane == EditorPane::Crits || pane == EditorPane::Equipment || pane == EditorPane::WaitingItems)
        unallocatedPane_->refresh();
    if (all || pane == EditorPane::Crits || pane == EditorPane::Armor) critBinder_->draw();
    if (all || pane == EditorPane::Crits) critLocations_->ShowGrids(editor_.Crits().gridVisible);
    if (all || pane == EditorPane::Chart) refreshChart();
    if (all || pane == EditorPane::History) refreshHistory();
}

void frmMainView::refreshSetup() { setupPane_->redraw(); }

void frmMainView::refreshArmor() { armorPane_->refresh(); }

void frmMainView::refreshEquipment() { equipmentTab_->refresh(); }

void frmMainView::refreshChart() { chartTab_->Refresh(); }

void frmMainView::refreshHistory() { historyView_->refresh(); }
