#pragma once
// The status window of the bulk conversion ("Convert Status"): the list of log lines, the
// tree of folders with their status pictures, "Stop Convert" and "Done". It draws the
// conversion's status model and runs the conversion in StartConvert. The user cannot close
// it by its frame; "Done" shows the main window again and closes it.

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "common/Progress.h"
#include "files/ConvertStatus.h"
#include "files/ConvertV1.h"

class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmConvertLog : public QWidget {
public:
    // mainWindow is hidden during the run and shown again by "Done"; dialog is the choice
    // dialog, hidden when the run starts.
    explicit frmConvertLog(QWidget* mainWindow = nullptr, QWidget* dialog = nullptr);

    // Runs the conversion over the folder list (entries holding "qxvconv" are blanked in
    // place) and returns when it is over, leaving the window open.
    ConvertCounters StartConvert(QStringList& folders, bool saveOld);

    // The conversion's clock (tests fix the date of the backup folders).
    void SetClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

    QListWidget* lboxLog = nullptr;
    QTreeWidget* tvwStatus = nullptr;
    QPushButton* cmdStop = nullptr;
    QPushButton* cmdDone = nullptr;

    const ConvertStatus& Status() const { return status_; }
    // The picture of status image 1-4.
    static QIcon StatusIcon(int image);

    // Whether the window may close: never when the user closes it by its frame (close box
    // or window menu), during the run or after it; "Done", the program and the system may.
    bool QueryUnload(bool byUser) const { return closeAllowed_ || !byUser; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void cmdStop_Click();
    void cmdDone_Click();
    void OnStatusChange(ConvertStatus::Change change, int index);

    QPointer<QWidget> mainWindow_;
    QPointer<QWidget> dialog_;
    ConvertStatus status_;
    Progress* progress_ = nullptr;
    bool stopRequested_ = false;
    bool closeAllowed_ = false;
    std::vector<QTreeWidgetItem*> nodes_;
    std::function<QDateTime()> clock_;
};
