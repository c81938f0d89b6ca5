/*
 * Builds the Convert Mechs dialog and turns its choices into a folder list for a new frmConvertLog
 * run. The start folder combo sets the root of a folders-only file system model shown in the tree.
 * Convert takes the tree's current folder, adds its subfolders when asked, replaces any earlier
 * status window and starts the run. The dialog keeps the status window in a guarded pointer and
 * deletes it on the next Convert or in its destructor.
 */
#include "files/widgets/frmConvertV1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/Progress.h"
#include "common/TextHelpers.h"
#include "common/UiServices.h"
#include "files/widgets/frmConvertLog.h"

QStringList ConvertStartFolders() {
    // cleanPath makes the duplicate checks below compare like with like, e.g. "/home/a/" and
    // "/home/a" both become "/home/a".
    QStringList folders{QDir::cleanPath(QDir::homePath())};
    const QString root = QDir::rootPath();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Volumes that are not valid or not ready are left out.
        if (!volume.isValid() || !volume.isReady()) continue;
        const QString path = QDir::cleanPath(volume.rootPath());
        // The root is held back here so that it always comes last, and a volume equal to an entry
        // already listed, such as the home folder, is not added twice.
        if (path != root && !folders.contains(path)) folders.append(path);
    }
    if (!folders.contains(root)) folders.append(root);
    return folders;
}

frmConvertV1::frmConvertV1(QWidget* mainWindow) : QDialog(mainWindow), mainWindow_(mainWindow) {
    setWindowTitle(QStringLiteral("Convert Mechs"));
    Label1 = new QLabel(
        QStringLiteral(
            "Please select the directory where the version 1 mechs are located. The Quorvalindrex will "
            "convert all the V1 mechs in that directory automatically. If you wish to save the old V1 "
            "templates (we suggest you do this incase the convert fails) check the box at the bottom."),
        this);
    Label1->setWordWrap(true);
    drvCurrent = new QComboBox(this);
    drvCurrent->setObjectName(QStringLiteral("drvCurrent"));
    // The first entry, the home folder, becomes current; currentIndexChanged is connected only
    // further down, so adding the items triggers no change handler.
    drvCurrent->addItems(ConvertStartFolders());
    folders_ = new QFileSystemModel(this);
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    ftvTree = new QTreeView(this);
    ftvTree->setObjectName(QStringLiteral("ftvTree"));
    ftvTree->setModel(folders_);
    // Only the name column stays visible in the tree.
    for (int column = 1; column < folders_->columnCount(); ++column) ftvTree->hideColumn(column);
    ftvTree->setHeaderHidden(true);
    cboxRecurse = new QCheckBox(QStringLiteral("Do subdirectories as well"), this);
    cboxRecurse->setChecked(true);
    cboxSaveTemplates = new QCheckBox(QStringLiteral("Save old templates?"), this);
    cboxSaveTemplates->setChecked(true);
    cmdConvert = new QPushButton(QStringLiteral("Convert"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdConvert);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(drvCurrent);
    layout->addWidget(ftvTree, 1);
    layout->addWidget(cboxRecurse);
    layout->addWidget(cboxSaveTemplates);
    layout->addLayout(buttons);
    resize(420, 460);

    connect(drvCurrent, &QComboBox::currentIndexChanged, this, [this] { drvCurrent_Change(); });
    connect(cmdConvert, &QPushButton::clicked, this, [this] { cmdConvert_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // This explicit call shows the first entry, because the signal was connected after the items
    // were added.
    drvCurrent_Change();
}

frmConvertV1::~frmConvertV1() {
    // The status window has no Qt parent, so the dialog deletes it itself; the QPointer is null if
    // the window was already destroyed.
    if (statusWindow_) delete statusWindow_.data();
}

void frmConvertV1::drvCurrent_Change() {
    const QString root = drvCurrent->currentText();
    if (root.isEmpty()) return;
    // A listed folder that is not available is reported, and the tree keeps its former root.
    if (!TFolderExists(root)) {
        Services().message(QStringLiteral("Drive not available."), QString(), MsgButtons::Ok,
                           MsgIcon::Critical);
        return;
    }
    folders_->setRootPath(root);
    // The view's root is the parent of root, so root itself appears as an item and can be made
    // current.
    ftvTree->setRootIndex(folders_->index(root).parent());
    ftvTree->setCurrentIndex(folders_->index(root));
}

QString frmConvertV1::SelectedFolder() const {
    const QModelIndex index = ftvTree->currentIndex();
    // No current index gives an empty path, which cmdConvert_Click treats as nothing to convert.
    return index.isValid() ? folders_->filePath(index) : QString();
}

bool frmConvertV1::SetSelectedFolder(const QString& path) {
    const QModelIndex index = folders_->index(path);
    // An invalid index means the model could not resolve the path; the selection then stays as it
    // was.
    if (!index.isValid()) return false;
    ftvTree->setCurrentIndex(index);
    ftvTree->scrollTo(index);
    return true;
}

void frmConvertV1::cmdConvert_Click() {
    const bool saveOld = cboxSaveTemplates->isChecked();
    const QString folder = SelectedFolder();
    if (folder.isEmpty()) return;
    // The list starts with the chosen folder; GetSubFolders gets that first entry as its start and
    // the list itself, and the run then takes the whole list.
    QStringList list{zAddBackslash(folder)};
    if (cboxRecurse->isChecked()) {
        Progress walk;
        GetSubFolders(list.front(), list, &walk);
    }
    // An earlier status window is closed and deleted before a new one is made, so only one exists
    // at a time.
    if (statusWindow_) {
        statusWindow_->close();
        delete statusWindow_.data();
    }
    statusWindow_ = new frmConvertLog(mainWindow_, this);
    if (onStatusWindow) onStatusWindow(*statusWindow_);
    statusWindow_->StartConvert(list, saveOld);
}

void frmConvertV1::cmdCancel_Click() { reject(); }
