// Opening a design into the editor (OpenMech) and showing the current design's
// values in every control (RefreshAllData).

#include <exception>
#include <stdexcept>

#include "common/BusyGuards.h"
#include "common/Log.h"
#include "common/TextHelpers.h"
#include "common/UiServices.h"
#include "design/Mech.h"
#include "design/SlotRules.h"
#include "editor/DesignEditor.h"
#include "editor/MechFileAccess.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

bool DesignEditor::OpenMech(const QString& fileName, bool quiet, QString& reason) {
    // A saved design that came from a file can be given back when the new file fails.
    const QString restorePath =
        !quiet && !state_.restoring && state_.saved ? CurrentMech().SaveFilename() : QString();

    // The file's design starts from the default layout of a biped with every slot, whatever
    // the preferences say: the refresh after the read cuts a quad's front legs and limited
    // slots from there, once.
    {
        ScopedFlag<bool> quietFlag(state_.quietLoad, quiet);
        ResetAllData(false);
    }
    RefreshAllCritStatus(false);

    fileChoices_.reset();
    const bool ok = readDesignIntoEditor(fileName, quiet, reason);
    if (!ok) {
        startOverAfterFailedOpen(restorePath);
        return false;
    }
    showOpenedDesign();
    return true;
}

// The file read into the design and the controls refreshed from it, the OmniMech controls
// locked, CASE and the heat sinks checked; false after a failure, reported or put into
// reason.
bool DesignEditor::readDesignIntoEditor(const QString& fileName, bool quiet, QString& reason) {
    bool ok = false;
    ScopedFlag<bool> loading(state_.loadingFile, true);
    state_.quietLoad = quiet;
    const int refreshesBefore = refreshRuns_;
    try {
        ok = ReadDesignFile(CurrentMech(), fileName, quiet, reason);
    } catch (const std::exception& e) {
        ok = false;
        if (quiet)
            reason = QStringLiteral("(%1) %2").arg(kErrFileIO).arg(QString::fromUtf8(e.what()));
        else
            ReportError(QStringLiteral("OpenMech"), true, true,
                        ErrorInfo{kErrFileIO, QString::fromUtf8(e.what())});
    }
    if (ok) {
        try {
            // A reader that showed the design itself (a version-1 OmniMech, before its
            // configurations are recalculated) has refreshed the controls and cut the
            // slots already: one refresh per open.
            if (refreshRuns_ == refreshesBefore) RefreshAllData();
            if (state_.refreshFailed) throw std::runtime_error("RefreshAllData");
            Weapons().RefreshSelectedWeapons();
            Mech& mech = CurrentMech();
            if (mech.IsOmniMech() && mech.OmniConfigCount() > 0) {
                omni_.LockOmniControls2();
                omni_.SetCritsOmniLocked(true);
                setup.PButLockChassis.enabled = false;
                setup.cmboOmniVariant.visible = true;
                setup.PButAddVariant.enabled = true;
                setup.PButDelVariant.enabled = true;
                setup.cmdOmniVariantCompare.enabled = true;
            }
            Weapons().CheckCASE();
            movement_.CheckCorrectHSCount();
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
void DesignEditor::startOverAfterFailedOpen(const QString& restorePath) {
    // The failed read may have laid some of its slots: the editor starts over with a
    // clean default design, its totals shown for that design.
    state_.quietLoad = false;
    ResetAllData(true);
    SetCaption(AppTitle());
    RefreshAllCritStatus(true);
    RefreshAllCrits();
    // The design in the editor was saved in its file: it comes back as it was.
    if (!restorePath.isEmpty() && TFileExists(restorePath)) {
        ScopedFlag<bool> once(state_.restoring, true);
        QString ignored;
        OpenMech(restorePath, false, ignored);
    }
    changed(EditorPane::All);
}

// An opened design shown: actuator names and slots, totals, the saved flag and caption, the
// chart and history, and the fall-backs the design took, told once.
void DesignEditor::showOpenedDesign() {
    Mech& mech = CurrentMech();
    if (mech.MechMoveType() == MoveQuad) NameFrontLegActuators(mech);
    arms_.CaptionActuatorBoxes();
    RefreshAllCritStatus(true);
    RefreshAllCrits();
    try {
        UpdateAllTonnages(false);
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("OpenMech"), true, true,
                    ErrorInfo{kErrOverflow, QString::fromUtf8(e.what())});
    }
    SetSaved(true);
    SetCaption(AppTitle() + QStringLiteral(" - ") + mech.SaveFilename());
    // What the availability refresh let fall back: the design differs from its file.
    QStringList fallBacks;
    if (fileChoices_)
        fallBacks = DescribeOpenChanges(*fileChoices_, DesignChoices::Of(mech), mech.MechMoveType());
    fileChoices_.reset();
    if (!state_.quietLoad) {
        GenerateChart();
        RedrawChart();
        history.RefreshHistoryData();
        if (mech.SavedVersion() != 2 || !fallBacks.isEmpty()) SetSaved(false);
    }
    changed(EditorPane::All);
    // Told once, over the design as it is now shown; the file stays as it is until a save.
    if (!state_.quietLoad && !fallBacks.isEmpty())
        Services().message(OpenChangesMessage(fallBacks), kOpenChangesTitle, MsgButtons::Ok,
                           MsgIcon::Exclamation);
}

void DesignEditor::RefreshAllData() {
    DebugTrace(QStringLiteral("Processing: RefreshAllData"));
    state_.refreshFailed = false;
    ++refreshRuns_;
    if (state_.loadingFile && !fileChoices_) fileChoices_ = DesignChoices::Of(CurrentMech());
    try {
        UpdateAvailableTech();
        ScopedFlag<bool> busy(state_.busy, true);
        showChassisValues();
        showComponentValues();
        showMovementValues();
        showArmValues();
        showArmorValues();
        DisplayWeightClass();
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("RefreshAllData"), true, true,
                    ErrorInfo{kErrSubscriptOutOfRange, QString::fromUtf8(e.what())});
        state_.refreshFailed = true;
        return;
    }
    if (!state_.quietLoad) armorPane.PaintCorrectPicture(false);
    armorPane.ResetArmorLocSelection();
    changed(EditorPane::All);
}

// The chassis: name, model, tonnage, tech base and level, chassis type and modification,
// the quad's limbs and the OmniMech configurations.
void DesignEditor::showChassisValues() {
    Mech& mech = CurrentMech();
    // Name and model are set as the user types them: their handlers copy them back.
    setup.txtName.SetText(mech.MechName());
    setup.txtRef.SetText(mech.MechModel());
    ShowComboText(QString::number(mech.Tonnage()), setup.cmboTonnage);
    ShowComboText(gGetTechBaseName(mech.TechBase()), setup.cmboTechBase);
    ShowComboText(QString::number(mech.TechLevel()), setup.cmboTechLevel);
    ShowComboText(gGetMoveTypeName(mech.MechMoveType()), setup.cmboMechType);
    ShowComboText(gGetMechModName(mech.MechMod()), setup.cmboMechMod);
    setup.cmboPhysicals.enabled = true;
    setup.CBoxPhysicals[0].enabled = false;
    setup.CBoxPhysicals[1].enabled = false;

    if (mech.MechMoveType() == MoveQuad) {
        chassis_.ShowLimbTitles(true);
        for (int i = 0; i < 4; ++i) {
            setup.CBoxLAActs[i].enabled = false;
            setup.CBoxRAActs[i].enabled = false;
        }
        setup.cmboPhysicals.enabled = false;
        movement_.LimitCriticalSlots(6, 0, 0);
    } else {
        chassis_.ShowLimbTitles(false);
    }

    if (mech.IsOmniMech()) {
        setup.cmboOmniVariant.Clear();
        if (mech.OmniConfigCount() > 0) {
            for (qint16 i = 0; i < mech.OmniConfigCount(); ++i)
                setup.cmboOmniVariant.items.append(mech.GetOmniConfigName(i));
            ShowComboText(mech.CurrentConfig(), setup.cmboOmniVariant);
        }
        const bool locked = !mech.CurrentConfig().isEmpty();
        setup.PButLockChassis.enabled = !locked;
        setup.cmboOmniVariant.visible = locked;
        setup.PButAddVariant.enabled = locked;
        setup.PButDelVariant.enabled = locked;
        setup.cmdOmniVariantCompare.enabled = locked;
        if (locked) omni_.LockOmniControls2();
    } else {
        omni_.SetCritsOmniLocked(false);
    }
    if (mech.IsLAM()) setup.lblLAMEQTonnage.visible = true;
}

// Engine, gyro, cockpit, targeting system, the slot rule and fractional accounting.
void DesignEditor::showComponentValues() {
    Mech& mech = CurrentMech();
    ShowComboText(gGetEngineName(mech.EngineType()), setup.cmboEngType);
    ShowComboText(gGetGyroName(mech.GyroType()), setup.cmboGyroType);
    ShowComboText(gGetCockpitName(mech.CockpitType()), setup.cmboCockpitType);
    ShowComboText(gGetTargSysName(mech.TargSysType()), setup.cmboTargSystemType);
    setup.CBoxLimitCrits.Show(mech.LimitCrits());
    // Set as the user does: its handler brings the totals up to date.
    setup.CBoxUseFA.SetValue(mech.FractionalAccounting());
    if (mech.LimitCrits())
        movement_.LimitCriticalSlots(gGetLimitedCrits(mech.Tonnage(), 5), gGetLimitedCrits(mech.Tonnage(), 4),
                           gGetLimitedCrits(mech.Tonnage(), 3));
}

// Walking and jumping, MASC, supercharger, myomer, null signature system, improved jump
// jets and heat sinks.
void DesignEditor::showMovementValues() {
    Mech& mech = CurrentMech();
    movement_.ShowMovementMaxima();
    setup.spinWalking.value = mech.Walking();
    setup.lblRunning.caption = QString::number(mech.Running());
    setup.lblSprinting.caption = QString::number(mech.Sprinting());
    setup.spinJumping.value = mech.Jumping();
    setup.lblJumping.caption = QString::number(mech.Jumping());

    setup.CBoxMASC.Show(mech.MASC());
    setup.CBoxSupercharger.Show(mech.Supercharger());
    setup.cmboSuperchargerLoc.visible = mech.Supercharger();
    if (setup.CBoxSupercharger.value) {
        setup.cmboSuperchargerLoc.Clear();
        for (int loc : movement_.GetSuperchargerLocations())
            setup.cmboSuperchargerLoc.items.append(gGetLocationCode(qint16(loc), mech.MechMoveType()));
        setup.cmboSuperchargerLoc.visible = true;
        ShowComboText(gGetLocationCode(mech.SuperchargerLoc(), mech.MechMoveType()),
                        setup.cmboSuperchargerLoc);
    }
    setup.CBoxTSM.Show(mech.TSM());
    setup.CBoxNullSigSys.Show(mech.NullSigSys());
    setup.CBoxImpJJs.Show(mech.JumpJetType() != 0);

    ShowComboText(gGetHeatSinkName(mech.HSType()), setup.cmboHeatsinkType);
    setup.spinHS.value = mech.HSCount();
    setup.lblNumHS.caption = QString::number(mech.HSCount());
}

// Arm actuators and physical weapons (a locked base's physical weapon locks its arm's
// actuator boxes).
void DesignEditor::showArmValues() {
    Mech& mech = CurrentMech();
    for (qint16 i = 0; i < 4; ++i) {
        setup.CBoxLAActs[i].Show(mech.GetLAActuator(i));
        setup.CBoxRAActs[i].Show(mech.GetRAActuator(i));
    }

    ShowComboText(gGetPhysicalName(mech.PhysicalType()), setup.cmboPhysicals);
    setup.CBoxPhysicals[0].enabled = mech.PhysicalType() != 0;
    setup.CBoxPhysicals[1].enabled = mech.PhysicalType() != 0;
    setup.CBoxPhysicals[0].Show(mech.LAPhysical());
    setup.CBoxPhysicals[1].Show(mech.RAPhysical());
    if (mech.IsOmniMech() && mech.OmniBasePhysicalType() != 0) {
        for (int i = 0; i < 4; ++i) {
            if (mech.OmniBaseLAPhysical()) setup.CBoxLAActs[i].enabled = false;
            if (mech.OmniBaseRAPhysical()) setup.CBoxRAActs[i].enabled = false;
        }
    }
}

// Artemis, then the armor pane: armor points, armor and structure types, CASE, turrets and
// the patchwork armor types.
void DesignEditor::showArmorValues() {
    Mech& mech = CurrentMech();
    ShowComboText(gGetArtemisName(mech.ArtemisLRM()), setup.cmboArtemisLRM);
    ShowComboText(gGetArtemisName(mech.ArtemisSRM()), setup.cmboArtemisSRM);

    for (qint16 i = 0; i < ArmorPaneModel::kArmorLocations; ++i)
        armor.lblArmorLoc[i].caption = QString::number(mech.GetArmor(i));
    ShowComboText(gGetArmorName(mech.ArmorType()), armor.cmboArmorType);
    ShowComboText(gGetStructureName(mech.ISType()), armor.cmboISType);

    const bool clanChassis = gIsClanChassis(mech.TechBase());
    for (qint16 loc = 0; loc < 7; ++loc) {
        ShowComboText(gGetCASEName(mech.GetCASE(loc), false), armor.cmboCASE[loc]);
        if (!clanChassis)
            armor.cmboCASE[loc].enabled = true;
        else if (mech.TechLevel() < 3)
            armor.cmboCASE[loc].enabled = false;
    }

    armor.CBoxLTTurret.Show(mech.LTTurret());
    armor.CBoxRTTurret.Show(mech.RTTurret());
    armor.CBoxHTurret.Show(mech.HTurret());

    if (mech.ArmorType() == 7) {
        for (qint16 i = 0; i < ArmorPaneModel::kArmorLocations; ++i) {
            armor.cmboPatchwork[i].visible = true;
            ShowComboText(gGetArmorName(mech.GetPatchworkArmorType(i)), armor.cmboPatchwork[i]);
        }
    }
}
