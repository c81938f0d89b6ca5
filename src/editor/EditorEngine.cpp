// The engine: its slots in the centre and side torsos, the slot test of movable items, the
// largest engine rating, and the engine type handler. Also connects the handlers of the
// gyro, cockpit and turret controls (EditorGyro.cpp, EditorCockpit.cpp, EditorTurrets.cpp).

#include <algorithm>

#include "common/Log.h"
#include "common/UiServices.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

namespace {

const QString kEngineItem = QStringLiteral("cEng");

// The stored text of a slot (not its painted caption, which lags while the grid is not
// refreshed).

void emptySlot(LocationSlots& grid, int slot) {
    grid.ChangeCrit(kRollAgain, slot, false, false, false, false, false, kNoItemID);
}

}  // namespace

void DesignEditor::ConnectComponentHandlers() {
    setup.cmboEngType.onClick = Command([this] { cmboEngType_Click(); });
    setup.cmboGyroType.onClick = Command([this] { cmboGyroType_Click(); });
    setup.cmboCockpitType.onClick = Command([this] { cmboCockpitType_Click(); });
    armor.CBoxHTurret.onClick = Command([this] { turretBox_Click(0); });
    armor.CBoxLTTurret.onClick = Command([this] { turretBox_Click(1); });
    armor.CBoxRTTurret.onClick = Command([this] { turretBox_Click(2); });
}

int DesignEditor::MaxEngineRating(int engineType) { return MovementSubject::LargestEngineRating(qint16(engineType)); }

bool DesignEditor::TSlotMovable(int loc, int slot) {
    if (loc < 0 || loc >= kLocationCount) return false;
    const LocationSlots& grid = Slots(loc);
    if (slot < 0 || slot >= grid.SlotCount()) return false;
    bool movable = true;
    const Mech& mech = CurrentMech();
    if (mech.IsOmniMech() && mech.OmniBaseLocked()) movable = false;
    if (!grid.TSlotActive(slot)) movable = false;
    const QString id = grid.SlotItemID(slot);
    if (id == kNoItemID || id == kEngineItem || id == QLatin1String("cG")) movable = false;
    return movable;
}

bool DesignEditor::ResetEngine() {
    DebugTrace(QStringLiteral("Processing: ResetEngine"));
    return layEngine(gGetEngineIdx(setup.cmboEngType.Text()));
}

bool DesignEditor::layEngine(qint16 type) {
    const QString text = gGetEngineItemName(type);
    qint16 left = 0, center = 0, right = 0;
    gGetEngineCrits(left, center, right, type, CurrentMech());

    LocationSlots& lt = Slots(LocLeftTorso);
    LocationSlots& rt = Slots(LocRightTorso);
    LocationSlots& ct = Slots(LocCenterTorso);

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
        LocationSlots& grid = Slots(o.loc);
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
            grid.ChangeCrit(text, taken, false, false, true, true, false, kEngineItem);
            pos = taken;
        }
    }
    if (!isBusy_) {
        CritLocation(LocRightTorso).RefreshCrits();
        CritLocation(LocLeftTorso).RefreshCrits();
        CritLocation(LocCenterTorso).RefreshCrits();
    }
    changed(EditorPane::Crits);
    return true;
}

void DesignEditor::cmboEngType_Click() {
    Mech& mech = CurrentMech();
    const qint16 old = mech.EngineType();
    const QString chosen = setup.cmboEngType.Text();
    const qint16 value = gGetEngineIdx(chosen);
    if (value == old) return;
    // The new type is stored before the room is known: a refusal runs this handler again
    // for the previous engine, which brings the design back.
    mech.SetEngineType(value);
    if (!ResetEngine()) {
        Services().message(QStringLiteral("There was not enough room to allocate a ") + chosen +
                               QStringLiteral(" engine, reverting back to a ") + gGetEngineName(old) +
                               QStringLiteral(" engine."),
                           QStringLiteral("Unable to install system"), MsgButtons::Ok, MsgIcon::Critical);
        int index = -1;
        if (TSearchCombo(gGetEngineName(old), setup.cmboEngType, index)) {
            PutBack(setup.cmboEngType, gGetEngineName(old));
            return;
        }
        // The list no longer offers the previous engine (a file's engine beyond its rules
        // level): it is laid again here, so that the design never stays without one.
        mech.SetEngineType(old);
        layEngine(old);
        return;
    }
    // The low-tech choices differ: the choice lists follow an engine change to or from an
    // internal combustion engine.
    if (mech.IsLowtech() || old == 11 || old == 12) UpdateAvailableTech();
    // The walking maximum of the new engine; a walking value above it is lowered with it.
    if (mech.Tonnage() > 0)
        MovementSubject::SetSpinMax(setup.spinWalking, MaxEngineRating(mech.EngineType()) / mech.Tonnage());
    movement_.CheckSupercharger();
    movement_.CheckCorrectHSCount();
    WeaponsChanged();
    TotalsChanged(false);
}
