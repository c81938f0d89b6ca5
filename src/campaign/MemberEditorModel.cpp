/*
 * Keeps the unit member editor's working state. SetupMech copies the member, turns the stored
 * skills into list indexes and loads the design so the configuration list can be filled.
 * ChooseMechFile replaces the design through a file dialog and resets the copy's file and damage,
 * and EditStatus runs the damage editor over the loaded design and that copy. Done checks the
 * required texts, and ChosenMember builds the finished member from the copy and the control
 * values. RefillConfigurations and EditStatus both need design_, which is set only after a
 * successful ReadDesign.
 */
#include "campaign/MemberEditorModel.h"

#include <optional>

#include "campaign/DamageEditorModel.h"
#include "common/Settings.h"
#include "common/TextHelpers.h"
#include "common/UiServices.h"
#include "common/Win1252.h"
#include "design/Mech.h"
#include "files/DesignOpen.h"
#include "valuation/PilotAdjustedBV.h"

namespace {

// Maps a stored skill to its list entry: 0 to 9 keep their value and anything else gives -1, so a
// stored 12 or -1 both become -1 and the caller picks a fallback.
int SkillIndex(qint16 value) { return value >= 0 && value <= 9 ? value : -1; }

}  // namespace

MemberEditorModel::MemberEditorModel() = default;
MemberEditorModel::~MemberEditorModel() = default;

// Entry i is skill i, which is why ChosenMember writes gunneryIndex and pilotingIndex back as the
// skills themselves.
QStringList MemberEditorModel::SkillItems() {
    QStringList items;
    for (int i = 0; i <= 9; ++i) items.append(QString::number(i));
    return items;
}

// A fresh Mech is made for each read so that a failed read leaves no earlier design behind.
// design_ is reset on an empty path or a failed read, and the error text is discarded, so after a
// true return design_ is non-null.
bool MemberEditorModel::ReadDesign(const QString& path) {
    design_ = std::make_unique<Mech>();
    QString error;
    if (path.isEmpty() || !ReadDesignQuietly(*design_, path, error)) {
        design_.reset();
        return false;
    }
    return true;
}

// Configurations are listed only for an OmniMech whose base is locked, and entry i is
// configuration i. In every other case, or when the count is 0, the single "N/A" entry keeps the
// list non-empty, so OmniText always finds index 0.
void MemberEditorModel::RefillConfigurations() {
    omniItems.clear();
    if (design_->IsOmniMech() && design_->OmniBaseLocked()) {
        omniEnabled = true;
        for (qint16 i = 0; i < design_->OmniConfigCount(); ++i)
            omniItems.append(design_->GetOmniConfigName(i));
    } else {
        omniEnabled = false;
    }
    if (omniItems.isEmpty()) omniItems.append(QStringLiteral("N/A"));
    omniIndex = 0;
}

void MemberEditorModel::SetupMech(const QString& fileName, const QString& pilotName, qint16 gunnery,
                                  qint16 piloting, const QString& omniConfig, const clsCampaignMech& member) {
    // The texts and skills are set before the design is read, so a member whose file fails still
    // shows its pilot and skills; only the file text is cleared.
    txtMechFile = fileName;
    txtPilot = pilotName;
    const int gun = SkillIndex(gunnery);
    // A gunnery skill outside 0-9 shows as 0, while a piloting skill outside that range takes the
    // gunnery index: gunnery 4 with piloting 15 puts both lists at 4.
    gunneryIndex = gun < 0 ? 0 : gun;
    const int pilot = SkillIndex(piloting);
    pilotingIndex = pilot < 0 ? gunneryIndex : pilot;
    member_ = member;
    // When the read fails, design_ stays null, so "Edit Status" shows its message until a file is
    // chosen.
    if (!ReadDesign(fileName)) {
        txtMechFile.clear();
        return;
    }
    RefillConfigurations();
    // The configuration the member flies, as the unit's list and its printing take it: an
    // "N/A" member of a locked OmniMech flies the live configuration, so that opening the
    // member to change its pilot changes nothing else.
    const std::optional<qint16> flown = omniEnabled ? ListedConfigId(*design_, omniConfig) : std::nullopt;
    // The id found is used directly as the list position, because omniItems was filled in
    // configuration order from 0. When nothing is found, or the list is not enabled, the first
    // entry is selected.
    omniIndex = flown ? *flown : 0;
}

void MemberEditorModel::ChooseMechFile() {
    // folder refers to wherever KeepDialogFolderIn pointed it, or to the editor's own string, so a
    // change here reaches the next editor; an empty one starts from gLastDir.
    QString& folder = *dialogFolder_;
    if (folder.isEmpty()) folder = gLastDir;
    const QString path =
        zShowOpenDialog(dialog_, QStringLiteral("Select Mech"),
                        QStringLiteral("Quorvalindrex Mechs (*.zqm)|*.zqm"), 1, QString(), folder);
    // An empty path means the dialog was cancelled, and nothing changes.
    if (path.isEmpty()) return;
    // The unit file keeps the member's path in the 8-bit code page: a path it cannot hold
    // would come back with "?" in it and the member would no longer find its design.
    const Win1252Split split = SplitWin1252(path);
    // The path is refused before any read, so the design, the file text and the working member all
    // stay as they were.
    if (!split.refused.isEmpty()) {
        Services().message(
            QStringLiteral("The unit file cannot keep the path of this file: %1 holds characters "
                           "that the program's files do not (%2). Rename the file or its folder, "
                           "or choose another file.")
                .arg(path, split.refused.join(QStringLiteral(" "))),
            QStringLiteral("Select Mech"), MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    txtMechFile = path;
    if (!ReadDesign(path)) {
        txtMechFile.clear();
        return;
    }
    RefillConfigurations();
    // The folder is remembered only after a successful read. The copy takes the new file and drops
    // its damage, so no damage from the previous design stays on it.
    folder = zGetPathFromFile(path);
    member_.SetFileName(txtMechFile);
    member_.ClearDamage();
}

void MemberEditorModel::EditStatus(const DamageEditorRunner& runner) {
    if (!design_) {
        Services().message(QStringLiteral("You need to select a valid mech before editting its status."),
                           QStringLiteral("No mech selected"), MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    // The damage editor works on its own state set up from the design and the member. It is
    // written back only when the runner exists and returns true, so a cancel leaves member_
    // unchanged.
    DamageEditorModel damage;
    damage.SetupForm(*design_, member_);
    if (runner && runner(damage)) damage.ApplyTo(member_);
}

bool MemberEditorModel::Done() {
    // Texts made only of blanks count as empty; the texts are not trimmed where they are stored.
    if (txtMechFile.trimmed().isEmpty() || txtPilot.trimmed().isEmpty()) {
        Services().message(QStringLiteral("You need to supply a pilot name and mech file."), AppTitle(),
                           MsgButtons::Ok, MsgIcon::None);
        return false;
    }
    return true;
}

// Built on a copy, so member() still returns the working member without these choices. OmniText
// gives "N/A" when that is the only entry.
clsCampaignMech MemberEditorModel::ChosenMember() const {
    clsCampaignMech chosen = member_;
    chosen.SetActive(true);
    chosen.SetGunnerySkill(qint16(gunneryIndex));
    chosen.SetPilotSkill(qint16(pilotingIndex));
    chosen.SetOmniConfig(OmniText());
    chosen.SetPilotName(txtPilot);
    chosen.SetFileName(txtMechFile);
    return chosen;
}
