#pragma once
// The print dialog ("Print"): the pilot and the command-console pilot with their skills,
// the Battle Value adjustment and the sheet style of a record sheet. The caller shows it
// modally and reads Cancel() and the settings afterwards; "&Print" and "&Cancel" only
// hide it. Closing it by its frame (or Escape) counts as Cancel.

#include <QDialog>

#include "print/PrintJobSettings.h"

class PilotList;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmPrinter : public QDialog {
    Q_OBJECT
public:
    // Loading fills the pilot boxes from the pilot list and the skill boxes with "None", "0"
    // ... "7". "Edit Pilots" changes that list.
    explicit frmPrinter(PilotList& pilots, QWidget* parent = nullptr);

    // Shows (true: the designed layout) or hides the command-console pilot's row; hidden,
    // the buttons move up to 120 twips below the check box and the dialog ends 480 twips
    // (with its frame) below them.
    void ShowCommandData(bool show);

    // For Print Preview: the dialog and its print button are captioned "Preview"; the
    // button keeps an access key of its own (Alt+P), which no other control takes.
    void ShowAsPreview();

    // True after "&Cancel" or a close by the frame, false after "&Print".
    bool Cancel() const { return cancel_; }

    // Fields 1 to 8 of the print job, as the controls stand (the texts as the boxes show
    // them; the console texts also when their row is hidden).
    PrintJobSettings Settings() const;

    // The designed client area and the caption and frame of the designed dialog, in twips.
    static constexpr double kClientWidth = 4560;
    static constexpr double kClientHeight = 3690;
    static constexpr double kFrameHeight = 405;

    QGroupBox* Frame1 = nullptr;
    QRadioButton* RButPrintoutType[2] = {nullptr, nullptr};
    QLabel* lblPilotDesc = nullptr;
    QComboBox* cmboPilot = nullptr;
    QLabel* lblPilotSkills = nullptr;
    QComboBox* cmboPilotGun = nullptr;
    QLabel* lblPilotMid = nullptr;
    QComboBox* cmboPilotPilot = nullptr;
    QCheckBox* CBoxAdjustBV = nullptr;
    QLabel* lblCommandPilotDesc = nullptr;
    QComboBox* cmboCommand = nullptr;
    QLabel* lblCommandSkills = nullptr;
    QComboBox* cmboCommandGun = nullptr;
    QLabel* lblCommandMid = nullptr;
    QComboBox* cmboCommandPilot = nullptr;
    QPushButton* PButEditPilots = nullptr;
    QPushButton* PButPrint = nullptr;
    QPushButton* PButCancel = nullptr;

    void reject() override;

    // "&Edit Pilots": the pilot list editor, then both pilot boxes filled again.
    void PButEditPilots_Click();

private:
    void fillPilotBoxes();
    // The pilot lookup of a pilot box into its two skill boxes.
    void lookUp(const QString& name, QComboBox* gunnery, QComboBox* piloting) const;

    PilotList& pilots_;
    bool cancel_ = false;
};
