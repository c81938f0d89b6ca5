/*
 * Modal pick-list dialog over a PickListModel. The list shows the model's entries in model order.
 * The search box, the arrow and page keys typed in it, double-clicks and the two buttons are
 * passed to the model, which decides the current entry and whether a choice is made. After each
 * model change, showCurrent copies the model's index back into the list, with syncing_ set so the
 * list's own row signal does not write it back. The dialog closes with accept only when the model
 * reports a selection, and with reject after CancelEntry.
 */
#include "editor/widgets/frmSelect.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

#include "editor/PickListModel.h"

frmSelect::frmSelect(PickListModel& model, QWidget* parent) : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("frmSelect"));
    setWindowTitle(QStringLiteral("Select"));
    setModal(true);

    lboxSearch = new QListWidget(this);
    lboxSearch->setObjectName(QStringLiteral("lboxSearch"));
    lboxSearch->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    PButSelect = new QPushButton(QStringLiteral("Select"), this);
    PButSelect->setObjectName(QStringLiteral("PButSelect"));
    PButCancel = new QPushButton(QStringLiteral("Cancel"), this);
    PButCancel->setObjectName(QStringLiteral("PButCancel"));
    // Enter belongs to the search box's own handling, not to a default button.
    PButSelect->setAutoDefault(false);
    PButCancel->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(PButSelect);
    buttons->addWidget(PButCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lboxSearch, 1);
    layout->addWidget(txtSearch);
    layout->addLayout(buttons);
    resize(300, 320);

    // The list and the box are filled before any signal is connected, so setting the stored search
    // text here does not call SetSearchText back into the model.
    for (int i = 0; i < model_.Count(); ++i) lboxSearch->addItem(model_.Text(i));
    txtSearch->setText(model_.SearchText());
    showCurrent();

    // Only a row the user picks reaches the model; rows set by showCurrent are ignored through
    // syncing_.
    connect(lboxSearch, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!syncing_) model_.SetListIndex(row);
    });
    connect(lboxSearch, &QListWidget::itemDoubleClicked, this, [this] { selectEntry(); });
    connect(txtSearch, &QLineEdit::textChanged, this, [this](const QString& text) {
        model_.SetSearchText(text);
        showCurrent();
    });
    connect(PButSelect, &QPushButton::clicked, this, [this] { selectEntry(); });
    connect(PButCancel, &QPushButton::clicked, this, [this] { reject(); });
    txtSearch->installEventFilter(this);
}

void frmSelect::showCurrent() {
    syncing_ = true;
    lboxSearch->setCurrentRow(model_.ListIndex());
    // With no current entry (an index below 0), any remaining highlight in the list is removed
    // too.
    if (model_.ListIndex() < 0) lboxSearch->clearSelection();
    syncing_ = false;
}

void frmSelect::selectEntry() {
    if (model_.SelectEntry()) accept();
}

void frmSelect::reject() {
    model_.CancelEntry();
    QDialog::reject();
}

// Enter, Return, Up, Down, PageUp and PageDown typed in the search box are consumed here and go to
// the model instead of the line edit. A true KeyDown closes the dialog as accepted; otherwise the
// list follows the model's new entry. Every other key and event goes on to the box.
bool frmSelect::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSearch) {
        if (event->type() == QEvent::FocusIn) {
            // Focus arriving in the box selects its whole text (after the click that
            // brought it has placed the cursor).
            QTimer::singleShot(0, txtSearch, &QLineEdit::selectAll);
        } else if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            std::optional<PickListModel::Key> k;
            switch (key->key()) {
                case Qt::Key_Return:
                case Qt::Key_Enter:
                    k = PickListModel::Key::Enter;
                    break;
                case Qt::Key_Up:
                    k = PickListModel::Key::Up;
                    break;
                case Qt::Key_Down:
                    k = PickListModel::Key::Down;
                    break;
                case Qt::Key_PageUp:
                    k = PickListModel::Key::PageUp;
                    break;
                case Qt::Key_PageDown:
                    k = PickListModel::Key::PageDown;
                    break;
                default:
                    break;
            }
            if (k) {
                if (model_.KeyDown(*k))
                    accept();
                else
                    showCurrent();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
