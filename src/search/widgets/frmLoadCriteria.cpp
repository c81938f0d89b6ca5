/*
 * Builds the criteria browser: a flat two-column list with full-row selection, plus Delete, Open
 * and Cancel buttons. LoadFiles adds one row per file from ListCriteriaFiles and hides the file's
 * path in column 0's user data. chosenPath, Open and Delete all act on the current item, and only
 * when that item is also selected. Open clears Cancel only when a path is chosen. reject sets
 * Cancel true, so every other way out leaves Cancel true.
 */
#include "search/widgets/frmLoadCriteria.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/UiServices.h"
#include "common/widgets/ListHelpers.h"

frmLoadCriteria::frmLoadCriteria(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLoadCriteria"));
    setWindowTitle(QStringLiteral("Select Criteria"));
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Select the saved search criteria specification to load"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lvwCriteria = new QTreeWidget(this);
    lvwCriteria->setObjectName(QStringLiteral("lvwCriteria"));
    lvwCriteria->setRootIsDecorated(false);
    lvwCriteria->setHeaderLabels({QStringLiteral("Description"), QStringLiteral("Date")});
    lvwCriteria->header()->setStretchLastSection(true);
    lvwCriteria->setColumnWidth(0, 260);
    SetListViewFullRowSelect(lvwCriteria);
    PButDelete = new QPushButton(QStringLiteral("&Delete"), this);
    PButDelete->setObjectName(QStringLiteral("PButDelete"));
    PButOpen = new QPushButton(QStringLiteral("&Open"), this);
    PButOpen->setObjectName(QStringLiteral("PButOpen"));
    PButCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    PButCancel->setObjectName(QStringLiteral("PButCancel"));
    // None of the buttons becomes the default when it takes focus.
    for (QPushButton* b : {PButDelete, PButOpen, PButCancel}) b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PButDelete);
    buttons->addStretch(1);
    buttons->addWidget(PButOpen);
    buttons->addWidget(PButCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(lvwCriteria, 1);
    layout->addLayout(buttons);
    resize(480, 300);

    connect(lvwCriteria, &QTreeWidget::itemDoubleClicked, this, [this] { Open(); });
    connect(PButOpen, &QPushButton::clicked, this, [this] { Open(); });
    connect(PButDelete, &QPushButton::clicked, this, [this] { Delete(); });
    connect(PButCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void frmLoadCriteria::LoadFiles(bool& found) {
    for (const CriteriaFileInfo& info : ListCriteriaFiles()) {
        // The date is shown in the user's locale, in short format.
        auto* item =
            new QTreeWidgetItem({info.description, QLocale().toString(info.modified, QLocale::ShortFormat)});
        // The path lives only in user data; the two text columns are for display.
        item->setData(0, Qt::UserRole, info.path);
        lvwCriteria->addTopLevelItem(item);
    }
    // found counts every row in the list, including rows added before this call.
    found = lvwCriteria->topLevelItemCount() > 0;
}

QString frmLoadCriteria::chosenPath() const {
    const QTreeWidgetItem* item = lvwCriteria->currentItem();
    // A current item that is not selected, e.g. after a ctrl-click deselect, counts as no choice.
    if (!item || !item->isSelected()) return QString();
    return item->data(0, Qt::UserRole).toString();
}

void frmLoadCriteria::Open() {
    // With no chosen row, Open does nothing and the dialog stays open.
    if (chosenPath().isEmpty()) return;
    Cancel = false;
    accept();
}

void frmLoadCriteria::Delete() {
    QTreeWidgetItem* item = lvwCriteria->currentItem();
    if (!item || !item->isSelected()) return;
    const QString description = item->text(0);
    const QString path = item->data(0, Qt::UserRole).toString();
    const MsgResult answer =
        Services().message(QStringLiteral("Are you sure you want to delete the search criteria entitled '") +
                               description + QStringLiteral("'?"),
                           QStringLiteral("Delete?"), MsgButtons::YesNo, MsgIcon::Question);
    // Any answer other than Yes leaves both the file and its row.
    if (answer != MsgResult::Yes) return;
    QString error;
    if (!DeleteCriteriaFile(path, &error)) {
        // The file is still there: say so and keep its row.
        Services().message(QStringLiteral("Unable to delete the search criteria file:\r\n\r\n") + path +
                               QStringLiteral("\r\n\r\nReason: ") + error,
                           QStringLiteral("Unable to delete"), MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    // takeTopLevelItem gives the row to the caller, and delete frees it; this runs only after the
    // file is gone.
    delete lvwCriteria->takeTopLevelItem(lvwCriteria->indexOfTopLevelItem(item));
}

void frmLoadCriteria::reject() {
    // Set here as well, so every way out through reject ends with Cancel true.
    Cancel = true;
    QDialog::reject();
}
