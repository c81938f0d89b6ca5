#include "ui/allocation/CritLocationsPane.h"

#include <QGridLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "design/DesignWorkspace.h"
#include "rules/Vocabulary.h"
#include "ui/allocation/MechCritLocationWidget.h"

namespace {

// The window's eight grids as stored: title, slot count, the title in bold and the slot
// labels on light grey. The labels' faces and sizes are the grid's own (title 8.25 pt
// bold, slots 6.75 pt); the fonts stored here are the grids' own surface fonts.
struct StoredGrid {
    const char* title;
    int slotCount;
};
constexpr StoredGrid kStoredGrids[8] = {
    {"Left Arm", 12},    {"Left Torso", 12}, {"Left Leg", 6},      {"Right Leg", 6},
    {"Right Torso", 12}, {"Right Arm", 12},  {"Center Torso", 12}, {"Head", 6},
};

// Where each body location sits: its column, and whether it heads the column or stands
// under the grid that does.
struct Place {
    int column;
    bool top;
};
constexpr Place kPlaces[8] = {
    {0, true},   // left arm
    {1, true},   // left torso
    {1, false},  // left leg, under the left torso
    {3, false},  // right leg, under the right torso
    {3, true},   // right torso
    {4, true},   // right arm
    {2, false},  // centre torso, under the head
    {2, true},   // head
};
// The grids of each column from the top (-1: none).
constexpr int kColumns[5][2] = {{0, -1}, {1, 2}, {7, 6}, {4, 3}, {5, -1}};

}  // namespace

PropertyBag CritLocationsPane::StoredGridProperties(int location) {
    const StoredGrid& g = kStoredGrids[std::clamp(location, 0, 7)];
    PropertyBag bag;
    bag.Set(QStringLiteral("TitleBold"), true);
    bag.Set(QStringLiteral("TitleFont"),
            CritFont{QStringLiteral("Liberation Sans"), 8.25, true, false}.ToText());
    bag.Set(QStringLiteral("SlotFont"),
            CritFont{QStringLiteral("Liberation Sans"), 6.75, false, false}.ToText());
    bag.Set(QStringLiteral("SlotColor"), 0xE0E0E0);
    bag.Set(QStringLiteral("MaxSlots"), g.slotCount);
    bag.Set(QStringLiteral("Title"), QString::fromLatin1(g.title));
    return bag;
}

CritFont CritLocationsPane::AmbientFont() const {
    const QFont f = font();
    return CritFont{f.family(), f.pointSizeF() > 0 ? f.pointSizeF() : 8.25, f.bold(), f.italic()};
}

CritLocationsPane::CritLocationsPane(DesignWorkspace& workspace, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("paneCritLocations"));
    // Row 0 holds the stacks above the grids of the top row, bottom-aligned so that their
    // grids start on one line; row 1 holds each column's grids with the stacks below them.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(4);
    for (size_t loc = 0; loc < kCritLocationCount; ++loc) {
        above_[loc] = new QVBoxLayout();
        below_[loc] = new QVBoxLayout();
        for (QVBoxLayout* stack : {above_[loc], below_[loc]}) {
            stack->setContentsMargins(0, 0, 0, 0);
            stack->setSpacing(4);
        }
    }
    for (int loc = 0; loc < kCritLocationCount; ++loc) {
        MechCritLocation& grid = workspace.CritLocation(loc);
        auto* w = new MechCritLocationWidget(grid, loc, this);
        grids_[static_cast<size_t>(loc)] = w;
        QSizePolicy keepRoom = w->sizePolicy();
        keepRoom.setRetainSizeWhenHidden(true);
        w->setSizePolicy(keepRoom);
        grid.ReadProperties(StoredGridProperties(loc), AmbientFont());
        // The slot count stored with the window is that of a new design; the grid may
        // hold another already (a design laid before the window was built), and its slot
        // array is what the labels must follow.
        const int slotCount = workspace.Slots(loc).SlotCount();
        if (grid.MaxSlots() != slotCount) grid.SetMaxSlots(slotCount);
        grid.SetMyLoc(loc);
        grid.RefreshCrits(true);

        connect(w, &MechCritLocationWidget::MouseDown, this, &CritLocationsPane::MouseDown);
        connect(w, &MechCritLocationWidget::MouseMove, this, &CritLocationsPane::MouseMove);
        connect(w, &MechCritLocationWidget::MouseUp, this, &CritLocationsPane::MouseUp);
        connect(w, &MechCritLocationWidget::SlotTextChange, this, &CritLocationsPane::SlotTextChange);
        connect(w, &MechCritLocationWidget::SlotClick, this, &CritLocationsPane::SlotClick);
        connect(w, &MechCritLocationWidget::SlotDoubleClick, this, &CritLocationsPane::SlotDoubleClick);
        connect(w, &MechCritLocationWidget::SlotMouseDown, this, &CritLocationsPane::SlotMouseDown);
        connect(w, &MechCritLocationWidget::SlotMouseMove, this, &CritLocationsPane::SlotMouseMove);
        connect(w, &MechCritLocationWidget::SlotMouseUp, this, &CritLocationsPane::SlotMouseUp);
        connect(w, &MechCritLocationWidget::Resized, this, &CritLocationsPane::Resized);
        connect(w, &MechCritLocationWidget::DragOver, this, &CritLocationsPane::DragOver);
        connect(w, &MechCritLocationWidget::DragDrop, this, &CritLocationsPane::DragDrop);
        connect(w, &MechCritLocationWidget::FocusChanged, this, &CritLocationsPane::FocusChanged);
    }
    for (int c = 0; c < 5; ++c) {
        auto* column = new QVBoxLayout();
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        for (int loc : kColumns[c]) {
            if (loc < 0) continue;
            const auto at = static_cast<size_t>(loc);
            if (kPlaces[loc].top)
                layout->addLayout(above_[at], 0, c, Qt::AlignBottom);
            else
                column->addLayout(above_[at]);
            column->addWidget(grids_[at]);
            column->addLayout(below_[at]);
        }
        auto* end = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
        column->addItem(end);
        columns_[static_cast<size_t>(c)] = column;
        columnEnds_[static_cast<size_t>(c)] = end;
        layout->addLayout(column, 1, c);
        layout->setColumnStretch(c, 1);
    }
    layout->setRowStretch(1, 1);
}

void CritLocationsPane::ShowGrids(const std::array<bool, 8>& visible) {
    for (size_t loc = 0; loc < grids_.size(); ++loc)
        if (grids_[loc]->isHidden() == visible[loc]) grids_[loc]->setVisible(visible[loc]);
}

void CritLocationsPane::AddAbove(int location, QWidget* widget, Qt::Alignment alignment) {
    above_.at(static_cast<size_t>(location))->addWidget(widget, 0, alignment);
}

void CritLocationsPane::AddBelow(int location, QWidget* widget, int stretch, Qt::Alignment alignment) {
    QVBoxLayout* stack = below_.at(static_cast<size_t>(location));
    stack->addWidget(widget, stretch, alignment);
    if (stretch <= 0) return;
    // The widget takes the height left in its column in place of the closing stretch.
    const auto c = static_cast<size_t>(kPlaces[location].column);
    columns_[c]->setStretchFactor(stack, stretch);
    if (columnEnds_[c] != nullptr) {
        columns_[c]->removeItem(columnEnds_[c]);
        delete columnEnds_[c];
        columnEnds_[c] = nullptr;
    }
}
