#pragma once
// The "History and Usage" pane of the current design, without widgets: the eight list
// fields with their pick lists, the five free texts, the weapon-manufacturer rows and the
// jump-jet row's visibility. Every change on the pane is written into the design at once.
//
// The saved flag: changes the user makes (choosing an entry, typing, an editor close that
// changes a field, a weapon model, an import, "Reset Data") clear it; showing a design and
// resetting for a new design leave it alone, so an opened design stays marked saved.
//
// A design text that its pick list lacks (or holds in another case only) is shown as an
// extra entry of that field's list, for this design only, and stays the design's text.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "readout/HistoryFields.h"
#include "readout/ReadoutInputs.h"

class DesignWorkspace;
class Mech;
class PickListEditor;
class WeaponModelPicker;
struct CommonDialog;

// A fixed-list combo box of one list field.
struct PickCombo {
    QStringList items;  // sorted without regard to case, the extra entry included
    int extra = -1;     // position of the design's own text that the file lacks, -1 none
    int index = -1;     // selected position, -1 none
    bool visible = true;

    QString Text() const { return index >= 0 && index < items.size() ? items.at(index) : QString(); }
    // Position of the first entry equal to text (case counts), or -1.
    int Find(const QString& text) const { return int(items.indexOf(text)); }
    // Number of entries that come from the pick-list file.
    int ListCount() const { return int(items.size()) - (extra >= 0 ? 1 : 0); }
    // Replaces the entries by a file's (sorted) entries; nothing selected, no extra.
    void Fill(const QStringList& sortedEntries);
    // Adds the design's own text as the extra entry and returns its position.
    int AddExtra(const QString& text);
    void RemoveExtra();
};

// What the user does on the "History and Usage" tab. The tab reads the pane model only and
// sends these to the model's owner (the model itself, or the design editor for its own
// pane); the model's handlers below say what each does.
class HistoryUserActions {
public:
    using HistoryImport = std::function<bool(Mech& mech, const QString& path, bool quiet)>;
    virtual void ChooseEntry(int field, int position) = 0;
    virtual void EditText(int box, const QString& text) = 0;
    virtual void ResetCommand() = 0;
    virtual void ImportCommand(CommonDialog& dialog, const HistoryImport& import) = 0;
    virtual void EditPickList(int field, const std::function<void(PickListEditor&)>& show) = 0;
    virtual void ChooseWeaponModel(int row, const std::function<void(WeaponModelPicker&)>& show) = 0;
    virtual void ChooseSubTab(int index) = 0;

protected:
    ~HistoryUserActions() = default;
};

class HistoryPane final : public HistoryUserActions {
public:
    static constexpr int kFields = HistoryFields::kListFields;
    static constexpr int kTexts = HistoryFields::kFreeTexts;

    explicit HistoryPane(DesignWorkspace& workspace);

    std::array<PickCombo, kFields> combos;
    std::array<QString, kTexts> texts;
    QList<WeaponModelRow> weapons;
    int subTab = 0;            // the sub-tab shown (0 Overview .. 5 weapon models)
    bool listsLoaded = false;  // the pick lists were read (once per window)

    // Sets the saved flag of the design (the design editor's SetSaved).
    std::function<void(bool)> setSaved;
    // Runs after every change of the pane's state (the view repaints).
    std::function<void()> changed;

    // ---- Operations of the window ----
    // Reads the eight pick lists, once; nothing while batch work runs.
    void LoadHistoryLists(bool batchMode = false);
    // Shows the current design.
    void RefreshHistoryData();
    // Back to the blank state: list fields "Unknown" (or the list's first entry), texts
    // empty; the design's texts follow.
    void ResetHistoryData();
    // Rebuilds the weapon rows from the design's weapon list.
    void LoadHistoryWeapons();
    // The jump-jet row is shown exactly when the design has jump MP.
    void UpdateJumpRow();
    bool JumpRowVisible() const { return combos[HistoryFields::kJumpJetField].visible; }

    // ---- The user's actions ----
    void ChooseEntry(int field, int position) override;
    void EditText(int box, const QString& text) override;
    // "Reset Data".
    void ResetCommand() override;
    // "Import": asks for a history file and has import take it over into the design (import
    // reports a file it refuses). The dialog keeps its settings from one use to the next.
    void ImportCommand(CommonDialog& dialog, const HistoryImport& import) override;
    // A click on a field caption: prepares the pick-list editor, lets show run it
    // (modally), then reads the list again.
    void EditPickList(int field, const std::function<void(PickListEditor&)>& show) override;
    // A double click on a weapon row: fills the picker, lets show run it, and applies the
    // chosen model. Nothing happens for a row outside the list.
    void ChooseWeaponModel(int row, const std::function<void(WeaponModelPicker&)>& show) override;
    // Another sub-tab shown: remembered only.
    void ChooseSubTab(int index) override { subTab = index; }

    // What the readout takes from the pane.
    ReadoutInputs Inputs() const;

private:
    Mech& mech();
    void notify() {
        if (changed) changed();
    }
    void markChanged() {
        if (setSaved) setSaved(false);
    }
    // Selects a position and writes the field's text into the design (nothing for -1).
    void select(int field, int position);
    void setText(int box, const QString& text);
    void loadList(int field);

    DesignWorkspace& ws_;
};
