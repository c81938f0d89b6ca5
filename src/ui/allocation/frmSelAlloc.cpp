/*
 * Draws a mech outline and places one vertical scroll bar with two captions over each body
 * location, all driven by a SelAllocModel. Every scroll bar change goes to the model, which may
 * adjust the value. The bar is then corrected without re-emitting, and the location caption, total
 * and Done button are redrawn from the model. Done runs the model's Done only while the model
 * allows it, and every cancel path reaches reject, which calls the model's CancelDialog before the
 * dialog closes.
 */
#include "ui/allocation/frmSelAlloc.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "editor/SelAllocModel.h"
#include "rules/Vocabulary.h"

namespace {

constexpr int kOutlineWidth = 330;
constexpr int kOutlineHeight = 380;

// The body parts in outline coordinates, by body location.
const QRect kParts[8] = {
    QRect(10, 70, 52, 170),    // left arm
    QRect(66, 60, 62, 130),    // left torso
    QRect(92, 212, 66, 160),   // left leg
    QRect(172, 212, 66, 160),  // right leg
    QRect(202, 60, 62, 130),   // right torso
    QRect(268, 70, 52, 170),   // right arm
    QRect(128, 60, 74, 150),   // centre torso
    QRect(140, 8, 50, 48),     // head
};

}  // namespace

MechOutlineWidget::MechOutlineWidget(bool armless, QWidget* parent) : QWidget(parent), armless_(armless) {
    setObjectName(QStringLiteral("picOutline"));
    setFixedSize(kOutlineWidth, kOutlineHeight);
}

// Out-of-range locations are clamped rather than rejected: -1 gives the part at index 0 and 9
// gives the head at index 7.
QRect MechOutlineWidget::PartRect(int location) { return kParts[std::clamp(location, 0, 7)]; }

QSize MechOutlineWidget::sizeHint() const { return QSize(kOutlineWidth, kOutlineHeight); }

void MechOutlineWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(214, 214, 214));
    // Later drawing covers earlier drawing, which is why the legs come first and the head last.
    auto part = [&](int loc, qreal radius) { p.drawRoundedRect(QRectF(kParts[loc]), radius, radius); };

    // Legs below the torso, slightly apart, with feet.
    for (int loc : {2, 3}) {
        part(loc, 8);
        const QRect r = kParts[loc];
        // Each foot is 12 pixels wider than its leg and straddles the leg's bottom edge: for the
        // left leg (bottom 371) it spans x 86 to 164 and y 361 to 375.
        p.drawRoundedRect(QRectF(r.left() - 6, r.bottom() - 10, r.width() + 12, 14), 4, 4);
    }
    if (!armless_) {
        // Arms hanging from the shoulders, with hands.
        for (int loc : {int(LocLeftArm), int(LocRightArm)}) {
            part(loc, 10);
            const QRect r = kParts[loc];
            p.drawEllipse(QRectF(r.center().x() - 14, r.bottom() - 6, 28, 26));
        }
    } else {
        // Shoulder caps where the arms would be.
        for (int loc : {LocLeftTorso, LocRightTorso}) {
            const QRect r = kParts[loc];
            // Each 20 pixel cap is centred on the torso's outer edge: the left edge for the left
            // torso, and the right edge otherwise (263 for the right torso, so the cap spans 253
            // to 273).
            const qreal x = loc == LocLeftTorso ? r.left() - 10 : r.right() - 10;
            p.drawRoundedRect(QRectF(x, r.top() + 6, 20, 34), 6, 6);
        }
    }
    // The torsos, the centre one over the sides, and the head on top.
    part(1, 6);
    part(4, 6);
    part(6, 6);
    part(7, 12);
}

frmSelAlloc::frmSelAlloc(SelAllocModel& model, QWidget* parent) : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("frmSelAlloc"));
    setWindowTitle(QStringLiteral("Selective Allocation"));
    setModal(true);

    lblInfo = new QLabel(model_.InfoText(), this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);

    outline = new MechOutlineWidget(model_.Armless(), this);
    for (int loc = 0; loc < kCritLocationCount; ++loc) {
        const size_t i = static_cast<size_t>(loc);
        auto* bar = new QScrollBar(Qt::Vertical, outline);
        bar->setObjectName(QStringLiteral("scrlAlloc%1").arg(loc));
        // An up-down pair whose upper arrow counts up. A scroll bar's upper arrow (like the
        // Up key and the wheel turned up) steps towards its minimum, so the bar holds the
        // count negated: from -maximum at the top to 0 at the bottom.
        bar->setRange(-std::max(model_.Max(loc), 0), 0);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setValue(-model_.Value(loc));
        bar->setFixedSize(17, 34);
        auto* value = new QLabel(model_.AllocCaption(loc), outline);
        value->setObjectName(QStringLiteral("lblAlloc%1").arg(loc));
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        auto* max = new QLabel(model_.MaxCaption(loc), outline);
        max->setObjectName(QStringLiteral("lblMax%1").arg(loc));
        for (QLabel* l : {value, max}) {
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            l->setFixedSize(30, 17);
            l->setAttribute(Qt::WA_TranslucentBackground);
        }
        // The counter in the middle of its body part, the two labels beside it.
        const QPoint c = MechOutlineWidget::PartRect(loc).center();
        // Example for the head, centred at (164, 31): the 17x34 bar spans (140, 14) to (156, 47),
        // the chosen count sits at (160, 14) and the maximum just below it at (160, 31).
        const int left = c.x() - 24;
        bar->move(left, c.y() - 17);
        value->move(left + 20, c.y() - 17);
        max->move(left + 20, c.y());
        // Locations the model hides still get their widgets, created but invisible, so every array
        // entry set in this loop is a live widget.
        const bool shown = model_.LocationShown(loc);
        bar->setVisible(shown);
        value->setVisible(shown);
        max->setVisible(shown);
        scrlAlloc[i] = bar;
        lblAlloc[i] = value;
        lblMax[i] = max;
        // loc is captured by value so that each bar reports its own location.
        connect(bar, &QScrollBar::valueChanged, this, [this, loc](int v) { scrlAlloc_Change(loc, v); });
    }

    lblTotalAllocDesc = new QLabel(QStringLiteral("Total allocated so far:"), this);
    lblTotalAllocDesc->setObjectName(QStringLiteral("lblTotalAllocDesc"));
    lblTotalAlloc = new QLabel(model_.TotalCaption(), this);
    lblTotalAlloc->setObjectName(QStringLiteral("lblTotalAlloc"));
    PButDone = new QPushButton(QStringLiteral("&Done"), this);
    PButDone->setObjectName(QStringLiteral("PButDone"));
    PButDone->setEnabled(model_.DoneEnabled());
    PButCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    PButCancel->setObjectName(QStringLiteral("PButCancel"));

    auto* total = new QHBoxLayout;
    total->addWidget(lblTotalAllocDesc);
    total->addWidget(lblTotalAlloc);
    total->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(PButDone);
    buttons->addWidget(PButCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblInfo);
    layout->addWidget(outline, 0, Qt::AlignHCenter);
    layout->addLayout(total);
    layout->addLayout(buttons);
    // With SetFixedSize the dialog takes the layout's size hint and cannot be resized; the label's
    // fixed width of 350 pixels keeps wrapped text from widening it.
    lblInfo->setFixedWidth(kOutlineWidth + 20);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(PButDone, &QPushButton::clicked, this, &frmSelAlloc::PButDone_Click);
    connect(PButCancel, &QPushButton::clicked, this, &frmSelAlloc::reject);
}

void frmSelAlloc::scrlAlloc_Change(int location, int value) {
    const size_t i = static_cast<size_t>(location);
    model_.SetValue(location, -value);
    // The model may clamp or refuse the value. The bar is then set back to the model's count with
    // its signals blocked, so this handler does not run again for the correction.
    if (scrlAlloc[i]->value() != -model_.Value(location)) {
        const QSignalBlocker block(scrlAlloc[i]);
        scrlAlloc[i]->setValue(-model_.Value(location));
    }
    lblAlloc[i]->setText(model_.AllocCaption(location));
    lblTotalAlloc->setText(model_.TotalCaption());
    PButDone->setEnabled(model_.DoneEnabled());
}

void frmSelAlloc::PButDone_Click() {
    // Done does nothing while the model disallows it, even if a click arrives.
    if (!model_.DoneEnabled()) return;
    model_.Done();
    accept();
}

void frmSelAlloc::reject() {
    // The model is told before the dialog closes, and therefore before exec returns to the caller.
    model_.CancelDialog();
    QDialog::reject();
}
