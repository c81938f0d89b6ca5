// Mech modifications (none, Land-Air Mech, OmniMech, utility mech) and the choice of the
// OmniMech configuration being edited (the chassis subject), with the OmniMech arm rule for
// placed weapons and the modification list of the tech-availability refresh.


#include "common/Log.h"
#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "editor/ArmorSubject.h"
#include "editor/ArmsSubject.h"
#include "editor/ChassisSubject.h"
#include "editor/EditNotes.h"
#include "editor/PaneModels.h"
#include "editor/SlotBook.h"
#include "files/DesignOpen.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"
#include "rules/WeaponRows.h"

namespace {

const QString kVariantTitle = QStringLiteral("Unable to change variants");

// The word that names placed utility-mech equipment in the refusal, or an empty text.
QString utilityWord(qint16 dbIndex) {
    switch (dbIndex) {
        case WeapCombineIS:
        case WeapCombineClan:
            return QStringLiteral("combines");
        case WeapLiftHoistIS:
        case WeapLiftHoistClan:
            return QStringLiteral("lifthoists");
        case WeapChainsawIS:
        case WeapChainsawClan:
            return QStringLiteral("chainsaws");
        case WeapCargoPodIS:
        case WeapCargoPodClan:
            return QStringLiteral("cargo pods");
        default:
            return QString();
    }
}

}  // namespace

std::optional<ChassisSubject::ModRefusal> ChassisSubject::MechModRefusal(qint16 newMod) const {
    const Mech& mech = ws_.CurrentMech();
    if (mech.MechMod() == ModUtilityMech) {
        // Leaving the utility mech: the first placed utility item in list order decides.
        for (qint16 n = 1; n <= mech.WeaponCount(); ++n) {
            const std::optional<MountedWeapon> w = mech.NthWeapon(n);
            if (!w || !w->Allocated) continue;
            const QString word = utilityWord(w->WeaponDbIndex);
            if (word.isEmpty()) continue;
            return ModRefusal{
                QStringLiteral("Unable to switch from a utility mech since there are ") + word +
                    QStringLiteral(" installed on this mech. Please remove them before continuing."),
                QStringLiteral("Unable to switch mech mods"), MsgIcon::Information};
        }
    }
    if (newMod == ModLandAirMech && mech.Tonnage() > 55)
        return ModRefusal{QStringLiteral("LAMs cannot be bigger than 55 tons."),
                          QStringLiteral("Unable to create LAM"), MsgIcon::Critical};
    if (newMod == ModOmniMech && mech.PatchworkHardend())
        return ModRefusal{QStringLiteral("You may not have hardend armor mounted on am omni mech."),
                          QStringLiteral("Illegal mech type"), MsgIcon::Critical};
    return std::nullopt;
}

void ChassisSubject::cmboMechMod_Click() { ApplyMechMod(gGetMechModIdx(setup_.cmboMechMod.Text())); }

void ChassisSubject::ApplyMechMod(qint16 now) {
    DebugTrace(QStringLiteral("Processing: cmboMechMod_Click"));
    Mech& mech = ws_.CurrentMech();
    const qint16 old = mech.MechMod();
    if (now == old) return;

    if (const std::optional<ModRefusal> refusal = MechModRefusal(now)) {
        Services().message(refusal->text, refusal->title, MsgButtons::Ok, refusal->icon);
        PutBackQuietly(setup_.cmboMechMod, gGetMechModName(old), notes_);
        return;
    }

    if (now == ModOmniMech) {
        setup_.PButLockChassis.enabled = true;
        // An OmniMech's arms have no lower arm or hand: the lower-arm box cleared takes
        // both out of the arm. A quad keeps its leg actuators.
        if (mech.MechMoveType() == MoveBiped) {
            if (mech.GetLAActuator(ActuatorLower)) arms_.ClearLowerArmBox(LocLeftArm);
            if (mech.GetRAActuator(ActuatorLower)) arms_.ClearLowerArmBox(LocRightArm);
        }
        arms_.CheckOmniArmWeapons();
        // Hardened armor is not allowed on an OmniMech: standard armor, as its combo's
        // choice applies it.
        if (mech.ArmorType() == ArmorHardened) armorTypes_.ChooseStandardArmor();
    }
    if (old == ModOmniMech) setup_.PButLockChassis.enabled = false;
    mech.SetMechMod(now);
    notes_.TotalsChanged(false);
}

void ChassisSubject::cmboOmniVariant_Click() {
    DebugTrace(QStringLiteral("Processing: cmboOmniVariant_Click"));
    const bool wasSaved = links_.isSaved();
    Mech& mech = ws_.CurrentMech();
    const QString now = setup_.cmboOmniVariant.Text();
    const QString old = mech.CurrentConfig();
    if (now == old) return;

    QString refusal;
    links_.flushWeaponLists();
    if (ws_.UnallocatedItems().RowCount() > 0 || crits_.lboxUnallocatedEQ.Count() > 0)
        refusal = QStringLiteral("You can not change variants if you have unallocated items.");
    else if (mech.FreeTonnage() < 0)
        refusal = QStringLiteral("You can not change variants if the current one is overweight.");
    if (!refusal.isEmpty()) {
        Services().message(refusal, kVariantTitle, MsgButtons::Ok, MsgIcon::Critical);
        PutBackQuietly(setup_.cmboOmniVariant, old, notes_);
        return;
    }

    // The core's switch, the configuration shown so far stored first; what the targeting
    // computer takes off goes back to the lists. The cost and Battle Value follow in the
    // edit scope's refresh.
    ChangeDesignConfig(mech, now, true,
                       [this](int location, int slot) { book_.UnallocateSlot(location, slot, true); });
    notes_.WeaponsChanged();
    notes_.TotalsChanged(false);
    // Switching configurations alone does not make the design unsaved.
    notes_.SetSaved(wasSaved);
    notes_.PanesChanged();
}

void ChassisSubject::OfferList(TechList list, const TechOffer& offer) {
    if (list != TechList::MechMod) return;
    Mech& mech = ws_.CurrentMech();
    ReselectOffered(setup_.cmboMechMod, offer.mods, gGetMechModName, offer, [&] {
        // An OmniMech that falls back has no chassis to lock any more.
        if (mech.MechMod() == ModOmniMech) setup_.PButLockChassis.enabled = false;
        mech.SetMechMod(ModNone);
    });
}
