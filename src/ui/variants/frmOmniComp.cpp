/*
 * A resizable dialog that shows an OmniComparisonModel on two tabs, each holding a flat report
 * list. SetupData hands the design to the model and then fills both lists. A click on a breakdown
 * column header goes to the model, which keeps the sort state, and the breakdown list is then
 * rebuilt in the model's order. Placement is in twips: the constructor sets the starting boxes,
 * and layOut recomputes them from the window's current size on every show and resize. A tab change
 * re-places only the list of the newly current page.
 */
#include "ui/variants/frmOmniComp.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>

#include "common/widgets/Twips.h"
#include "valuation/widgets/TwipsGeometry.h"

namespace {

// Every column gets the same width, columnTwips converted to pixels. Without root decoration the
// rows draw flat, with no expand indent.
QTreeWidget* ReportList(const char* name, const QStringList& headers, double columnTwips, QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setHeaderLabels(headers);
    for (int c = 0; c < headers.size(); ++c) list->setColumnWidth(c, TwipsToPixelsX(columnTwips));
    return list;
}

// Forwards a layout box, already in twips, to PlaceTwips.
void PlaceBox(QWidget* w, const OmniComparisonLayout::Box& b) {
    PlaceTwips(w, b.left, b.top, b.width, b.height);
}

}  // namespace

frmOmniComp::frmOmniComp(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmOmniComp"));
    setWindowTitle(QStringLiteral("Variant Comparison"));
    setSizeGripEnabled(true);
    setFont(DialogFont());

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* page0 = new QWidget;
    auto* page1 = new QWidget;
    // Each list is parented to its own tab page, so its geometry is relative to that page and not
    // to the tab control.
    lvwBreakdown = ReportList("lvwBreakdown", OmniComparisonModel::BreakdownHeaders(), 1440, page0);
    lvwWeap = ReportList("lvwWeap", OmniComparisonModel::WeaponHeaders(), 2500, page1);
    SSTab1->addTab(page0, QStringLiteral("Data Breakdown"));
    SSTab1->addTab(page1, QStringLiteral("Weapon Breakdown"));
    SSTab1->setCurrentIndex(0);

    cmdDone = new QPushButton(QStringLiteral("Done"), this);
    cmdDone->setObjectName(QStringLiteral("cmdDone"));
    // With autoDefault off, Done does not become the default button when it gets focus, so Enter
    // does not close the dialog through it.
    cmdDone->setAutoDefault(false);
    connect(cmdDone, &QPushButton::clicked, this, &QDialog::accept);

    // The tree's own sorting is never enabled. A header click only tells the model the column, and
    // the indicator drawn afterwards reflects the model's state.
    lvwBreakdown->header()->setSectionsClickable(true);
    connect(lvwBreakdown->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        model_.BreakdownColumnClicked(column);
        fillBreakdown();
    });
    // The tab control itself has not moved on a tab change. Only the list on the newly shown page
    // needs a place, because only the current page's list is placed by layOut.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { layOut(true); });

    // These starting boxes stand until the first showEvent runs layOut.
    PlaceTwips(SSTab1, 120, 120, 7935, 3855);
    PlaceTwips(cmdDone, 6480, 4080, 1575, 375);
    resize(TwipsToPixelsX(8160), TwipsToPixelsY(4545));
}

// The model must be set up first, because both lists read their rows from it.
void frmOmniComp::SetupData(const Mech& mech) {
    model_.SetupData(mech);
    fillBreakdown();
    // Clearing first lets SetupData be called again without adding the weapon rows twice.
    lvwWeap->clear();
    for (const OmniWeaponRow& row : model_.WeaponRows())
        lvwWeap->addTopLevelItem(new QTreeWidgetItem(QStringList{row.variant, row.weapons}));
}

// The rows are rebuilt in whatever order the model holds after its last column click. The
// indicator is shown only while the model reports a sort.
void frmOmniComp::fillBreakdown() {
    lvwBreakdown->clear();
    for (const QStringList& row : model_.Breakdown()) lvwBreakdown->addTopLevelItem(new QTreeWidgetItem(row));
    QHeaderView* header = lvwBreakdown->header();
    header->setSortIndicatorShown(model_.Sorted());
    if (model_.Sorted())
        header->setSortIndicator(model_.SortColumn(),
                                 model_.SortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// The window's pixel size is turned into twips with the screen's twips-per-pixel ratios, the
// layout is computed in twips, and each box is converted back to pixels. tabChangeOnly skips
// moving Done and the tab control.
void frmOmniComp::layOut(bool tabChangeOnly) {
    const double tx = TwipsPerPixelX(screen());
    const double ty = TwipsPerPixelY(screen());
    const OmniComparisonLayout l = LayOutOmniComparison(int(width() * tx), int(height() * ty));
    if (!tabChangeOnly) {
        PlaceBox(cmdDone, l.done);
        PlaceBox(SSTab1, l.tabs);
    }
    // The list sits inside the tab page, which starts below the tab bar: its place within
    // the tab control is kept by moving it up by the page's own offset.
    QTreeWidget* list = SSTab1->currentIndex() == 0 ? lvwBreakdown : lvwWeap;
    QWidget* page = SSTab1->currentWidget();
    // With no current page there is no list to place.
    if (!page) return;
    const QPoint pageOffset = page->mapTo(SSTab1, QPoint(0, 0));
    // The offset is clamped at 0, so a layout box above or left of the page's origin still starts
    // inside the page.
    list->setGeometry(std::max(0, TwipsToPixelsX(l.list.left) - pageOffset.x()),
                      std::max(0, TwipsToPixelsY(l.list.top) - pageOffset.y()), TwipsToPixelsX(l.list.width),
                      TwipsToPixelsY(l.list.height));
}

// The parts follow every size change, including ones made with the size grip.
void frmOmniComp::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layOut(false);
}

// The first real layout happens here, once the window has its final size and screen.
void frmOmniComp::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    layOut(false);
}
