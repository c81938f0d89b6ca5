// Armor and internal-structure types: the two type handlers, the slot items "cArm" and
// "cIS" laid out afresh or kept up to the new count, the twelve fixed stealth slots, the
// armored components, the per-location types of patchwork armor, and the armor and
// structure lists of the tech-availability refresh.

#include "armor/ArmorLimits.h"
#include "armor/ArmorPaneModel.h"
#include "common/Log.h"
#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "design/Mech.h"
#include "design/MechWindow.h"
#include "editor/ArmorSubject.h"
#include "editor/EditNotes.h"
#include "editor/EditorState.h"
#include "editor/SlotBook.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

namespace {
const QString kMountArmor = QStringLiteral("Unable to mount armor");
const QString kNoRoom = QStringLiteral(
    "Unable to mount the armor in this location due to the lack of unlocked slots. You must have atleast ");

void refuse(const QString& text) { Services().message(text, kMountArmor, MsgButtons::Ok, MsgIcon::Critical); }
}  // namespace

ArmorSubject::ArmorSubject(EditorState& state, ArmorPaneModel& armor, SlotBook& book, EditNotes& notes)
    : ws_(state.Workspace()), armor_(armor), book_(book), notes_(notes), state_(state) {}

void ArmorSubject::ArmorTypeChosen() {
    Mech& mech = ws_.CurrentMech();
    const qint16 old = mech.ArmorType();
    const qint16 type = gGetArmorIdx(armor_.cmboArmorType.Text());
    if (type == old) return;
    if (mech.IsOmniMech() && type == ArmorHardened) {
        refuse(QStringLiteral("Hardened armor can not be mounted on omni mechs."));
        // The design keeps its armor: the combo shows it again.
        PutComboBack(armor_.cmboArmorType, gGetArmorName(old), true);
        return;
    }
    if (type == ArmorStealth) {
        // Two slots in each arm, side torso and leg: each slot counts once, whether it is
        // unlocked or holds armor that the change takes away.
        for (int loc = 0; loc <= LocRightArm; ++loc) {
            const LocationSlots& grid = ws_.Slots(loc);
            int room = 0;
            for (int i = 0; i < grid.SlotCount(); ++i)
                if (!grid.TSlotLocked(i) || LocCriticalSlot::BaseItemIDOf(grid.SlotItemID(i)) == kCodeArmor)
                    ++room;
            if (room < 2) {
                refuse(
                    QStringLiteral("Unable to mount the stealth armor. You need 2 free slots in each arm, "
                                   "leg and outer torso."));
                PutComboBack(armor_.cmboArmorType, gGetArmorName(old), true);
                return;
            }
        }
    }
    mech.SetArmorType(type);
    // Armored components exist only with standard armor.
    if (type != ArmorStandard) ClearArmoredComponents();
    if (gGetArmorCrits(type, mech.TechBase()) == 0)
        ResetArmor();
    else
        AdjustArmorCrits();
    if (type == ArmorStealth) {
        for (int loc = 0; loc <= LocRightArm; ++loc)
            writeFixedArmorSlots(loc, 2, QStringLiteral("Stealth Armor"));
    }
    notes_.WeaponsChanged();
    notes_.FreeSlotsChanged();
    notes_.TotalsChanged(false);
}

void ArmorSubject::StructureTypeChosen() {
    Mech& mech = ws_.CurrentMech();
    mech.SetISType(gGetStructureIdx(armor_.cmboISType.Text()));
    if (gGetStructureCrits(mech.ISType(), mech.TechBase()) == 0)
        ResetIS();
    else
        AdjustISCrits();
    notes_.FreeSlotsChanged();
    notes_.TotalsChanged(false);
}

void ArmorSubject::writeFixedArmorSlots(int location, int count, const QString& text) {
    LocationSlots& grid = ws_.Slots(location);
    for (int n = 0; n < count; ++n) {
        const std::optional<int> slot = grid.FindLastUnlocked();
        if (!slot) return;  // nothing is written over a locked slot
        const int instance = grid.GetLowestPossibleIndex(kCodeArmor);
        if (grid.TSlotActive(*slot) && grid.SlotItemID(*slot) != kNoItemID)
            book_.UnallocateSlot(location, *slot, true);
        grid.ChangeCrit(text, *slot, false, false, true, true, false, kCodeArmor + QString::number(instance));
    }
}

// ---- the slot items -------------------------------------------------------------------------

void ArmorSubject::resetSlotItem(const QString& code, int needed, const QString& name) {
    for (int loc = 0; loc < kCritLocationCount; ++loc) ws_.Slots(loc).RemoveSpecial(code);
    if (auto row = ws_.UnallocatedItems().FindRowByCode(code)) {
        if (needed > 0) {
            ws_.UnallocatedItems().SetName(*row, name);
            ws_.UnallocatedItems().SetCount(*row, needed);
        } else {
            ws_.UnallocatedItems().RemoveRow(*row);
        }
    } else if (needed > 0) {
        ws_.UnallocatedItems().AddRow(UnallocatedItemRow{needed, name, 1, code});
    }
}

void ArmorSubject::ResetArmor() {
    DebugTrace(QStringLiteral("Processing: ResetArmor"));
    Mech& mech = ws_.CurrentMech();
    resetSlotItem(kCodeArmor, gGetArmorCrits(mech.ArmorType(), mech.TechBase()),
                  gGetArmorItemName(mech.ArmorType()));
    // The patchwork slots went with the other armor slots: every location is back on
    // standard armor, so that no type without its slots is left in the design (a choice
    // of patchwork armor, a tech base change). The boxes show it when the command ends.
    if (mech.ArmorType() == ArmorPatchwork) {
        for (int loc = 0; loc < ArmorPaneModel::kArmorLocations; ++loc)
            mech.SetPatchworkArmorType(qint16(loc), ArmorStandard);
    }
}

void ArmorSubject::ResetIS() {
    DebugTrace(QStringLiteral("Processing: ResetIS"));
    const Mech& mech = ws_.CurrentMech();
    resetSlotItem(kCodeStructure, gGetStructureCrits(mech.ISType(), mech.TechBase()),
                  gGetStructureItemName(mech.ISType()));
}

void ArmorSubject::adjustSlotItem(const QString& code, int needed, const QString& slotName,
                                  const QString& rowName) {
    int placed = 0;
    for (int loc = 0; loc < kCritLocationCount; ++loc) {
        ws_.Slots(loc).SetItemText(code, slotName);
        placed += ws_.Slots(loc).SearchInstances(code, 1);
    }
    const std::optional<int> row = ws_.UnallocatedItems().FindRowByCode(code);
    if (row) ws_.UnallocatedItems().SetName(*row, slotName);
    auto setWaiting = [&](int count) {
        if (row)
            ws_.UnallocatedItems().SetCount(*row, count);
        else
            ws_.UnallocatedItems().AddRow(UnallocatedItemRow{count, rowName, 1, code});
    };
    if (placed == 0) {
        setWaiting(needed);
        return;
    }
    if (needed - placed > 0)
        setWaiting(needed - placed);
    else if (row)
        ws_.UnallocatedItems().RemoveRow(*row);
    // More placed than the new type needs: the last slots of each location go first,
    // locations from the left arm on, locked ones (stealth, patchwork) included.
    int surplus = placed - needed;
    for (int loc = 0; loc < kCritLocationCount && surplus > 0; ++loc) {
        LocationSlots& grid = ws_.Slots(loc);
        while (surplus > 0 && grid.ItemExists(code)) {
            QString id;
            const std::optional<int> slot = grid.FindLastItem(code, 1, id);
            if (!slot) break;
            grid.RemoveWeapon(id);
            --surplus;
        }
    }
}

void ArmorSubject::AdjustArmorCrits() {
    DebugTrace(QStringLiteral("Processing: AdjustArmorCrits"));
    const Mech& mech = ws_.CurrentMech();
    if (mech.ArmorType() == ArmorPatchwork) return;
    const QString name = gGetArmorItemName(mech.ArmorType());
    adjustSlotItem(kCodeArmor, gGetArmorCrits(mech.ArmorType(), mech.TechBase()), name, name);
}

void ArmorSubject::AdjustISCrits() {
    DebugTrace(QStringLiteral("Processing: AdjustISCrits"));
    const Mech& mech = ws_.CurrentMech();
    adjustSlotItem(kCodeStructure, gGetStructureCrits(mech.ISType(), mech.TechBase()),
                   gGetStructureItemName(mech.ISType()), gGetStructureName(mech.ISType()));
}

void ArmorSubject::RefreshISRow() {
    DebugTrace(QStringLiteral("Processing: RefreshISRow"));
    const Mech& mech = ws_.CurrentMech();
    const int needed = gGetStructureCrits(mech.ISType(), mech.TechBase());
    const QString name = gGetStructureItemName(mech.ISType());
    for (int loc = 0; loc < kCritLocationCount; ++loc)
        ws_.Slots(loc).SetItemText(kCodeStructure, name);
    const std::optional<int> row = ws_.UnallocatedItems().FindRowByCode(kCodeStructure);
    int waiting = 0;
    if (row) {
        ws_.UnallocatedItems().SetName(*row, name);
        waiting = ws_.UnallocatedItems().Row(*row).count;
    }
    if (waiting >= needed) return;
    if (row)
        ws_.UnallocatedItems().SetCount(*row, needed);
    else
        ws_.UnallocatedItems().AddRow(UnallocatedItemRow{needed, name, 1, kCodeStructure});
}

void ArmorSubject::ClearArmoredComponents() {
    DebugTrace(QStringLiteral("Processing: ClearArmoredComponents"));
    // The grids are asked rather than the design's count, which the next central refresh
    // brings up to date and may be behind the grids.
    for (int loc = 0; loc < kCritLocationCount; ++loc) {
        LocationSlots& grid = ws_.Slots(loc);
        bool any = false;
        for (int i = 0; i < grid.SlotCount() && !any; ++i)
            any = grid.TSlotArmored(i) || grid.TSlotBaseArmored(i);
        if (!any) continue;
        for (int i = 0; i < grid.SlotCount(); ++i) {
            grid.SlotArmored(i, false);
            grid.SlotBaseArmored(i, false);
        }
    }
}

void ArmorSubject::ChooseStandardArmor() {
    int standard = -1;
    if (!TSearchCombo(gGetArmorName(0), armor_.cmboArmorType.items, standard)) return;
    armor_.cmboArmorType.Show(standard);
    ArmorTypeChosen();
}

// ---- patchwork armor ------------------------------------------------------------------------

bool ArmorSubject::ShowPatchworkTypes() {
    const Mech& mech = ws_.CurrentMech();
    const bool patchwork = mech.ArmorType() == ArmorPatchwork;
    bool changed = false;
    for (int loc = 0; loc < ArmorPaneModel::kArmorLocations; ++loc) {
        ComboModel& combo = armor_.cmboPatchwork[loc];
        // An armless design has no arms to armor: their boxes go with the arm labels.
        const bool shown = patchwork && mech.HasLocation(loc);
        if (combo.visible != shown) {
            combo.visible = shown;
            changed = true;
        }
        // A hidden box keeps whatever it held: it shows the design again when it comes back.
        if (!shown) continue;
        const QString name = gGetArmorName(mech.GetPatchworkArmorType(qint16(loc)));
        int index = -1;
        if (!TSearchCombo(name, combo.items, index)) {
            combo.items.append(name);
            index = int(combo.items.size()) - 1;
            changed = true;
        }
        if (combo.index != index) {
            combo.Show(index);
            changed = true;
        }
    }
    return changed;
}

void ArmorSubject::PatchworkTypeChosen(int index) {
    Mech& mech = ws_.CurrentMech();
    const ComboModel& combo = armor_.cmboPatchwork[index];
    const QString text = combo.Text();
    const qint16 type = gGetArmorIdx(text);
    const qint16 old = mech.GetPatchworkArmorType(qint16(index));
    if (type == old) return;
    const int need = gGetPatchworkArmorCrits(type, mech.TechBase());
    // A refusal leaves the design as it was; the box is shown from it when the command ends.
    if (mech.IsOmniMech() && type == ArmorHardened) {
        refuse(QStringLiteral("You may not mount hardend armor on an omni-mech"));
        return;
    }
    const bool torso = armor::IsTorsoFace(index);
    if (!torso) {
        LocationSlots& grid = ws_.Slots(index);
        if (grid.CountUnlockedSlots() < need) {
            refuse(kNoRoom + QString::number(need) +
                   QStringLiteral(" unlocked slots to mount the armor here."));
            return;
        }
        grid.RemoveSpecial(kCodeArmor);
        writeFixedArmorSlots(index, need, text);
    } else {
        const int partner = gGetOppositeTorsoLocation(qint16(index));
        const int front = int(gGetFrontLocation(qint16(index)));
        LocationSlots& grid = ws_.Slots(front);
        const qint16 partnerType = mech.GetPatchworkArmorType(qint16(partner));
        const int partnerNeed = gGetPatchworkArmorCrits(partnerType, mech.TechBase());
        int count = partnerNeed;
        QString name = gGetArmorName(partnerType);
        if (need > partnerNeed) {
            if (grid.CountUnlockedSlots() < need - partnerNeed) {
                refuse(kNoRoom + QString::number(need - partnerNeed) +
                       QStringLiteral(" additional unlocked slots to mount the armor here."));
                return;
            }
            count = need;
            name = text;
        }
        grid.RemoveSpecial(kCodeArmor);
        writeFixedArmorSlots(front, count, name);
    }
    mech.SetPatchworkArmorType(qint16(index), type);
    notes_.WeaponsChanged();
    notes_.TotalsChanged(false);
}

// ---- the tech-availability refresh ----------------------------------------------------------

// Armor, the patchwork lists (level 3 only) and internal structure.
void ArmorSubject::OfferList(TechList list, const TechOffer& offer) {
    if (list != TechList::ArmorAndStructure) return;
    Mech& mech = ws_.CurrentMech();
    ReselectOffered(armor_.cmboArmorType, offer.armor, gGetArmorName, offer, [&] {
        mech.SetArmorType(ArmorStandard);
        ResetArmor();
        ClearArmoredComponents();
    });
    // The patchwork lists only: what each box shows and whether it is seen follow from the
    // design (ShowPatchworkTypes, when the command or the open ends).
    if (offer.level == RulesLevel3) {
        for (ComboModel& combo : armor_.cmboPatchwork) {
            combo.Clear();
            combo.items = OfferedTexts(offer.patchwork, gGetArmorName);
        }
    }
    ReselectOffered(armor_.cmboISType, offer.structure, gGetStructureName, offer, [&] {
        mech.SetISType(0);
        ResetIS();
    });
}
