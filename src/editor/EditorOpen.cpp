// Opening a design into the editor (OpenMech) and showing the current design's values in
// every control (RefreshAllData).

#include <exception>
#include <stdexcept>
#include <utility>

#include "armor/ArmorPane.h"
#include "armor/ArmorPaneModel.h"
#include "chart/DamageChartPane.h"
#include "common/BusyGuards.h"
#include "common/Log.h"
#include "common/TextHelpers.h"
#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "design/SlotRules.h"
#include "editor/ArmorSubject.h"
#include "editor/ArmsSubject.h"
#include "editor/ChassisSubject.h"
#include "editor/EditNotes.h"
#include "editor/EditorState.h"
#include "editor/MovementSubject.h"
#include "editor/OmniCommands.h"
#include "editor/OpenCommands.h"
#include "editor/PaneModels.h"
#include "editor/SetupView.h"
#include "editor/WeaponsSubject.h"
#include "files/DesignOpen.h"
#include "readout/HistoryPane.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

OpenCommands::OpenCommands(EditorState& state, SetupPaneModel& setup, ArmorPaneModel& armor,
                           ArmorPane& armorPane, DamageChartPane& chart, HistoryPane& history,
                           MovementSubject& movement, ArmsSubject& arms, WeaponsSubject& weapons,
                           ChassisSubject& chassis, ArmorSubject& armorTypes, OmniCommands& omni,
                           EditNotes& notes, OpenLinks links)
    : state_(state),
      setup_(setup),
      armor_(armor),
      armorPane_(armorPane),
      chart_(chart),
      history_(history),
      movement_(movement),
      arms_(arms),
      weapons_(weapons),
      chassis_(chassis),
      armorTypes_(armorTypes),
      omni_(omni),
      notes_(notes),
      links_(std::move(links)) {}

Mech& OpenCommands::design() { return state_.Workspace().CurrentMech(); }

bool OpenCommands::OpenMech(const QString& fileName, bool quiet, QString& reason) {
    // A saved design that came from a file can be given back when the new file fails.
    const QString restorePath =
        !quiet && !state_.restoring && state_.saved ? design().SaveFilename() : QString();

    // The file's design replaces a new design without the preferred values; the open lays
    // the default layout of a biped with every slot under the file's slots, whatever the
    // preferences say.
    {
        ScopedFlag<bool> quietFlag(state_.quietLoad, quiet);
        links_.resetAllData(false);
    }
    links_.refreshAllCritStatus(false);

    fileChoices_.reset();
    const bool ok = readDesignIntoEditor(fileName, quiet, reason);
    if (!ok) {
        startOverAfterFailedOpen(restorePath);
        return false;
    }
    showOpenedDesign();
    return true;
}

// The file read into the design and settled by the open's rules (the core's open, the
// items that the slot rules take off returned to the lists), then the design shown: the
// controls, the OmniMech controls locked and the waiting heat sinks.
// Nothing after the core's open changes the design. False after a failure, reported or put
// into reason.
bool OpenCommands::readDesignIntoEditor(const QString& fileName, bool quiet, QString& reason) {
    ScopedFlag<bool> loading(state_.loadingFile, true);
    state_.quietLoad = quiet;
    bool ok = ReadSettledDesign(design(), fileName, quiet, reason, fileChoices_, links_.unallocateSlot);
    if (ok) {
        try {
            RefreshAllData();
            if (state_.refreshFailed) throw std::runtime_error("RefreshAllData");
            weapons_.RefreshSelectedWeapons();
            Mech& mech = design();
            if (mech.IsOmniMech() && mech.OmniConfigCount() > 0) {
                omni_.LockOmniControls2();
                omni_.SetCritsOmniLocked(true);
                setup_.PButLockChassis.enabled = false;
                setup_.cmboOmniVariant.visible = true;
                setup_.PButAddVariant.enabled = true;
                setup_.PButDelVariant.enabled = true;
                setup_.cmdOmniVariantCompare.enabled = true;
            }
            // The core's open took the surplus heat sinks off: the row only shows those to place.
            movement_.MatchWaitingHeatSinks();
        } catch (const std::exception& e) {
            // A failed refresh has reported itself.
            if (!state_.refreshFailed) {
                if (quiet)
                    reason = QStringLiteral("(%1) %2").arg(kErrFileIO).arg(QString::fromUtf8(e.what()));
                else
                    ReportError(QStringLiteral("OpenMech"), true, true,
                                ErrorInfo{kErrFileIO, QString::fromUtf8(e.what())});
            }
            ok = false;
        }
    }
    return ok;
}

// After a failed open: a clean default design, and the design that was saved in its file
// opened again.
void OpenCommands::startOverAfterFailedOpen(const QString& restorePath) {
    // The failed read may have laid some of its slots: the editor starts over with a
    // clean default design, its totals shown for that design.
    state_.quietLoad = false;
    links_.resetAllData(true);
    links_.setCaption(AppTitle());
    links_.refreshAllCritStatus(true);
    links_.refreshAllCrits();
    // The design in the editor was saved in its file: it comes back as it was.
    if (!restorePath.isEmpty() && TFileExists(restorePath)) {
        ScopedFlag<bool> once(state_.restoring, true);
        QString ignored;
        OpenMech(restorePath, false, ignored);
    }
    notes_.PanesChanged();
}

// An opened design shown: actuator names and slots, totals, the saved flag and caption, the
// chart and history, and the fall-backs the design took, told once.
void OpenCommands::showOpenedDesign() {
    Mech& mech = design();
    arms_.CaptionActuatorBoxes();
    links_.refreshAllCritStatus(true);
    links_.refreshAllCrits();
    try {
        links_.updateAllTonnages(false);
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("OpenMech"), true, true,
                    ErrorInfo{kErrOverflow, QString::fromUtf8(e.what())});
    }
    notes_.SetSaved(true);
    links_.setCaption(AppTitle() + QStringLiteral(" - ") + mech.SaveFilename());
    // What the availability refresh let fall back: the design differs from its file.
    QString changes;
    if (fileChoices_)
        changes = OpenChangesMessage(*fileChoices_, DesignChoices::Of(mech), mech.MechMoveType());
    fileChoices_.reset();
    if (!state_.quietLoad) {
        chart_.GenerateChart();
        chart_.RedrawChart();
        history_.RefreshHistoryData();
        if (mech.SavedVersion() != 2 || !changes.isEmpty()) notes_.SetSaved(false);
    }
    notes_.PanesChanged();
    // Told once, over the design as it is now shown; the file stays as it is until a save.
    if (!state_.quietLoad && !changes.isEmpty())
        Services().message(changes, kOpenChangesTitle, MsgButtons::Ok, MsgIcon::Exclamation);
}

void OpenCommands::RefreshAllData() {
    DebugTrace(QStringLiteral("Processing: RefreshAllData"));
    state_.refreshFailed = false;
    try {
        links_.showAvailableTech();
        ScopedFlag<bool> busy(state_.busy, true);
        showChassisValues();
        showComponentValues();
        showMovementValues();
        showArmValues();
        showArmorValues();
        links_.displayWeightClass();
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("RefreshAllData"), true, true,
                    ErrorInfo{kErrSubscriptOutOfRange, QString::fromUtf8(e.what())});
        state_.refreshFailed = true;
        return;
    }
    if (!state_.quietLoad) armorPane_.PaintCorrectPicture(false);
    armorPane_.ResetArmorLocSelection();
    notes_.PanesChanged();
}

// The chassis: name, model, tonnage, tech base and level, chassis type and modification,
// the quad's limbs and the OmniMech configurations.
void OpenCommands::showChassisValues() {
    Mech& mech = design();
    // Name and model shown; a text that changed goes into the design as the user's typing does.
    ShowAndApply(setup_.txtName, mech.MechName(), notes_,
                 [this](const QString& t) { chassis_.ApplyMechName(t); });
    ShowAndApply(setup_.txtRef, mech.MechModel(), notes_,
                 [this](const QString& t) { chassis_.ApplyMechModel(t); });
    // A tonnage the list lacks is reported as any other missing entry.
    if (!ShowTonnage(mech.Tonnage(), setup_.cmboTonnage))
        links_.showComboText(QString::number(mech.Tonnage()), setup_.cmboTonnage);
    links_.showComboText(gGetTechBaseName(mech.TechBase()), setup_.cmboTechBase);
    showDesignChoice(QString::number(mech.TechLevel()), setup_.cmboTechLevel);
    links_.showComboText(gGetMoveTypeName(mech.MechMoveType()), setup_.cmboMechType);
    showDesignChoice(gGetMechModName(mech.MechMod()), setup_.cmboMechMod);
    ShowArmControls(mech, setup_);
    chassis_.ShowLimbTitles(mech.MechMoveType() == MoveQuad);

    if (mech.IsOmniMech()) {
        setup_.cmboOmniVariant.Clear();
        if (mech.OmniConfigCount() > 0) {
            for (qint16 i = 0; i < mech.OmniConfigCount(); ++i)
                setup_.cmboOmniVariant.items.append(mech.GetOmniConfigName(i));
            links_.showComboText(mech.CurrentConfig(), setup_.cmboOmniVariant);
        }
        const bool locked = !mech.CurrentConfig().isEmpty();
        setup_.PButLockChassis.enabled = !locked;
        setup_.cmboOmniVariant.visible = locked;
        setup_.PButAddVariant.enabled = locked;
        setup_.PButDelVariant.enabled = locked;
        setup_.cmdOmniVariantCompare.enabled = locked;
        if (locked) omni_.LockOmniControls2();
    } else {
        omni_.SetCritsOmniLocked(false);
    }
}

// Engine, gyro, cockpit, targeting system, the slot rule and fractional accounting.
void OpenCommands::showComponentValues() {
    Mech& mech = design();
    showDesignChoice(gGetEngineName(mech.EngineType()), setup_.cmboEngType);
    showDesignChoice(gGetGyroName(mech.GyroType()), setup_.cmboGyroType);
    showDesignChoice(gGetCockpitName(mech.CockpitType()), setup_.cmboCockpitType);
    showDesignChoice(gGetTargSysName(mech.TargSysType()), setup_.cmboTargSystemType);
    setup_.CBoxLimitCrits.Show(mech.LimitCrits());
    // A changed box brings the totals up to date, as the user's change does.
    ShowAndApply(setup_.CBoxUseFA, mech.FractionalAccounting(), notes_,
                 [this](bool on) { chassis_.ApplyFractionalAccounting(on); });
}

// Walking and jumping, MASC, supercharger, myomer, null signature system, improved jump
// jets and heat sinks.
void OpenCommands::showMovementValues() {
    Mech& mech = design();
    movement_.ShowMovementMaxima();
    setup_.spinWalking.value = mech.Walking();
    setup_.spinJumping.value = mech.Jumping();

    setup_.CBoxMASC.Show(mech.MASC());
    setup_.CBoxSupercharger.Show(mech.Supercharger());
    setup_.cmboSuperchargerLoc.visible = mech.Supercharger();
    if (setup_.CBoxSupercharger.value) {
        setup_.cmboSuperchargerLoc.Clear();
        for (int loc : movement_.GetSuperchargerLocations())
            setup_.cmboSuperchargerLoc.items.append(gGetLocationCode(qint16(loc), mech.MechMoveType()));
        setup_.cmboSuperchargerLoc.visible = true;
        links_.showComboText(gGetLocationCode(mech.SuperchargerLoc(), mech.MechMoveType()),
                             setup_.cmboSuperchargerLoc);
    }
    setup_.CBoxTSM.Show(mech.TSM());
    setup_.CBoxNullSigSys.Show(mech.NullSigSys());
    setup_.CBoxImpJJs.Show(mech.JumpJetType() != JumpJetStandard);

    showDesignChoice(gGetHeatSinkName(mech.HSType()), setup_.cmboHeatsinkType);
    setup_.spinHS.value = mech.HSCount();
}

// Arm actuators and physical weapons (a locked base's physical weapon locks its arm's
// actuator boxes).
void OpenCommands::showArmValues() {
    Mech& mech = design();
    for (qint16 i = 0; i < 4; ++i) {
        setup_.CBoxLAActs[i].Show(mech.GetLAActuator(i));
        setup_.CBoxRAActs[i].Show(mech.GetRAActuator(i));
    }

    showDesignChoice(gGetPhysicalName(mech.PhysicalType()), setup_.cmboPhysicals);
    setup_.CBoxPhysicals[0].Show(mech.LAPhysical());
    setup_.CBoxPhysicals[1].Show(mech.RAPhysical());
    ShowArmControls(mech, setup_);
}

// Artemis, then the armor pane: armor points, armor and structure types, turrets and the
// patchwork armor types (the CASE selectors follow the design when the open shows it).
void OpenCommands::showArmorValues() {
    Mech& mech = design();
    showDesignChoice(gGetArtemisName(mech.ArtemisLRM()), setup_.cmboArtemisLRM);
    showDesignChoice(gGetArtemisName(mech.ArtemisSRM()), setup_.cmboArtemisSRM);

    armorPane_.ShowArmorPoints();
    // An armless design shows no arm labels (a design with arms shows them again).
    armorPane_.ShowArmLabels();
    showDesignChoice(gGetArmorName(mech.ArmorType()), armor_.cmboArmorType);
    showDesignChoice(gGetStructureName(mech.ISType()), armor_.cmboISType);

    armor_.CBoxLTTurret.Show(mech.LTTurret());
    armor_.CBoxRTTurret.Show(mech.RTTurret());
    armor_.CBoxHTurret.Show(mech.HTurret());

    // A location's type that its box's list lacks is reported, as any choice of the design
    // that a list lacks; the boxes then show the design's types.
    if (mech.ArmorType() == ArmorPatchwork) {
        for (qint16 i = 0; i < ArmorPaneModel::kArmorLocations; ++i) {
            const QString name = gGetArmorName(mech.GetPatchworkArmorType(i));
            int found = -1;
            if (!TSearchCombo(name, armor_.cmboPatchwork[i].items, found))
                links_.showComboText(name, armor_.cmboPatchwork[i]);
        }
    }
    armorTypes_.ShowPatchworkTypes();
}

void OpenCommands::showDesignChoice(const QString& text, ComboModel& combo) {
    links_.showComboText(text, combo);
    if (text.isEmpty() || combo.Text() == text) return;
    combo.items.append(text);
    combo.Show(int(combo.items.size()) - 1);
}
