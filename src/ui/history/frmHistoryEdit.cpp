/*
 * Draws a PickListEditor in a fixed-size dialog and sends the list's row changes and the button
 * clicks back to it. The model reports its changes through its changed hook, which redraws the
 * dialog. The hook is set in the constructor and cleared in the destructor, so the model calls the
 * dialog only while it exists.
 */
#include "ui/history/frmHistoryEdit.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include "common/widgets/Twips.h"
#include "readout/PickListEditor.h"

namespace {
// A rectangle given in twips, converted to pixels.
QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height));
}

QPushButton* Button(QWidget* parent, const QString& caption, const QString& name, QRect geometry) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    // No auto-default or default button, so Enter presses none of them.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}
}  // namespace

frmHistoryEdit::frmHistoryEdit(PickListEditor& model, QWidget* parent) : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("frmHistoryEdit"));
    // Title bar and close button only: no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(model.Title());
    setFixedSize(TwipsToPixelsX(4635), TwipsToPixelsY(2760));

    lboxData = new QListWidget(this);
    lboxData->setObjectName(QStringLiteral("lboxData"));
    lboxData->setGeometry(TwipsRect(120, 120, 3255, 2595));
    PButAdd =
        Button(this, QStringLiteral("&Add"), QStringLiteral("PButAdd"), TwipsRect(3480, 120, 1095, 375));
    PButDelete = Button(this, QStringLiteral("&Delete"), QStringLiteral("PButDelete"),
                        TwipsRect(3480, 600, 1095, 375));
    PButSave =
        Button(this, QStringLiteral("&Save"), QStringLiteral("PButSave"), TwipsRect(3480, 1800, 1095, 375));
    PButDone =
        Button(this, QStringLiteral("&Done"), QStringLiteral("PButDone"), TwipsRect(3480, 2280, 1095, 375));
    // Focus runs list, Done, Save, Add, Delete.
    setTabOrder(lboxData, PButDone);
    setTabOrder(PButDone, PButSave);
    setTabOrder(PButSave, PButAdd);
    setTabOrder(PButAdd, PButDelete);

    connect(lboxData, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!updating_) model_.Select(row);
    });
    connect(PButAdd, &QPushButton::clicked, this, [this] { model_.Add(); });
    connect(PButDelete, &QPushButton::clicked, this, [this] { model_.Delete(); });
    connect(PButSave, &QPushButton::clicked, this, [this] { model_.Save(); });
    connect(PButDone, &QPushButton::clicked, this, [this] {
        model_.Done();
        // After Done the model may keep the dialog open; it closes only when the model reports
        // itself closed.
        if (model_.Closed()) accept();
    });
    model_.changed = [this] { refresh(); };
    refresh();
}

frmHistoryEdit::~frmHistoryEdit() { model_.changed = nullptr; }

void frmHistoryEdit::keyPressEvent(QKeyEvent* event) {
    // The dialog has no cancel key: Escape does nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmHistoryEdit::refresh() {
    updating_ = true;
    setWindowTitle(model_.Title());
    // The lambda is called at once. The list is refilled only when the count or any text differs
    // from the model's entries.
    if (lboxData->count() != model_.Entries().size() || [&] {
            for (int i = 0; i < lboxData->count(); ++i)
                if (lboxData->item(i)->text() != model_.Entries().at(i)) return true;
            return false;
        }()) {
        lboxData->clear();
        lboxData->addItems(model_.Entries());
    }
    // With nothing selected, setCurrentRow(-1) clears the current row and clearSelection drops any
    // highlighted item.
    lboxData->setCurrentRow(model_.Selected());
    if (model_.Selected() < 0) lboxData->clearSelection();
    // Save is enabled as the model says.
    PButSave->setEnabled(model_.SaveEnabled());
    updating_ = false;
}
