/*
 * Builds the modal Adjust Position dialog over an AdjustPositionModel and writes the user's answer
 * back into it. The constructor fills the label and combo box from the model, marks the model as
 * cancelled and lays the controls out in twips. Only Done clears Cancel and stores the chosen
 * index in current; the Cancel button, Escape and the frame's close leave Cancel set. ShowModal
 * runs the dialog on the stack, so the caller reads the model once it returns.
 */
#include "ui/allocation/frmAdjust.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Twips at the screen's 96 pixels per inch.
constexpr int kTwipsPerPixel = 15;
// Integer division truncates: 100 twips give 6 pixels, and anything under 15 twips gives 0.
int px(int twips) { return twips / kTwipsPerPixel; }
int tw(int pixels) { return pixels * kTwipsPerPixel; }

constexpr int kWidth = 4800;  // twips
constexpr int kMargin = 120;
constexpr int kButtonWidth = 1215;

}  // namespace

frmAdjust::frmAdjust(AdjustPositionModel& model, QWidget* parent) : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("frmAdjust"));
    setWindowTitle(QStringLiteral("Adjust Position"));
    setModal(true);
    lblInfo_ = new QLabel(model.info, this);
    lblInfo_->setObjectName(QStringLiteral("lblInfo"));
    lblInfo_->setWordWrap(true);
    cmboPos_ = new QComboBox(this);
    cmboPos_->setObjectName(QStringLiteral("cmboPos"));
    cmboPos_->addItems(model.positions);
    cmboPos_->setCurrentIndex(model.current);
    cmdDone_ = new QPushButton(QStringLiteral("Done"), this);
    cmdDone_->setObjectName(QStringLiteral("cmdDone"));
    cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdDone_, &QPushButton::clicked, this, [this] {
        // The index is stored before the dialog closes, so the model holds the choice by the time
        // exec returns.
        model_.current = cmboPos_->currentIndex();
        model_.Cancel = false;
        hide();
        done(QDialog::Accepted);
    });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { reject(); });
    // Until a button decides, the dialog counts as cancelled.
    model_.Cancel = true;
    AdjustControls();
}

void frmAdjust::AdjustControls() {
    // Worked example: the client area is px(4800) = 320 pixels wide and the label and combo box
    // px(4560) = 304. Cancel starts at px(3465) = 231 and Done at px(2130) = 142, both px(1215) =
    // 81 wide, which leaves an 8 pixel gap between them.
    const int inner = px(kWidth - 2 * kMargin);
    lblInfo_->setGeometry(px(kMargin), px(kMargin), inner, lblInfo_->heightForWidth(inner));
    const int comboHeight = cmboPos_->sizeHint().height();
    const int buttonHeight = cmdDone_->sizeHint().height();
    // The label's wrapped height, measured first, decides where the combo box and buttons go; the
    // free function returns twips, which are converted back to pixels below.
    const AdjustPositionLayout l =
        ::AdjustControls(tw(lblInfo_->y()), tw(lblInfo_->height()), tw(comboHeight), tw(buttonHeight));
    cmboPos_->setGeometry(px(kMargin), px(l.comboTop), inner, comboHeight);
    cmdCancel_->setGeometry(px(kWidth - kMargin - kButtonWidth), px(l.buttonTop), px(kButtonWidth),
                            buttonHeight);
    cmdDone_->setGeometry(px(kWidth - 2 * (kMargin + kButtonWidth)), px(l.buttonTop), px(kButtonWidth),
                          buttonHeight);
    // The window's height counts its frame; the client area is what is left of it.
    setFixedSize(px(kWidth), px(l.windowHeight - 300));
}

void frmAdjust::reject() {
    model_.Cancel = true;
    hide();
    QDialog::reject();
}

void frmAdjust::closeEvent(QCloseEvent* event) {
    // Closed by its frame: Cancel.
    model_.Cancel = true;
    QDialog::closeEvent(event);
}

void frmAdjust::ShowModal(AdjustPositionModel& model, QWidget* parent) {
    frmAdjust dialog(model, parent);
    dialog.exec();
}
