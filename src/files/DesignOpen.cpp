#include "files/DesignOpen.h"

#include <QFileInfo>
#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

#include "common/Log.h"
#include "common/UiServices.h"
#include "design/ArmoredSlotCount.h"
#include "design/DefaultSlots.h"
#include "design/LevelRules.h"
#include "design/Mech.h"
#include "design/SlotRules.h"
#include "files/MechFileFormat.h"
#include "files/MechFileIO.h"
#include "files/MechOpenCommon.h"
#include "files/OpenChanges.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"
#include "valuation/MechValuation.h"

namespace {

// A failure outside the reader's own reports, as the editor's open reports it.
void ReportOpenFailure(ReadTelling telling, QString& reason, const std::exception& e) {
    if (telling != ReadTelling::Shown)
        reason = QStringLiteral("(%1) %2").arg(kErrFileIO).arg(QString::fromUtf8(e.what()));
    else
        ReportError(QStringLiteral("OpenMech"), true, true,
                    ErrorInfo{kErrFileIO, QString::fromUtf8(e.what())});
}

// The read of a design file whose failure the caller tells the user itself (a list, a run
// over several files): a file that is not there is said to be missing, where the reader
// would take it for an empty file and refuse its header; any other file that cannot be read
// gets the reader's own refusal or failure.
bool ReadNamedDesign(Mech& mech, const QString& path, ReadTelling telling, QString& reason,
                     std::optional<DesignChoices>& asInFile) {
    asInFile.reset();
    if (!QFileInfo::exists(path)) {
        mech.SetSaveFilename(path);
        reason = QStringLiteral("The file does not exist.");
        return false;
    }
    return ReadSettledDesign(mech, path, telling, reason, asInFile, {}, SavedSlots::Laid);
}

// The open after the read: the totals, and what the open let fall back told once (unless
// quiet).
void FinishOpenedDesign(Mech& mech, const DesignChoices& asInFile, bool quiet, bool* asStored) {
    try {
        RefreshDesignTotals(mech);
    } catch (const std::exception& e) {
        // The design was read: a failure of its totals is reported and the design kept, as
        // the editor keeps it.
        ReportError(QStringLiteral("OpenMech"), true, true,
                    ErrorInfo{kErrOverflow, QString::fromUtf8(e.what())});
    }
    // Told once, over the design as it now is; the file stays as it is.
    const QString changes = OpenChangesMessage(asInFile, DesignChoices::Of(mech), mech.MechMoveType());
    if (!quiet && !changes.isEmpty())
        Services().message(changes, kOpenChangesTitle, MsgButtons::Ok, MsgIcon::Exclamation);
    if (asStored) *asStored = mech.SavedVersion() == 2 && changes.isEmpty();
}

}  // namespace

void SettleOpenedDesign(Mech& mech, const SlotTakeOff& takeOffItem) {
    const SlotTakeOff takeOff = TakeOffOrAlone(mech, takeOffItem);
    // A quad has no arms to take or give back, at any rules level: a foreign or damaged
    // file that marks one armless opens as the quad it is.
    if (mech.Armless() && mech.MechMoveType() == MoveQuad) OpenArmlessQuadAsQuad(mech, takeOff);
    ApplyRulesLevelOnOpen(mech);
    if (mech.Armless()) {
        // The program never makes an armless locked OmniMech (the lock refuses one); a
        // foreign or damaged file that holds one gets its arms back in every configuration,
        // at every rules level, so that nothing its configurations hold is lost.
        if (mech.IsOmniMech() && mech.OmniBaseLocked())
            RestoreArms(mech);
        else
            // An armless design holds nothing in its arms: what the file put there waits to
            // be placed again (before the CASE rules, which follow the ammunition), and the
            // arms carry no armor.
            ClearArmlessArms(mech, takeOff);
    }
    ApplyCaseRules(mech);
    // A quad's front legs have six slots; the limited-slots rule takes its slots off the ends.
    if (mech.MechMoveType() == MoveQuad) LimitSlots(mech, 6, 0, 0, takeOff);
    if (mech.LimitCrits()) {
        const qint16 t = mech.Tonnage();
        LimitSlots(mech, gGetLimitedCrits(t, 5), gGetLimitedCrits(t, 4), gGetLimitedCrits(t, 3), takeOff);
    }
}

void SettleEveryConfiguration(Mech& mech, const SlotTakeOff& takeOff) {
    const QString live = mech.CurrentConfig();
    if (!mech.FindOmniConfig(live)) return;
    // A cost beyond its range keeps the figures the file stores for the configuration being
    // valued; the open reports it with the design's totals.
    const auto valued = [](const std::function<void()>& work) {
        try {
            work();
        } catch (const std::overflow_error&) {
        }
    };
    // The live configuration as the open settled it is stored whole (the arms given back).
    if (!mech.SaveCurrentConfig()) return;
    // Each other one is switched to on the design alone and valued: the calculations write
    // the live configuration's Battle Value and cost into its storage. Its slots are not
    // stored again, so that what its CASE rule and targeting computer take is taken by the
    // switch that shows it, as for a file the open leaves alone (the window's lists get it).
    for (qint16 k = 0; k < mech.OmniConfigCount(); ++k) {
        const QString name = mech.GetOmniConfigName(k);
        if (name == live) continue;
        valued([&] { SwitchDesignConfig(mech, name, false); });
    }
    // The live one is made live again from its storage and valued, so that the figures it
    // stores are those it shows (its stored tonnages stay as the file has them), whatever its
    // totals then do.
    valued([&] { SwitchDesignConfig(mech, live, false, takeOff); });
}

void RefreshDesignTonnage(Mech& mech, const SlotTakeOff& takeOff) {
    CountArmoredSlots(mech);
    mech.CalcTotalTonnage();
    mech.MaxHeat();
    FitTargetingComputer(mech, takeOff);
}

void RefreshDesignTotals(Mech& mech, const SlotTakeOff& takeOff) {
    RefreshDesignTonnage(mech, takeOff);
    CalcTotalCost(mech);
    CalcBV(mech);
}

bool ReadSettledDesign(Mech& mech, const QString& path, ReadTelling telling, QString& reason,
                       std::optional<DesignChoices>& asInFile, const SlotTakeOff& takeOff, SavedSlots laid) {
    const bool quiet = telling == ReadTelling::Quiet;
    // The file's design starts from the default layout of a biped with every slot: the
    // rules of the open cut a quad's front legs and limited slots from there, once.
    LayDefaultSlots(mech);
    asInFile.reset();
    try {
        QByteArray data;
        if (!ReadMechFileOrReport(mech, path, telling, reason, data)) return false;
        // A version-1 OmniMech is settled by the reader, before its configurations are
        // recalculated.
        const auto settle = [&asInFile, &takeOff](Mech& m) {
            asInFile = DesignChoices::Of(m);
            SettleOpenedDesign(m, takeOff);
        };
        if (!ReadMechData(mech, path, data, telling, reason, settle, laid)) return false;
        // A quiet read of a version-2 file that lays no slots takes a locked OmniMech's from
        // its live configuration's storage.
        if (quiet && laid != SavedSlots::Laid && mech.SavedVersion() != kMechFileVersion1 &&
            mech.IsOmniMech() && mech.OmniBaseLocked())
            mech.ChangeOmniConfig(mech.CurrentConfig(), false);
        if (!asInFile) {
            settle(mech);
            // A switch lays a stored configuration into the slots the open left (a version-1
            // reader fits them after its settle itself).
            ErrorInfo failure;
            if (mech.IsOmniMech() && mech.OmniBaseLocked() &&
                !FitStoredLayoutsToSlots(mech, failure, false)) {
                ReportReadFailure(telling, reason, failure);
                return false;
            }
        }
        ApplyCaseRules(mech);
        RemoveSurplusHeatSinks(mech, std::max(0, -HeatSinksToPlace(mech)));
        if (mech.MechMoveType() == MoveQuad) NameFrontLegActuators(mech);
        // Arms given back to an armless locked OmniMech (or the front legs of a quad marked
        // armless) change every configuration: each is valued now, the live one as settled above, so that the figures it stores are
        // those it shows. (A version-1 reader recalculates every configuration after its
        // settle itself.)
        if (mech.SavedVersion() != kMechFileVersion1 && asInFile->armless && asInFile->lockedOmni &&
            !mech.Armless())
            SettleEveryConfiguration(mech, takeOff);
    } catch (const std::exception& e) {
        ReportOpenFailure(telling, reason, e);
        return false;
    }
    return true;
}

bool ReadDesignQuietly(Mech& mech, const QString& path, QString& reason) {
    std::optional<DesignChoices> asInFile;
    return ReadNamedDesign(mech, path, ReadTelling::Quiet, reason, asInFile);
}

bool OpenDesign(Mech& mech, const QString& path, bool quiet, QString& reason, bool* asStored) {
    // The choices as the file holds them, to tell what the open let fall back.
    std::optional<DesignChoices> asInFile;
    if (!ReadSettledDesign(mech, path, quiet, reason, asInFile, {}, SavedSlots::Laid)) return false;
    FinishOpenedDesign(mech, *asInFile, quiet, asStored);
    return true;
}

bool OpenDesignInRun(Mech& mech, const QString& path, QString& reason) {
    std::optional<DesignChoices> asInFile;
    if (!ReadNamedDesign(mech, path, ReadTelling::FailureInText, reason, asInFile)) return false;
    FinishOpenedDesign(mech, *asInFile, false, nullptr);
    return true;
}

bool ChangeDesignConfig(Mech& mech, const QString& name, bool store, const SlotTakeOff& takeOff) {
    if (!mech.ChangeOmniConfig(name, store)) return false;
    // On a Clan chassis CASE follows the configuration's ammunition.
    if (gIsClanChassis(mech.TechBase())) ApplyCaseRules(mech);
    RefreshDesignTonnage(mech, takeOff);
    return true;
}

bool SwitchDesignConfig(Mech& mech, const QString& name, bool store, const SlotTakeOff& takeOff) {
    if (!ChangeDesignConfig(mech, name, store, takeOff)) return false;
    CalcTotalCost(mech);
    CalcBV(mech);
    return true;
}
