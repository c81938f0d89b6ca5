/*
 * Implements the unit window's commands over a unit object and the list rows that stand for its
 * members. Add and Edit run the member editor through the supplied runner and rebuild a row with
 * MakeRow, which opens the member's design file to fill the mech name and Battle Value columns;
 * Delete drops only the row. A load reads the whole file before it swaps in a new unit and list,
 * and a save walks the rows, not the unit's member array. Reads and writes run under an InputLock.
 * changed_ records edits until a load or save clears it, so CanClose knows when to ask.
 */
#include "campaign/UnitWindowModel.h"

#include <QFileInfo>

#include "campaign/MemberEditorModel.h"
#include "common/AppPaths.h"
#include "common/BusyGuards.h"
#include "common/TextHelpers.h"
#include "common/UiServices.h"
#include "design/Mech.h"

namespace {

const QString kUnitFilter = QStringLiteral("Quorvalindrex Units (*.zqu)|*.zqu");
const QString kWindowTitle = QStringLiteral("Unit Management");

}  // namespace

// Example: pilot "Kai", file "a.mtf" and reason "bad\n  header" give "Kai: a.mtf", then CRLF, two
// tabs and "bad header"; simplified() collapses the reason's inner whitespace, and a reason that
// is only blanks adds no second line.
QString UnopenedMemberLine(const clsCampaignMech& member, const QString& why) {
    QString line = TrimBlanks(member.PilotName()) + QStringLiteral(": ") +
                   (member.FileName().isEmpty() ? QStringLiteral("(no design file)") : member.FileName());
    // The reason, on a line of its own under the file.
    const QString reason = why.simplified();
    if (!reason.isEmpty()) line += QStringLiteral("\r\n\t\t") + reason;
    return line;
}

void TellUnopenedMembers(const QStringList& lines, const QString& closing) {
    // No lines means no message, so a load or print in which every design opened stays silent.
    if (lines.isEmpty()) return;
    const QString crlf = QStringLiteral("\r\n");
    QString text = QStringLiteral("The design files of these members could not be opened:") + crlf + crlf;
    for (const QString& line : lines) text += QStringLiteral("\t") + line + crlf;
    text += crlf + closing;
    Services().message(text, QStringLiteral("Designs not opened"), MsgButtons::Ok, MsgIcon::Exclamation);
}

// The window starts with an empty unit, so unit() can be dereferenced at once; a load replaces it
// with a new one and does not leave it null.
UnitWindowModel::UnitWindowModel() : unit_(std::make_unique<clsCampaignUnit>()) {}

// The previous state is saved so that nested locks unwind in order: an outer lock turns input off,
// an inner one records false and restores false, and only the outer one turns input back on.
UnitWindowModel::InputLock::InputLock(UnitWindowModel& model) : model_(model), previous_(model.takesInput_) {
    model_.setTakesInput(false);
}

UnitWindowModel::InputLock::~InputLock() { model_.setTakesInput(previous_); }

void UnitWindowModel::setTakesInput(bool on) {
    // Only a real change reaches the hook, so an inner lock ending does not refresh or re-enable
    // the window while an outer one still holds.
    if (takesInput_ == on) return;
    takesInput_ = on;
    if (inputHook_) inputHook_(on);
}

void UnitWindowModel::setStatus(const QString& text) {
    status_ = text;
    if (statusHook_) statusHook_(text);
}

void UnitWindowModel::setUnitName(const QString& name) {
    // Example: a pasted 120-character name keeps its first 100 characters; setting the same text
    // again does not mark the unit changed.
    const QString cut = name.left(kUnitNameMaxLength);
    if (cut == txtUnitName_) return;
    txtUnitName_ = cut;
    changed_ = true;
}

// The design is opened only to fill the display columns and is dropped on return; one that does
// not open leaves the Mech column empty and both BV columns "0". The tag is the member's index in
// the unit, the link that Edit, printing and saving follow back to the member.
UnitRow UnitWindowModel::MakeRow(const clsCampaignMech& member, int index, bool* opened, QString* why) const {
    UnitRow row;
    const std::unique_ptr<Mech> design = OpenCampaignMechFile(member.FileName(), why);
    if (opened) *opened = design != nullptr;
    row.texts[kColPilot] = TrimBlanks(member.PilotName());
    row.texts[kColGunnery] = QString::number(member.GunnerySkill());
    row.texts[kColPiloting] = QString::number(member.PilotSkill());
    row.texts[kColMech] = GetMechDisplayName(design.get());
    row.texts[kColOmniConfig] = member.OmniConfig();
    UpdateUnitRowBV(row, design.get(), member.PilotSkill(), member.GunnerySkill());
    row.tag = index;
    return row;
}

void UnitWindowModel::Add() {
    // The member is added before the editor runs so that SetupMech can be given it; a cancel, or
    // no runner at all, removes it again and leaves the list untouched.
    int index = -1;
    clsCampaignMech& member = unit_->AddMech(index);
    MemberEditorModel editor;
    editor.KeepDialogFolderIn(*memberFolder_);
    editor.SetupMech(QString(), QString(), 4, 5, QStringLiteral("N/A"), member);
    if (!runEditor_ || !runEditor_(editor)) {
        unit_->RemoveMech(index);
        return;
    }
    // The row comes from the chosen member, but its pilot text is the editor's box as typed, not
    // MakeRow's TrimBlanks form.
    member = editor.ChosenMember();
    UnitRow row = MakeRow(member, index);
    row.texts[kColPilot] = editor.txtPilot;
    list_.add(std::move(row));
    changed_ = true;
}

void UnitWindowModel::Edit(int rowIndex) {
    // -1 (no selection) and any index past the end do nothing.
    if (rowIndex < 0 || rowIndex >= list_.count()) return;
    UnitRow& row = list_.rows()[std::size_t(rowIndex)];
    const int index = row.tag;
    clsCampaignMech& member = unit_->Mech(index);
    MemberEditorModel editor;
    editor.KeepDialogFolderIn(*memberFolder_);
    // The editor is filled from the row's column texts rather than from the member's own fields.
    editor.SetupMech(member.FileName(), row.texts[kColPilot], qint16(row.texts[kColGunnery].toInt()),
                     qint16(row.texts[kColPiloting].toInt()), row.texts[kColOmniConfig], member);
    if (!runEditor_ || !runEditor_(editor)) return;
    member = editor.ChosenMember();
    // Rebuilding replaces the whole row, so the print tick is carried over by hand; the row keeps
    // its place even when the text of the sort column changed.
    const bool checked = row.checked;
    row = MakeRow(member, index);
    row.texts[kColPilot] = editor.txtPilot;
    row.checked = checked;
    changed_ = true;
}

void UnitWindowModel::Delete(int rowIndex) {
    if (rowIndex < 0 || rowIndex >= list_.count()) return;
    const UnitRow& row = list_.rows()[std::size_t(rowIndex)];
    const MsgResult answer = Services().message(
        QStringLiteral("Are you sure you want to delete the entry for ") + row.texts[kColPilot] +
            QStringLiteral(" piloting a ") + row.texts[kColMech] + QLatin1Char('?'),
        QStringLiteral("Delete entry?"), MsgButtons::YesNo, MsgIcon::Question);
    // Any answer but No deletes. Only the row goes: the member stays in the unit, but with no row
    // it is no longer saved, printed or counted in the totals.
    if (answer == MsgResult::No) return;
    list_.remove(rowIndex);
    changed_ = true;
}

void UnitWindowModel::ClickColumn(int column) { list_.clickColumn(column); }

void UnitWindowModel::SetChecked(int row, bool checked) {
    if (row >= 0 && row < list_.count()) list_.rows()[std::size_t(row)].checked = checked;
}

void UnitWindowModel::LoadUnit() {
    // Without an earlier unit file the dialog opens in the program folder with the unit name;
    // otherwise it opens on the last file's folder and name.
    const QString folder =
        lastUnitFile_.isEmpty() ? AppPaths::programFolder() : zGetPathFromFile(lastUnitFile_);
    const QString name = lastUnitFile_.isEmpty() ? txtUnitName_ : zGetFileFromPath(lastUnitFile_);
    const QString path = zShowOpenDialog(dialog_, QStringLiteral("Open Unit"), kUnitFilter, 1, name, folder);
    if (path.isEmpty()) return;
    // A typed path to no file is refused here, before LoadUnitFile, so the unit shown stays as it
    // was.
    if (!QFileInfo(path).isFile()) {
        Services().message(QStringLiteral("That file doesn't exist"), QStringLiteral("Missing file"),
                           MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    LoadUnitFile(path);
}

UnitReadResult UnitWindowModel::LoadUnitFile(const QString& path) {
    QStringList unopened;
    // ReadUnitIntoWindow's lock is released when it returns, so the window is refreshed and
    // enabled again before this message names the members whose designs did not open.
    const UnitReadResult result = ReadUnitIntoWindow(path, unopened);
    // Said once, when the unit is shown and the window takes input again.
    TellUnopenedMembers(
        unopened,
        QStringLiteral("They stay in the unit, without a design, and are saved with it as they are."));
    return result;
}

UnitReadResult UnitWindowModel::ReadUnitIntoWindow(const QString& path, QStringList& unopened) {
    // Input stays off and the busy cursor shows until any of the returns below, including the
    // error returns, whose messages appear while the window is still locked.
    InputLock lock(*this);
    ScopedBusyCursor busy;
    UnitFileContents contents;
    const UnitReadResult result = ReadUnitFile(path, contents);
    // Each refused outcome reports and returns before anything shown is touched, so the earlier
    // unit, list, name and file all stay as they were.
    switch (result) {
        case UnitReadResult::Ok:
            break;
        case UnitReadResult::BadVersion:
            Services().message(QStringLiteral("The unit file is not of the correct version."),
                               QStringLiteral("Invalid file"), MsgButtons::Ok, MsgIcon::Critical);
            return result;
        case UnitReadResult::CannotOpen:
            Services().message(QStringLiteral("The unit file could not be read."),
                               QStringLiteral("Invalid file"), MsgButtons::Ok, MsgIcon::Critical);
            return result;
        case UnitReadResult::BadHeader:
        case UnitReadResult::Damaged:
            Services().message(QStringLiteral("This is an invalid unit file."),
                               QStringLiteral("Invalid file"), MsgButtons::Ok, MsgIcon::Critical);
            return result;
    }

    // The whole file has been read: only now does it replace the unit shown.
    auto unit = std::make_unique<clsCampaignUnit>();
    // A fresh list starts unsorted (sort column -1) and gains rows in file order with the indexes
    // AddMech hands out, so after a load the display order is the file's.
    UnitList list;
    unit->SetUnitName(contents.name);
    for (const UnitRecord& record : contents.records) {
        int index = -1;
        clsCampaignMech& member = unit->AddMech(index);
        member.SetActive(true);
        record.ToMember(member);
        // A member whose design does not open here is kept, with an empty "Mech" column,
        // and written back unchanged.
        bool opened = false;
        QString why;
        list.add(MakeRow(member, index, &opened, &why));
        if (!opened) unopened.append(UnopenedMemberLine(member, why));
    }
    unit_ = std::move(unit);
    list_ = std::move(list);
    // The name box takes the file's unit name cut to 100 characters, and changed_ is cleared
    // because the window now matches the file.
    txtUnitName_ = contents.name.left(kUnitNameMaxLength);
    lastUnitFile_ = path;
    changed_ = false;
    return result;
}

bool UnitWindowModel::SaveUnit() {
    // The stored name is trimmed in place first, so a name that TrimBlanks reduces to nothing is
    // refused before any dialog opens.
    txtUnitName_ = TrimBlanks(txtUnitName_);
    if (txtUnitName_.isEmpty()) {
        Services().message(QStringLiteral("You have not given this unit a name."),
                           QStringLiteral("No Unit Name"), MsgButtons::Ok, MsgIcon::Information);
        return false;
    }
    const QString folder =
        lastUnitFile_.isEmpty() ? AppPaths::programFolder() : zGetPathFromFile(lastUnitFile_);
    dialog_.filter = kUnitFilter;
    dialog_.filterIndex = 1;
    dialog_.fileName = lastUnitFile_.isEmpty() ? txtUnitName_ : zGetFileFromPath(lastUnitFile_);
    dialog_.initDir = folder;
    FileDialogRequest request;
    request.title = QStringLiteral("Save Unit");
    request.folder = dialog_.initDir;
    request.fileName = dialog_.fileName;
    // dialog_ keeps the last filter, name and folder; the request is built from them, with
    // ConvertDialogFilter turning the pipe-separated filter into the dialog's form and choosing
    // its entry.
    request.filter = ConvertDialogFilter(dialog_.filter, dialog_.filterIndex, &request.selectedFilter);
    request.defaultSuffix = QStringLiteral("zqu");
    QString path = Services().saveFileDialog(request);
    Services().processEvents();
    if (path.isEmpty()) return false;
    // A name typed without an extension gets the filter's.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".zqu");
    // A new path asks nothing; for an existing one, any answer but No overwrites.
    if (QFileInfo::exists(path) &&
        Services().message(QStringLiteral("Overwrite existing unit?"), QStringLiteral("Overwrite?"),
                           MsgButtons::YesNo, MsgIcon::Question) == MsgResult::No)
        return false;
    dialog_.fileName = path;
    return SaveUnitFile(path);
}

bool UnitWindowModel::SaveUnitFile(const QString& path) {
    // The lock's braces close before any message, so the window is enabled and refreshed before
    // the error or the confirmation appears.
    bool written = false;
    QString error;
    {
        InputLock lock(*this);
        ScopedBusyCursor busy;
        std::vector<UnitRecord> records;
        records.reserve(std::size_t(list_.count()));
        // Records follow the list's display order, each member fetched through its row's tag;
        // members with no row are not written.
        for (const UnitRow& row : list_.rows())
            records.push_back(UnitRecord::FromMember(unit_->Mech(row.tag)));
        written = WriteUnitFile(path, txtUnitName_, records, &error);
    }
    // A failed write keeps lastUnitFile_ and changed_, so the unit still counts as unsaved and
    // closing asks again.
    if (!written) {
        Services().message(
            QStringLiteral("The unit could not be saved to ") + path + QStringLiteral(": ") + error,
            QStringLiteral("Save Error"), MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
    lastUnitFile_ = path;
    changed_ = false;
    Services().message(QStringLiteral("Unit saved"), QStringLiteral("Saved"), MsgButtons::Ok,
                       MsgIcon::Information);
    return true;
}

bool UnitWindowModel::CanClose() {
    // Yes closes only if SaveUnit writes the file; Cancel, or any other answer, keeps the window
    // open.
    if (!changed_) return true;
    switch (Services().message(QStringLiteral("Save changes to this unit?"), kWindowTitle,
                               MsgButtons::YesNoCancel, MsgIcon::Question)) {
        case MsgResult::Yes:
            return SaveUnit();
        case MsgResult::No:
            return true;
        default:
            return false;
    }
}
