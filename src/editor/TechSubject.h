#pragma once
// Tech base and rules level: their two combos' handlers, the mounted weapons a tech base and
// level no longer allow, and the option controls a rules level shows, hides and takes out of
// the design around the choice lists of the tech-availability refresh.
//
// The level steps run as one step each side of the lists, not spread over the subjects whose
// options they drop: below level 3 they interleave the movement subject's drops with the
// weapons subject's null signature system, and at level 3 the null signature system, the
// fractional-accounting box and the turrets come before the movement and arms subjects' own
// level-3 boxes; that order decides where the removed items end up. The subject is visited
// first in every pass for that reason.
//
// It works on the workspace (the design and its grids), the setup, armor and equipment pane
// models and the flags, and runs the operations of the core, movement, arms, armor and
// weapons subjects that a tech change resets or a level drops; the editor's refresh comes in
// as TechLinks. The other controls a level change sets are shown from code and their rules
// run directly (no other control's handler runs).
//
// The operations, one file each:
//   EditorTechBase.cpp          the two handlers, invalid equipment removed
//   EditorTechLevelOptions.cpp  the option controls of a rules level

#include <QString>
#include <QtGlobal>
#include <functional>

#include "editor/EditorSubject.h"

struct ArmorPaneModel;
class ArmorSubject;
class ArmsSubject;
class CoreSubject;
class DesignWorkspace;
class EditNotes;
class EditorState;
struct EquipmentPaneModel;
class MovementSubject;
struct SetupPaneModel;
class WeaponsSubject;

// What of the editor a tech change runs.
struct TechLinks {
    // The tech-availability refresh of the design's tech base and level.
    std::function<void()> updateAvailableTech;
    // The weapon lists rebuilt now when a rebuild is due (before a rule reads them).
    std::function<void()> flushWeaponLists;
};

// The subjects whose operations a tech change runs.
struct TechSubjects {
    CoreSubject& core;
    MovementSubject& movement;
    ArmsSubject& arms;
    ArmorSubject& armorTypes;
    WeaponsSubject& weapons;
};

class TechSubject : public EditorSubject {
public:
    // The state's busy flag is raised while a tech base change resets the components; its
    // loading flag is set while a file is applied.
    TechSubject(EditorState& state, SetupPaneModel& setup, ArmorPaneModel& armor,
                EquipmentPaneModel& equipment, TechSubjects subjects, EditNotes& notes, TechLinks links);

    // ---- the tech-availability passes (EditorSubject.h) ----
    // Level 1 before the lists: turrets, armless designs, fractional accounting, the slot
    // rule, the level-3 options, jump-jet types, MASC and triple strength myomer dropped.
    void OfferOptions(const TechOffer& offer) override;
    // After the lists: level 3 shows its option boxes (and drops what a Clan design may not
    // keep), level 2 drops what only level 3 allows.
    void OfferExtras(const TechOffer& offer) override;

    // ---- the controls' handlers (wired by the editor) ----
    void cmboTechBase_Click();
    void cmboTechLevel_Click();
    // The design takes a tech base (its position in the tech-base list; none or the base it
    // has changes nothing) or a rules level (the level it has changes nothing), and every
    // choice and option follows.
    void ApplyTechBase(qint16 techBase);
    void ApplyTechLevel(qint16 level);

    // ---- rules ----
    // Removes the mounted weapons the design's tech base and level no longer allow.
    void RemoveInvalidTechEquipment();
    // Whether a weapon of that record tech base and level is allowed by a design's tech base
    // and rules level.
    static bool WeaponAllowedByTech(qint16 weaponTechBase, qint16 weaponLevel, qint16 techBase,
                                    qint16 techLevel);

private:
    // The level-3 options of supercharger, null signature system and improved jump jets
    // hidden, cleared and taken out of the design.
    void dropSuperchargerNssAndImprovedJets(const TechOffer& offer);
    // The turrets removed and their boxes hidden; the arms of a design that was armless
    // restored.
    void dropTurretsAndArmlessness(const TechOffer& offer);
    // Fractional accounting unticked and taken off the design (a box already clear changes
    // nothing), the totals recomputed.
    void dropFractionalAccounting(const TechOffer& offer);
    // Double heat sinks shown and taken by the design when it leaves level 1.
    void takeDoubleHeatSinks();

    DesignWorkspace& ws_;
    SetupPaneModel& setup_;
    ArmorPaneModel& armor_;
    EquipmentPaneModel& equipment_;
    TechSubjects subjects_;
    EditNotes& notes_;
    EditorState& state_;
    TechLinks links_;
};
