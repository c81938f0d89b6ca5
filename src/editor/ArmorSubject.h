#pragma once
// Armor and internal-structure types: the two type combos and the patchwork combos with their
// handlers, the generic slot items "cArm" and "cIS" laid out afresh or kept up to the count a
// type needs, the twelve fixed stealth slots, the armored components (which only standard
// armor keeps), and the armor and structure lists of the tech-availability refresh.
//   EditorArmorTypes.cpp  the whole subject

#include <QString>

#include "editor/EditorSubject.h"

struct ArmorPaneModel;
class DesignWorkspace;
class EditNotes;
class EditorState;
class SlotBook;

class ArmorSubject : public EditorSubject {
public:
    // The state (the design and its grids; while the busy flag is raised the grids are not
    // repainted), the armor pane holding the subject's combos, the slot book and the notes of
    // a change.
    ArmorSubject(EditorState& state, ArmorPaneModel& armor, SlotBook& book, EditNotes& notes);

    // ---- the controls' handlers ----
    // The armor type combo's choice: hardened armor is refused on an OmniMech, stealth armor
    // without two free slots in each arm, side torso and leg (the combo is put back).
    void ArmorTypeChosen();
    void StructureTypeChosen();
    // The patchwork combo of an armor location 0-10 (a rear torso shares the slots of its
    // front torso): refused without the unlocked slots the type needs, and hardened armor on
    // an OmniMech. A refusal changes nothing: the box shows the design's type again when
    // the command ends (ShowPatchworkTypes).
    void PatchworkTypeChosen(int location);
    // The armor combo on standard armor and the design changed as the combo's choice changes
    // it (hardened armor leaving a new OmniMech); nothing without a standard entry.
    void ChooseStandardArmor();

    // ---- rules and resets ----
    // Every slot of the design's armor (structure) item taken off the grids; the waiting row
    // holds the whole count the type needs, or goes when it needs none.
    void ResetArmor();
    void ResetIS();
    // The placed slots kept up to the count the type needs (renamed for it; a surplus goes,
    // last slots first), the rest waiting. Patchwork armor keeps its slots as they are.
    void AdjustArmorCrits();
    void AdjustISCrits();
    // The structure's slots and row renamed for the type; the waiting row raised to the whole
    // count when it holds fewer (never lowered; placed slots are not counted).
    void RefreshISRow();
    // The armored marks of every slot taken off.
    void ClearArmoredComponents();

    // ---- what the patchwork boxes show ----
    // The eleven patchwork boxes shown from the design, here and only here: visible while
    // its armor is patchwork, each on its location's armor type. A type that a box's list
    // lacks (a foreign file, or one the tech base no longer offers) is added to the list, so
    // that the box shows what the design holds. The edit scope's close calls it after every
    // command, a refused one included; the open and a new design call it too. True when a
    // box's selection, list or visibility changed.
    bool ShowPatchworkTypes();

    // ---- the tech-availability refresh ----
    // The armor list, the patchwork lists (level 3 only) and the structure list: a type no
    // longer offered falls back to the standard one, its slots laid out afresh.
    void OfferList(TechList list, const TechOffer& offer) override;

private:
    // Writes `count` locked armor slots named `text` into the last unlocked slots of a grid,
    // sending what they held back to the lists.
    void writeFixedArmorSlots(int location, int count, const QString& text);
    // The common halves of ResetArmor and ResetIS, AdjustArmorCrits and AdjustISCrits.
    void resetSlotItem(const QString& code, int needed, const QString& name);
    void adjustSlotItem(const QString& code, int needed, const QString& slotName, const QString& rowName);

    DesignWorkspace& ws_;
    ArmorPaneModel& armor_;
    SlotBook& book_;
    EditNotes& notes_;
    const EditorState& state_;
};
