// Which choices the setup pane offers for the design's tech base, rules level and engine
// kind: every choice list refilled, the previous choice kept or given up for the first
// entry (with the component re-laid), the option controls shown or hidden by level
// (EditorTechLevelOptions.cpp). The lists are refilled subject by subject.

#include <functional>

#include "common/BusyGuards.h"
#include "common/Log.h"
#include "common/UiServices.h"
#include "design/LevelRules.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "editor/TechOffer.h"
#include "rules/Vocabulary.h"

namespace {

QStringList offeredTexts(const TechEntries& entries, QString (*name)(qint16)) {
    QStringList out;
    for (const auto& [value, offered] : entries)
        if (offered) out.append(name(value));
    return out;
}

}  // namespace

void DesignEditor::RelayEngineAfterFallBack() {
    enginePending_ = false;
    if (ResetEngine()) return;
    // Even the standard engine finds no room (locked items fill the torsos): the design
    // holds no engine slots, which the user must know.
    Services().message(
        QStringLiteral("There was not enough room to allocate a ") + setup.cmboEngType.Text() +
            QStringLiteral(" engine. Free the locked slots of the torsos and choose the engine "
                           "again."),
        QStringLiteral("Unable to install system"), MsgButtons::Ok, MsgIcon::Critical);
}

void DesignEditor::UpdateAvailableTech() {
    DebugTrace(QStringLiteral("Processing: UpdateAvailableTech"));
    // The fall-backs below refresh nothing on their own: the totals follow once, at the end.
    EditScope scope(*this);
    {
        ScopedFlag<bool> busy(isBusy_, true);
        Mech& mech = CurrentMech();
        const int level = mech.TechLevel() < 2 ? 1 : (mech.TechLevel() == 3 ? 3 : 2);
        TechOffer offer = TechOfferFor(mech.TechBase(), level);
        // While a file is applied the design takes what its level lets fall back as any
        // opened design does; the drops below then find nothing more to take and only set
        // the controls.
        const bool wasArmless = mech.Armless();
        if (isLoadingFile_) ApplyRulesLevelOnOpen(mech);
        // While a file is applied the combos of levels 2 and 3 stay without a selection:
        // the caller selects the file's values.
        offer.keepUnselected = level > 1 && isLoadingFile_;

        applyLevelOptions(level, wasArmless);

        // The choice lists subject by subject, in this order: a fall-back re-lays slots and
        // sends their items back to the lists, so the order decides where those items end up.
        offerPhysicals(offer);
        offerCockpit(offer);
        offerMechMod(offer);
        offerTargeting(offer);
        offerEngineAndGyro(offer);
        offerArmorAndStructure(offer);
        offerHeatSinks(offer);
        offerArtemis(offer);

        applyLevelExtras(level, wasArmless);

        // The engine that found no room in its fall-back is laid again now that every
        // other removal is done.
        if (enginePending_) RelayEngineAfterFallBack();
    }
    CheckCASE();
    WeaponsChanged();
    RefreshWeapons();
    movement_.RefreshWalkingCaption();
    // Taking improved jump jets off changes the jumping maximum.
    movement_.ShowMovementMaxima();
    book_.UpdateAllSlots();
    TotalsChanged(false);
}

void DesignEditor::reselectOffered(ComboModel& combo, const TechEntries& entries, QString (*name)(qint16),
                                   const TechOffer& offer, const std::function<void()>& fallBack) {
    const QString remembered = combo.Text();
    combo.Clear();
    combo.items = offeredTexts(entries, name);
    if (offer.keepUnselected) return;
    int found = -1;
    if (TSearchCombo(remembered, combo, found)) {
        combo.index = found;
        return;
    }
    // The design's choice is no longer offered: the first entry, value 0.
    combo.index = combo.items.isEmpty() ? -1 : 0;
    fallBack();
}

// Arms and physical weapons: a physical weapon no longer offered leaves both arms.
void DesignEditor::offerPhysicals(const TechOffer& offer) {
    Mech& mech = CurrentMech();
    reselectOffered(setup.cmboPhysicals, offer.physicals, gGetPhysicalName, offer, [&] {
        mech.SetPhysicalType(0);
        mech.SetLAPhysical(false);
        mech.SetRAPhysical(false);
        for (CheckModel& box : setup.CBoxPhysicals) box.Show(false);
        for (CheckModel& box : setup.CBoxPhysicals) box.enabled = false;
        // Boxes unticked from code run no handler: the runs of the dropped weapon leave
        // the arms here, not to stay as locked slots of nothing.
        Slots(LocLeftArm).RemoveSpecial(QStringLiteral("cPhy"));
        Slots(LocRightArm).RemoveSpecial(QStringLiteral("cPhy"));
        CheckPhysicals(false);
    });
}

// The cockpit: one no longer offered gives way to the standard cockpit.
void DesignEditor::offerCockpit(const TechOffer& offer) {
    Mech& mech = CurrentMech();
    reselectOffered(setup.cmboCockpitType, offer.cockpits, gGetCockpitName, offer, [&] {
        mech.SetCockpitType(0);
        ResetCockpit();
    });
}

// The chassis modification.
void DesignEditor::offerMechMod(const TechOffer& offer) {
    Mech& mech = CurrentMech();
    reselectOffered(setup.cmboMechMod, offer.mods, gGetMechModName, offer, [&] {
        // An OmniMech that falls back has no chassis to lock any more.
        if (mech.MechMod() == 2) setup.PButLockChassis.enabled = false;
        mech.SetMechMod(0);
    });
}

// The targeting system.
void DesignEditor::offerTargeting(const TechOffer& offer) {
    Mech& mech = CurrentMech();
    reselectOffered(setup.cmboTargSystemType, offer.targeting, gGetTargSysName, offer, [&] {
        // The old system's slots go while the design still names it.
        ResetTargSys();
        mech.SetTargSysType(0);
    });
}

// Engine and gyro: each falls back to the standard type, laid again.
void DesignEditor::offerEngineAndGyro(const TechOffer& offer) {
    Mech& mech = CurrentMech();
    reselectOffered(setup.cmboEngType, offer.engines, gGetEngineName, offer, [&] {
        mech.SetEngineType(0);
        // The other fall-backs may still free the room the engine needs: a failure is
        // taken up again once they are done.
        if (!ResetEngine()) enginePending_ = true;
    });
    reselectOffered(setup.cmboGyroType, offer.gyros, gGetGyroName, offer, [&] {
        mech.SetGyroType(0);
        ResetGyro();
    });
}

// Armor, the patchwork lists (level 3 only) and internal structure.
void DesignEditor::offerArmorAndStructure(const TechOffer& offer) {
    Mech& mech = CurrentMech();
    reselectOffered(armor.cmboArmorType, offer.armor, gGetArmorName, offer, [&] {
        mech.SetArmorType(0);
        ResetArmor();
        ClearArmoredComponents();
    });
    for (ComboModel& combo : armor.cmboPatchwork) {
        if (offer.level == 3) {
            combo.Clear();
            combo.items = offeredTexts(offer.patchwork, gGetArmorName);
            combo.index = 0;
        } else {
            combo.visible = false;
        }
    }
    reselectOffered(armor.cmboISType, offer.structure, gGetStructureName, offer, [&] {
        mech.SetISType(0);
        ResetIS();
    });
}

// The heat sink type.
void DesignEditor::offerHeatSinks(const TechOffer& offer) {
    Mech& mech = CurrentMech();
    reselectOffered(setup.cmboHeatsinkType, offer.heatSinks, gGetHeatSinkName, offer, [&] {
        mech.SetHSType(0);
        movement_.ResetHS();
    });
}

// Artemis for short-range, then long-range missiles.
void DesignEditor::offerArtemis(const TechOffer& offer) {
    Mech& mech = CurrentMech();
    reselectOffered(setup.cmboArtemisSRM, offer.artemis, gGetArtemisName, offer, [&] {
        mech.SetArtemisSRM(0);
        ResetArtemisSRM();
    });
    reselectOffered(setup.cmboArtemisLRM, offer.artemis, gGetArtemisName, offer, [&] {
        mech.SetArtemisLRM(0);
        ResetArtemisLRM();
    });
}
