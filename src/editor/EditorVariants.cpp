// The OmniMech variant commands of the setup pane: lock the base chassis (and name the
// first configuration), add a configuration, delete the shown one, and compare them all.
// Each command checks the request in a fixed order, asks through the services, calls the
// design's configuration operations and keeps the variant combo box and the buttons in
// step. The combo box's list and selection are set from code, so that its own handler does
// not switch configurations in the middle of a command.

#include "common/BusyGuards.h"
#include "common/UiServices.h"
#include "common/Win1252.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "design/OmniConfigName.h"
#include "editor/EditScope.h"
#include "editor/EditorDialogs.h"
#include "editor/OmniCommands.h"
#include "editor/PaneModels.h"
#include "files/DesignOpen.h"
#include "rules/Vocabulary.h"

namespace {

// Titles shared by several refusals below.
const QString kUnableToLock = QStringLiteral("Unable to lock chassis");
const QString kIllegalName = QStringLiteral("Illegal Name");

// Every refusal is a critical message with an OK button; the caller returns right after it, so
// nothing has changed yet.
void Refuse(const QString& text, const QString& title) {
    Services().message(text, title, MsgButtons::Ok, MsgIcon::Critical);
}

// A name that the mech file cannot hold is refused before anything changes.
bool NameTooWide(const QString& name) {
    // The width is measured on the name's Win1252 bytes, so the test counts encoded bytes, not
    // QString characters; a name whose encoded length equals kOmniConfigNameWidth passes.
    if (ToWin1252(name).size() <= kOmniConfigNameWidth) return false;
    Refuse(
        QStringLiteral("This is an illegal variant name. A variant name may be at most 25 characters long."),
        kIllegalName);
    return true;
}

}  // namespace

bool OmniCommands::VariantListed(const QString& name) const {
    // Case-insensitive: "Alpha" is refused while "ALPHA" is listed.
    const QString lower = name.toLower();
    for (const QString& entry : setup_.cmboOmniVariant.items)
        if (entry.toLower() == lower) return true;
    return false;
}

void OmniCommands::PButLockChassis_Click() {
    EditScope scope(notes_);
    Mech& mech = ws_.CurrentMech();
    // Unplaced weapons in the list and rows of generic unallocated items both block the lock.
    if (!(crits_.lboxUnallocatedEQ.Count() == 0) || ws_.UnallocatedItems().RowCount() > 0) {
        Refuse(
            QStringLiteral("You can not lock the base omni chassis when you still have unallocated items."),
            kUnableToLock);
        return;
    }
    if (setup_.txtName.text.isEmpty()) {
        Refuse(
            QStringLiteral("You can not lock the base omni chassis if you have not given this mech is name."),
            kUnableToLock);
        return;
    }
    // Only a negative free tonnage is refused: a chassis at exactly its weight (free tonnage 0)
    // may be locked.
    if (mech.FreeTonnage() < 0) {
        Refuse(QStringLiteral("The base omni chassis is overweight. You can not lock an overweight chassis."),
               kUnableToLock);
        return;
    }
    if (gIsTargetingComputer(mech.TargSysType()) && mech.TCSize() == 0) {
        Refuse(QStringLiteral(
                   "This mech has a targeting computer mounted but has not been allocated since there "
                   "are no weapons. ") +
                   QStringLiteral(
                       "Since the targeting computer must be mounted before the chassis is locked, it "
                       "must either be removed or weapons ") +
                   QStringLiteral("must be added so that it can be allocated."),
               kUnableToLock);
        return;
    }
    // Only a biped's actuators are tested; other movement types skip both checks.
    if (mech.MechMoveType() == MoveBiped) {
        if (mech.GetLAActuator(ActuatorLower) || mech.GetRAActuator(ActuatorLower)) {
            Refuse(QStringLiteral(
                       "You may not mount lower or hand actuators on the base omni chassis. These must be "
                       "removed before locking."),
                   kUnableToLock);
            return;
        }
        // Armlessness is judged by the left arm's upper actuator alone.
        if (!mech.GetLAActuator(ActuatorUpper)) {
            Refuse(QStringLiteral("You may not make armless omnimechs."), kUnableToLock);
            return;
        }
    }

    if (Services().message(
            QStringLiteral("Are you sure you want to lock the base omni chassis? Once you lock it "
                           "you will not be able to make changes to it again."),
            QStringLiteral("Lock base chassis?"), MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
        return;

    const std::optional<QString> answer = Services().inputBox(
        QStringLiteral("Please enter the designation of the first variant. For example, the "
                       "first variant is customarily named Primary, second Alpha, etc."),
        QStringLiteral("First Variant"), QString());
    // A cancelled box gives an empty name; surrounding spaces are trimmed, so " Primary " becomes
    // "Primary", and a blank name ends the command before anything changes.
    const QString name = answer ? answer->trimmed() : QString();
    if (name.isEmpty()) return;
    if (VariantListed(name)) {
        Refuse(QStringLiteral("This is an illegal variant name because it already exists."),
               QStringLiteral("Variant exists"));
        return;
    }
    // Without this test the chassis would be locked with no configuration to show.
    if (NameTooWide(name)) return;

    {
        ScopedBusyCursor busyCursor;
        // When the design refuses the lock, the command stops here after the user has already
        // confirmed: no control and no configuration changes.
        if (!mech.LockBaseOmni()) return;
        LockOmniControls();
        mech.AddNewVariant(name);
        setup_.PButLockChassis.enabled = false;
        for (ControlModel* c :
             std::initializer_list<ControlModel*>{&setup_.cmboOmniVariant, &setup_.PButAddVariant,
                                                  &setup_.PButDelVariant, &setup_.cmdOmniVariantCompare})
            c->enabled = true;
        setup_.cmboOmniVariant.visible = true;
        // The variant list is replaced outright, so it holds the first configuration's name alone,
        // shown at index 0.
        setup_.cmboOmniVariant.items = QStringList{name};
        setup_.cmboOmniVariant.Show(0);
        // The configuration is added before it is made the initial one.
        mech.SetInitialOmniConfig(name);
    }
    // The crits grids are locked after the busy cursor's scope has closed.
    SetCritsOmniLocked(true);
    notes_.SetSaved(false);
    notes_.WeaponsChanged();
    notes_.PanesChanged();
}

void OmniCommands::PButAddVariant_Click() {
    EditScope scope(notes_);
    const std::optional<QString> answer = Services().inputBox(
        QStringLiteral("Please enter the designation of the new variant. For example, the first "
                       "variant is customarily named Alpha, second Beta, etc."),
        QStringLiteral("New variant"), QString());
    const QString name = answer ? answer->trimmed() : QString();
    if (name.isEmpty()) return;
    // "Base" is refused in any letter case; the first variant named at the lock is not tested for
    // it.
    if (name.toLower() == QLatin1String("base")) {
        Refuse(QStringLiteral("This is an illegal variant name. You may not name a variant 'Base'"),
               kIllegalName);
        return;
    }
    if (VariantListed(name)) {
        Refuse(QStringLiteral("This is an illegal variant name because it already exists."),
               QStringLiteral("Variant exists"));
        return;
    }
    if (NameTooWide(name)) return;
    // When the design refuses the new configuration, the combo and the saved state stay as they
    // were.
    if (!ws_.CurrentMech().AddNewVariant(name)) return;
    // The new name goes to the end of the list; the shown configuration and the combo's selection
    // do not change.
    setup_.cmboOmniVariant.items.append(name);
    // The new configuration exists only in memory until the design is saved.
    notes_.SetSaved(false);
    links_.setupChanged();
}

void OmniCommands::PButDelVariant_Click() {
    EditScope scope(notes_);
    Mech& mech = ws_.CurrentMech();
    // At least two configurations are needed, so one always remains to be shown.
    if (mech.OmniConfigCount() < 2) {
        Refuse(QStringLiteral("You need at have atleast two variants before you can delete one."),
               QStringLiteral("Unable to remove config"));
        return;
    }
    if (Services().message(QStringLiteral("Are you sure you want to delete the variant named ") +
                               setup_.cmboOmniVariant.Text() + QLatin1Char('?'),
                           QStringLiteral("Delete variant?"), MsgButtons::YesNo,
                           MsgIcon::Question) != MsgResult::Yes)
        return;
    // The configuration is deleted by the text shown, then the combo entry at the current index is
    // removed and the first remaining entry shown: with Primary, Alpha, Beta and Alpha shown, the
    // list becomes Primary, Beta with Primary shown.
    mech.DeleteOmniConfig(setup_.cmboOmniVariant.Text());
    {
        ComboModel& combo = setup_.cmboOmniVariant;
        if (combo.index >= 0 && combo.index < combo.items.size()) combo.items.removeAt(combo.index);
        combo.Show(combo.items.isEmpty() ? -1 : 0);
    }
    // Nothing of the deleted configuration waits; what the shown one's targeting computer
    // takes off on the switch does.
    ws_.UnallocatedItems().Clear();
    // The switch goes to the name now shown, the first remaining entry, and passes the editor's
    // slot unallocation so slots the switch frees are handled there.
    ChangeDesignConfig(mech, setup_.cmboOmniVariant.Text(), false, links_.unallocateSlot);
    notes_.WeaponsChanged();
    notes_.TotalsChanged(false);
    notes_.PanesChanged();
}

void OmniCommands::cmdOmniVariantCompare_Click() {
    const Mech& mech = ws_.CurrentMech();
    // Comparing needs two configurations; with fewer an information message is the only effect.
    if (mech.OmniConfigCount() < 2) {
        Services().message(QStringLiteral("There aren't enough variants to compare."),
                           QStringLiteral("Unable to compare"), MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    // Without a dialogs link the command does nothing further.
    if (EditorDialogs* dialogs = links_.dialogs()) dialogs->ShowVariantComparison(mech);
}
