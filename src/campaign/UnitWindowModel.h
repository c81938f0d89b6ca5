#pragma once
// The unit management window without its widgets: the unit shown, its list rows, the
// unit-name box, the last unit file and the window's commands (Add, Edit, Delete, the
// column sort, Load Unit, Save Unit and the question when a changed unit is closed). The
// member editor is shown through a runner that the window (or a test) supplies.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "campaign/CampaignUnit.h"
#include "campaign/UnitFile.h"
#include "campaign/UnitList.h"
#include "common/FileDialogs.h"

class MemberEditorModel;

inline constexpr int kUnitNameMaxLength = 100;

// A member whose design file could not be opened, as the window names it: the pilot, ": ",
// the file ("(no design file)" without one), and why it did not open (when there is a
// reason) on a line of its own under it.
QString UnopenedMemberLine(const clsCampaignMech& member, const QString& why);
// The one message that names the members whose design files could not be opened (titled
// "Designs not opened"): "The design files of these members could not be opened:", the
// members' lines, then what became of them (closing).
void TellUnopenedMembers(const QStringList& lines, const QString& closing);

class UnitWindowModel {
public:
    UnitWindowModel();

    clsCampaignUnit& unit() { return *unit_; }
    const clsCampaignUnit& unit() const { return *unit_; }
    UnitList& list() { return list_; }
    const UnitList& list() const { return list_; }

    // The unit-name box (at most 100 characters).
    const QString& unitName() const { return txtUnitName_; }
    void setUnitName(const QString& name);
    // The totals label.
    QString infoText() const { return list_.InfoText(); }
    const QString& lastUnitFile() const { return lastUnitFile_; }

    // The member editor, shown modally over a prepared model; true after its "Done".
    using MemberEditorRunner = std::function<bool(MemberEditorModel&)>;
    void setMemberEditorRunner(MemberEditorRunner runner) { runEditor_ = std::move(runner); }
    // Where the member editors keep the folder of their "Mech File" dialog; without this the
    // window keeps it for its own editors.
    void KeepMemberFolderIn(QString& folder) { memberFolder_ = &folder; }

    void Add();
    void Edit(int row);
    void Delete(int row);
    void ClickColumn(int column);
    void SetChecked(int row, bool checked);

    void LoadUnit();
    // True when the unit was written.
    bool SaveUnit();
    // Done or the close box: a unit changed since its load or save asks "Save changes to
    // this unit?"; false when the window must stay open (Cancel, or a save that failed).
    bool CanClose();
    bool isChanged() const { return changed_; }

    // Reads a unit file into a new unit and shows it only when the whole file read; a
    // refused file leaves the shown unit as it was. Members whose design file does not open
    // are kept (and saved back as they were) and named in one message after the load.
    // Returns the outcome.
    UnitReadResult LoadUnitFile(const QString& path);
    // Writes the listed members in display order to path; false (after the message) when
    // the file could not be written.
    bool SaveUnitFile(const QString& path);

    // Whether the window takes input (off while a file is read or written, or a list
    // printed); the window follows it through the hook.
    bool takesInput() const { return takesInput_; }
    void setInputHook(std::function<void(bool)> hook) { inputHook_ = std::move(hook); }
    // Off for the guard's lifetime.
    class InputLock {
    public:
        explicit InputLock(UnitWindowModel& model);
        ~InputLock();
        InputLock(const InputLock&) = delete;
        InputLock& operator=(const InputLock&) = delete;

    private:
        UnitWindowModel& model_;
        bool previous_;
    };

    // The status bar's text (the printing's progress) and its hook.
    const QString& statusText() const { return status_; }
    void setStatus(const QString& text);
    void setStatusHook(std::function<void(const QString&)> hook) { statusHook_ = std::move(hook); }

    // A row of the list shown for a member, and its design opened from the member's file;
    // `opened` (when given) tells whether the design opened, and `why` (when given) gets the
    // reader's reason when it did not.
    UnitRow MakeRow(const clsCampaignMech& member, int index, bool* opened = nullptr,
                    QString* why = nullptr) const;

private:
    // The reading and showing part of LoadUnitFile; the members whose design did not open
    // are added to `unopened` ("pilot: file").
    UnitReadResult ReadUnitIntoWindow(const QString& path, QStringList& unopened);
    void setTakesInput(bool on);
    std::unique_ptr<clsCampaignUnit> unit_;
    UnitList list_;
    QString txtUnitName_;
    QString lastUnitFile_;
    CommonDialog dialog_;
    MemberEditorRunner runEditor_;
    QString ownMemberFolder_;
    QString* memberFolder_ = &ownMemberFolder_;
    bool changed_ = false;
    bool takesInput_ = true;
    std::function<void(bool)> inputHook_;
    QString status_;
    std::function<void(const QString&)> statusHook_;
};
