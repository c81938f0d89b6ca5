// The engine: its slots in the centre and side torsos, the slot test of movable items, the
// largest engine rating and the engine type handler; the core subject's answer to the
// tech-availability refresh.

#include <algorithm>

#include "common/Log.h"
#include "common/UiServices.h"
#include "design/DesignWorkspace.h"
#include "design/MechWindow.h"
#include "design/Mech.h"
#include "editor/CoreSubject.h"
#include "editor/EditNotes.h"
#include "editor/EditorState.h"
#include "editor/PaneModels.h"
#include "editor/SlotBook.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

namespace {

void emptySlot(LocationSlots& grid, int slot) {
    grid.ChangeCrit(kRollAgain, slot, false, false, false, false, false, kNoItemID);
}

}  // namespace

CoreSubject::CoreSubject(EditorState& state, SetupPaneModel& setup, ArmorPaneModel& armor, SlotBook& book,
                         EditNotes& notes)
    : ws_(state.Workspace()), setup_(setup), armor_(armor), book_(book), notes_(notes), state_(state) {}

int CoreSubject::MaxEngineRating(int engineType) {
    // The Clan large engines keep the ordinary maximum.
    return (engineType == EngineLargeFusion || engineType == EngineLargeFusionXL ||
            engineType == EngineLargeFusionXXL || engineType == EngineLargeICE)
               ? 500
               : 400;
}

bool CoreSubject::TSlotMovable(int loc, int slot) const {
    if (loc < 0 || loc >= kCritLocationCount) return false;
    const LocationSlots& grid = ws_.Slots(loc);
    if (slot < 0 || slot >= grid.SlotCount()) return false;
    bool movable = true;
    const Mech& mech = ws_.CurrentMech();
    if (mech.IsOmniMech() && mech.OmniBaseLocked()) movable = false;
    if (!grid.TSlotActive(slot)) movable = false;
    const QString id = grid.SlotItemID(slot);
    if (id == kNoItemID || id == kCodeEngine || id == kCodeGyro) movable = false;
    return movable;
}

bool CoreSubject::ResetEngine() {
    DebugTrace(QStringLiteral("Processing: ResetEngine"));
    return layEngine(gGetEngineIdx(setup_.cmboEngType.Text()));
}

bool CoreSubject::layEngine(qint16 type) {
    const QString text = gGetEngineItemName(type);
    qint16 left = 0, center = 0, right = 0;
    gGetEngineCrits(left, center, right, type, ws_.CurrentMech());

    LocationSlots& lt = ws_.Slots(LocLeftTorso);
    LocationSlots& rt = ws_.Slots(LocRightTorso);
    LocationSlots& ct = ws_.Slots(LocCenterTorso);

    // The old engine goes, whatever its flags: every slot naming an engine. Each side torso
    // is bounded by its own slot count (the two may differ after a slot limit).
    const int sideSlots = std::max(lt.SlotCount(), rt.SlotCount());
    for (int i = 0; i < sideSlots; ++i)
        for (LocationSlots* grid : {&lt, &rt})
            if (i < grid->SlotCount() && grid->SlotText(i).contains(QLatin1String("Engine")))
                emptySlot(*grid, i);
    for (int i = 0; i < ct.SlotCount(); ++i)
        if (ct.SlotText(i).contains(QLatin1String("Engine"))) emptySlot(ct, i);

    if (rt.CountUnlockedSlots() < right || lt.CountUnlockedSlots() < left || ct.CountUnlockedSlots() < center)
        return false;

    // From the top of each grid: an empty slot is taken, an unlocked occupant goes back to
    // its list first, a locked slot (fixed part, gyro, cockpit, locked base item) is passed.
    const struct {
        int loc;
        int count;
    } order[] = {{LocRightTorso, right}, {LocLeftTorso, left}, {LocCenterTorso, center}};
    for (const auto& o : order) {
        LocationSlots& grid = ws_.Slots(o.loc);
        int pos = 0;
        for (int n = 0; n < o.count; ++n) {
            int taken = -1;
            for (int i = pos; i < grid.SlotCount() && taken < 0; ++i) {
                if (!grid.TSlotActive(i)) {
                    taken = i;
                } else if (!grid.TSlotLocked(i)) {
                    book_.UnallocateSlot(o.loc, i, true);
                    taken = i;
                }
            }
            if (taken < 0) return false;
            grid.ChangeCrit(text, taken, false, false, true, true, false, kCodeEngine);
            pos = taken;
        }
    }
    notes_.CritsChanged();
    return true;
}

CoreSubject::EngineChoice CoreSubject::ApplyEngineType(const QString& chosen) {
    Mech& mech = ws_.CurrentMech();
    const qint16 old = mech.EngineType();
    const qint16 value = gGetEngineIdx(chosen);
    if (value == old) return EngineChoice::Unchanged;
    // The new type is stored before the room is known: after a refusal the previous engine,
    // shown again, is applied the same way, which brings the design back.
    mech.SetEngineType(value);
    if (ResetEngine()) return EngineChoice::Laid;
    Services().message(QStringLiteral("There was not enough room to allocate a ") + chosen +
                           QStringLiteral(" engine, reverting back to a ") + gGetEngineName(old) +
                           QStringLiteral(" engine."),
                       QStringLiteral("Unable to install system"), MsgButtons::Ok, MsgIcon::Critical);
    int index = -1;
    if (TSearchCombo(gGetEngineName(old), setup_.cmboEngType.items, index)) {
        setup_.cmboEngType.Show(index);
        return EngineChoice::Refused;
    }
    // The list no longer offers the previous engine (a file's engine beyond its rules
    // level): it is laid again here, so that the design never stays without one.
    mech.SetEngineType(old);
    layEngine(old);
    return EngineChoice::Unchanged;
}

void CoreSubject::ResetEngineOrWait() {
    if (!ResetEngine()) enginePending_ = true;
}

void CoreSubject::OfferList(TechList list, const TechOffer& offer) {
    Mech& mech = ws_.CurrentMech();
    if (list == TechList::Cockpit) {
        // A cockpit no longer offered gives way to the standard cockpit.
        ReselectOffered(setup_.cmboCockpitType, offer.cockpits, gGetCockpitName, offer, [&] {
            mech.SetCockpitType(CockpitStandard);
            ResetCockpit();
        });
    } else if (list == TechList::EngineAndGyro) {
        // Engine and gyro each fall back to the standard type, laid again.
        ReselectOffered(setup_.cmboEngType, offer.engines, gGetEngineName, offer, [&] {
            mech.SetEngineType(EngineFusion);
            // The other fall-backs may still free the room the engine needs: a failure is
            // taken up again once they are done.
            ResetEngineOrWait();
        });
        ReselectOffered(setup_.cmboGyroType, offer.gyros, gGetGyroName, offer, [&] {
            mech.SetGyroType(GyroStandard);
            ResetGyro();
        });
    }
}

void CoreSubject::OfferSettled() {
    if (!enginePending_) return;
    enginePending_ = false;
    if (ResetEngine()) return;
    // Even the standard engine finds no room (locked items fill the torsos): the design
    // holds no engine slots, which the user must know.
    Services().message(
        QStringLiteral("There was not enough room to allocate a ") + setup_.cmboEngType.Text() +
            QStringLiteral(" engine. Free the locked slots of the torsos and choose the engine "
                           "again."),
        QStringLiteral("Unable to install system"), MsgButtons::Ok, MsgIcon::Critical);
}
