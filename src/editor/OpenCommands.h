#pragma once
// Opening a design into the editor and showing the current design's values in every control
// (EditorOpen.cpp): the file read into a design laid out from the default biped, the
// controls refreshed from it once, the OmniMech controls locked, the opened design shown and
// what the availability refresh let fall back told once; after a failure a clean default
// design, and the design that was saved in its file opened again.
//
// It works on the editor state (the design and the flags), the setup and armor pane models it
// shows values in, the armor pane, the damage chart and the history, the subjects whose
// operations it runs (movement, arms, weapons, chassis, armor types), the OmniMech commands
// and the edit notes (the saved flag, every view redrawn). What remains the editor's comes in
// as OpenLinks.

#include <QString>
#include <functional>
#include <optional>

#include "files/OpenChanges.h"

class ArmorPane;
class ArmorSubject;
class ArmsSubject;
class ChassisSubject;
class DamageChartPane;
class EditNotes;
class EditorState;
class HistoryPane;
class Mech;
class MovementSubject;
class OmniCommands;
class WeaponsSubject;
struct ArmorPaneModel;
struct ComboModel;
struct SetupPaneModel;

// What of the editor an open runs.
struct OpenLinks {
    // A new design in place of the current one; withPreferences: it takes the preferred
    // values (an open leaves them out, since the file's design replaces it).
    std::function<void(bool withPreferences)> resetAllData;
    // Takes the item in a slot off the design and returns it to its list (a weapon to the
    // weapon lists, an item to the unallocated items).
    std::function<void(int location, int slot)> unallocateSlot;
    // The lists and option controls shown for the settled design's tech base and level.
    std::function<void()> showAvailableTech;
    // The weight class shown for the design's tonnage.
    std::function<void()> displayWeightClass;
    // Every grid's status shown (on) or hidden, and every grid's slots refreshed.
    std::function<void(bool on)> refreshAllCritStatus;
    std::function<void()> refreshAllCrits;
    // The central refresh at once, the design counted as not saved.
    std::function<void(bool recalc)> updateAllTonnages;
    // The window caption becomes the text.
    std::function<void(const QString& caption)> setCaption;
    // The entry named text shown in the combo from code (its handler does not run); without
    // such an entry a message names the text and the combo.
    std::function<void(const QString& text, ComboModel& combo)> showComboText;
};

class OpenCommands {
public:
    OpenCommands(EditorState& state, SetupPaneModel& setup, ArmorPaneModel& armor, ArmorPane& armorPane,
                 DamageChartPane& chart, HistoryPane& history, MovementSubject& movement, ArmsSubject& arms,
                 WeaponsSubject& weapons, ChassisSubject& chassis, ArmorSubject& armorTypes,
                 OmniCommands& omni, EditNotes& notes, OpenLinks links);
    OpenCommands(const OpenCommands&) = delete;
    OpenCommands& operator=(const OpenCommands&) = delete;

    // Reads a mech file into the editor: the file's design whatever the preferences say,
    // its slots laid, every control refreshed, counted as saved (a version-1 file as not
    // saved). quiet: no message boxes, the failure text goes into reason. On a failure the
    // editor holds a new default design (a saved design from a file comes back).
    bool OpenMech(const QString& fileName, bool quiet, QString& reason);
    // Every control shown from the current design after the availability refresh, the armor
    // picture painted (not in a quiet load) and the armor selection reset. The first refresh
    // of an open takes the file's equipment choices before anything falls back.
    void RefreshAllData();

private:
    // The steps of OpenMech: the file read and the controls refreshed from it (false after
    // a failure); the start-over after a failure; the opened design shown.
    bool readDesignIntoEditor(const QString& fileName, bool quiet, QString& reason);
    void startOverAfterFailedOpen(const QString& restorePath);
    void showOpenedDesign();
    // The steps of RefreshAllData: the controls shown from the design, group by group.
    void showChassisValues();
    void showComponentValues();
    void showMovementValues();
    void showArmValues();
    void showArmorValues();
    // Shows a choice of the design in a list that its tech base and rules level fill; a
    // choice the list lacks (a file from elsewhere, or a damaged one) is reported as any
    // missing text is and then listed and shown, so that the control shows what the design
    // holds.
    void showDesignChoice(const QString& text, ComboModel& combo);

    Mech& design();

    EditorState& state_;
    SetupPaneModel& setup_;
    ArmorPaneModel& armor_;
    ArmorPane& armorPane_;
    DamageChartPane& chart_;
    HistoryPane& history_;
    MovementSubject& movement_;
    ArmsSubject& arms_;
    WeaponsSubject& weapons_;
    ChassisSubject& chassis_;
    ArmorSubject& armorTypes_;
    OmniCommands& omni_;
    EditNotes& notes_;
    OpenLinks links_;
    // The equipment choices of the design as its file holds them, taken by the read before
    // the open's rules let any of them fall back.
    std::optional<DesignChoices> fileChoices_;
};
