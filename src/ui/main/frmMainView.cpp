#include "ui/main/frmMainView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Numbers.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "ui/setup/ModelBinding.h"
#include "ui/setup/SetupPane.h"

namespace {

QString line(const QString& caption, const QString& value) {
    return QStringLiteral("<tr><td>") + caption.toHtmlEscaped() + QStringLiteral("</td><td>") +
           value.toHtmlEscaped() + QStringLiteral("</td></tr>");
}

QString table(const QString& rows) {
    return QStringLiteral("<table cellspacing=\"2\">") + rows + QStringLiteral("</table>");
}

}  // namespace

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
    tabs_->addTab(setupScroll, QStringLiteral("Setup Mech"));
    tabs_->addTab(buildSummaryPane(QStringLiteral("paneArmor"), armorSummary_),
                  QStringLiteral("Armor and Internals"));
    tabs_->addTab(buildSummaryPane(QStringLiteral("paneEquipment"), equipmentSummary_),
                  QStringLiteral("Select Equipment"));
    tabs_->addTab(buildCritPane(), QStringLiteral("Allocate Equipment"));
    tabs_->addTab(buildSummaryPane(QStringLiteral("paneCharts"), chartSummary_), QStringLiteral("Charts"));
    tabs_->addTab(buildSummaryPane(QStringLiteral("paneHistory"), historySummary_),
                  QStringLiteral("History and Usage"));
    layout->addWidget(tabs_, 1);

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

QWidget* frmMainView::buildSummaryPane(const QString& name, QLabel*& summary) {
    auto* scroll = new QScrollArea();
    scroll->setObjectName(name);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    summary = new QLabel();
    summary->setTextFormat(Qt::RichText);
    summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    summary->setWordWrap(true);
    summary->setMargin(6);
    scroll->setWidget(summary);
    return scroll;
}

QWidget* frmMainView::buildCritPane() {
    auto* scroll = new QScrollArea();
    scroll->setObjectName(QStringLiteral("paneCrits"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget();
    auto* row = new QHBoxLayout(inner);
    row->setContentsMargins(4, 4, 4, 4);
    critBinder_ = new ModelBinder(this);
    // Five columns: left arm; left torso over left leg; head over centre torso; right torso
    // over right leg; right arm. The CASE selectors of the arms and side torsos sit above
    // their grids, those of the legs and the centre torso below; the turret boxes head the
    // side-torso and head columns.
    std::array<QVBoxLayout*, 5> columns{};
    for (auto& c : columns) {
        c = new QVBoxLayout();
        row->addLayout(c);
    }
    auto addTurret = [&](QVBoxLayout* column, const char* name, CheckModel& model) {
        auto* box = new QCheckBox(inner);
        box->setObjectName(QString::fromLatin1(name));
        critBinder_->bind(box, model);
        // Keeps the grids level while the box is hidden below rules level 3.
        QSizePolicy keep = box->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        box->setSizePolicy(keep);
        column->addWidget(box);
    };
    auto addCase = [&](QVBoxLayout* column, int loc) {
        auto* combo = new QComboBox(inner);
        combo->setObjectName(QStringLiteral("cmboCASE%1").arg(loc));
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        critBinder_->bind(combo, editor_.armor.cmboCASE[loc]);
        QSizePolicy keep = combo->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        combo->setSizePolicy(keep);
        column->addWidget(combo);
    };
    auto addGrid = [&](QVBoxLayout* column, int loc) {
        gridTitles_[loc] = new QLabel(inner);
        gridLists_[loc] = new QListWidget(inner);
        gridLists_[loc]->setObjectName(QStringLiteral("CritLocation%1").arg(loc));
        gridLists_[loc]->setSelectionMode(QAbstractItemView::NoSelection);
        gridLists_[loc]->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        column->addWidget(gridTitles_[loc]);
        column->addWidget(gridLists_[loc]);
    };
    addCase(columns[0], 0);
    addGrid(columns[0], 0);
    addTurret(columns[1], "CBoxLTTurret", editor_.armor.CBoxLTTurret);
    addCase(columns[1], 1);
    addGrid(columns[1], 1);
    addGrid(columns[1], 2);
    addCase(columns[1], 2);
    addTurret(columns[2], "CBoxHTurret", editor_.armor.CBoxHTurret);
    addGrid(columns[2], 7);
    addGrid(columns[2], 6);
    addCase(columns[2], 6);
    addTurret(columns[3], "CBoxRTTurret", editor_.armor.CBoxRTTurret);
    addCase(columns[3], 4);
    addGrid(columns[3], 4);
    addGrid(columns[3], 3);
    addCase(columns[3], 3);
    addCase(columns[4], 5);
    addGrid(columns[4], 5);
    for (auto* c : columns) c->addStretch(1);
    connect(critBinder_, &ModelBinder::userChanged, this, [this] { critBinder_->draw(); });
    scroll->setWidget(inner);
    return scroll;
}

void frmMainView::gridsChanged() {
    if (gridRefreshPending_) return;
    gridRefreshPending_ = true;
    QTimer::singleShot(0, this, [this] {
        gridRefreshPending_ = false;
        refreshGrids();
    });
}

void frmMainView::refreshGrids() {
    for (int loc = 0; loc < 8; ++loc) {
        const MechCritLocation& grid = editor_.CritLocation(loc);
        gridTitles_[loc]->setText(editor_.crits.titles[loc]);
        QListWidget* list = gridLists_[loc];
        list->clear();
        for (int i = 0; i < grid.MaxSlots(); ++i) {
            const LocCriticalSlot* slot = grid.SlotAt(i);
            list->addItem(slot ? grid.BuildCaption(*slot).trimmed() : QString());
        }
        // Every slot stays in view: the pane scrolls rather than squeezing a list.
        list->setMinimumSize(list->sizeHint());
    }
}

void frmMainView::refresh(EditorPane pane) {
    const bool all = pane == EditorPane::All;
    if (all || pane == EditorPane::Setup) refreshSetup();
    if (all || pane == EditorPane::Armor) refreshArmor();
    if (all || pane == EditorPane::Equipment) refreshEquipment();
    if (all || pane == EditorPane::Crits) refreshGrids();
    if (all || pane == EditorPane::Crits || pane == EditorPane::Armor) critBinder_->draw();
    if (all || pane == EditorPane::Chart) refreshChart();
    if (all || pane == EditorPane::History) refreshHistory();
}

void frmMainView::refreshSetup() { setupPane_->redraw(); }

void frmMainView::refreshArmor() {
    const ArmorPaneModel& a = editor_.armor;
    QString rows;
    rows += line(QStringLiteral("Armor type:"), a.cmboArmorType.Text());
    rows += line(QStringLiteral("Structure:"), a.cmboISType.Text());
    static const char* kCodes[11] = {"LA", "LT", "LL",    "RL",    "RT",   "RA",
                                     "CT", "H",  "LT(r)", "RT(r)", "CT(r)"};
    for (int i = 0; i < 11; ++i) rows += line(QString::fromLatin1(kCodes[i]), a.lblArmorLoc[i].caption);
    armorSummary_->setText(table(rows));
}

void frmMainView::refreshEquipment() {
    const EquipmentPaneModel& e = editor_.equipment;
    QString rows;
    rows += line(QStringLiteral("Available items:"), QString::number(e.LBoxAvailEQ.Count()));
    for (const WeaponListEntry& w : e.LBoxSelEQ.Entries()) rows += line(QString(), w.text);
    equipmentSummary_->setText(table(rows));
}

void frmMainView::refreshChart() {
    const ChartPaneModel& c = editor_.chart;
    chartSummary_->setText(table(line(QStringLiteral("Chart:"), c.cmboChartType.Text()) +
                                 line(QStringLiteral("Gunnery skill:"), c.cmboGunSkill.Text())));
}

void frmMainView::refreshHistory() {
    const HistoryPaneModel& h = editor_.history;
    static const char* kHistory[13] = {"Manufacturer",   "Factory Location",  "Engine Manufacturer",
                                       "Armor Type",     "Chassis Model",     "Communications System",
                                       "Jump Jet Model", "Targ/Track System", "Overview",
                                       "Capabilities",   "Deployment",        "Battle History",
                                       "Known Variants"};
    QString rows;
    for (int i = 0; i < 13; ++i)
        rows += line(QString::fromLatin1(kHistory[i]) + QStringLiteral(":"),
                     h.texts[i].isEmpty() ? QStringLiteral("Unknown") : h.texts[i]);
    historySummary_->setText(table(rows));
}
