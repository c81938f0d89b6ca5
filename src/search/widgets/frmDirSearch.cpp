/*
 * Builds the folder picker: a QFileSystemModel of directories under "/" shown as a one-column
 * tree, a sub-folder check box, and Select and Cancel buttons. The tree's current row is the
 * choice; openFolder_ is the fallback when no row is current, and it is set at start-up and by
 * each double click. Select appends a folder-list entry unless IsListed finds the folder, with or
 * without the "(*)" mark. Select and reject both store the folder and tick in one function-local
 * record, so the next picker in the same run opens where this one ended.
 */
#include "search/widgets/frmDirSearch.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/AppPaths.h"

namespace {

// Folder and tick of the last Select or reject; an empty folder means there was no use yet, and
// the constructor then starts at the program folder.
struct LastUse {
    QString folder;
    bool subFolders = false;
};
// One record for the whole process, created on the first call; ForgetLastUse resets it to an empty
// folder and an unticked box.
LastUse& Remembered() {
    static LastUse last;
    return last;
}

// Empty stays empty, so choice() can return "" and Select can refuse it; otherwise the path is
// made absolute and cleaned, e.g. "/a/b/../c/" becomes "/a/c".
QString CleanFolder(const QString& folder) {
    if (folder.isEmpty()) return QString();
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

const QString kMark = QStringLiteral("(*)");

}  // namespace

frmDirSearch::frmDirSearch(QStringList& folderList, QWidget* parent)
    : QDialog(parent), folderList_(folderList) {
    setObjectName(QStringLiteral("frmDirSearch"));
    setWindowTitle(QStringLiteral("Select Directory"));
    setModal(true);

    model_ = new QFileSystemModel(this);
    // Only directories and drives are listed; the "." and ".." rows are left out.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(QStringLiteral("/"));
    dirSelect = new QTreeView(this);
    dirSelect->setObjectName(QStringLiteral("dirSelect"));
    dirSelect->setModel(model_);
    // Only column 0, the name, stays visible.
    for (int column = 1; column < model_->columnCount(); ++column) dirSelect->hideColumn(column);
    dirSelect->header()->hide();
    CBoxSearchSubDirs = new QCheckBox(QStringLiteral("Search sub directories as well"), this);
    CBoxSearchSubDirs->setObjectName(QStringLiteral("CBoxSearchSubDirs"));
    PButSelect = new QPushButton(QStringLiteral("&Select"), this);
    PButSelect->setObjectName(QStringLiteral("PButSelect"));
    PButCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    PButCancel->setObjectName(QStringLiteral("PButCancel"));
    PButSelect->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CBoxSearchSubDirs);
    buttons->addStretch(1);
    buttons->addWidget(PButSelect);
    buttons->addWidget(PButCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dirSelect, 1);
    layout->addLayout(buttons);
    resize(420, 380);

    connect(PButSelect, &QPushButton::clicked, this, [this] { Select(); });
    connect(PButCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(dirSelect, &QTreeView::doubleClicked, this,
            [this](const QModelIndex& index) { openFolder_ = model_->filePath(index); });

    // The last use's folder and tick, or the program's own folder.
    const LastUse& last = Remembered();
    CBoxSearchSubDirs->setChecked(last.subFolders);
    setChoice(last.folder.isEmpty() ? AppPaths::programFolder() : last.folder);
}

void frmDirSearch::setChoice(const QString& folder) {
    openFolder_ = CleanFolder(folder);
    // A path the model cannot resolve gives an invalid index, so no row is current and choice()
    // falls back to openFolder_.
    const QModelIndex index = model_->index(openFolder_);
    if (index.isValid()) {
        dirSelect->setCurrentIndex(index);
        dirSelect->scrollTo(index);
    } else {
        dirSelect->setCurrentIndex(QModelIndex());
    }
}

QString frmDirSearch::choice() const {
    const QModelIndex index = dirSelect->currentIndex();
    if (index.isValid()) return CleanFolder(model_->filePath(index));
    return openFolder_;
}

QString frmDirSearch::FolderListEntry(const QString& folder, bool subFolders) {
    // E.g. "/data/mechs" with subFolders set gives "/data/mechs(*)".
    return folder + (subFolders ? kMark : QString());
}

bool frmDirSearch::IsListed(const QStringList& folderList, const QString& folder) {
    const QString wanted = CleanFolder(folder);
    // The entry is a copy, so chop does not change the list.
    for (QString entry : folderList) {
        if (entry.endsWith(kMark)) entry.chop(kMark.size());
        if (CleanFolder(entry) == wanted) return true;
    }
    return false;
}

void frmDirSearch::ForgetLastUse() { Remembered() = LastUse(); }

void frmDirSearch::Select() {
    const QString folder = choice();
    // With no folder, nothing is added and the dialog stays open.
    if (folder.isEmpty()) return;
    // An already-listed folder keeps its old entry and mark, even if the tick differs now.
    if (!IsListed(folderList_, folder))
        folderList_.append(FolderListEntry(folder, CBoxSearchSubDirs->isChecked()));
    Remembered() = LastUse{folder, CBoxSearchSubDirs->isChecked()};
    accept();
}

void frmDirSearch::reject() {
    // Cancel also remembers the folder and tick, so the next use reopens here.
    Remembered() = LastUse{choice(), CBoxSearchSubDirs->isChecked()};
    QDialog::reject();
}
