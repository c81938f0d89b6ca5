/*
 * Keeps the history pane's state: one PickCombo per list field, read from its pick-list file, then
 * the free texts and the weapon-maker rows. Choices are written into the workspace's current mech,
 * with free text j stored at history index kFields + j. A PickCombo can hold one extra sorted-in
 * entry for a design text that its file lacks, and the selected index shifts with that entry.
 * LoadHistoryLists fills the lists; until then Refresh and Reset find nothing in them. Every
 * change calls notify(); user actions also call markChanged, but only when the stored data really
 * changed.
 */
#include "readout/HistoryPane.h"

#include <exception>
#include <vector>

#include "common/AppPaths.h"
#include "common/CaseOrder.h"
#include "common/FileDialogs.h"
#include "common/Log.h"
#include "design/DesignWorkspace.h"
#include "readout/PickListEditor.h"
#include "readout/PickListFile.h"
#include "readout/WeaponModelPicker.h"
#include "rules/WeaponDatabase.h"

namespace {
const QString kUnknown = QStringLiteral("Unknown");
const QString kLowerUnknown = QStringLiteral("unknown");

// The position of "Unknown" among the file's entries, else the first of them, else -1.
int UnknownOrFirst(const PickCombo& combo) {
    const int unknown = combo.Find(kUnknown);
    // An "Unknown" that is only the extra entry does not count. When the extra sits at position 0,
    // the first file entry is at 1.
    if (unknown >= 0 && unknown != combo.extra) return unknown;
    if (combo.ListCount() == 0) return -1;
    return combo.extra == 0 ? 1 : 0;
}
}  // namespace

// Entries must already be sorted, since AddExtra inserts by sorted position. Clearing extra and
// index keeps old positions from pointing into the new list.
void PickCombo::Fill(const QStringList& sortedEntries) {
    items = sortedEntries;
    extra = -1;
    index = -1;
}

// Only one extra is kept at a time. The selection moves with the insert: with index 3 and the
// extra inserted at 2, index becomes 4, so the same entry stays selected.
int PickCombo::AddExtra(const QString& text) {
    RemoveExtra();
    extra = int(SortedInsertPosition(items, text));
    items.insert(extra, text);
    if (index >= extra) ++index;
    return extra;
}

// A selected extra leaves nothing selected, and any selection after it moves down one place.
void PickCombo::RemoveExtra() {
    if (extra < 0) return;
    items.removeAt(extra);
    if (index == extra)
        index = -1;
    else if (index > extra)
        --index;
    extra = -1;
}

HistoryPane::HistoryPane(DesignWorkspace& workspace) : ws_(workspace) {
    // The jump-jet row is hidden until a design with jump MP is shown.
    combos[HistoryFields::kJumpJetField].visible = false;
}

Mech& HistoryPane::mech() { return ws_.CurrentMech(); }

// An out-of-range position clears the selection and writes nothing, so the design keeps its
// previous text.
void HistoryPane::select(int field, int position) {
    PickCombo& combo = combos[std::size_t(field)];
    combo.index = position >= 0 && position < combo.items.size() ? position : -1;
    if (combo.index >= 0) mech().SetHistoryData(qint16(field), combo.Text());
}

void HistoryPane::setText(int box, const QString& text) {
    texts[std::size_t(box)] = text;
    mech().SetHistoryData(qint16(kFields + box), text);
}

void HistoryPane::loadList(int field) {
    const PickListRead read = ReadPickList(AppPaths::readablePath(HistoryFields::FileName(field)));
    combos[std::size_t(field)].Fill(read.entries);
}

// Loads once per pane, and each list's starting choice ("Unknown" or its first entry) is written
// into the design. Batch mode returns before listsLoaded is set, so a later call outside batch
// mode still loads.
void HistoryPane::LoadHistoryLists(bool batchMode) {
    if (batchMode || listsLoaded) return;
    listsLoaded = true;
    for (int i = 0; i < kFields; ++i) {
        loadList(i);
        select(i, UnknownOrFirst(combos[std::size_t(i)]));
    }
    notify();
}

void HistoryPane::RefreshHistoryData() {
    UpdateJumpRow();
    const Mech& m = mech();
    for (int i = 0; i < kFields; ++i) {
        PickCombo& combo = combos[std::size_t(i)];
        combo.RemoveExtra();
        const QString stored = m.GetHistoryData(qint16(i));
        int position = -1;
        if (stored.isEmpty()) {
            // A blank field shows "Unknown" when the list has it, and nothing otherwise;
            // the design keeps its blank.
            position = combo.Find(kUnknown);
        } else {
            position = combo.Find(stored);
            // A stored text that the file lacks is sorted in as the extra, so it can still be
            // shown selected.
            if (position < 0) position = combo.AddExtra(stored);
        }
        // Showing selects what the design holds and writes nothing back.
        combo.index = position;
    }
    // The texts go through setText, which writes the same text back into the design.
    for (int j = 0; j < kTexts; ++j) setText(j, m.GetHistoryData(qint16(kFields + j)));
    LoadHistoryWeapons();
    notify();
}

void HistoryPane::ResetHistoryData() {
    for (int i = 0; i < kFields; ++i) {
        PickCombo& combo = combos[std::size_t(i)];
        // A field whose list is empty keeps its text.
        if (combo.ListCount() == 0) continue;
        combo.RemoveExtra();
        select(i, UnknownOrFirst(combo));
    }
    for (int j = 0; j < kTexts; ++j) setText(j, QString());
    notify();
}

// The three vectors run in parallel by k. An empty result or a first index of -1 gives no rows,
// and a blank maker shows as "unknown". On an exception the rows are emptied and the error is
// reported.
void HistoryPane::LoadHistoryWeapons() {
    weapons.clear();
    std::vector<qint16> indexes, counts;
    std::vector<QString> makers;
    try {
        mech().BuildHistoryWeaponData(indexes, counts, makers);
        if (!indexes.empty() && indexes[0] != -1) {
            for (std::size_t k = 0; k < indexes.size(); ++k) {
                WeaponModelRow row;
                row.count = QString::number(counts[k]);
                row.name = gGetWeaponName(indexes[k]);
                row.model = makers[k].isEmpty() ? kLowerUnknown : makers[k];
                row.dbIndex = indexes[k];
                weapons.append(row);
            }
        }
    } catch (const std::exception& e) {
        weapons.clear();
        ReportError(QStringLiteral("LoadHistoryWeapons"), true, true,
                    ErrorInfo{kErrSubscriptOutOfRange, QString::fromLocal8Bit(e.what())});
    }
    notify();
}

void HistoryPane::UpdateJumpRow() {
    combos[HistoryFields::kJumpJetField].visible = mech().Jumping() != 0;
    notify();
}

// Comparing stored text before and after means that re-choosing the same entry, or an out-of-range
// position, leaves the design unmarked.
void HistoryPane::ChooseEntry(int field, int position) {
    if (field < 0 || field >= kFields) return;
    const QString before = mech().GetHistoryData(qint16(field));
    select(field, position);
    if (mech().GetHistoryData(qint16(field)) != before) markChanged();
    notify();
}

void HistoryPane::EditText(int box, const QString& text) {
    if (box < 0 || box >= kTexts || texts[std::size_t(box)] == text) return;
    setText(box, text);
    markChanged();
    notify();
}

void HistoryPane::ResetCommand() {
    ResetHistoryData();
    markChanged();
}

void HistoryPane::ImportCommand(CommonDialog& dialog, const HistoryImport& import) {
    const QString path = zShowOpenDialog(dialog, QStringLiteral("Import History"),
                                         QStringLiteral("History File (*.hst)|*.hst"), std::nullopt,
                                         QString(), AppPaths::programFolder());
    // An empty path returns with nothing changed or marked.
    if (path.isEmpty()) return;
    // A file of the wrong kind is reported by the reader; the pane shows the design either way.
    import(mech(), path, false);
    RefreshHistoryData();
    markChanged();
}

void HistoryPane::EditPickList(int field, const std::function<void(PickListEditor&)>& show) {
    if (field < 0 || field >= kFields) return;
    const QString fileName = HistoryFields::FileName(field);
    PickListEditor editor;
    editor.ResetData();
    editor.SetupList(AppPaths::readablePath(fileName), AppPaths::writablePath(fileName),
                     HistoryFields::EditorTitle(field));
    if (show) show(editor);

    // After the file may have changed, the shown text is kept where possible: first as an entry of
    // the reloaded list, then re-added as the extra if it was one before or the list is now empty,
    // else "Unknown" or the first entry.
    PickCombo& combo = combos[std::size_t(field)];
    const QString previous = combo.Text();
    const bool previousWasExtra = combo.index >= 0 && combo.index == combo.extra;
    const QString before = mech().GetHistoryData(qint16(field));
    loadList(field);
    int position = combo.Find(previous);
    if (position < 0 && !previous.isEmpty() && (previousWasExtra || combo.ListCount() == 0))
        position = combo.AddExtra(previous);  // the design's own text was never in the file
    if (position < 0) position = UnknownOrFirst(combo);
    select(field, position);
    if (mech().GetHistoryData(qint16(field)) != before) markChanged();
    notify();
}

void HistoryPane::ChooseWeaponModel(int row, const std::function<void(WeaponModelPicker&)>& show) {
    if (row < 0 || row >= weapons.size()) return;
    const qint16 dbIndex = weapons.at(row).dbIndex;
    const QString current = weapons.at(row).model;
    WeaponModelPicker picker;
    try {
        const WeaponRecord& record = gGetWeaponRecord(dbIndex);
        if (record.hasmanufacturers)
            for (const QString& m : record.manufacturers.items) picker.AddItem(m);
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("lvwWeapManu_DblClick"), true, true,
                    ErrorInfo{kErrSubscriptOutOfRange, QString::fromLocal8Bit(e.what())});
        return;
    }
    // Compared in lower case, so a current model of "Unknown" is not added beside "unknown". If
    // the record lookup fails, the error is reported and the picker is never shown.
    if (current.toLower() != kLowerUnknown && picker.FindIgnoringCase(current) < 0) picker.AddItem(current);
    if (picker.FindIgnoringCase(kLowerUnknown) < 0) picker.AddItem(kLowerUnknown);
    if (show) show(picker);
    // A cancel or no selection changes nothing; otherwise every row with that database index takes
    // the chosen maker.
    if (picker.Cancelled() || picker.Selected() < 0) return;

    const QString text = picker.SelectedText();
    // The rows may have been rebuilt while the picker was open.
    for (WeaponModelRow& r : weapons)
        if (r.dbIndex == dbIndex) r.model = text;
    mech().ChangeWeaponManufacturer(dbIndex, text, false);
    markChanged();
    notify();
}

// A copy of what the pane shows: each field's text follows its combo's selection, so an unselected
// field gives whatever Text() returns for index -1.
ReadoutInputs HistoryPane::Inputs() const {
    ReadoutInputs in;
    for (int i = 0; i < kFields; ++i) in.fields[std::size_t(i)] = combos[std::size_t(i)].Text();
    in.texts = texts;
    in.weapons = weapons;
    return in;
}
