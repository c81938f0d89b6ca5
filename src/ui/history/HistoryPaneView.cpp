/*
 * Builds the history tab's widgets at twip positions and keeps them in step with the HistoryPane
 * model, widening the layout where captions or tab titles need more room. refresh() copies the
 * model into the widgets with updating_ set, so the combo, text and tab signals it causes are not
 * sent back. User edits go to HistoryUserActions, which changes the model and reports back.
 * Caption clicks, caught by eventFilter, and double clicks on a weapon row open modal dialogs
 * through callbacks that the actions call.
 */
#include "ui/history/HistoryPaneView.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>

#include "common/Numbers.h"
#include "common/widgets/CodePageBoxes.h"
#include "common/widgets/Twips.h"
#include "design/DesignWorkspace.h"
#include "files/HistoryFile.h"
#include "print/ReadoutPrintout.h"
#include "readout/HistoryFields.h"
#include "readout/HistoryPane.h"
#include "readout/ReadoutExport.h"
#include "ui/history/frmHistoryEdit.h"
#include "ui/history/frmWeapManu.h"

namespace {
// Twips to pixels on each axis, used for every position below.
int X(double twips) { return TwipsToPixelsX(twips); }
int Y(double twips) { return TwipsToPixelsY(twips); }

// Rows of the field table: tops by field index (the jump-jet row stands last).
constexpr int kComboTops[8] = {480, 840, 1320, 1680, 2040, 2520, 3240, 2880};
constexpr int kListWidthTwips = 8535;
constexpr int kCountColumnTwips = 500;
}  // namespace

// The pane serves as both model and actions. The view hooks the model's change callback only when
// none is set, and records that in ownModel_ so the destructor unhooks it.
HistoryPaneView::HistoryPaneView(HistoryPane& model, DesignWorkspace& workspace, std::function<bool()> saved,
                                 QWidget* parent)
    : HistoryPaneView(model, model, workspace, std::move(saved), parent) {
    if (!model.changed) {
        model.changed = [this] { refresh(); };
        ownModel_ = &model;
    }
}

HistoryPaneView::HistoryPaneView(const HistoryPane& model, HistoryUserActions& actions,
                                 DesignWorkspace& workspace, std::function<bool()> saved, QWidget* parent)
    : QWidget(parent), isSaved(std::move(saved)), model_(model), actions_(actions), ws_(workspace) {
    setObjectName(QStringLiteral("paneHistory"));

    // The captions end just before the combo boxes. A font wider than the table was laid
    // out for moves the combo column right rather than cutting a caption off.
    int captionWidth = 0;
    for (int i = 0; i < 8; ++i) {
        auto* label = new QLabel(HistoryFields::Caption(i), this);
        label->setObjectName(QStringLiteral("lblHistory_%1").arg(i));
        label->setToolTip(QStringLiteral("Click to add/remove data"));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // adjustSize gives each label its text width, and the widest caption is taken from these.
        label->adjustSize();
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        lblHistory[std::size_t(i)] = label;
        captionWidth = std::max(captionWidth, label->width());
    }
    const int gap = X(60);
    // Example: if X gives one pixel per 15 twips, X(2040) is 136 and X(120) is 8; a widest caption
    // of 130 px plus a 4 px gap gives 142, so the combos start at 142 and everything later shifts
    // right by 6.
    const int comboLeft = std::max(X(2040), X(120) + captionWidth + gap);
    for (int i = 0; i < 8; ++i) {
        QLabel* label = lblHistory[std::size_t(i)];
        // Right-aligned to end one gap before the combo, and centred on the combo's 315-twip
        // height.
        label->move(comboLeft - gap - label->width(), Y(kComboTops[i]) + (Y(315) - label->height()) / 2);

        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("cmboHistory_%1").arg(i));
        combo->setEditable(false);
        combo->setGeometry(comboLeft, Y(kComboTops[i]), X(3135), Y(315));
        // Passes the field and the chosen row to the actions.
        connect(combo, &QComboBox::activated, this, [this, i](int position) {
            if (!updating_) actions_.ChooseEntry(i, position);
        });
        cmboHistory[std::size_t(i)] = combo;
    }
    // shift is how far the captions pushed the combo column; the buttons, the tab control and the
    // minimum width move or widen by it.
    const int shift = comboLeft - X(2040);

    auto button = [this, shift](const QString& caption, const QString& name, int top) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setGeometry(X(7320) + shift, Y(top), X(1575), Y(375));
        return b;
    };
    cmdImportHistory = button(QStringLiteral("Import"), QStringLiteral("cmdImportHistory"), 1560);
    cmdExportHistory = button(QStringLiteral("Export"), QStringLiteral("cmdExportHistory"), 2040);
    cmdPrintHistory = button(QStringLiteral("Print"), QStringLiteral("cmdPrintHistory"), 2520);
    cmdResetHistory = button(QStringLiteral("Reset Data"), QStringLiteral("cmdResetHistory"), 3120);
    connect(cmdImportHistory, &QPushButton::clicked, this,
            [this] { actions_.ImportCommand(dialog_, ImportHistory); });
    connect(cmdExportHistory, &QPushButton::clicked, this,
            [this] { ExportHistoryCommand(ws_, isSaved ? isSaved() : true, model_.Inputs(), dialog_); });
    connect(cmdPrintHistory, &QPushButton::clicked, this, [this] { PrintHistory(ws_, model_.Inputs()); });
    connect(cmdResetHistory, &QPushButton::clicked, this, [this] { actions_.ResetCommand(); });

    sstabHistory = new QTabWidget(this);
    sstabHistory->setObjectName(QStringLiteral("sstabHistory"));
    sstabHistory->setGeometry(X(120), Y(3720), X(8775) + shift, Y(2115));
    for (int j = 0; j < 5; ++j) {
        // The texts are stored in the design and history files in their 8-bit code page.
        auto* box = new CodePageTextEdit;
        box->setObjectName(QStringLiteral("txtHistoryData_%1").arg(j));
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Each edit sends the whole text of box j, with CR LF breaks.
        connect(box, &QPlainTextEdit::textChanged, this, [this, j, box] {
            if (!updating_) actions_.EditText(j, FromBoxText(box->toPlainText()));
        });
        txtHistoryData[std::size_t(j)] = box;
        sstabHistory->addTab(box, HistoryFields::TextTabCaption(j));
    }
    lvwWeapManu = new QTreeWidget;
    lvwWeapManu->setObjectName(QStringLiteral("lvwWeapManu"));
    lvwWeapManu->setRootIsDecorated(false);
    lvwWeapManu->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwWeapManu->setHeaderLabels(
        {QStringLiteral("#"), QStringLiteral("Weapon Type"), QStringLiteral("Manufacturer/Model")});
    lvwWeapManu->setToolTip(QStringLiteral("Double click the weapons to change the listed manufacturer"));
    // (8535 - 500 - 960) / 2 = 3537.5, which RoundEven makes 3538 twips; both name columns get
    // that width.
    const int modelColumn = int(RoundEven((kListWidthTwips - kCountColumnTwips - 960) / 2.0));
    lvwWeapManu->setColumnWidth(0, X(kCountColumnTwips));
    lvwWeapManu->setColumnWidth(1, X(modelColumn));
    lvwWeapManu->setColumnWidth(2, X(modelColumn));
    connect(lvwWeapManu, &QTreeWidget::itemDoubleClicked, this, [this] { chooseWeaponModel(); });
    sstabHistory->addTab(lvwWeapManu, QStringLiteral("Weapon Manufacturers/Models"));
    connect(sstabHistory, &QTabWidget::currentChanged, this, [this](int index) {
        if (!updating_) actions_.ChooseSubTab(index);
    });
    // Every sub-tab caption shows whole: the tab control widens rather than cutting a
    // caption short or scrolling the tabs, and the pane (and with it the window) widens
    // with it.
    sstabHistory->setElideMode(Qt::ElideNone);
    sstabHistory->setUsesScrollButtons(false);
    // With no eliding and no scroll buttons, minimumSizeHint is the width all captions need; the
    // control takes it when it is larger than the laid-out width.
    const int tabsWidth = std::max(X(8775) + shift, sstabHistory->minimumSizeHint().width());
    sstabHistory->resize(tabsWidth, sstabHistory->height());

    // The minimum width covers the tab control's right edge plus 105 twips, so widening the tabs
    // widens the pane.
    setMinimumSize(std::max(X(9000) + shift, sstabHistory->x() + tabsWidth + X(105)), Y(5900));
    refresh();
}

HistoryPaneView::~HistoryPaneView() {
    // Clears the hook this view set, so the pane does not call refresh on a destroyed view.
    if (ownModel_) ownModel_->changed = nullptr;
}

QString HistoryPaneView::ToBoxText(const QString& designText) {
    QString s = designText;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

// CR LF is first folded to LF so that existing pairs are not doubled: "a\r\nb\nc" becomes
// "a\r\nb\r\nc".
QString HistoryPaneView::FromBoxText(const QString& boxText) {
    QString s = boxText;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return s;
}

// A left-button release on one of the eight captions opens that field's pick-list editor and is
// consumed; every other event passes on.
bool HistoryPaneView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < 8; ++i) {
            if (watched == lblHistory[std::size_t(i)]) {
                editPickList(i);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HistoryPaneView::editPickList(int field) {
    // The actions prepare a PickListEditor and call back to show the modal dialog over it; the
    // dialog lives only inside the callback.
    actions_.EditPickList(field, [this](PickListEditor& editor) {
        frmHistoryEdit dialog(editor, this);
        dialog.exec();
    });
}

void HistoryPaneView::chooseWeaponModel() {
    // The row is -1 when no item is current.
    const int row = lvwWeapManu->indexOfTopLevelItem(lvwWeapManu->currentItem());
    actions_.ChooseWeaponModel(row, [this](WeaponModelPicker& picker) {
        frmWeapManu dialog(picker, this);
        dialog.exec();
    });
}

void HistoryPaneView::refresh() {
    // Held for the whole refresh so that setting combo indexes, box texts and the sub-tab does not
    // echo into the actions.
    updating_ = true;
    for (int i = 0; i < 8; ++i) {
        const PickCombo& c = model_.combos[std::size_t(i)];
        QComboBox* combo = cmboHistory[std::size_t(i)];
        QStringList shown;
        for (int k = 0; k < combo->count(); ++k) shown << combo->itemText(k);
        // Combo items are replaced only when their texts differ.
        if (shown != c.items) {
            combo->clear();
            combo->addItems(c.items);
        }
        // An index of -1 leaves the combo showing no entry.
        combo->setCurrentIndex(c.index);
        combo->setVisible(c.visible);
        // A hidden field hides its caption too.
        lblHistory[std::size_t(i)]->setVisible(c.visible);
    }
    for (int j = 0; j < 5; ++j) {
        QPlainTextEdit* box = txtHistoryData[std::size_t(j)];
        const QString text = ToBoxText(model_.texts[std::size_t(j)]);
        // Typing reaches the model first: the box is only set when it shows something else.
        if (box->toPlainText() != text) box->setPlainText(text);
    }
    // The weapon list is rebuilt on every refresh; the current row is remembered by position and
    // restored if it is still in range.
    const int current = lvwWeapManu->indexOfTopLevelItem(lvwWeapManu->currentItem());
    lvwWeapManu->clear();
    for (const WeaponModelRow& row : model_.weapons) {
        auto* item = new QTreeWidgetItem({row.count, row.name, row.model});
        // The row's database index is kept in UserRole of column 0.
        item->setData(0, Qt::UserRole, int(row.dbIndex));
        lvwWeapManu->addTopLevelItem(item);
    }
    if (current >= 0 && current < lvwWeapManu->topLevelItemCount())
        lvwWeapManu->setCurrentItem(lvwWeapManu->topLevelItem(current));
    if (sstabHistory->currentIndex() != model_.subTab) sstabHistory->setCurrentIndex(model_.subTab);
    updating_ = false;
}
