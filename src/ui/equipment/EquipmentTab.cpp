/*
 * Builds the Equipment tab in three columns: the available list with its search box and category
 * options, the add, remove and clear buttons, and the selected list with the weapon details. Each
 * user action is routed to the DesignEditor, and refresh redraws every control from the editor's
 * equipment model. While refresh draws, the drawing_ flag keeps the selection and caret changes it
 * causes from being pulled back into the model. Keys meant for the search box, and printable
 * characters typed in the available list, are caught by the event filter and sent to the editor,
 * followed by a full refresh.
 */
#include "ui/equipment/EquipmentTab.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/PaneControls.h"
#include "editor/DesignEditor.h"
#include "ui/equipment/ListWidgetSync.h"

namespace {

// The captions of the details panel by value index (index 9 has none).
struct DetailRow {
    int index;
    const char* caption;
};
// Rows are shown in array order, not index order, so Minimum (14) follows Long and Battle Value
// (10) follows Can spread crits. The same table drives both building and refresh, so only these
// indexes of lblWeaponData_ are ever set or read.
constexpr DetailRow kDetailRows[] = {
    {0, "Tech Base:"},  {1, "Tech Level:"}, {2, "Type:"},     {3, "Tonnage:"},
    {4, "Heat:"},       {5, "Critical slot size:"},           {6, "Short:"},
    {7, "Medium"},      {8, "Long"},        {14, "Minimum:"}, {11, "Shots per ton of ammo:"},
    {12, "Can spread crits:"},              {10, "Battle Value:"}, {13, "Cost:"},
    {15, "Damage:"},
};

// The search box's key codes for the keys it passes on; 0 for any other key.
int searchKeyCode(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Return:
        // Both the main Return key and the keypad Enter map to the same editor key.
        case Qt::Key_Enter: return TypeAheadListModel::KeyEnter;
        case Qt::Key_PageUp: return TypeAheadListModel::KeyPageUp;
        case Qt::Key_PageDown: return TypeAheadListModel::KeyPageDown;
        case Qt::Key_Up: return TypeAheadListModel::KeyUp;
        case Qt::Key_Down: return TypeAheadListModel::KeyDown;
        default: return 0;
    }
}

QPushButton* button(const char* name, const QString& caption, const QString& tip, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    // With autoDefault off, a focused button inside a dialog does not become the default button
    // that Enter would press.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

EquipmentTab::EquipmentTab(DesignEditor& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
    setObjectName(QStringLiteral("paneEquipment"));
    // Both list columns get stretch 3 and the button column none, so extra width is split evenly
    // between the lists.
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(6, 6, 6, 6);
    // The builders run first because connectLists and connectSearchBox use the member pointers
    // they set; refresh runs last, so the tab opens on the model's state.
    QVBoxLayout* left = buildAvailableColumn();
    QVBoxLayout* middle = buildButtonColumn();
    QVBoxLayout* right = buildSelectedColumn();
    columns->addLayout(left, 3);
    columns->addLayout(middle);
    columns->addLayout(right, 3);

    connectLists();
    connectSearchBox();
    refresh();
}

// The available list with its search box and the category options.
QVBoxLayout* EquipmentTab::buildAvailableColumn() {
    const EquipmentPaneModel& model = editor_.Equipment();
    auto* left = new QVBoxLayout();
    auto* lblAvail = new QLabel(QStringLiteral("Available Equipment:"), this);
    txtAvailSearch_ = new QLineEdit(this);
    txtAvailSearch_->setObjectName(QStringLiteral("txtAvailSearch"));
    MarkShownControl(txtAvailSearch_, &model.txtAvailSearch);
    LBoxAvailEQ_ = new QListWidget(this);
    LBoxAvailEQ_->setObjectName(QStringLiteral("LBoxAvailEQ"));
    MarkShownControl(LBoxAvailEQ_, &model.LBoxAvailEQ);
    LBoxAvailEQ_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* frame = new QGroupBox(QStringLiteral("Items to show"), this);
    frame->setObjectName(QStringLiteral("fraShowType"));
    auto* options = new QGridLayout(frame);
    // The handle is taken once and copied into each radio button's lambda, which passes its own
    // index i.
    const ControlHandle<OptionGroupModel> showType = editor_.Handle(model.RButShowType);
    for (int i = 0; i < 6; ++i) {
        auto* r = new QRadioButton(model.RButShowType.captions.value(i), frame);
        r->setObjectName(QStringLiteral("RButShowType%1").arg(i));
        RButShowType_[i] = r;
        MarkShownControl(r, &model.RButShowType);
        // Two options per row: option i goes to row i/2 and column i%2, so option 5 lands at row
        // 2, column 1. The checkbox then takes row 3 across both columns.
        options->addWidget(r, i / 2, i % 2);
        // clicked, unlike toggled, is not emitted by setChecked, so refresh's writes never reach
        // the editor through this connection.
        connect(r, &QRadioButton::clicked, this, [this, showType, i] { editor_.Choose(showType, i); });
    }
    CBoxShowAmmoCurrent_ = new QCheckBox(model.CBoxShowAmmoCurrent.caption, frame);
    CBoxShowAmmoCurrent_->setObjectName(QStringLiteral("CBoxShowAmmoCurrent"));
    MarkShownControl(CBoxShowAmmoCurrent_, &model.CBoxShowAmmoCurrent);
    options->addWidget(CBoxShowAmmoCurrent_, 3, 0, 1, 2);
    // clicked is used here as well, so only the user's change is stored in the model.
    connect(CBoxShowAmmoCurrent_, &QCheckBox::clicked, this,
            [this, ammoCurrent = editor_.Handle(model.CBoxShowAmmoCurrent)](bool checked) {
                editor_.SetValue(ammoCurrent, checked);
            });
    left->addWidget(lblAvail);
    left->addWidget(txtAvailSearch_);
    // The list takes all the spare height in its column.
    left->addWidget(LBoxAvailEQ_, 1);
    left->addWidget(frame);
    return left;
}

// The three buttons between the lists.
QVBoxLayout* EquipmentTab::buildButtonColumn() {
    auto* middle = new QVBoxLayout();
    auto* add = button("PButAddWeapon", QStringLiteral(">>"), QStringLiteral("Add item"), this);
    auto* remove = button("PButRemoveWeapon", QStringLiteral("<<"), QStringLiteral("Remove item"), this);
    auto* clear = button("PButClearWeapons", QStringLiteral("Clear"), QStringLiteral("Clear equipment list"), this);
    // Equal stretches above and below center the buttons vertically between the lists.
    middle->addStretch(1);
    middle->addWidget(add);
    middle->addWidget(remove);
    middle->addSpacing(12);
    middle->addWidget(clear);
    middle->addStretch(1);
    connect(add, &QPushButton::clicked, this, [this] { editor_.Weapons().PButAddWeapon_Click(); });
    connect(remove, &QPushButton::clicked, this, [this] { editor_.Weapons().PButRemoveWeapon_Click(); });
    connect(clear, &QPushButton::clicked, this, [this] { editor_.Weapons().PButClearWeapons_Click(); });
    return middle;
}

// The selected list and the details of one weapon type.
QVBoxLayout* EquipmentTab::buildSelectedColumn() {
    const EquipmentPaneModel& model = editor_.Equipment();
    auto* right = new QVBoxLayout();
    auto* lblSel = new QLabel(QStringLiteral("Selected Equipment:"), this);
    LBoxSelEQ_ = new QListWidget(this);
    LBoxSelEQ_->setObjectName(QStringLiteral("LBoxSelEQ"));
    MarkShownControl(LBoxSelEQ_, &model.LBoxSelEQ);
    LBoxSelEQ_->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* details = new QGroupBox(this);
    details->setObjectName(QStringLiteral("fraWeaponDetails"));
    auto* grid = new QGridLayout(details);
    lblWeaponDescName_ = new QLabel(details);
    lblWeaponDescName_->setObjectName(QStringLiteral("lblWeaponDescName"));
    MarkShownControl(lblWeaponDescName_, &model.details.name);
    QFont bold = lblWeaponDescName_->font();
    bold.setBold(true);
    lblWeaponDescName_->setFont(bold);
    grid->addWidget(lblWeaponDescName_, 0, 0, 1, 2);
    int row = 1;
    for (const DetailRow& d : kDetailRows) {
        // The Range Data header goes in just before the Short row and takes a grid row of its own,
        // which moves every later row down by one.
        if (d.index == 6) {
            auto* range = new QLabel(QStringLiteral("Range Data"), details);
            range->setFont(bold);
            grid->addWidget(range, row++, 0, 1, 2);
        }
        auto* caption = new QLabel(QString::fromLatin1(d.caption), details);
        caption->setObjectName(QStringLiteral("lblWeaponDesc%1").arg(d.index));
        auto* value = new QLabel(details);
        value->setObjectName(QStringLiteral("lblWeaponData%1").arg(d.index));
        // The value label is stored by its model index, not by its grid row.
        lblWeaponData_[d.index] = value;
        MarkShownControl(value, &model.details.values[d.index]);
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    }
    // The value column takes the spare width, and the captions keep their natural width.
    grid->setColumnStretch(1, 1);
    right->addWidget(lblSel);
    right->addWidget(LBoxSelEQ_, 1);
    right->addWidget(details);
    return right;
}

// The available list: the user's selection into the model, clicks to the handlers, a
// typed character to the search box; the selected list likewise, without the typing.
void EquipmentTab::connectLists() {
    const ControlHandle<WeaponListModel> available = editor_.Handle(editor_.Equipment().LBoxAvailEQ);
    const ControlHandle<WeaponListModel> mounted = editor_.Handle(editor_.Equipment().LBoxSelEQ);
    // Both signals pull the selection, so a change of current row that leaves the selection as it
    // was still reaches the model. While refresh draws, pullSelection ignores both.
    connect(LBoxAvailEQ_, &QListWidget::itemSelectionChanged, this,
            [this, available] { pullSelection(LBoxAvailEQ_, available); });
    connect(LBoxAvailEQ_, &QListWidget::currentRowChanged, this,
            [this, available] { pullSelection(LBoxAvailEQ_, available); });
    connect(LBoxAvailEQ_, &QListWidget::itemClicked, this, [this] { editor_.Weapons().LBoxAvailEQ_Click(); });
    connect(LBoxAvailEQ_, &QListWidget::itemDoubleClicked, this,
            [this] { editor_.Weapons().LBoxAvailEQ_DblClick(); });
    // The filter takes printable characters typed into this list and sends them to the search (see
    // eventFilter).
    LBoxAvailEQ_->installEventFilter(this);

    connect(LBoxSelEQ_, &QListWidget::itemSelectionChanged, this,
            [this, mounted] { pullSelection(LBoxSelEQ_, mounted); });
    connect(LBoxSelEQ_, &QListWidget::currentRowChanged, this,
            [this, mounted] { pullSelection(LBoxSelEQ_, mounted); });
    connect(LBoxSelEQ_, &QListWidget::itemClicked, this, [this] { editor_.Weapons().LBoxSelEQ_Click(); });
    connect(LBoxSelEQ_, &QListWidget::itemDoubleClicked, this,
            [this] { editor_.Weapons().LBoxSelEQ_DblClick(); });
}

// The search box: typed text searches, its keys move the available list.
void EquipmentTab::connectSearchBox() {
    const SearchTextModel& search = editor_.Equipment().txtAvailSearch;
    const ControlHandle<SearchTextModel> caret = editor_.Handle(search);
    const ControlHandle<TextModel> text = editor_.Handle(static_cast<const TextModel&>(search));
    // textEdited fires only for the user's edits, not for setText in drawSearchBox. The whole tab
    // is redrawn because the search may change the available list's selection.
    connect(txtAvailSearch_, &QLineEdit::textEdited, this, [this, caret, text](const QString& typed) {
        editor_.SetCaret(caret, txtAvailSearch_->cursorPosition(), 0);
        editor_.SetText(text, typed);
        refresh();
    });
    // The caret and the selected part the user makes are the model's too.
    const auto pullCaret = [this, caret] {
        // Ignored while refresh draws, so the caret that drawSearchBox places is not sent back to
        // the model.
        if (drawing_) return;
        // A selection is sent as start and length: selecting "aser" in "Laser" sends 1 and 4. With
        // no selection, the length is 0 at the caret.
        if (txtAvailSearch_->hasSelectedText())
            editor_.SetCaret(caret, txtAvailSearch_->selectionStart(),
                             static_cast<int>(txtAvailSearch_->selectedText().size()));
        else
            editor_.SetCaret(caret, txtAvailSearch_->cursorPosition(), 0);
    };
    connect(txtAvailSearch_, &QLineEdit::cursorPositionChanged, this, pullCaret);
    connect(txtAvailSearch_, &QLineEdit::selectionChanged, this, pullCaret);
    txtAvailSearch_->installEventFilter(this);
}

bool EquipmentTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtAvailSearch_ && event->type() == QEvent::KeyPress) {
        // Keys that map to 0 fall through to the line edit's normal editing.
        const int code = searchKeyCode(static_cast<QKeyEvent*>(event)->key());
        if (code != 0) {
            editor_.txtAvailSearch_KeyDown(code);
            refresh();
            // The line edit has no use for these keys; Enter's selected text is drawn.
            return true;
        }
    } else if (watched == txtAvailSearch_ && event->type() == QEvent::FocusIn) {
        editor_.txtAvailSearch_GotFocus();
        // After the line edit's own focus handling, which places the caret.
        QMetaObject::invokeMethod(this, [this] { drawSearchBox(); }, Qt::QueuedConnection);
    } else if (watched == LBoxAvailEQ_ && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Only one printable character is taken: typing L moves focus to the search box and sends
        // "L" to the editor. Arrows, Enter and keys with no text reach the list as usual.
        if (text.size() == 1 && text.at(0).isPrint()) {
            txtAvailSearch_->setFocus(Qt::OtherFocusReason);
            editor_.LBoxAvailEQ_KeyPress(text);
            refresh();
            // The search has chosen the entry: the list's own letter search would replace
            // the selection.
            return true;
        }
    }
    // Anything not taken above goes on to its widget unchanged.
    return QWidget::eventFilter(watched, event);
}

void EquipmentTab::pullSelection(QListWidget* widget, ControlHandle<WeaponListModel> list) {
    // Skipped while refresh draws, because DrawListWidget's selection changes would otherwise be
    // read back as the user's.
    if (!drawing_) PullListSelection(widget, editor_, list);
}

void EquipmentTab::drawSearchBox() {
    const SearchTextModel& box = editor_.Equipment().txtAvailSearch;
    // The blocker keeps these writes from calling pullCaret and so from sending the model's own
    // caret back to it.
    const QSignalBlocker block(txtAvailSearch_);
    if (txtAvailSearch_->text() != box.text) txtAvailSearch_->setText(box.text);
    // With a selection in the model, the widget is reselected only when its start or length
    // differs, which avoids needless changes.
    if (box.selLength > 0) {
        if (txtAvailSearch_->selectionStart() != box.selStart || txtAvailSearch_->selectedText().size() != box.selLength)
            txtAvailSearch_->setSelection(box.selStart, box.selLength);
    } else if (txtAvailSearch_->hasSelectedText() || txtAvailSearch_->cursorPosition() != box.selStart) {
        txtAvailSearch_->setCursorPosition(box.selStart);
    }
}

void EquipmentTab::refresh() {
    // The flag stays set across the list draws, whose selection signals are not blocked here, and
    // is cleared only after the last label is written.
    drawing_ = true;
    const EquipmentPaneModel& model = editor_.Equipment();
    DrawListWidget(LBoxAvailEQ_, model.LBoxAvailEQ);
    DrawListWidget(LBoxSelEQ_, model.LBoxSelEQ);
    for (int i = 0; i < 6; ++i) {
        const QSignalBlocker block(RButShowType_[i]);
        // One button is checked when the model's index is i. An index outside 0 to 5 leaves all
        // six unchecked.
        RButShowType_[i]->setChecked(model.RButShowType.index == i);
    }
    {
        const QSignalBlocker block(CBoxShowAmmoCurrent_);
        CBoxShowAmmoCurrent_->setChecked(model.CBoxShowAmmoCurrent.value);
    }
    drawSearchBox();
    lblWeaponDescName_->setText(model.details.name);
    // The loop walks the same table that built the labels, so every pointer it uses was set in
    // buildSelectedColumn.
    for (const DetailRow& d : kDetailRows) lblWeaponData_[d.index]->setText(model.details.values[d.index]);
    drawing_ = false;
}
