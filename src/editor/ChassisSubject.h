#pragma once
// The chassis: biped or quad, the modification (none, Land-Air Mech, OmniMech, utility mech)
// and the OmniMech configuration being edited. The subject holds the handlers of the chassis
// type, modification and variant combos, their refusals, the re-lay of the two arm grids as
// front legs and back, the grid titles of a chassis and the modification list of the
// tech-availability refresh.
//
// It works on the workspace (the design, its grids and waiting rows), the setup pane, the
// grid titles and unplaced weapons of the crit pane, the armor pane (the outline and
// structure of a move type), the slot book and the edit notes. It runs the operations of the
// movement subject (the front legs' slots), the arms subject (no physical weapon on a quad,
// no lower arms and the arm rule on an OmniMech) and the armor subject (standard armor for an
// OmniMech), never their controls' handlers; the editor's saved flag and weapon-list flush
// come in as ChassisLinks.
//
// The operations, one file each:
//   EditorChassis.cpp  the chassis type with its quad tests, the limb re-lay and titles
//   EditorMods.cpp     the modification and the OmniMech configuration, the list

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

#include "common/UiServices.h"
#include "editor/EditorSubject.h"

class ArmorPane;
class ArmorSubject;
class ArmsSubject;
struct CritPaneModel;
class DesignWorkspace;
class EditNotes;
class EditorState;
class MovementSubject;
struct SetupPaneModel;
class SlotBook;

// What of the editor a chassis change reads.
struct ChassisLinks {
    // The saved flag as the current command leaves it.
    std::function<bool()> isSaved;
    // The weapon lists rebuilt now when a rebuild is due (before a rule reads them).
    std::function<void()> flushWeaponLists;
};

class ChassisSubject : public EditorSubject {
public:
    // The state's busy flag is raised while a command works through many slots (the grids
    // repaint once after it).
    ChassisSubject(EditorState& state, SetupPaneModel& setup, CritPaneModel& crits,
                   ArmorPane& armorPane, MovementSubject& movement, ArmsSubject& arms,
                   ArmorSubject& armorTypes, SlotBook& book, EditNotes& notes,
                   ChassisLinks links);

    // ---- the tech-availability refresh ----
    // The modification list: a modification no longer offered falls back to none (an
    // OmniMech's lock button goes with it).
    void OfferList(TechList list, const TechOffer& offer) override;

    // ---- the controls' handlers (wired by the editor) ----
    void cmboMechType_Click();
    void cmboMechMod_Click();
    void cmboOmniVariant_Click();

    // ---- the chassis type and modification rules (EditorChassis.cpp, EditorMods.cpp) ----
    // The design takes a chassis type (none or the type it has changes nothing; a refused
    // switch to quad shows its message and the combo the old type) or a modification (the
    // one it has changes nothing; a refusal likewise).
    void ApplyMoveType(std::optional<qint16> moveType);
    void ApplyMechMod(qint16 mod);

    // ---- name, model and fractional accounting (EditorChassis.cpp) ----
    // The design takes the name or model as typed; the design counts as not saved.
    void ApplyMechName(const QString& name);
    void ApplyMechModel(const QString& model);
    // The design counts its tonnages fractionally or not; the totals are due, recomputed.
    void ApplyFractionalAccounting(bool on);

    // ---- the chassis type (EditorChassis.cpp) ----
    // The first failing test of a switch to quad (nothing when the switch may go on); the
    // tests change nothing.
    struct QuadRefusal {
        QString text;
        MsgIcon icon;
    };
    std::optional<QuadRefusal> QuadSwitchRefusal() const;
    // Re-lays the arm grids from the old move type to the other one: front legs to arms
    // (old 1) or arms to front legs (any other).
    void ChangeLimbLayout(qint16 oldMoveType);
    // The titles of the four limb grids for a quad or a biped.
    void ShowLimbTitles(bool quad);

    // ---- the modification (EditorMods.cpp) ----
    // The refusal of a change of modification, if any (the tests change nothing).
    struct ModRefusal {
        QString text;
        QString title;
        MsgIcon icon;
    };
    std::optional<ModRefusal> MechModRefusal(qint16 newMod) const;

private:
    DesignWorkspace& ws_;
    SetupPaneModel& setup_;
    CritPaneModel& crits_;
    ArmorPane& armorPane_;
    MovementSubject& movement_;
    ArmsSubject& arms_;
    ArmorSubject& armorTypes_;
    SlotBook& book_;
    EditNotes& notes_;
    const EditorState& state_;
    ChassisLinks links_;
};
