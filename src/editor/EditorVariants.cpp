// The OmniMech variant commands of the setup pane: lock the base chassis (and name the
// first configuration), add a configuration, delete the shown one, and compare them all.
// Each command checks the request in a fixed order, asks through the services, calls the
// design's configuration operations and keeps the variant combo box and the buttons in
// step. The combo box's list and selection are set from code, so that its own handler does
// not switch configurations in the middle of a command.

#include "common/BusyGuards.h"
#include "common/UiServices.h"
#include "common/Win1252.h"
#include "design/Mech.h"
#include "design/OmniConfigName.h"
#include "editor/DesignEditor.h"

namespace {

const QString kUnableToLock = QStringLiteral("Unable to lock chassis");
const QString kIllegalName = QStringLiteral("Illegal Name");

void Refuse(const QString& text, const QString& title) {
    Services().message(text, title, MsgButtons::Ok, MsgIcon::Critical);
}

// A name that the mech file cannot hold is refused before anything changes.
bool NameTooWide(const QString& name) {
    if (ToWin1252(name).size() <= kOmniConfigNameWidth) return false;
    Refuse(
        QStringLiteral("This is an illegal variant name. A variant name may be at most 25 characters long."),
        kIllegalName);
    return true;
}

}  // namespace

bool DesignEditor::VariantListed(const QString& name) const {
    const QString lower = name.toLower();
    for (const QString& entry : setup.cmboOmniVariant.items)
        if (entry.toLower() == lower) return true;
    return false;
}

void DesignEditor::PButLockChassis_Click() {
    EditScope scope(*this);
    Mech& mech = CurrentMech();
    if (!(crits.lboxUnallocatedEQ.Count() == 0) || UnallocatedItems().RowCount() > 0) {
        Refuse(
            QStringLiteral("You can not lock the base omni chassis when you still have unallocated items."),
            kUnableToLock);
        return;
    }
    if (setup.txtName.text.isEmpty()) {
        Refuse(
            QStringLiteral("You can not lock the base omni chassis if you have not given this mech is name."),
            kUnableToLock);
        return;
    }
    if (mech.FreeTonnage() < 0) {
        Refuse(QStringLiteral("The base omni chassis is overweight. You can not lock an overweight chassis."),
               kUnableToLock);
        return;
    }
    if ((mech.TargSysType() == 7 || mech.TargSysType() == 8) && mech.TCSize() == 0) {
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
    if (mech.MechMoveType() == MoveBiped) {
        if (mech.GetLAActuator(2) || mech.GetRAActuator(2)) {
            Refuse(QStringLiteral(
                       "You may not mount lower or hand actuators on the base omni chassis. These must be "
                       "removed before locking."),
                   kUnableToLock);
            return;
        }
        if (!mech.GetLAActuator(1)) {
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
        if (!mech.LockBaseOmni()) return;
        LockOmniControls();
        mech.AddNewVariant(name);
        setup.PButLockChassis.enabled = false;
        for (ControlModel* c :
             std::initializer_list<ControlModel*>{&setup.cmboOmniVariant, &setup.PButAddVariant,
                                                  &setup.PButDelVariant, &setup.cmdOmniVariantCompare})
            c->enabled = true;
        setup.cmboOmniVariant.visible = true;
        setup.cmboOmniVariant.items = QStringList{name};
        setup.cmboOmniVariant.Show(0);
        mech.SetInitialOmniConfig(name);
    }
    SetCritsOmniLocked(true);
    SetSaved(false);
    WeaponsChanged();
    changed(EditorPane::All);
}

void DesignEditor::PButAddVariant_Click() {
    EditScope scope(*this);
    const std::optional<QString> answer = Services().inputBox(
        QStringLiteral("Please enter the designation of the new variant. For example, the first "
                       "variant is customarily named Alpha, second Beta, etc."),
        QStringLiteral("New variant"), QString());
    const QString name = answer ? answer->trimmed() : QString();
    if (name.isEmpty()) return;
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
    if (!CurrentMech().AddNewVariant(name)) return;
    setup.cmboOmniVariant.items.append(name);
    // The new configuration exists only in memory until the design is saved.
    SetSaved(false);
    changed(EditorPane::Setup);
}

void DesignEditor::PButDelVariant_Click() {
    EditScope scope(*this);
    Mech& mech = CurrentMech();
    if (mech.OmniConfigCount() < 2) {
        Refuse(QStringLiteral("You need at have atleast two variants before you can delete one."),
               QStringLiteral("Unable to remove config"));
        return;
    }
    if (Services().message(QStringLiteral("Are you sure you want to delete the variant named ") +
                               setup.cmboOmniVariant.Text() + QLatin1Char('?'),
                           QStringLiteral("Delete variant?"), MsgButtons::YesNo,
                           MsgIcon::Question) != MsgResult::Yes)
        return;
    mech.DeleteOmniConfig(setup.cmboOmniVariant.Text());
    {
        ComboModel& combo = setup.cmboOmniVariant;
        if (combo.index >= 0 && combo.index < combo.items.size()) combo.items.removeAt(combo.index);
        combo.Show(combo.items.isEmpty() ? -1 : 0);
    }
    mech.ChangeOmniConfig(setup.cmboOmniVariant.Text(), false);
    UnallocatedItems().Clear();
    WeaponsChanged();
    TotalsChanged(false);
    changed(EditorPane::All);
}

void DesignEditor::cmdOmniVariantCompare_Click() {
    const Mech& mech = CurrentMech();
    if (mech.OmniConfigCount() < 2) {
        Services().message(QStringLiteral("There aren't enough variants to compare."),
                           QStringLiteral("Unable to compare"), MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    if (showVariantComparison) showVariantComparison(mech);
}
