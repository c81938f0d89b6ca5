#pragma once
// The state of the main window's design controls, kept apart from any widget. Each pane of
// the tab control has one model struct holding the values that the window's document
// operations set and read (selections, ticks, captions, enabled and visible states,
// spinner limits). A pane's widgets draw its model and forward the user's choices to the
// model's handlers; the document operations work on the models only.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "design/UnallocatedItemsList.h"

// What every control has.
struct ControlModel {
    bool enabled = true;
    bool visible = true;
};

// A combo box: its entries, the selected position (-1 = none) and the handler that runs
// when an entry is chosen (by the user or by SelectComboText).
struct ComboModel : ControlModel {
    QString name;  // the control's name, used in messages
    QStringList items;
    int index = -1;
    std::function<void()> onClick;

    QString Text() const { return index >= 0 && index < items.size() ? items.at(index) : QString(); }
    void Clear() {
        items.clear();
        index = -1;
    }
    // Makes position i the selection and runs the handler as a user's choice does.
    void Choose(int i) {
        index = i;
        if (onClick) onClick();
    }
};

// A check box.
struct CheckModel : ControlModel {
    QString caption;
    bool value = false;
    std::function<void()> onClick;
    // Ticks or clears the box; the handler runs when the value changes, as a check box's
    // click does when code changes its value.
    void SetValue(bool v) {
        if (value == v) return;
        value = v;
        if (onClick) onClick();
    }
};

// An up-down control with its value and limits.
struct SpinModel : ControlModel {
    int min = 0;
    int max = 100;
    int value = 0;
};

// A label, a text box or a button: a caption (or text) and the common states.
struct LabelModel : ControlModel {
    QString caption;
};
struct TextModel : ControlModel {
    QString text;
    std::function<void()> onChange;
    // Sets the text; the change handler runs when the text differs.
    void SetText(const QString& t) {
        if (text == t) return;
        text = t;
        if (onChange) onChange();
    }
};
using ButtonModel = ControlModel;

// "Setup Mech": the design-attribute controls.
struct SetupPaneModel {
    TextModel txtName, txtRef;
    ComboModel cmboTonnage, cmboTechBase, cmboTechLevel, cmboMechType, cmboMechMod, cmboEngType, cmboGyroType,
        cmboCockpitType, cmboTargSystemType, cmboHeatsinkType, cmboPhysicals, cmboSuperchargerLoc,
        cmboArtemisLRM, cmboArtemisSRM;
    std::array<CheckModel, 2> CBoxPhysicals;  // 0 left arm, 1 right arm ("Mount physical")
    CheckModel CBoxLimitCrits, CBoxUseFA, CBoxMASC, CBoxSupercharger, CBoxTSM, CBoxNullSigSys, CBoxImpJJs;
    std::array<CheckModel, 4> CBoxLAActs, CBoxRAActs;  // 0 shoulder, 1 upper arm, 2 lower arm, 3 hand
    SpinModel spinWalking, spinJumping, spinHS;
    LabelModel lblWalking, lblRunning, lblSprinting, lblJumping, lblNumHS, lblWeightClass, lblLAMEQTonnage;
    // The OmniMech controls.
    ComboModel cmboOmniVariant;
    ButtonModel PButLockChassis, PButAddVariant, PButDelVariant, cmdOmniVariantCompare;

    SetupPaneModel();
};

// "Armor and Internals": armor per location, armor and structure types, CASE, turrets.
struct ArmorPaneModel {
    static constexpr int kArmorLocations = 11;
    std::array<LabelModel, kArmorLocations> lblArmorLoc;  // points per armor location
    std::array<ComboModel, kArmorLocations> cmboPatchwork;
    std::array<ComboModel, 7> cmboCASE;  // body locations 0-6
    ComboModel cmboArmorType, cmboISType;
    CheckModel CBoxBalanceArmor, CBoxLTTurret, CBoxRTTurret, CBoxHTurret;
    ButtonModel PButMaxArmor, PButArmorAddPoints, PButArmorAddTonnage;
    int selectedArmorLoc = -1;  // the armor location picked on the diagram (-1 none)
    bool showHTAL = false;      // the bar-graph display in place of the armor diagram
    int diagramPaints = 0;      // how often the armor picture was painted

    ArmorPaneModel();
};

// "Select Equipment": the available and the selected equipment lists.
struct EquipmentPaneModel {
    QStringList availableWeapons;  // LBoxAvailableEQ: the equipment the tech base offers
    QStringList selectedWeapons;   // LBoxSelEQ: one entry per mounted weapon (sorted)
    QList<int> selectedIds;        // the instance number of each LBoxSelEQ entry
};

// The slot and caption colours of the grids (0x00BBGGRR values from the preferences).
struct GridColors {
    qint32 normal = 0, armored = 0, locked = 0, locLocked = 0, hilited = 0, inactive = 0;
    qint32 fNormal = 0, fArmored = 0, fLocked = 0, fLocLocked = 0, fHilited = 0, fInactive = 0;
    qint32 background = 0, foreground = 0;
};

// "Allocate Equipment": the slot grids' captions and the two unallocated lists.
struct CritPaneModel {
    GridColors colors;
    std::array<QString, 8> titles;            // grid captions by body location
    std::array<bool, 8> omniLocked{};         // IsOmniLocked of each grid
    QStringList lboxUnallocatedEQ;            // one entry per weapon not placed
    QList<int> unallocatedIds;                // the instance number of each lboxUnallocatedEQ entry
    UnallocatedItemsList lvUnallocatedItems;  // generic items with units still to place

    CritPaneModel();
};

// "Charts": the damage-by-range chart's choices and its computed values.
struct ChartPaneModel {
    ComboModel cmboChartType, cmboGunSkill;
    int generations = 0;  // how often the chart data was recomputed
    int redraws = 0;      // how often it was drawn
    bool cleared = true;  // no design data in the chart
};

// "History and Usage": the 13 history texts and the weapon manufacturers.
struct HistoryPaneModel {
    std::array<QString, 13> texts;  // empty values show "Unknown"
    QStringList weaponManufacturers;
};
