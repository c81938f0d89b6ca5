#pragma once
// A new design in the editor: the first design of a new editor, File > New, the bare
// replacement of batch work and tests, and the reset that every open starts from. It puts a
// new design in place, binds the grids to it, lays the default slot layout, gives every
// control its lists and values of a new design, resets the subjects' parts of the design and
// selects the preferred tech base, rules level and chassis type.
//
// It works on the state (the workspace and the busy flag), the pane models it resets, the
// slot book (the default layout) and the edit notes, and runs the reset operations of the
// core, movement, arms, armor, weapons and chassis subjects and of the OmniMech commands.
// What stays with the editor (the workspace's replacement of the design, the grid colours,
// the weight class, the availability refresh, the combo choice and the caption) comes in as
// NewDesignLinks.
//
// The operations, one file each:
//   NewDesignCommands.cpp    the entry points and the preferred values
//   EditorReset.cpp          the grids bound to the design, the reset of its data
//   EditorResetControls.cpp  the controls of a new design
//   EditorSlotLayout.cpp     the default layout and the CASE selectors' basic entries

#include <QString>
#include <functional>

class ArmorPane;
struct ArmorPaneModel;
class ArmorSubject;
class ArmsSubject;
class ChassisSubject;
struct ComboModel;
class CoreSubject;
struct CritPaneModel;
class DamageChartPane;
class EditNotes;
class EditorState;
struct EquipmentPaneModel;
class HistoryPane;
class Mech;
class MovementSubject;
class OmniCommands;
struct SetupPaneModel;
class SlotBook;
class WeaponsSubject;

// The pane models whose controls a new design resets.
struct NewDesignPanes {
    SetupPaneModel& setup;
    ArmorPaneModel& armor;
    EquipmentPaneModel& equipment;
    CritPaneModel& crits;
    ArmorPane& armorPane;
    DamageChartPane& chart;
    HistoryPane& history;
};

// The parts whose reset operations a new design runs.
struct NewDesignSubjects {
    CoreSubject& core;
    MovementSubject& movement;
    ArmsSubject& arms;
    ArmorSubject& armorTypes;
    WeaponsSubject& weapons;
    ChassisSubject& chassis;
    OmniCommands& omni;
};

// What of the editor a new design runs.
struct NewDesignLinks {
    // The workspace puts a new, empty design in place with the editor as its owner, every
    // grid bound to its slots.
    std::function<Mech&()> placeNewDesign;
    // Every location's slots back to their full count, every slot empty.
    std::function<void()> resetGrids;
    // The preference colours into the crit pane and every grid (repainted at once when
    // repaint holds).
    std::function<void(bool repaint)> updateCritColors;
    // The weight class of the design shown.
    std::function<void()> displayWeightClass;
    // The tech-availability refresh of the design's tech base and level.
    std::function<void()> updateAvailableTech;
    // Every grid repainted.
    std::function<void()> refreshAllCrits;
    // The design takes a tech base (its position in the tech-base list) or a rules level, as
    // the tech subject's rules apply them.
    std::function<void(qint16 techBase)> applyTechBase;
    std::function<void(qint16 level)> applyTechLevel;
    // The window caption becomes the text.
    std::function<void(const QString& caption)> setCaption;
};

class NewDesignCommands {
public:
    NewDesignCommands(EditorState& state, NewDesignPanes panes, NewDesignSubjects subjects, SlotBook& book,
                      EditNotes& notes, NewDesignLinks links);
    NewDesignCommands(const NewDesignCommands&) = delete;
    NewDesignCommands& operator=(const NewDesignCommands&) = delete;

    // ---- the entry points (NewDesignCommands.cpp) ----
    // The first design of a new editor, as the main window's load sets it up: the controls'
    // lists, the default slot layout, a new design with the preferred tech base, rules level
    // and chassis, its totals shown, counted as saved.
    void LoadNewDesign();
    // File > New: a new design with the preferred values, counted as saved.
    void NewDesign();
    // Replaces the design by a new, empty one without any control refresh (batch work and
    // tests): every grid emptied with its location's slot count, the unplaced rows
    // cleared, counted as saved.
    Mech& ReplaceDesign();

    // ---- the reset (EditorReset.cpp, EditorResetControls.cpp) ----
    // Every grid bound to the current design and its location.
    void ResetLocationMechs();
    // A new design with the default layout, every control and subject reset, the chart,
    // history and armor picture redrawn, counted as saved. withPreferences: a new design
    // takes the preferred values; an open leaves them out, since the file's design
    // replaces the new one.
    void ResetAllData(bool withPreferences);
    // The controls' lists and values of a new design (the design is not touched).
    void ResetControls();

private:
    // A new design in the workspace with the editor as its owner.
    Mech& PlaceNewMech();
    // TechBase 0, TechLevel 1, Tonnage 20, Walking 1, CockpitType 0.
    void SetNewDesignDefaults();
    // The tonnage of a new design.
    static constexpr qint16 kNewDesignTonnage = 20;
    // The preferred tech base, level and chassis type (and "No mods" when asked) selected
    // in their combos, so that their handlers apply them.
    void SelectPreferredValues(bool withMod);
    // The default slot layout and the CASE selectors' basic entries (EditorSlotLayout.cpp).
    void SetupCritDiagram();

    EditorState& state_;
    NewDesignPanes panes_;
    NewDesignSubjects subjects_;
    SlotBook& book_;
    EditNotes& notes_;
    NewDesignLinks links_;
};
