/*
 * Reads and edits the pilot list for the print dialog and the pilot list editor. PilotNames and
 * LookUpPilotSkills only read the list: one gives the names a box offers, the other turns a typed
 * name into box entries. PilotListEditor holds a reference to the list and its own copy of the
 * names, together with the chosen index and the two shown skills. Choose loads the shown skills
 * from the first record with the chosen name, and Change writes them back to that record. Add and
 * Remove change the records and the names together, so the two stay in step.
 */
#include "print/PilotList.h"

#include <algorithm>

#include "common/CaseOrder.h"
#include "common/UiServices.h"
#include "rules/Pilots.h"

namespace {
// Skills run from 0 to kHighestSkill; both the lookup and the editor reject any value outside that
// range.
constexpr int kHighestSkill = 7;
// The skills Add gives a new pilot; they equal the editor's starting gunnery_ and piloting_.
constexpr qint16 kNewGunnery = 4;
constexpr qint16 kNewPiloting = 5;
}  // namespace

QStringList PilotNames(const PilotList& pilots) {
    QStringList names;
    for (const PilotRecord& pilot : pilots.Records())
        if (!pilot.Name.isEmpty()) names.append(pilot.Name);
    return names;
}

PilotSkillEntries LookUpPilotSkills(const PilotList& pilots, const QString& name) {
    PilotSkillEntries entries;
    // An empty name sets both entries to 0, the "None" entry, instead of leaving them unset, so
    // both boxes are cleared.
    if (name.isEmpty()) {
        entries.gunnery = 0;
        entries.piloting = 0;
        return entries;
    }
    // Example: gunnery 4 gives entry 5, the box's "4"; gunnery 8 or -1 gives no entry.
    auto entryOf = [](qint16 skill) -> std::optional<int> {
        if (skill < 0 || skill > kHighestSkill) return std::nullopt;
        return skill + 1;
    };
    // There is no break after a match, so each later pilot of the same name overwrites the
    // entries, and an out-of-range skill keeps whatever an earlier match set.
    for (const PilotRecord& pilot : pilots.Records()) {
        if (!SameIgnoringCase(pilot.Name, name)) continue;
        if (const auto g = entryOf(pilot.Gunnery)) entries.gunnery = g;
        if (const auto p = entryOf(pilot.Piloting)) entries.piloting = p;
    }
    return entries;
}

PilotListEditor::PilotListEditor(PilotList& pilots) : pilots_(pilots), names_(PilotNames(pilots)) {
    // With an empty list nothing is chosen, and the shown skills keep their starting 4 and 5.
    if (!names_.isEmpty()) Choose(0);
}

int PilotListEditor::findPilot(const QString& name) const {
    // An empty name matches nothing, so free entries, whose names are empty, are never found.
    if (name.isEmpty()) return -1;
    const std::vector<PilotRecord>& records = pilots_.Records();
    for (std::size_t i = 0; i < records.size(); ++i)
        if (SameIgnoringCase(records[i].Name, name)) return static_cast<int>(i);
    return -1;
}

// The editor's lists start at "0", unlike the print dialog's boxes, so here the entry equals the
// skill.
std::optional<int> PilotListEditor::skillEntry(int skill) {
    if (skill < 0 || skill > kHighestSkill) return std::nullopt;
    return skill;
}

void PilotListEditor::Choose(int index) {
    // An out-of-range index changes nothing, not even chosen_.
    if (index < 0 || index >= names_.size()) return;
    chosen_ = index;
    const int found = findPilot(names_.at(index));
    // When no record has that name, chosen_ still moves, but the shown skills keep the previous
    // pilot's values.
    if (found < 0) return;
    const PilotRecord& pilot = pilots_.Records()[static_cast<std::size_t>(found)];
    // A stored skill outside 0 to 7 shows as -1, which Change then leaves untouched.
    gunnery_ = skillEntry(pilot.Gunnery).value_or(-1);
    piloting_ = skillEntry(pilot.Piloting).value_or(-1);
}

void PilotListEditor::SetGunnery(int skill) {
    // Values outside 0 to 7 are ignored, so gunnery_ becomes -1 only through Choose.
    if (skillEntry(skill)) gunnery_ = skill;
}

void PilotListEditor::SetPiloting(int skill) {
    if (skillEntry(skill)) piloting_ = skill;
}

void PilotListEditor::Add() {
    const std::optional<QString> answer = Services().inputBox(
        QStringLiteral("Please enter the name of the new pilot."), QStringLiteral("New Pilot"), QString());
    // A cancelled box gives no answer and counts as an empty name, so nothing is added; blanks
    // around the name are dropped.
    const QString name = answer.value_or(QString()).trimmed();
    if (name.isEmpty()) return;
    // The comparison ignores case, so "Ace" is refused while "ace" exists.
    if (findPilot(name) >= 0) {
        Services().message(QStringLiteral("A pilot by this name already exists."),
                           QStringLiteral("Pilot exists"), MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    PilotRecord pilot{name, kNewGunnery, kNewPiloting};
    std::vector<PilotRecord>& records = pilots_.Records();
    // A free entry is a record with an empty name; reusing one keeps the list from growing.
    auto free =
        std::find_if(records.begin(), records.end(), [](const PilotRecord& p) { return p.Name.isEmpty(); });
    if (free != records.end())
        *free = pilot;
    else
        records.push_back(pilot);
    names_.append(name);
    // The new name is always last in names_, whichever record slot it went into, and choosing it
    // shows 4 and 5.
    Choose(static_cast<int>(names_.size()) - 1);
}

void PilotListEditor::Change() {
    // The match is by name, so when names are duplicated only the first record is changed.
    const int found = findPilot(ChosenName());
    if (found < 0) return;
    PilotRecord& pilot = pilots_.Records()[static_cast<std::size_t>(found)];
    if (gunnery_ >= 0) pilot.Gunnery = qint16(gunnery_);
    if (piloting_ >= 0) pilot.Piloting = qint16(piloting_);
}

void PilotListEditor::Remove() {
    const QString name = ChosenName();
    if (name.isEmpty()) return;
    if (Services().message(
            QStringLiteral("Are you sure you want to remove the pilot named ") + name + QLatin1Char('?'),
            QStringLiteral("Remove pilot?"), MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
        return;
    // The record is looked up only after the Yes; clearing its name makes it a free entry before
    // Compact is called on the list.
    const int found = findPilot(name);
    if (found >= 0) {
        pilots_.Records()[static_cast<std::size_t>(found)].Name.clear();
        pilots_.Compact();
    }
    // The removed name leaves the list too: choosing it again would find no pilot.
    names_.removeAt(chosen_);
    // chosen_ is reset before Choose, so nothing stays chosen once no names are left; the shown
    // skills then keep their last values.
    chosen_ = -1;
    if (!names_.isEmpty()) Choose(0);
}

// The editor's names and shown skills are left as they are, whether the write succeeds or fails.
bool PilotListEditor::Done() { return pilots_.Write(); }
