#pragma once
// What a part of the editor tells the editor about a change it made: the notes of the edit
// scope (refreshed once when the outermost scope closes), the saved flag, and the panes and
// panels that show the change. The slot book works on the design's slots through it; the
// design editor is the one implementation.

#include <QString>

class EditNotes {
public:
    virtual ~EditNotes() = default;

    // An edit scope opens and closes (EditScope); the outermost close runs the refresh.
    virtual void BeginEdit() = 0;
    virtual void EndEdit() = 0;
    // What waits for slots or the slots themselves changed: the free-slot count is due.
    virtual void FreeSlotsChanged() = 0;
    // The mounted weapons or where they are changed: both weapon lists are due.
    virtual void WeaponsChanged() = 0;
    // The design's totals: the central refresh is due (with the component tonnages
    // recomputed when recalc holds); the design counts as not saved.
    virtual void TotalsChanged(bool recalc) = 0;
    // The saved flag as the command leaves it.
    virtual void SetSaved(bool saved) = 0;
    // The grids' slots changed: the views of the slots redraw.
    virtual void CritsChanged() = 0;
    // Any part of the editor's state may have changed: every view redraws.
    virtual void PanesChanged() = 0;
    // The status bar's free-slot panel shows text.
    virtual void ShowFreeSlots(const QString& text) = 0;
    // The cost and Battle Value panels computed and shown at once.
    virtual void CostAndBVChanged() = 0;

protected:
    EditNotes() = default;
    EditNotes(const EditNotes&) = default;
    EditNotes& operator=(const EditNotes&) = default;
};
