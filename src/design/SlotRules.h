#pragma once
// Construction rules that change a design's critical slots and need no window: taking an
// occupant off its slots, the Artemis items beyond what the launchers need, the slot rule
// of limited slots and a quad's front legs, the leg actuators of a quad's front legs, the
// CASE rules of the tech base and rules level, the heat sinks beyond the count, and the
// generic items (their texts, unit sizes and the resizing of a single variable-size item).
//
// The editor calls them for its design and keeps its lists, controls and grids in step
// around them; a design opened without a window is brought under them alone.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class LocationSlots;
class Mech;
class OmniCritLocationStorage;

// What a rule does with the occupant of a slot it needs (a slot cut off the end of a
// location, a slot a growing item takes): the editor sends it back to its list; a design on
// its own takes it off (TakeOffSlotItem).
using SlotTakeOff = std::function<void(int location, int slot)>;

// Told of a location whose slots a rule changed, so that a window repaints it.
using SlotsChanged = std::function<void(int location)>;

// Takes the weapon in a slot off the design: it leaves every slot it holds (in both
// locations of a spread weapon) and becomes unplaced. Answers the locations it was placed in.
QList<qint16> TakeOffWeapon(Mech& mech, int location, int slot);
// Takes the occupant of a slot off a design that no window shows: a weapon as TakeOffWeapon,
// taking the Artemis items of the locations it left beyond need with it; a generic unit
// leaves exactly its own slots. An empty slot or a fixed component (item id "-1") is left
// alone. Answers the base code of a generic unit taken off, empty otherwise.
QString TakeOffSlotItem(Mech& mech, int location, int slot);
// The caller's take-off, or, where it gives none, TakeOffSlotItem on the design alone.
SlotTakeOff TakeOffOrAlone(Mech& mech, const SlotTakeOff& takeOff);

// Whether an arm slot holds the fixed part of a lower arm or hand actuator: a slot of its
// texts and flags (a stored configuration's), or the actuator's slot of a grid.
bool HoldsActuatorPart(const QString& text, const QString& itemID, bool active, int actuator);
bool HoldsActuatorPart(const LocationSlots& grid, int actuator);
// The same for an arm of a stored configuration's layout (false where it holds no such slot).
bool HoldsActuatorPart(const OmniCritLocationStorage& layout, int arm, int actuator);
// Empties the slot of an arm actuator's part (a Roll Again slot, as the default layout
// leaves a slot without its part).
void EmptyActuatorSlot(LocationSlots& grid, int actuator);

// The items in the arms that an armless design cannot keep, one text per item in slot
// order, left arm first: every item, locked or not, but the fixed parts, the arms' CASE and
// physical weapon and the Artemis items, which go with their launchers.
QStringList ItemsInArms(const Mech& mech);
// The items of ItemsInArms go through takeOff (a weapon becomes unplaced, a generic unit
// waits again; a design on its own: TakeOffSlotItem), and the Artemis items of the
// launchers that left go too.
void TakeItemsOffArms(Mech& mech, const SlotTakeOff& takeOff);
// The arms of an armless design as the design keeps them: the items of TakeItemsOffArms
// taken off through takeOff (none given: TakeOffSlotItem), the slots of a lower arm or hand
// left empty, the arms' CASE, armor, actuator flags and physical weapon (its slots too)
// gone. Only what is there changes: an arm without armor, CASE or physical weapon leaves
// the stored tonnages as they are. It recalculates no total: the caller's refresh does.
// Unticking a shoulder and the open of an armless file leave the arms so.
void ClearArmlessArms(Mech& mech, const SlotTakeOff& takeOff);

// The four Artemis item kinds, in the order the Artemis check handles them: every
// Artemis-capable launcher of a kind whose Artemis type is chosen needs one item in its own
// location (a centre torso without room puts its items into the head).
struct ArtemisKind {
    const QString& code;
    const char* text;
    bool isV;
    bool isSRM;
};
extern const std::array<ArtemisKind, 4> kArtemisKinds;
int ArtemisKindIndex(bool isV, bool isSRM);
// Per kind, the items a location lacks (above 0) or holds beyond need (below 0). The centre
// torso counts the head's items beyond the head's own launchers as its own; the head holds,
// besides its own, what the centre torso lacks.
struct ArtemisBalance {
    std::array<int, 4> count{};
    std::array<int, 4> headSurplus{};
};
ArtemisBalance ArtemisBalanceOf(const Mech& mech, int location);
// Removes up to `count` Artemis items of one kind (the last ones) from a location.
void RemoveArtemisItems(Mech& mech, int location, bool isV, bool isSRM, int count);
// Removes surplus items of one kind: for the centre torso those it put into the head first,
// then its own. removedFrom is told of each location items were taken from.
void RemoveArtemisSurplus(Mech& mech, int location, int kind, int surplus, int headSurplus,
                          const SlotsChanged& removedFrom = {});
// The Artemis items of a location beyond what its launchers need leave it; the centre torso
// and the head are balanced together.
void RemoveSurplusArtemis(Mech& mech, int location, const SlotsChanged& removedFrom = {});

// The slot rule of the arms (a quad's front legs), side torsos and legs: a count above 0
// takes that many slots off the end of both locations of its group, the right one first,
// one slot at a time, its occupant taken off first through takeOff (a fixed part simply
// goes with the slot); a count below 0 gives that many empty slots back. stepDone is told of
// each location after each slot it lost or gained.
void LimitSlots(Mech& mech, int arms, int sideTorsos, int legs, const SlotTakeOff& takeOff,
                const SlotsChanged& stepDone = {});
// True when the slots that LimitSlots would take for these counts hold no locked slot
// (counts of 0 or less are not tested).
bool CanLimitSlots(const Mech& mech, int arms, int sideTorsos, int legs);

// A quad's front legs carry the leg actuators in their first four slots.
void NameFrontLegActuators(Mech& mech);

// The Clan ammunition rule of one location: unless it holds CASE II, standard CASE exactly
// where explosive ammunition is placed. Answers the location's CASE afterwards.
qint16 ApplyClanAmmoRule(Mech& mech, int location);
// The CASE of one location of a Clan chassis: below level 3 no CASE item and no chosen CASE,
// at level 3 CASE as chosen (CASE II keeps its slot); then the ammunition rule.
void ApplyClanCaseRules(Mech& mech, int location);
// The CASE of every location for the design's tech base and rules level: on a Clan chassis
// below level 3 no CASE item and no chosen CASE, at level 3 CASE as chosen (CASE II keeps
// its slot), then the ammunition rule everywhere; an Inner Sphere design at level 1 carries
// no CASE, at level 2 no CASE II.
void ApplyCaseRules(Mech& mech);
// Takes the CASE of every location (all) or of the CASE II locations (caseII) off the
// design: its slots and its value.
void ClearCaseItems(Mech& mech, bool all, bool caseII);

// Takes `count` placed heat sinks beyond the design's count off its slots: each time the
// last unlocked unit of the first location (left arm to head) that still has one; locked
// units (a locked OmniMech base) stay.
void RemoveSurplusHeatSinks(Mech& mech, int count);
// The heat sinks the count leaves to place beyond those placed and those in the engine (a
// locked OmniMech base keeps only its own in the engine): above 0 some are missing, below 0
// too many are placed.
int HeatSinksToPlace(const Mech& mech);

// The display text and the unit size in slots of a generic item code ("cArm", "cIS",
// "cMASC", "cTSM", "cHS", "cTS", "cJJ") for the design; any other code is reported and
// gives an empty text or 0.
QString GenericItemText(const Mech& mech, const QString& id);
int GenericItemSlots(const Mech& mech, const QString& id);

// How the single placed item of a variable-size code was brought to its size.
enum class ItemResize {
    NotPlaced,  // no location holds it
    Unchanged,  // it has the size already
    Resized,    // shrunk or grown on its location
    Removed,    // no room to grow: it left the slots (it waits for placement with the new size)
};
struct ItemResizeResult {
    ItemResize outcome = ItemResize::NotPlaced;
    int location = -1;  // the location that held the item
};
// Makes the first placed item with base code id (in body-location order) take exactly size
// slots: it shrinks from its end, or grows downwards from its first slot when the location
// has room and no locked slot is in the way (occupants taken off through takeOff; the new
// slots are locked when locked is set); without room it leaves the slots.
ItemResizeResult ResizePlacedItem(Mech& mech, const QString& id, int size, bool locked,
                                  const SlotTakeOff& takeOff);

// An OmniMech whose locked base chassis carries a targeting computer: the computer belongs
// to the base, the slots it gains are locked and it may grow only where it lies.
bool BaseLocksTargetingComputer(const Mech& mech);

// The targeting computer follows the weapons it serves. On a design with a targeting
// computer its placed unit is brought to TCSize() slots (ResizePlacedItem, the new slots
// locked when BaseLocksTargetingComputer), occupants of the slots it takes going through
// takeOff; an empty takeOff takes them off the design alone (TakeOffSlotItem). Answers
// nothing for a design without a targeting computer (the head systems' slots stay as they
// are), else the size asked for and what the resize did, so that a caller that keeps the
// items waiting for slots can follow it.
struct TargetingComputerFit {
    int size = 0;
    ItemResizeResult placed;
};
std::optional<TargetingComputerFit> FitTargetingComputer(Mech& mech, const SlotTakeOff& takeOff);
