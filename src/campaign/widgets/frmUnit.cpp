/*
 * Builds the unit management dialog around a UnitWindowModel and mirrors it: each command runs on
 * the model, then Refresh rebuilds the tree from the model's rows, name and totals. The model
 * reaches back through three hooks: the member editor runner; the input hook, which disables the
 * widgets during loads, saves and printing and refreshes when they end; and the status hook, which
 * feeds the status bar. refreshing_ marks a rebuild, so the widget signals it raises are not taken
 * as the user's edits. Closing goes through CanClose, and InstallUnitWindow registers the opener
 * that shows the window modally.
 */
#include "campaign/widgets/frmUnit.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

#include "campaign/MemberEditorModel.h"
#include "campaign/UnitPrint.h"
#include "campaign/widgets/frmUnitEdit.h"
#include "common/widgets/CodePageBoxes.h"
#include "common/widgets/StatusNote.h"
#include "design/widgets/DesignHost.h"
#include "design/widgets/WindowOpeners.h"

frmUnit::frmUnit(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Unit Management"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    menuBar = new QMenuBar(this);
    mnuFile = menuBar->addMenu(QStringLiteral("&File"));
    mnuFileLoad = mnuFile->addAction(QStringLiteral("&Load Unit"));
    mnuFileLoad->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    mnuFileSave = mnuFile->addAction(QStringLiteral("&Save Unit"));
    mnuFileSave->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    mnuFilePrint = mnuFile->addAction(QStringLiteral("&Print Selected Mechs"));
    mnuFilePrint->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    // Adding the actions to the dialog itself keeps their shortcuts working anywhere in the
    // window; the input hook enables and disables them together with the menu.
    for (QAction* a : {mnuFileLoad, mnuFileSave, mnuFilePrint}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    outer->setMenuBar(menuBar);

    auto* body = new QVBoxLayout();
    body->setContentsMargins(8, 8, 8, 4);
    auto* top = new QHBoxLayout();
    lvwUnit = new QTreeWidget(this);
    lvwUnit->setRootIsDecorated(false);
    lvwUnit->setAllColumnsShowFocus(true);
    lvwUnit->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwUnit->setHeaderLabels(UnitColumnHeaders());
    lvwUnit->header()->setSectionsClickable(true);
    // The view never sorts: a header click goes to the model, which reorders its rows, and Refresh
    // then rebuilds the tree in that order.
    lvwUnit->header()->setSortIndicatorShown(false);
    const int widths[kUnitColumnCount] = {120, 85, 85, 170, 90, 55, 80};
    for (int c = 0; c < kUnitColumnCount; ++c) lvwUnit->setColumnWidth(c, widths[c]);
    lvwUnit->headerItem()->setTextAlignment(kColBV, Qt::AlignRight);
    lvwUnit->headerItem()->setTextAlignment(kColAdjustedBV, Qt::AlignRight);
    lvwUnit->setMinimumSize(560, 220);
    top->addWidget(lvwUnit, 1);
    auto* side = new QVBoxLayout();
    cmdAdd = new QPushButton(QStringLiteral("Add"), this);
    cmdDelete = new QPushButton(QStringLiteral("Delete"), this);
    cmdEdit = new QPushButton(QStringLiteral("Edit"), this);
    cmdDone = new QPushButton(QStringLiteral("Done"), this);
    side->addWidget(cmdAdd);
    side->addWidget(cmdDelete);
    side->addWidget(cmdEdit);
    side->addStretch();
    side->addWidget(cmdDone);
    top->addLayout(side);
    body->addLayout(top, 1);

    Frame1 = new QGroupBox(QStringLiteral("Stats"), this);
    auto* stats = new QGridLayout(Frame1);
    Label1 = new QLabel(QStringLiteral("Unit name:"), Frame1);
    txtUnitName = new QLineEdit(Frame1);
    txtUnitName->setMaxLength(kUnitNameMaxLength);
    GuardCodePage(txtUnitName);  // stored in the unit file in its 8-bit code page
    lblInfo = new QLabel(Frame1);
    stats->addWidget(Label1, 0, 0);
    stats->addWidget(txtUnitName, 0, 1);
    stats->addWidget(lblInfo, 1, 0, 1, 2);
    body->addWidget(Frame1);
    outer->addLayout(body, 1);
    sbarInfo = new QStatusBar(this);
    sbarInfo->setSizeGripEnabled(false);
    outer->addWidget(sbarInfo);

    // The member editor opens modally over this window, and its result is the go-ahead that Add
    // and Edit wait for.
    model_.setMemberEditorRunner([this](MemberEditorModel& m) { return ShowMemberEditor(m, this); });
    model_.setInputHook([this](bool on) {
        // What a command did is shown as soon as it ends, before any message it then gives.
        if (on) Refresh();
        menuBar->setEnabled(on);
        for (QAction* a : {mnuFileLoad, mnuFileSave, mnuFilePrint}) a->setEnabled(on);
        for (QWidget* w :
             {static_cast<QWidget*>(lvwUnit), static_cast<QWidget*>(cmdAdd), static_cast<QWidget*>(cmdDelete),
              static_cast<QWidget*>(cmdEdit), static_cast<QWidget*>(cmdDone), static_cast<QWidget*>(Frame1)})
            w->setEnabled(on);
    });
    // The printing's progress, then where its sheets were written: a path too long for the
    // bar is cut in its middle so that the file's name shows.
    auto* note = new StatusNote(*sbarInfo);
    model_.setStatusHook([note](const QString& text) { note->Show(text); });

    connect(cmdAdd, &QPushButton::clicked, this, [this] {
        model_.Add();
        Refresh();
    });
    connect(cmdEdit, &QPushButton::clicked, this, [this] {
        model_.Edit(SelectedRow());
        Refresh();
    });
    connect(cmdDelete, &QPushButton::clicked, this, [this] {
        model_.Delete(SelectedRow());
        Refresh();
    });
    connect(cmdDone, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(lvwUnit->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        model_.ClickColumn(column);
        Refresh();
    });
    connect(lvwUnit, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        // Only the check state in column 0 is a user's tick; the changes Refresh makes while it
        // fills the tree are ignored.
        if (refreshing_ || column != 0) return;
        model_.SetChecked(lvwUnit->indexOfTopLevelItem(item), item->checkState(0) == Qt::Checked);
    });
    connect(txtUnitName, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!refreshing_) model_.setUnitName(t);
    });
    connect(mnuFileLoad, &QAction::triggered, this, [this] {
        model_.LoadUnit();
        Refresh();
    });
    connect(mnuFileSave, &QAction::triggered, this, [this] {
        model_.SaveUnit();
        Refresh();
    });
    // No Refresh follows here: releasing the model's input lock calls the input hook, which
    // refreshes the window.
    connect(mnuFilePrint, &QAction::triggered, this, [this] { UnitPrint(model_); });
    Refresh();
}

void frmUnit::Refresh() {
    refreshing_ = true;
    // The selection is kept by position, not by member, so after a sort or a delete the same row
    // number is selected if it still exists.
    const int selected = SelectedRow();
    lvwUnit->clear();
    for (const UnitRow& row : model_.list().rows()) {
        auto* item = new QTreeWidgetItem(lvwUnit);
        // Each column's text is copied as the model holds it; the two BV columns are right-aligned
        // to match their headers.
        for (int c = 0; c < kUnitColumnCount; ++c) item->setText(c, row.texts[std::size_t(c)]);
        item->setTextAlignment(kColBV, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(kColAdjustedBV, Qt::AlignRight | Qt::AlignVCenter);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, row.checked ? Qt::Checked : Qt::Unchecked);
    }
    if (selected >= 0 && selected < lvwUnit->topLevelItemCount())
        lvwUnit->setCurrentItem(lvwUnit->topLevelItem(selected));
    // The names are compared first, so an unchanged name is not set again, which would reset the
    // cursor in the box.
    if (txtUnitName->text() != model_.unitName()) txtUnitName->setText(model_.unitName());
    lblInfo->setText(model_.infoText());
    refreshing_ = false;
}

int frmUnit::SelectedRow() const {
    QTreeWidgetItem* item = lvwUnit->currentItem();
    // A current item that is not selected counts as no selection and gives -1, which Edit and
    // Delete ignore.
    if (!item || !item->isSelected()) return -1;
    return lvwUnit->indexOfTopLevelItem(item);
}

void frmUnit::done(int result) {
    // QDialog::reject also ends in done, so dismissing the window asks too; a refused close
    // refreshes the window to show what a cancelled or failed save left.
    if (!model_.CanClose()) {
        Refresh();
        return;
    }
    QDialog::done(result);
}

void ShowUnitWindow(QWidget* owner, QString& memberFolder) {
    // exec blocks until the dialog closes, so memberFolder only has to outlive this call.
    frmUnit window(owner);
    window.model().KeepMemberFolderIn(memberFolder);
    window.exec();
}

void InstallUnitWindow() {
    // The member editor's folder is kept for the program run.
    auto memberFolder = std::make_shared<QString>();
    WindowOpeners::Set(SubsystemWindow::Unit, [memberFolder](DesignHost& owner) {
        ShowUnitWindow(owner.HostWidget(), *memberFolder);
    });
}
