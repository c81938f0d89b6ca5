/*
 * Builds the Convert Status window, mirrors the ConvertStatus model into its log list and status
 * tree, and runs a ConvertV1 conversion from StartConvert. The constructor hooks the model's
 * onChange to OnStatusChange, which clears both views, appends log lines, adds tree items and
 * changes their icons. nodes_ keeps the tree items in the order the model added them, so node
 * number n is nodes_[n - 1]. During a run, StartConvert lends its local Progress through progress_
 * so that Stop can reach it. A close through the window frame is refused until Done sets
 * closeAllowed_.
 */
#include "files/widgets/frmConvertLog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

frmConvertLog::frmConvertLog(QWidget* mainWindow, QWidget* dialog)
    : QWidget(nullptr, Qt::Window), mainWindow_(mainWindow), dialog_(dialog) {
    setWindowTitle(QStringLiteral("Convert Status"));
    // With WA_DeleteOnClose off, close() does not delete the window; frmConvertV1 deletes it
    // itself.
    setAttribute(Qt::WA_DeleteOnClose, false);
    lboxLog = new QListWidget(this);
    lboxLog->setObjectName(QStringLiteral("lboxLog"));
    lboxLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tvwStatus = new QTreeWidget(this);
    tvwStatus->setObjectName(QStringLiteral("tvwStatus"));
    tvwStatus->setHeaderHidden(true);
    tvwStatus->setColumnCount(1);
    tvwStatus->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tvwStatus->header()->setStretchLastSection(false);
    cmdStop = new QPushButton(QStringLiteral("Stop Convert"), this);
    cmdStop->setObjectName(QStringLiteral("cmdStop"));
    cmdDone = new QPushButton(QStringLiteral("Done"), this);
    cmdDone->setObjectName(QStringLiteral("cmdDone"));
    // Stop stays disabled until the model reports a Running change.
    cmdStop->setEnabled(false);

    auto* lists = new QHBoxLayout;
    lists->addWidget(lboxLog, 3);
    lists->addWidget(tvwStatus, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdStop);
    buttons->addWidget(cmdDone);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons);
    resize(760, 420);

    connect(cmdStop, &QPushButton::clicked, this, [this] { cmdStop_Click(); });
    connect(cmdDone, &QPushButton::clicked, this, [this] { cmdDone_Click(); });
    // The lambda captures this; status_ is a member, so the model and its hook end together with
    // the window.
    status_.onChange = [this](ConvertStatus::Change change, int index) { OnStatusChange(change, index); };
}

// Each call paints a fresh 16 by 16 pixmap; an image number not handled below gets the note pad.
QIcon frmConvertLog::StatusIcon(int image) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (image) {
        case kConvertImageDone:  // check mark
            p.setPen(QPen(QColor(0, 140, 0), 2.5));
            p.drawPolyline(QPolygonF({QPointF(3, 8), QPointF(7, 12), QPointF(13, 3)}));
            break;
        case kConvertImageWaiting:  // clock
            p.setPen(QPen(Qt::black, 1.2));
            p.setBrush(Qt::white);
            p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
            p.drawLine(QPointF(8, 8), QPointF(8, 4));
            p.drawLine(QPointF(8, 8), QPointF(11, 8));
            break;
        case kConvertImageError:  // red and yellow target
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(220, 0, 0));
            p.drawEllipse(QRectF(1, 1, 14, 14));
            p.setBrush(QColor(255, 220, 0));
            p.drawEllipse(QRectF(4, 4, 8, 8));
            p.setBrush(QColor(220, 0, 0));
            p.drawEllipse(QRectF(6.5, 6.5, 3, 3));
            break;
        default:  // note pad
            p.setPen(QPen(Qt::darkGray, 1));
            p.setBrush(QColor(255, 255, 200));
            p.drawRect(QRectF(3.5, 1.5, 9, 13));
            for (int y = 5; y <= 12; y += 3) p.drawLine(QPointF(5, y), QPointF(11, y));
            break;
    }
    return QIcon(pixmap);
}

void frmConvertLog::OnStatusChange(ConvertStatus::Change change, int index) {
    switch (change) {
        case ConvertStatus::Change::Cleared:
            lboxLog->clear();
            tvwStatus->clear();
            nodes_.clear();
            break;
        case ConvertStatus::Change::LineAdded:
            // index is the row of the line just added, and that row becomes the current one.
            lboxLog->addItem(status_.Lines().at(index));
            lboxLog->setCurrentRow(index);
            break;
        case ConvertStatus::Change::NodeAdded: {
            const ConvertStatusNode& node = status_.Node(index);
            // parent is a node number counted from 1, with 0 for a top-level node. The parent's
            // item must already be in nodes_, so the model has to add parents before their
            // children.
            QTreeWidgetItem* item = node.parent > 0
                                        ? new QTreeWidgetItem(nodes_[std::size_t(node.parent - 1)])
                                        : new QTreeWidgetItem(tvwStatus);
            item->setText(0, node.text);
            item->setIcon(0, StatusIcon(node.image));
            // The image number is also kept on the item under Qt::UserRole, so it can be read back
            // from the tree.
            item->setData(0, Qt::UserRole, node.image);
            if (node.parent > 0) nodes_[std::size_t(node.parent - 1)]->setExpanded(true);
            // Appending keeps nodes_ in the model's node order, which NodeImage and later children
            // rely on.
            nodes_.push_back(item);
            break;
        }
        case ConvertStatus::Change::NodeImage: {
            // Here index is the node number counted from 1.
            QTreeWidgetItem* item = nodes_[std::size_t(index - 1)];
            item->setIcon(0, StatusIcon(status_.Node(index).image));
            item->setData(0, Qt::UserRole, status_.Node(index).image);
            break;
        }
        case ConvertStatus::Change::Running:
            // Both buttons follow the model's running flag: only Stop is enabled during a run,
            // only Done otherwise.
            cmdStop->setEnabled(status_.Running());
            cmdDone->setEnabled(!status_.Running());
            break;
    }
}

ConvertCounters frmConvertLog::StartConvert(QStringList& folders, bool saveOld) {
    // The choice dialog and the main window are hidden before the run; only Done shows the main
    // window again.
    if (dialog_) dialog_->hide();
    if (mainWindow_) mainWindow_->hide();
    show();
    // progress lives in this call, so progress_ is cleared right after the run; otherwise a later
    // Stop click would reach a destroyed object.
    Progress progress;
    progress_ = &progress;
    // Each run starts with no stop pending.
    stopRequested_ = false;
    ConvertV1 convert(status_, progress);
    if (clock_) convert.now = clock_;
    const ConvertCounters counters = convert.StartConvert(folders, saveOld);
    progress_ = nullptr;
    return counters;
}

void frmConvertLog::cmdStop_Click() {
    stopRequested_ = true;
    // Outside a run progress_ is null, so the click only sets the flag.
    if (progress_) progress_->requestStop();
}

void frmConvertLog::cmdDone_Click() {
    if (mainWindow_) mainWindow_->show();
    // The flag is set before close() so that QueryUnload in closeEvent accepts this close.
    closeAllowed_ = true;
    close();
}

void frmConvertLog::closeEvent(QCloseEvent* event) {
    // A close that the window system delivers comes from the user's frame.
    if (!QueryUnload(event->spontaneous())) {
        event->ignore();
        return;
    }
    // An accepted close goes on to QWidget's handling.
    QWidget::closeEvent(event);
}
