#pragma once
// The unit member editor's state without a window: the design file, the configuration
// list, the pilot's name and the two skill lists ("0" to "9", entry index = skill), and a
// working copy of the member. "Mech File" and "Edit Status" change the copy only; the
// caller takes it over after "Done", so Cancel leaves the member as it was.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "campaign/CampaignMech.h"
#include "common/FileDialogs.h"

class Mech;
class DamageEditorModel;

class MemberEditorModel {
public:
    MemberEditorModel();
    ~MemberEditorModel();

    // Prepares one use. The member is copied; nothing is written into it. The configuration
    // list shows the configuration the member flies (ListedConfigId: the one the unit's list
    // values and its printing prints).
    void SetupMech(const QString& fileName, const QString& pilotName, qint16 gunnery, qint16 piloting,
                   const QString& omniConfig, const clsCampaignMech& member);

    // "Mech File": the file dialog, the design read quietly, the configurations refilled,
    // and (on success) the working member's file set and its damage cleared.
    void ChooseMechFile();
    // "Edit Status": the damage editor over the loaded design and the working member; the
    // runner shows it modally and returns true after its "Done". Without a design, the
    // message "No mech selected".
    using DamageEditorRunner = std::function<bool(DamageEditorModel&)>;
    void EditStatus(const DamageEditorRunner& runner);
    // "Done": false (after the message) while the file or the pilot name is empty.
    bool Done();

    // Controls.
    QString txtMechFile;
    QString txtPilot;
    int gunneryIndex = 0;  // selected entry of "0".."9"
    int pilotingIndex = 0;
    QStringList omniItems{QStringLiteral("N/A")};
    int omniIndex = 0;
    bool omniEnabled = false;

    QString GunneryText() const { return QString::number(gunneryIndex); }
    QString PilotingText() const { return QString::number(pilotingIndex); }
    QString OmniText() const {
        return omniIndex >= 0 && omniIndex < omniItems.size() ? omniItems.at(omniIndex) : QString();
    }
    static QStringList SkillItems();

    const Mech* design() const { return design_.get(); }
    // The member as the editor has changed it.
    const clsCampaignMech& member() const { return member_; }
    // That member with the dialog's choices written in, as the unit keeps it after "Done":
    // active, with the chosen skills, configuration, pilot and file.
    clsCampaignMech ChosenMember() const;

    // The folder the "Mech File" dialog opens in. It is kept where the editor is told to
    // keep it, so that the next editor opens there too; without this the editor keeps its
    // own.
    const QString& DialogFolder() const { return *dialogFolder_; }
    void KeepDialogFolderIn(QString& folder) { dialogFolder_ = &folder; }

private:
    void RefillConfigurations();
    bool ReadDesign(const QString& path);
    std::unique_ptr<Mech> design_;
    clsCampaignMech member_;
    CommonDialog dialog_;
    QString ownDialogFolder_;
    QString* dialogFolder_ = &ownDialogFolder_;
};
