/*
 * Turns one location's critical slots into keyed text lines for the game-server template.
 * WriteMUXItemRuns walks the slots from a given index and groups neighbouring active slots with
 * the same run id into a Run opened by BeginRun. A run ends at an inactive slot, at a slot with
 * another id, or at the last slot, and WriteRun then writes it as one "CRIT_a-b" line. Each line
 * is padded by MUXKeyedLine and encoded by WriteMUXLine. A missing slot, or a weapon slot whose
 * instance the design lacks, throws std::out_of_range; the export catches it and reports it.
 */
#include "files/MechMuxRuns.h"

#include <stdexcept>

#include "common/Win1252.h"
#include "design/LocCriticalSlot.h"
#include "design/LocationSlots.h"
#include "design/Mech.h"
#include "rules/MuxNames.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

namespace {

constexpr int kKeyWidth = 17;

// The slot's text without leading and trailing blanks.
QString TrimmedText(const LocCriticalSlot& slot) {
    // Only plain spaces are removed; tabs and other white space stay part of the text, unlike
    // QString::trimmed.
    qsizetype begin = 0;
    qsizetype end = slot.Text.size();
    while (begin < end && slot.Text[begin] == QLatin1Char(' ')) ++begin;
    while (end > begin && slot.Text[end - 1] == QLatin1Char(' ')) --end;
    return slot.Text.mid(begin, end - begin);
}

// Throws instead of giving null, so the whole export stops at the first slot the grid does not
// hold.
const LocCriticalSlot& SlotOf(const LocationSlots& grid, int index) {
    const LocCriticalSlot* slot = grid.SlotAt(index);
    if (slot == nullptr)
        throw std::out_of_range("Slot " + std::to_string(index) + " of location " +
                                std::to_string(grid.Location()) + " is missing");
    return *slot;
}

// One run of slots holding the same item.
struct Run {
    // The walk in WriteMUXItemRuns uses an empty id to mean that no run is open.
    QString id;  // empty: no open run
    int start = 0;
    QString name;
    bool isWeapon = false;
    bool rearMounted = false;
    bool oneShot = false;
    bool onTC = false;
    QString firstText;
};

// The id a slot's item is told apart by: a weapon's instance number, a generic item's code
// without its instance number ("cHS3" -> "cHS", a fixed part's "-1" -> "-").
QString RunIdOf(const LocCriticalSlot& slot) {
    // A weapon keeps its whole instance number, so two neighbouring mounts of the same weapon
    // become two lines. Generic items lose their number, so neighbouring heat sinks of one code
    // merge into one run.
    return slot.IsWeapon ? slot.ItemID : LocCriticalSlot::StripTrailingDigits(slot.ItemID);
}

Run BeginRun(const Mech& mech, const LocCriticalSlot& slot, int s) {
    Run run;
    run.id = RunIdOf(slot);
    run.start = s;
    run.isWeapon = slot.IsWeapon;
    // The instance number must parse as a short and name a weapon of the design; otherwise this
    // throws.
    if (slot.IsWeapon) {
        bool ok = false;
        const qint16 instance = slot.ItemID.toShort(&ok);
        const std::optional<MountedWeapon> found = ok ? mech.WeaponByInstance(instance) : std::nullopt;
        if (!found)
            throw std::out_of_range("The design has no weapon of instance " + slot.ItemID.toStdString());
        const MountedWeapon& entry = *found;
        const WeaponRecord& record = gGetWeaponRecord(entry.WeaponDbIndex);
        run.name = record.muxname;
        run.rearMounted = entry.RearMounted;
        run.oneShot = record.oneshot;
        // OnTC needs both a targeting computer on the design and a weapon record that can be
        // linked to it.
        run.onTC = gIsTargetingComputer(mech.TargSysType()) && record.tclinkable;
    } else {
        // The name comes from the text of the run's first slot only; the texts of later slots are
        // compared only when the caller asks for the text test.
        run.firstText = TrimmedText(slot);
        run.name = gGetMUXItemName(run.firstText);
    }
    return run;
}

void WriteRun(QByteArray& file, const Run& run, int last) {
    // Slot numbers are written 1-based. A run over indices 4 to 6 gives "CRIT_5-7", and a one-slot
    // run at index 4 gives "CRIT_5".
    QString key = QStringLiteral("    CRIT_") + QString::number(run.start + 1);
    if (last != run.start) key += QLatin1Char('-') + QString::number(last + 1);
    if (!run.isWeapon) {
        WriteMUXLine(file, MUXKeyedLine(key, run.name + QStringLiteral(" - -")));
        return;
    }
    const QString name = run.name.trimmed();
    // The count of blanks in the trimmed name decides the tail. "PPC" with rear mount and one-shot
    // gives "PPC - RearMount OneShot", a two-word name gets " -", and a three-word name gets no
    // tail.
    const qsizetype blanks = name.count(QLatin1Char(' '));
    QString tail;
    if (blanks == 0) {
        QString flags;
        if (run.rearMounted) flags = QStringLiteral("RearMount");
        if (run.oneShot)
            flags += (flags.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("OneShot");
        if (run.onTC) flags += (flags.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("OnTC");
        if (flags.isEmpty()) flags = QStringLiteral("-");
        tail = QStringLiteral(" - ") + flags;
    } else if (blanks == 1) {
        tail = QStringLiteral(" -");
    } else if (blanks == 2) {
        tail = QString();
    } else {
        return;  // a name of four words or more has no line
    }
    WriteMUXLine(file, MUXKeyedLine(key, run.name + tail));
}

}  // namespace

void WriteMUXLine(QByteArray& file, const QString& text) {
    file += ToWin1252(text);
    file += "\r\n";
}

QString MUXKeyedLine(const QString& key, const QString& value) {
    QString line = key;
    // A key of 4 characters such as "Name" gets 13 blanks before "{ ". A key of 17 characters or
    // more is not cut, so the brace follows it directly.
    if (line.size() < kKeyWidth) line += QString(kKeyWidth - line.size(), QLatin1Char(' '));
    return line + QStringLiteral("{ ") + value + QStringLiteral(" }");
}

void WriteMUXItemRuns(QByteArray& file, const Mech& mech, const LocationSlots& grid, int firstSlot,
                      bool textTest) {
    // A same-code generic slot with different text gets this fixed id, so the comparison below
    // sees it as another item and starts a new run.
    static const QString kOtherItem = QStringLiteral("666999666");
    Run run;
    const int last = grid.SlotCount() - 1;
    for (int s = firstSlot; s <= last; ++s) {
        const LocCriticalSlot& slot = SlotOf(grid, s);
        // While no run is open, inactive slots are skipped and the first active slot opens a run.
        if (run.id.isEmpty()) {
            if (slot.IsActive) run = BeginRun(mech, slot, s);
            continue;
        }
        // An empty slot closes the open run at the slot before it.
        if (!slot.IsActive) {
            WriteRun(file, run, s - 1);
            run = Run{};
            continue;
        }
        QString id = RunIdOf(slot);
        if (textTest && !slot.IsWeapon && id == run.id && TrimmedText(slot) != run.firstText) id = kOtherItem;
        if (id != run.id) {
            WriteRun(file, run, s - 1);
            run = BeginRun(mech, slot, s);
        }
    }
    // A run still open at the end reaches the location's last slot.
    if (!run.id.isEmpty()) WriteRun(file, run, last);
}
