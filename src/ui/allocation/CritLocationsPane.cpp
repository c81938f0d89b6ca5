#include "ui/allocation/CritLocationsPane.h"

#include <QGridLayout>

#include "design/DesignWorkspace.h"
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

// Where each body location sits: row, column, rows spanned.
struct Place {
    int row, column, rowSpan;
};
constexpr Place kPlaces[8] = {
    {0, 0, 2},  // left arm
    {0, 1, 2},  // left torso
    {2, 1, 1},  // left leg
    {2, 3, 1},  // right leg
    {0, 3, 2},  // right torso
    {0, 4, 2},  // right arm
    {1, 2, 1},  // centre torso
    {0, 2, 1},  // head
};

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
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(4);
    for (int loc = 0; loc < 8; ++loc) {
        MechCritLocation& grid = workspace.CritLocation(loc);
        auto* w = new MechCritLocationWidget(grid, loc, this);
        grids_[static_cast<size_t>(loc)] = w;
        grid.ReadProperties(StoredGridProperties(loc), AmbientFont());
        // The slot count stored with the window is that of a new design; the grid may
        // hold another already (a design laid before the window was built), and its slot
        // array is what the labels must follow.
        const int slotCount = workspace.Slots(loc).SlotCount();
        if (grid.MaxSlots() != slotCount) grid.SetMaxSlots(slotCount);
        grid.SetMyLoc(loc);
        grid.RefreshCrits(true);
        const Place& p = kPlaces[loc];
        layout->addWidget(w, p.row, p.column, p.rowSpan, 1, Qt::AlignTop);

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
    for (int c = 0; c < 5; ++c) layout->setColumnStretch(c, 1);
    layout->setRowStretch(3, 1);
}
