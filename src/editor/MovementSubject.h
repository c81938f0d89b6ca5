#pragma once
// Movement: tonnage, walking and the slot rule by tonnage ("Limit Slots By Weight"), heat
// sinks, jump jets, MASC, triple strength myomer and the supercharger. The subject holds the
// handlers of their setup-pane controls, the rules that keep the slots and waiting rows equal
// to the design's values, their resets, the heat-sink list of the tech-availability refresh
// and the movement options a rules level offers.
//
// It works on the workspace (the design, its grids and waiting rows), the setup pane, the
// slot book and the edit notes; the few rules of neighbouring subjects it needs (the
// physical weapons, the armor check, the weight class) come in as MovementLinks.
//
// The operations, one file each:
//   EditorMovement.cpp    tonnage, walking, the slot rule, the spinners' maxima, the level
//                         options of movement
//   EditorHeatSinks.cpp   the heat-sink type and count, their slots and waiting row, the list
//   EditorJumpJets.cpp    the jump points and improved jets, their slots and waiting row
//   EditorMyomer.cpp      MASC, triple strength myomer and the supercharger

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "editor/EditorSubject.h"
#include "editor/TechOffer.h"

class ArmorPane;
class DesignWorkspace;
class EditNotes;
class EditorState;
class HistoryPane;
class Mech;
class SlotBook;
struct SetupPaneModel;

// The rules of the neighbouring subjects that a movement change runs.
struct MovementLinks {
    // The physical-weapon slots of both arms laid again for the tonnage.
    std::function<void(bool refresh)> checkPhysicals;
    // The weight class shown for the tonnage.
    std::function<void()> displayWeightClass;
    // The setup pane's views redraw.
    std::function<void()> setupChanged;
};

class MovementSubject : public EditorSubject {
public:
    // state: the design and its grids, with the busy flag (grids repaint once after it) and the
    // flag of a file being applied.
    MovementSubject(EditorState& state, SetupPaneModel& setup, ArmorPane& armorPane, HistoryPane& history,
                    SlotBook& book, EditNotes& notes, MovementLinks links);

    // ---- the tech-availability passes (EditorSubject.h) ----
    // Levels 2 and 3 before the lists (OfferAdvancedOptions); the heat-sink list; level 3
    // after the lists (OfferLevel3Boxes). Below level 3 the editor's level steps call the
    // Drop steps below between the other subjects' options, in the order they need.
    void OfferOptions(const TechOffer& offer) override;
    void OfferList(TechList list, const TechOffer& offer) override;
    void OfferExtras(const TechOffer& offer) override;

    // ---- the controls' handlers (wired by the editor) ----
    void cmboTonnage_Click();
    void spinWalking_Change();
    void CBoxLimitCrits_Click();
    void cmboHeatsinkType_Click();
    void spinHS_Change();
    void spinJumping_Change();
    void CBoxImpJJs_Click();
    void CBoxMASC_Click();
    void CBoxTSM_Click();
    void CBoxSupercharger_Click();
    void cmboSuperchargerLoc_Click();

    // ---- movement and the slot rule (EditorMovement.cpp) ----
    // True when the slots that LimitCriticalSlots would take for these counts hold no
    // locked slot (counts of 0 or less are not tested).
    bool TCanLimitCrits(int arms, int torsos, int legs) const;
    // Takes (positive counts) or gives back (negative counts) slots at the end of the arms,
    // side torsos and legs; what a slot taken off holds goes back to its list.
    void LimitCriticalSlots(int armCount, int sideTorsoCount, int legCount);
    // Gives back every slot that the slot rule takes at the current tonnage.
    void RestoreLimitedSlots();
    // The refusal text of the slot rule.
    static QString SlotLimitMessage(int tonnage, int arms, int torsos, int legs);
    // The walking and jumping spinners' maxima for the design as it stands (tonnage and
    // engine type; jump-jet type, walking and running); the values are not touched. Every
    // way to a design (the first one, File > New, an open) ends with it.
    void ShowMovementMaxima();
    // The walking maximum of a design: the largest engine rating of its engine type over
    // its tonnage (0 for a design without a tonnage).
    static int WalkingMaximum(const Mech& mech);
    // The walking or jumping up-down's maximum; a value above it is lowered to it and the
    // design takes the lowered value (ApplyWalking, ApplyJumping).
    void SetWalkingMax(int max);
    void SetJumpingMax(int max);
    // The design walks or jumps so many points; what follows from it (the jumping maximum,
    // the heat sinks, the jump jets) follows, and the totals are due.
    void ApplyWalking(int walking);
    void ApplyJumping(int jumping);

    // ---- heat sinks (EditorHeatSinks.cpp) ----
    // The design takes another heat-sink type: its heat sinks are laid out afresh and the
    // totals follow (the type it has already changes nothing).
    void SetHeatSinkType(qint16 type);
    // The placed and waiting heat sinks brought to the count the design needs.
    void CheckCorrectHSCount();
    // The waiting heat sinks' row follows the design's heat sinks still to place (their count,
    // caption and slots); returns how many placed heat sinks are more than the design has
    // (the row could not take them).
    int MatchWaitingHeatSinks();
    // Every heat sink taken off the grids, the ones the engine does not hold waiting anew.
    void ResetHS();

    // ---- jump jets (EditorJumpJets.cpp) ----
    // The placed and waiting jets brought to the jump points.
    void CheckJJs();
    // Every jet taken off the grids, the jump points waiting anew.
    void ResetJJs();
    // Every jet and the waiting row removed.
    void ClearJJs();

    // ---- MASC, triple strength myomer and supercharger (EditorMyomer.cpp) ----
    // The design takes or drops MASC; taking it beside triple strength myomer is refused
    // with a message, the box cleared and the design left without MASC.
    void ApplyMASC(bool fitted);
    // The design takes triple strength myomer (six slots wait for placing) or drops it;
    // taking it beside MASC is refused as above.
    void ApplyTSM(bool fitted);
    // The design takes the supercharger in the first allowed location with an unlocked
    // slot (refused with a message when there is none), or drops it.
    void ApplySupercharger(bool fitted);
    // The supercharger moves to a location (a location outside the grids is passed over);
    // a location without an unlocked slot takes the supercharger out with a message.
    void PlaceSupercharger(std::optional<qint16> target);
    void ClearTSM();
    // The locations that may hold the supercharger for the design's engine type.
    QList<int> GetSuperchargerLocations() const;
    // A supercharger in a location the engine no longer allows is taken out; otherwise the
    // location combo is refilled for the engine.
    void CheckSupercharger();
    void ResetSupercharger();

    // ---- the tech-availability refresh ----
    // The heat-sink list: a type no longer offered falls back to single heat sinks.
    void OfferHeatSinks(const TechOffer& offer);
    // The movement options of levels 2 and 3 before the choice lists: MASC offered, triple
    // strength myomer where the tech base has it.
    void OfferAdvancedOptions(const TechOffer& offer);
    // Below level 3, in the order the level steps run them: the slot-limit box hidden with
    // the limited slots given back; the supercharger, the sprinting label and the improved-jets
    // box dropped; improved jets taken off the design; MASC and myomer dropped (level 1).
    void DropSlotLimit(const TechOffer& offer);
    void DropSupercharger(const TechOffer& offer);
    void DropImprovedJetsBox();
    void DropImprovedJets();
    void DropMyomer(const TechOffer& offer);
    // The jump controls of a design with or without an internal combustion engine (which
    // loses its jump jets).
    void ApplyLowtechJumping(const TechOffer& offer);
    // Level 3 after the lists: the supercharger and improved-jets boxes offered (not to a
    // design with an internal combustion engine), the jump controls for the engine, the
    // sprinting label and the slot-limit box shown.
    void OfferLevel3Boxes(const TechOffer& offer);

private:
    // The supercharger slot taken off the grid of the design's supercharger location.
    void removeSupercharger();
    // The supercharger box cleared; outside busy work a ticked box's rule takes the
    // supercharger out of the design.
    void uncheckSupercharger();
    // The supercharger location combo filled with the allowed locations.
    void fillSuperchargerLocations(const QList<int>& allowed);
    // An up-down's maximum; a value above it is lowered to it and applied to the design.
    void lowerToMax(SpinModel& spin, int max, void (MovementSubject::*apply)(int));

    DesignWorkspace& ws_;
    SetupPaneModel& setup_;
    ArmorPane& armorPane_;
    HistoryPane& history_;
    SlotBook& book_;
    EditNotes& notes_;
    const EditorState& state_;
    MovementLinks links_;
};
