/*
 * Carries out the OmniMech variant buttons against a workspace's current design and keeps the
 * VariantControls state in step. Every command checks its request first, and each refusal returns
 * before the design is touched. Changes to the variant list happen inside a BusyScope. Each
 * command that changes the controls ends with notify, which calls the changed hook only when one
 * is set. The default hooks are lambdas over this object and the workspace, so the workspace must
 * outlive it.
 */
#include "variants/OmniVariantCommands.h"

#include "common/BusyGuards.h"
#include "common/UiServices.h"
#include "common/Win1252.h"
#include "design/DesignWorkspace.h"
#include "design/OmniConfigName.h"

namespace {

const QString kUnableToLock = QStringLiteral("Unable to lock chassis");
const QString kIllegalName = QStringLiteral("Illegal Name");

}  // namespace

// Raises the busy flag for its lifetime and puts the previous value back.
class OmniVariantCommands::BusyScope {
public:
    // Restoring the recorded value rather than false keeps an outer busy period raised when scopes
    // nest.
    explicit BusyScope(OmniVariantCommands& c) : c_(c), previous_(c.isBusy()) { c_.setBusy(true); }
    ~BusyScope() { c_.setBusy(previous_); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    OmniVariantCommands& c_;
    bool previous_;
};

OmniVariantCommands::OmniVariantCommands(DesignWorkspace& workspace) : ws_(workspace) {
    // A weapon counts as unallocated when it is not free and has no Allocated mark.
    hasUnallocatedWeapons = [this] {
        for (const MountedWeapon& w : ws_.CurrentMech().Weapons())
            if (!w.IsFree() && !w.Allocated) return true;
        return false;
    };
    designNameText = [this] { return ws_.CurrentMech().MechName(); };
    lockOmniControls = [this] {
        for (int loc = 0; loc < MechWindow::kLocationCount; ++loc) ws_.CritLocation(loc).LockAllActiveSlots();
    };
    setCritsOmniLocked = [this](bool locked) {
        for (int loc = 0; loc < MechWindow::kLocationCount; ++loc) {
            critsOmniLocked[size_t(loc)] = locked;
            ws_.CritLocation(loc).RefreshCrits();
        }
    };
    refreshSelectedWeapons = [] {};
    updateAllTonnages = [this] { ws_.UpdateAllTonnages(); };
    setSaved = [this](bool saved) { ws_.SetSaved(saved); };
    showComparison = [](const Mech&) {};
    isBusy = [this] { return ws_.Window().IsBusy(); };
    setBusy = [this](bool busy) { ws_.Window().SetIsBusy(busy); };
}

// Shows a critical message with an OK button and always returns false.
bool OmniVariantCommands::refuse(const QString& text, const QString& title) const {
    Services().message(text, title, MsgButtons::Ok, MsgIcon::Critical);
    return false;
}

// Both sides are lowercased, so "alpha" matches a listed "Alpha".
bool OmniVariantCommands::VariantListed(const QString& name) const {
    const QString lower = name.toLower();
    for (const QString& entry : controls.cmboOmniVariant)
        if (entry.toLower() == lower) return true;
    return false;
}

bool OmniVariantCommands::nameTooWide(const QString& name) const {
    // The length of the name's Windows-1252 encoding is compared with kOmniConfigNameWidth. A
    // wider name gets the refusal and returns true.
    if (ToWin1252(name).size() <= kOmniConfigNameWidth) return false;
    refuse(
        QStringLiteral("This is an illegal variant name. A variant name may be at most 25 characters long."),
        kIllegalName);
    return true;
}

// Each check shows its own message and returns before the design is touched. The order of the
// checks decides which message a design that fails several of them gets.
void OmniVariantCommands::LockChassisClicked() {
    Mech& mech = ws_.CurrentMech();
    if (hasUnallocatedWeapons() || ws_.UnallocatedItems().RowCount() > 0) {
        refuse(
            QStringLiteral("You can not lock the base omni chassis when you still have unallocated items."),
            kUnableToLock);
        return;
    }
    if (designNameText().isEmpty()) {
        refuse(
            QStringLiteral("You can not lock the base omni chassis if you have not given this mech is name."),
            kUnableToLock);
        return;
    }
    if (mech.FreeTonnage() < 0) {
        refuse(QStringLiteral("The base omni chassis is overweight. You can not lock an overweight chassis."),
               kUnableToLock);
        return;
    }
    // Refused when the targeting system type is 7 or 8 while TCSize is 0, which is the case the
    // message text describes.
    if ((mech.TargSysType() == 7 || mech.TargSysType() == 8) && mech.TCSize() == 0) {
        refuse(QStringLiteral(
                   "This mech has a targeting computer mounted but has not been allocated since there "
                   "are no weapons. ") +
                   QStringLiteral(
                       "Since the targeting computer must be mounted before the chassis is locked, it "
                       "must either be removed or weapons ") +
                   QStringLiteral("must be added so that it can be allocated."),
               kUnableToLock);
        return;
    }
    // The actuator checks apply only when MechMoveType is 0.
    if (mech.MechMoveType() == 0) {
        if (mech.GetLAActuator(2) || mech.GetRAActuator(2)) {
            refuse(QStringLiteral(
                       "You may not mount lower or hand actuators on the base omni chassis. These must be "
                       "removed before locking."),
                   kUnableToLock);
            return;
        }
        if (!mech.GetLAActuator(1)) {
            refuse(QStringLiteral("You may not make armless omnimechs."), kUnableToLock);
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
    // A cancelled box gives no answer and, like a blank one, ends the command silently.
    // Surrounding spaces are dropped from the name.
    const QString name = answer ? answer->trimmed() : QString();
    if (name.isEmpty()) return;
    if (VariantListed(name)) {
        refuse(QStringLiteral("This is an illegal variant name because it already exists."),
               QStringLiteral("Variant exists"));
        return;
    }
    // A name the mech file cannot hold would leave a locked chassis without a configuration.
    if (nameTooWide(name)) return;

    {
        ScopedBusyCursor busyCursor;
        // A failed lock returns while the busy cursor is still up, leaving the buttons and the
        // list untouched.
        if (!mech.LockBaseOmni()) return;
        lockOmniControls();
        mech.AddNewVariant(name);
        // The lock button is disabled and the variant controls enabled only once the lock and the
        // first configuration are in place.
        controls.PButLockChassisEnabled = false;
        controls.cmboOmniVariantEnabled = true;
        controls.PButAddVariantEnabled = true;
        controls.PButDelVariantEnabled = true;
        controls.cmdOmniVariantCompareEnabled = true;
        {
            BusyScope busy(*this);
            // The list is replaced, not appended to, so it holds exactly the first configuration,
            // shown at index 0.
            controls.cmboOmniVariant = QStringList{name};
            controls.current = 0;
        }
        // Runs after the busy scope ends, when the combo already shows the name.
        mech.SetInitialOmniConfig(name);
    }
    setCritsOmniLocked(true);
    setSaved(false);
    refreshSelectedWeapons();
    notify();
}

// Checks run in this order: an empty or cancelled answer, "base" in any letter case, a listed
// name, a name too wide, then whether the design accepted the configuration. Only then is the name
// appended, and the shown configuration stays as it was.
void OmniVariantCommands::AddVariantClicked() {
    const std::optional<QString> answer = Services().inputBox(
        QStringLiteral("Please enter the designation of the new variant. For example, the first "
                       "variant is customarily named Alpha, second Beta, etc."),
        QStringLiteral("New variant"), QString());
    const QString name = answer ? answer->trimmed() : QString();
    if (name.isEmpty()) return;
    if (name.toLower() == QLatin1String("base")) {
        refuse(QStringLiteral("This is an illegal variant name. You may not name a variant 'Base'"),
               kIllegalName);
        return;
    }
    if (VariantListed(name)) {
        refuse(QStringLiteral("This is an illegal variant name because it already exists."),
               QStringLiteral("Variant exists"));
        return;
    }
    if (nameTooWide(name)) return;
    if (!ws_.CurrentMech().AddNewVariant(name)) return;
    {
        BusyScope busy(*this);
        controls.cmboOmniVariant.append(name);
    }
    // The new configuration exists only in memory until the design is saved.
    setSaved(false);
    notify();
}

void OmniVariantCommands::DeleteVariantClicked() {
    Mech& mech = ws_.CurrentMech();
    // At least one configuration must remain, so with fewer than two nothing is deleted.
    if (mech.OmniConfigCount() < 2) {
        refuse(QStringLiteral("You need at have atleast two variants before you can delete one."),
               QStringLiteral("Unable to remove config"));
        return;
    }
    if (Services().message(QStringLiteral("Are you sure you want to delete the variant named ") +
                               controls.Text() + QLatin1Char('?'),
                           QStringLiteral("Delete variant?"), MsgButtons::YesNo,
                           MsgIcon::Question) != MsgResult::Yes)
        return;
    // The design's configuration is deleted by the shown name before the combo entry at current is
    // removed.
    mech.DeleteOmniConfig(controls.Text());
    {
        BusyScope busy(*this);
        if (controls.current >= 0 && controls.current < controls.cmboOmniVariant.size())
            controls.cmboOmniVariant.removeAt(controls.current);
        // The first remaining configuration becomes the shown one: deleting Beta from Primary,
        // Alpha, Beta shows Primary.
        controls.current = controls.cmboOmniVariant.isEmpty() ? -1 : 0;
    }
    // The design switches to that configuration, and the unallocated list is cleared before the
    // panes are refreshed.
    mech.ChangeOmniConfig(controls.Text(), false);
    ws_.UnallocatedItems().Clear();
    refreshSelectedWeapons();
    updateAllTonnages();
    notify();
}

void OmniVariantCommands::CompareClicked() {
    const Mech& mech = ws_.CurrentMech();
    // Comparing needs two configurations. With fewer, an information box is shown rather than a
    // refusal.
    if (mech.OmniConfigCount() < 2) {
        Services().message(QStringLiteral("There aren't enough variants to compare."),
                           QStringLiteral("Unable to compare"), MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    showComparison(mech);
}
