#pragma once
// The main window. This is its shell as start-up needs it: the caption, the menu bar with
// the File menu (the recent-files entries and Exit), placement in twips, the recent-files
// list operations, and the close that stores the window position and the last folder and
// appends the log's closing line.

#include <QList>
#include <QMainWindow>
#include <QString>

class QAction;
class QMenu;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // Creating the window runs its load: caption = the application title, gLastDir from
    // the settings (the program folder when absent), the menus built.
    explicit frmMain(QWidget* parent = nullptr);

    // Places the window; all four values in twips, converted at the resolution of the
    // screen the window stands on. Left and top place the window's frame, width and
    // height its client area.
    void Move(double left, double top, double width, double height);

    // Rebuilds the recent-files entries of the File menu from gRecentFiles and writes the
    // list to the settings store.
    void UpdateMRU();
    // Puts path at the top of gRecentFiles, then UpdateMRU.
    void AddToMRU(const QString& path);

    // "TempForm" marks a hidden instance that skips all shutdown work on close.
    QString Tag;

    QMenu* mnuFile = nullptr;
    // The recent-file entries; element 0 always exists (hidden when the list is empty).
    // Each entry's data() holds its full path.
    QList<QAction*> mnuFileRecent;
    QAction* mnuFileExit = nullptr;

signals:
    // A recent-file entry was chosen (its full path).
    void recentFileChosen(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* createRecentEntry();
};
