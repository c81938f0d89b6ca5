#pragma once
// The "History and Usage" tab: the eight field captions and their fixed-list combo boxes,
// the Import, Export, Print and Reset Data buttons, and the sub-tabs with the five history
// texts and the weapon-manufacturer list. The widgets draw the HistoryPane model, read-only,
// and hand every user action to the model's owner; a caption click opens the pick-list
// editor, a double click on a weapon row the model picker.
//
// The text boxes show line breaks as the editor's own; the design keeps them as CR LF.

#include <QWidget>
#include <array>
#include <functional>

#include "common/FileDialogs.h"

class DesignWorkspace;
class HistoryPane;
class HistoryUserActions;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

class HistoryPaneView : public QWidget {
    Q_OBJECT
public:
    // isSaved tells whether the design is saved (Export refuses an unsaved one). The model
    // is read; the user's actions go to actions (the design editor's HistoryUser() for its
    // pane). The owner reports the model's changes and calls refresh().
    HistoryPaneView(const HistoryPane& model, HistoryUserActions& actions, DesignWorkspace& workspace,
                    std::function<bool()> isSaved, QWidget* parent = nullptr);
    // A view over a pane of its own, which takes the user's actions itself: the view
    // redraws itself on the model's changes unless the model already reports them to an
    // owner.
    HistoryPaneView(HistoryPane& model, DesignWorkspace& workspace, std::function<bool()> isSaved,
                    QWidget* parent = nullptr);
    ~HistoryPaneView() override;

    std::function<bool()> isSaved;

    std::array<QLabel*, 8> lblHistory{};
    std::array<QComboBox*, 8> cmboHistory{};
    std::array<QPlainTextEdit*, 5> txtHistoryData{};
    QTabWidget* sstabHistory = nullptr;
    QTreeWidget* lvwWeapManu = nullptr;
    QPushButton* cmdImportHistory = nullptr;
    QPushButton* cmdExportHistory = nullptr;
    QPushButton* cmdPrintHistory = nullptr;
    QPushButton* cmdResetHistory = nullptr;

    // The design's text (CR LF line breaks) as the box shows it, and back.
    static QString ToBoxText(const QString& designText);
    static QString FromBoxText(const QString& boxText);

public slots:
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void editPickList(int field);
    void chooseWeaponModel();

    const HistoryPane& model_;
    HistoryUserActions& actions_;
    DesignWorkspace& ws_;
    CommonDialog dialog_;  // the pane's file dialog keeps its folder and name between uses
    bool updating_ = false;
    HistoryPane* ownModel_ = nullptr;  // a pane of its own whose change hook the view set
};
