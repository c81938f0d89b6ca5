/*
 * Lays out the weapon-model picker from top to bottom, placing each widget below the previous
 * one's bottom edge, so a taller wrapped info text pushes the list, the buttons and the window
 * height down. The picker model owns the state. The dialog forwards clicks and row changes, and
 * its changed hook redraws the list and ends the dialog with reject or accept once the model is
 * finished. Escape and closing the window are both refused until then.
 */
#include "ui/history/frmWeapManu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include "common/widgets/Twips.h"
#include "readout/WeaponModelPicker.h"

frmWeapManu::frmWeapManu(WeaponModelPicker& model, QWidget* parent) : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("frmWeapManu"));
    // Without WindowCloseButtonHint the frame shows no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Manufacturers/Models"));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(TwipsToPixelsX(120), TwipsToPixelsY(120), TwipsToPixelsX(480), TwipsToPixelsY(480));
    // The platform style's question icon, at 32 pixels.
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(32, 32));

    // The label keeps its width and grows downward to fit the wrapped text.
    lblInfo = new QLabel(WeaponModelPicker::InfoText(), this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    lblInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const int infoWidth = TwipsToPixelsX(2925);
    lblInfo->setGeometry(TwipsToPixelsX(585), TwipsToPixelsY(120), infoWidth,
                         lblInfo->heightForWidth(infoWidth));

    const int gap = TwipsToPixelsY(120);
    lboxModels = new QListWidget(this);
    lboxModels->setObjectName(QStringLiteral("lboxModels"));
    // bottom() + 1 is the first pixel row under the label; the list starts one gap below it.
    lboxModels->setGeometry(TwipsToPixelsX(120), lblInfo->geometry().bottom() + 1 + gap, TwipsToPixelsX(3495),
                            TwipsToPixelsY(2010));
    // The buttons sit one gap below the list, all on the same row.
    const int buttonTop = lboxModels->geometry().bottom() + 1 + gap;
    auto button = [&](const QString& caption, const QString& name, int left) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setGeometry(TwipsToPixelsX(left), buttonTop, TwipsToPixelsX(1095), TwipsToPixelsY(375));
        // No button is default, so Enter clicks none.
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    PButAdd = button(QStringLiteral("&Add"), QStringLiteral("PButAdd"), 120);
    PButSelect = button(QStringLiteral("&Select"), QStringLiteral("PButSelect"), 1320);
    PButCancel = button(QStringLiteral("&Cancel"), QStringLiteral("PButCancel"), 2520);
    // The outer height is the buttons' bottom plus 480 twips, less the frame's caption.
    setFixedSize(TwipsToPixelsX(3735), PButAdd->geometry().bottom() + 1 + TwipsToPixelsY(480 - 300));
    // Focus runs list, info label, Cancel, Add, Select.
    setTabOrder(lboxModels, lblInfo);
    setTabOrder(lblInfo, PButCancel);
    setTabOrder(PButCancel, PButAdd);
    setTabOrder(PButAdd, PButSelect);

    connect(lboxModels, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!updating_) model_.Select(row);
    });
    // A double click does the same as Select.
    connect(lboxModels, &QListWidget::itemDoubleClicked, this, [this] { model_.SelectCommand(); });
    connect(PButAdd, &QPushButton::clicked, this, [this] { model_.Add(); });
    connect(PButSelect, &QPushButton::clicked, this, [this] { model_.SelectCommand(); });
    connect(PButCancel, &QPushButton::clicked, this, [this] { model_.CancelCommand(); });
    // Every model change redraws the dialog; a finished picker closes it, rejected after Cancel
    // and accepted otherwise.
    model_.changed = [this] {
        refresh();
        if (model_.Finished()) model_.Cancelled() ? reject() : accept();
    };
    refresh();
}

frmWeapManu::~frmWeapManu() { model_.changed = nullptr; }

void frmWeapManu::keyPressEvent(QKeyEvent* event) {
    // Escape would otherwise reject the dialog, so it is swallowed.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmWeapManu::closeEvent(QCloseEvent* event) {
    // Only Select, a double click and Cancel end the picker.
    if (!model_.Finished()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmWeapManu::refresh() {
    updating_ = true;
    // Items are refilled only when their number differs from the model's.
    if (lboxModels->count() != model_.Items().size()) {
        lboxModels->clear();
        lboxModels->addItems(model_.Items());
    }
    // With updating_ set, this row change is not forwarded back to the model.
    lboxModels->setCurrentRow(model_.Selected());
    updating_ = false;
}
