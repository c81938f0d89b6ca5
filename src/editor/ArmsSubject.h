#pragma once
// Arms and physical weapons: the arm actuator boxes with the armless state and its undoing,
// the OmniMech rule that keeps lower arms and hands out of arms that mount a PPC, Gauss rifle
// or autocannon, the physical-weapon combo and the "Mount physical" box of each arm with the
// weapon's locked run of slots. The subject holds the handlers of these controls, their
// rules and resets, the physical-weapon list of the tech-availability refresh and the
// shoulder boxes a rules level offers or locks.
//
// It works on the workspace (the design and its grids), the setup pane, the armor pane (an
// armless design shows no arm armor labels), the slot book and the edit notes; the rules of
// neighbouring subjects it needs (an arm's CASE, an arm's Artemis items) come in as
// ArmsLinks.
//
// The operations, one file each:
//   EditorArms.cpp       the actuator boxes, armless designs, their resets and level steps,
//                        the OmniMech arm rule
//   EditorPhysicals.cpp  the physical-weapon controls, the weapon's run of slots, the list

#include <QtGlobal>
#include <functional>

#include "editor/EditorSubject.h"

class ArmorPane;
class DesignWorkspace;
class EditNotes;
class EditorState;
class SlotBook;
struct SetupPaneModel;

// The rules of the neighbouring subjects that a change of the arms runs.
struct ArmsLinks {
    // The CASE choice of an arm brought in line with the tech base and level (a Clan design's
    // arm gets its CASE back).
    std::function<void(int location)> checkCaseLoc;
    // The Artemis items of an arm follow its launchers again.
    std::function<void(int location)> checkArtemisLoc;
    // The setup pane's views redraw.
    std::function<void()> setupChanged;
};

class ArmsSubject : public EditorSubject {
public:
    // state: the design and its grids, with the busy flag (grids repaint once after it); an
    // actuator change raises the flag around its own steps.
    ArmsSubject(EditorState& state, SetupPaneModel& setup, ArmorPane& armorPane, SlotBook& book,
                EditNotes& notes, ArmsLinks links);

    // ---- the tech-availability passes (EditorSubject.h) ----
    // The physical-weapon list: a weapon no longer offered leaves both arms.
    void OfferList(TechList list, const TechOffer& offer) override;
    // Level 3: the shoulder and upper-arm boxes of a biped offered.
    void OfferExtras(const TechOffer& offer) override;

    // ---- the controls' handlers (wired by the editor) ----
    // An actuator box of an arm (0 left, 5 right): 0 shoulder, 1 upper arm, 2 lower arm,
    // 3 hand.
    void ArmActuator_Click(int arm, int actuator);
    void cmboPhysicals_Click();
    // The "Mount physical" box of an arm: k 0 left, 1 right.
    void CBoxPhysicals_Click(int k);
    // A control of the subject changed for another subject's rule, as its handler changes the
    // design: the physical-weapon combo on "None" (nothing without that entry); an arm's
    // (0 left, 5 right) lower-arm box cleared, taking lower arm and hand off (nothing when the
    // box is clear).
    void ChoosePhysicalNone();
    void ClearLowerArmBox(int arm);

    // ---- the rules the handlers apply ----
    // An arm's actuator (as ArmActuator_Click numbers them) taken off or restored, as its
    // box now shows ticked; a refused restore puts the boxes back.
    void ApplyArmActuator(int arm, int actuator, bool ticked);
    // The design takes another physical weapon (the one it has changes nothing); no weapon
    // takes it off both arms and their boxes.
    void ApplyPhysicalType(qint16 type);
    // An arm (k 0 left, 1 right) mounts the physical weapon (laid in its slots, refused with
    // a message) or drops it with its slots.
    void ApplyArmPhysical(int k, bool mounted);

    // ---- arms (EditorArms.cpp) ----
    // Every unlocked item of both arms back to its list, the arms' CASE, armor and armor
    // labels taken away: the design is armless (its arm CASE selectors hidden by
    // ShowCaseSelectors).
    void MakeArmless();
    // An armless design's shoulders and upper arms back, boxes and slots.
    void RestoreArmActuators();
    // The arms' armor labels shown again (the Clan arms' CASE brought back).
    void ResetArmActuators();
    // The actuator boxes named for the design's chassis (a quad's front legs).
    void CaptionActuatorBoxes();
    // True when no weapon in the arm's grid forbids lower-arm and hand actuators on an
    // OmniMech.
    bool TArmWeaponsAllowActuators(int location) const;
    // Unplaces the weapons that may not share an OmniMech arm with lower-arm or hand
    // actuators from arms that still have them.
    void CheckOmniArmWeapons();
    // Below level 3: a design that was armless before the refresh gets its arms back, and
    // the shoulder and upper-arm boxes are locked.
    void DropArmlessness(const TechOffer& offer);

    // ---- physical weapons (EditorPhysicals.cpp) ----
    // Lays the physical-weapon slots of both arms from the design; refresh ends with the
    // weapon lists and the tonnage refresh.
    void CheckPhysicals(bool refresh);

private:
    // The steps of an actuator box's change: both arms taken (armless) or their shoulders
    // given back; one arm's lower arm or hand taken or restored (false after a refusal, with
    // the boxes put back).
    void removeArms();
    void restoreShoulders();
    void removeLowerArm(int arm);
    bool restoreLowerArm(int arm);
    void removeHand(int arm);
    bool restoreHand(int arm);
    // An arm's "Mount physical" box cleared; outside busy work a ticked box's rule takes the
    // weapon off the arm.
    void uncheckArmPhysical(int k);
    // One arm's physical weapon laid; false after a refusal (the check then ends).
    bool layPhysical(int arm, qint16 type, int size);
    // The physical-weapon list of the refresh.
    void offerPhysicals(const TechOffer& offer);

    DesignWorkspace& ws_;
    SetupPaneModel& setup_;
    ArmorPane& armorPane_;
    SlotBook& book_;
    EditNotes& notes_;
    EditorState& state_;
    ArmsLinks links_;
};
