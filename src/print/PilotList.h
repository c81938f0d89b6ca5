#pragma once
// The pilot list as the print dialog and the pilot list editor use it: the
// names a pilot box offers, the skills a typed name looks up, and the editor's commands.
// Names compare without regard to letter case everywhere.

#include <QString>
#include <QStringList>
#include <optional>

class PilotList;

// The names of the pilots in list order, free entries left out.
QStringList PilotNames(const PilotList& pilots);

// The skill boxes of the print dialog hold "None", "0" ... "7": entry = skill + 1.
struct PilotSkillEntries {
    std::optional<int> gunnery;  // entry to select; none: the box stays as it is
    std::optional<int> piloting;
};
// The print dialog's lookup of a typed or chosen pilot name: an empty name selects "None"
// (entry 0) in both boxes; otherwise every pilot of that name, from first to last, selects
// its skills, so that of two equal names the later wins. A skill outside 0 to 7 (a pilot
// file written elsewhere) has no entry and leaves its box as it is; so does a name that
// matches no pilot.
PilotSkillEntries LookUpPilotSkills(const PilotList& pilots, const QString& name);

// The pilot list editor ("Edit Pilots") without its window: the names its pilot list
// shows, the chosen one and the two skill lists ("0" to "7", entry = skill). Every command
// changes the pilot list at once; Done writes the pilot file.
class PilotListEditor {
public:
    // The opening state: the pilot names, the first chosen (its skills shown); without
    // pilots nothing is chosen and the skill lists show 4 and 5.
    explicit PilotListEditor(PilotList& pilots);

    const QStringList& Names() const { return names_; }
    // The chosen entry of Names(), -1 for none.
    int Chosen() const { return chosen_; }
    QString ChosenName() const { return chosen_ >= 0 ? names_.at(chosen_) : QString(); }
    // The skills the lists show; -1 when a list shows nothing (a chosen pilot's skill
    // outside 0 to 7).
    int Gunnery() const { return gunnery_; }
    int Piloting() const { return piloting_; }

    // Choosing a name of the list shows that pilot's skills.
    void Choose(int index);
    // The user picks a skill in a list (0 to 7).
    void SetGunnery(int skill);
    void SetPiloting(int skill);

    // "&Add": asks for the name ("New Pilot"); the pilot gets gunnery 4 and piloting 5 in
    // the first free entry or a new one at the end, and is added to the names and chosen.
    void Add();
    // "&Change": the chosen pilot takes the skills the lists show; a list that shows
    // nothing keeps the stored skill. The order of the list is kept.
    void Change();
    // "&Remove": after a Yes the chosen pilot is removed from the pilot list (compacted) and from
    // the names; the first name left is chosen, or none.
    void Remove();
    // "&Done": writes the pilot file from the pilot list (in list order, without free entries).
    // False when the write failed (reported).
    bool Done();

private:
    // The first entry of the pilot list with that name, -1 for none.
    int findPilot(const QString& name) const;
    static std::optional<int> skillEntry(int skill);

    PilotList& pilots_;
    QStringList names_;
    int chosen_ = -1;
    int gunnery_ = 4;
    int piloting_ = 5;
};
