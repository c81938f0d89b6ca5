/*
 * Builds the controls for equipment that still waits for slots and keeps them in step with the
 * editor. refresh redraws both lists from the editor, with drawing_ set so the list's selection
 * signals don't write back meanwhile. A press goes to an editor handler, which answers whether a
 * drag may start; if so, dragArmed_ records the list and pressPos_ the press point. The viewport
 * event filter starts a QDrag once the left button has moved far enough. Item-list presses are
 * handled entirely in the filter. Weapon-list presses run from QListWidget::pressed, after the
 * list has updated its selection.
 */
#include "ui/allocation/UnallocatedItemsPane.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "common/PaneControls.h"
#include "editor/DesignEditor.h"
#include "ui/allocation/MechCritLocationWidget.h"
#include "ui/equipment/ListWidgetSync.h"

namespace {

// The lists' names are the drag sources' names that the grids tell apart.
const QString& kWeaponListName = kDragSourceWeapons;
// The list object names are set from these, so the drag source text equals the list's name.
const QString& kItemListName = kDragSourceItems;

// Any other button gives 0.
int buttonBits(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return MouseBits::Left;
        case Qt::RightButton: return MouseBits::Right;
        case Qt::MiddleButton: return MouseBits::Middle;
        default: return 0;
    }
}

// Combined bits: for example Shift+Ctrl gives MouseBits::Shift | MouseBits::Ctrl.
int shiftBits(Qt::KeyboardModifiers modifiers) {
    int bits = 0;
    if (modifiers & Qt::ShiftModifier) bits |= MouseBits::Shift;
    if (modifiers & Qt::ControlModifier) bits |= MouseBits::Ctrl;
    // Alt is 4 in the numbering the grid signals use.
    if (modifiers & Qt::AltModifier) bits |= 4;
    return bits;
}

}  // namespace

UnallocatedItemsPane::UnallocatedItemsPane(DesignEditor& editor, QWidget* host)
    : QObject(host), editor_(editor), unallocatedList_(editor.Handle(editor.Crits().lboxUnallocatedEQ)) {
    setObjectName(QStringLiteral("paneUnallocated"));

    lblUnallocatedEQ_ = new QLabel(QStringLiteral("Weapons "), host);
    lblUnallocatedEQ_->setObjectName(QStringLiteral("lblUnallocatedEQ"));
    lboxUnallocatedEQ_ = new QListWidget(host);
    lboxUnallocatedEQ_->setObjectName(kWeaponListName);
    MarkShownControl(lboxUnallocatedEQ_, &editor_.Crits().lboxUnallocatedEQ);
    lboxUnallocatedEQ_->setSelectionMode(QAbstractItemView::ExtendedSelection);

    lblUnallocatedItems_ = new QLabel(QStringLiteral("Non-Weapon Items"), host);
    lblUnallocatedItems_->setObjectName(QStringLiteral("lblUnallocatedItems"));
    lvUnallocatedItems_ = new QTreeWidget(host);
    lvUnallocatedItems_->setObjectName(kItemListName);
    lvUnallocatedItems_->setColumnCount(3);
    lvUnallocatedItems_->setHeaderLabels({QStringLiteral("#"), QStringLiteral("Item"), QStringLiteral("Crits")});
    lvUnallocatedItems_->setRootIsDecorated(false);
    lvUnallocatedItems_->setSelectionMode(QAbstractItemView::SingleSelection);
    lvUnallocatedItems_->setAllColumnsShowFocus(true);
    // The name column stretches; the count and crits columns stay at 30 and 40 pixels.
    lvUnallocatedItems_->header()->setStretchLastSection(false);
    lvUnallocatedItems_->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    lvUnallocatedItems_->setColumnWidth(0, 30);
    lvUnallocatedItems_->setColumnWidth(2, 40);

    PButClearCrits_ = new QPushButton(QStringLiteral("Clear All Crits"), host);
    PButClearCrits_->setObjectName(QStringLiteral("PButClearCrits"));
    PButCompactCrits_ = new QPushButton(QStringLiteral("Compact Crits"), host);
    PButCompactCrits_->setObjectName(QStringLiteral("PButCompactCrits"));
    // With auto-default off, these buttons do not become the default button that Enter presses
    // when they get the focus.
    for (QPushButton* b : {PButClearCrits_, PButCompactCrits_}) b->setAutoDefault(false);

    mnuPopAuto_ = new QMenu(lvUnallocatedItems_);
    mnuPopAuto_->setObjectName(QStringLiteral("mnuPopAuto"));
    // Initial captions only. pressItemList sets them again from the editor before each showing.
    mnuPopAutoDo_ = mnuPopAuto_->addAction(editor_.Allocation().RowMenu().doCaption);
    mnuPopAutoDo_->setObjectName(QStringLiteral("mnuPopAutoDo"));
    mnuPopAutoSelect_ = mnuPopAuto_->addAction(editor_.Allocation().RowMenu().selectCaption);
    mnuPopAutoSelect_->setObjectName(QStringLiteral("mnuPopAutoSelect"));
    // The default blocks in QMenu::exec and returns the chosen action, or nullptr when the menu is
    // dismissed.
    execMenu = [](QMenu& menu, const QPoint& at) { return menu.exec(at); };

    connect(PButClearCrits_, &QPushButton::clicked, this,
            [this] { editor_.Allocation().PButClearCrits_Click(); });
    connect(PButCompactCrits_, &QPushButton::clicked, this,
            [this] { editor_.Allocation().PButCompactCrits_Click(); });
    connect(lboxUnallocatedEQ_, &QListWidget::itemSelectionChanged, this, [this] {
        // Skipped while drawing_ is set, so refresh's own redraw is not copied back into the
        // editor as a user choice.
        if (!drawing_) PullListSelection(lboxUnallocatedEQ_, editor_, unallocatedList_);
    });
    connect(lboxUnallocatedEQ_, &QListWidget::currentRowChanged, this, [this] {
        if (!drawing_) PullListSelection(lboxUnallocatedEQ_, editor_, unallocatedList_);
    });
    // The press reaches the handlers after the list has made its selection.
    connect(lboxUnallocatedEQ_, &QListWidget::pressed, this, [this] {
        // The pressed signal carries no button, so the held buttons are read and checked left
        // first, then right. With left and right both held, left is used. Any other case counts as
        // middle.
        const Qt::MouseButtons held = QApplication::mouseButtons();
        const Qt::MouseButton button = (held & Qt::LeftButton)    ? Qt::LeftButton
                                       : (held & Qt::RightButton) ? Qt::RightButton
                                                                  : Qt::MiddleButton;
        pressWeaponList(button, QApplication::keyboardModifiers());
    });
    // Mouse events arrive at the viewports, not at the list widgets themselves.
    lboxUnallocatedEQ_->viewport()->installEventFilter(this);
    lvUnallocatedItems_->viewport()->installEventFilter(this);
    refresh();
}

void UnallocatedItemsPane::pressWeaponList(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    // Copied first so the editor's handler sees the selection this press made.
    PullListSelection(lboxUnallocatedEQ_, editor_, unallocatedList_);
    dragArmed_ = nullptr;
    const bool drag =
        editor_.Allocation().lboxUnallocatedEQ_MouseDown(buttonBits(button), shiftBits(modifiers));
    // A refusal may have deselected an entry.
    refresh();
    // The list is armed only when the handler allows a drag, and only after the redraw.
    if (drag) dragArmed_ = lboxUnallocatedEQ_;
}

void UnallocatedItemsPane::pressItemList(const QPoint& viewportPos, Qt::MouseButton button,
                                         const QPoint& globalPos) {
    // Any earlier arm ends with a new press.
    dragArmed_ = nullptr;
    QTreeWidgetItem* hit = lvUnallocatedItems_->itemAt(viewportPos);
    // A press on empty space does nothing, and the filter still consumes it.
    if (!hit) return;
    // Rows are 1-based for the editor: the first row is 1, matching drawItemRows.
    const int row = lvUnallocatedItems_->indexOfTopLevelItem(hit) + 1;
    lvUnallocatedItems_->setCurrentItem(hit);
    const bool drag = editor_.Allocation().lvUnallocatedItems_MouseDown(row, buttonBits(button));
    // A press that arms a drag returns here, so it never shows the row menu.
    if (drag) {
        dragArmed_ = lvUnallocatedItems_;
        return;
    }
    if (button != Qt::RightButton) return;
    // Captions and the select entry's visibility are read after the handler, which may have
    // changed the row menu.
    mnuPopAutoDo_->setText(editor_.Allocation().RowMenu().doCaption);
    mnuPopAutoSelect_->setText(editor_.Allocation().RowMenu().selectCaption);
    mnuPopAutoSelect_->setVisible(editor_.Allocation().RowMenu().selectVisible);
    QAction* chosen = execMenu(*mnuPopAuto_, globalPos);
    if (chosen == mnuPopAutoDo_)
        editor_.Allocation().mnuPopAutoDo_Click();
    else if (chosen == mnuPopAutoSelect_)
        editor_.Allocation().mnuPopAutoSelect_Click();
    // Redraws whether or not an entry was chosen.
    refresh();
}

bool UnallocatedItemsPane::eventFilter(QObject* watched, QEvent* event) {
    const bool items = watched == lvUnallocatedItems_->viewport();
    const bool weapons = watched == lboxUnallocatedEQ_->viewport();
    if (!items && !weapons) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Viewport coordinates, the same ones later moves are compared in.
            pressPos_ = mouse->position().toPoint();
            if (items) {
                pressItemList(pressPos_, mouse->button(), mouse->globalPosition().toPoint());
                // The row is selected by the handler; the menu has run for the right button.
                return true;
            }
            // The press then reaches the weapon list, whose pressed signal runs pressWeaponList
            // and may arm it again.
            dragArmed_ = nullptr;
            break;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // A drag needs an armed list that owns this viewport, the left button held, and a move
            // of at least the start distance. For example, a press at (10,10) and a move to
            // (13,12) gives a Manhattan length of 5, so with a start distance of 10 no drag
            // starts.
            if (dragArmed_ && dragArmed_->isAncestorOf(static_cast<QWidget*>(watched)) &&
                (mouse->buttons() & Qt::LeftButton) &&
                (mouse->position().toPoint() - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
                QWidget* source = dragArmed_;
                // Disarmed before the drag runs, so later moves cannot start a second drag.
                dragArmed_ = nullptr;
                startDrag(source, source == lboxUnallocatedEQ_ ? kWeaponListName : kItemListName);
                return true;
            }
            // The item list never sees mouse moves; the weapon list does.
            if (items) return true;
            break;
        }
        case QEvent::MouseButtonRelease:
            dragArmed_ = nullptr;
            break;
        case QEvent::MouseButtonDblClick:
            // Double clicks on the item list are consumed, so the tree's own double-click handling
            // never runs.
            if (items) return true;
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

QMimeData* UnallocatedItemsPane::DragData(const QString& sourceName) {
    auto* data = new QMimeData();
    // The payload is the source name as UTF-8 text under the drag MIME type.
    data->setData(QString::fromLatin1(MechCritLocationWidget::kDragSourceMime), sourceName.toUtf8());
    return data;
}

void UnallocatedItemsPane::startDrag(QWidget* source, const QString& sourceName) {
    // exec blocks until the drop or cancel and offers only a move. The redraw after it shows what
    // a drop may have placed.
    auto* drag = new QDrag(source);
    drag->setMimeData(DragData(sourceName));
    drag->exec(Qt::MoveAction);
    refresh();
}

void UnallocatedItemsPane::drawItemRows() {
    const UnallocatedItemsList& rows = editor_.UnallocatedItems();
    // Signals are blocked while rows are rebuilt, so the redraw emits no selection or current-item
    // changes.
    const QSignalBlocker block(lvUnallocatedItems_);
    // The current row index is kept to restore it. If the list has shrunk below that index, no row
    // is made current.
    const int selected = lvUnallocatedItems_->currentItem()
                             ? lvUnallocatedItems_->indexOfTopLevelItem(lvUnallocatedItems_->currentItem())
                             : -1;
    // Surplus rows are deleted from the end and existing ones are reused. For example, 5 rows
    // shown against 3 in the editor deletes rows 4 and 5 and updates rows 1 to 3.
    while (lvUnallocatedItems_->topLevelItemCount() > rows.RowCount())
        delete lvUnallocatedItems_->takeTopLevelItem(lvUnallocatedItems_->topLevelItemCount() - 1);
    for (int row = 1; row <= rows.RowCount(); ++row) {
        const UnallocatedItemRow& r = rows.Row(row);
        QTreeWidgetItem* item = lvUnallocatedItems_->topLevelItem(row - 1);
        if (!item) item = new QTreeWidgetItem(lvUnallocatedItems_);
        const QStringList texts = {QString::number(r.count), r.name, QString::number(r.unitSlots)};
        for (int c = 0; c < 3; ++c)
            if (item->text(c) != texts.at(c)) item->setText(c, texts.at(c));
        // The item's code is kept on column 0 under Qt::UserRole.
        item->setData(0, Qt::UserRole, r.code);
    }
    if (selected >= 0 && selected < lvUnallocatedItems_->topLevelItemCount())
        lvUnallocatedItems_->setCurrentItem(lvUnallocatedItems_->topLevelItem(selected));
}

void UnallocatedItemsPane::refresh() {
    drawing_ = true;
    DrawListWidget(lboxUnallocatedEQ_, editor_.Crits().lboxUnallocatedEQ);
    drawItemRows();
    drawing_ = false;
}
