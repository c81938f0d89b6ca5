#pragma once
// Engine, gyro, cockpit and turrets: the core components of a design with their controls'
// handlers, their slots, their resets and their answer to the tech-availability refresh
// (the cockpit list, the engine and gyro lists, and an engine that found no room laid once
// every other fall-back is done).
//   CoreEngine.cpp         engine slots, the engine type handler, the slot test of movable
//                          items, the refresh's lists
//   CoreGyro.cpp           gyro slots and the gyro type handler
//   CoreCockpit.cpp        the cockpit type handler, the added cockpit slots, the standard
//                          cockpit of a reset
//   CoreCockpitChange.cpp  a change between two cockpit types with its refusals
//   CoreTurrets.cpp        the three turret boxes and the turrets' removal

#include <QtGlobal>
#include <optional>

#include "editor/EditorSubject.h"

struct ArmorPaneModel;
class DesignWorkspace;
class EditNotes;
class EditorState;
struct SetupPaneModel;
class SlotBook;

class CoreSubject : public EditorSubject {
public:
    // The state (the design and its grids; while the busy flag is raised the grids are not
    // repainted), the panes holding the subject's controls (engine, gyro and cockpit combos;
    // turret boxes), the slot book and the notes of a change.
    CoreSubject(EditorState& state, SetupPaneModel& setup, ArmorPaneModel& armor, SlotBook& book,
                EditNotes& notes);

    // ---- the controls' handlers ----
    // The design takes the engine named (a name of the engine combo). Laid: the engine was
    // laid, what depends on the engine follows in the caller. Refused: no room, with a
    // message; the combo shows the previous engine again and the caller applies it the same
    // way. Unchanged: the design has that engine (or, refused without an entry to go back
    // to, its previous engine laid again).
    enum class EngineChoice { Unchanged, Laid, Refused };
    EngineChoice ApplyEngineType(const QString& chosen);
    void GyroTypeChosen();
    // The design takes a gyro type (none or the type it has changes nothing): the centre
    // torso's gyro slots laid again; without the room a message, and the previous gyro back
    // in the combo and the design.
    void ApplyGyroType(std::optional<qint16> type);
    void CockpitTypeChosen();
    // The three turret boxes: 0 head, 1 left torso, 2 right torso.
    void TurretBoxClicked(int turret);
    // A turret (numbered as above) fitted or removed as its box now shows ticked: the
    // mechanism takes the bottom-most unlocked slot of its location; a refusal shows its
    // message and clears the box.
    void ApplyTurret(int turret, bool ticked);

    // ---- rules and resets ----
    // Lays the engine named by the engine combo's text: the old engine slots of both side
    // torsos and the centre torso emptied, the room tested, then the new slots from the top
    // of each grid (unlocked occupants sent back to their lists). False when a location
    // lacks room; the old engine's slots are then already gone.
    bool ResetEngine();
    // ResetEngine; when the engine finds no room it is laid again by the settled pass of the
    // next tech-availability refresh, after that refresh's own removals.
    void ResetEngineOrWait();
    // False for a slot of a locked OmniMech base chassis, an empty slot, and a slot without
    // an item or holding the engine or the gyro.
    bool TSlotMovable(int loc, int slot) const;
    // The largest engine rating of an engine type (over the tonnage, the walking maximum:
    // MovementSubject::WalkingMaximum).
    static int MaxEngineRating(int engineType);
    // The standard gyro: the combo on "Standard", the gyro slots laid again in the first
    // unlocked centre-torso slots, type 0.
    void ResetGyro();
    // The standard cockpit: the combo on "Standard", the head laid again, the added cockpit
    // slots and a head turret removed, type 0.
    void ResetCockpit();
    // Tests and applies a change between two different cockpit types; a refusal is shown and
    // leaves the design as it was.
    void ChangeCockpit(int oldType, int newType);
    // Removes the added cockpit slots of the design's current cockpit type.
    void ClearCockpitCrits();
    // Remove one turret (its mechanism and the turret marks of its weapons), or all three.
    void ClearHTurret();
    void ClearLTTurret();
    void ClearRTTurret();
    void ClearTurrets();

    // ---- the tech-availability refresh ----
    // The cockpit list, and the engine and gyro lists: a type no longer offered falls back
    // to the standard one, laid again.
    void OfferList(TechList list, const TechOffer& offer) override;
    // The engine that found no room in a fall-back laid again; when it still does not fit,
    // the user is told (nothing else is changed).
    void OfferSettled() override;

private:
    // The engine slots of an engine type laid (ResetEngine lays the type its combo names).
    bool layEngine(qint16 type);
    // The gyro slots of a gyro type laid from the top of the centre torso.
    void layGyro(qint16 type);
    void clearTurret(int turret);

    DesignWorkspace& ws_;
    SetupPaneModel& setup_;
    ArmorPaneModel& armor_;
    SlotBook& book_;
    EditNotes& notes_;
    const EditorState& state_;
    // Set when an engine laid by a fall-back found no room.
    bool enginePending_ = false;
};
