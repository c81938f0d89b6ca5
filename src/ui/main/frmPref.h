#pragma once
// The preferences dialog: slot colours, the recent-files menu and two general options on
// "Misc"; the ammunition print texts, the extended heat chart, the printing flags and the
// miniature-rules conversion on "Printing"; the defaults of a new design and the heat
// options on "Default Mech Data". Done checks the new-design defaults and the print texts,
// takes every value into gSettings, writes every preference key and refreshes the main
// window through MainFormRefresh; Cancel keeps everything as it was (a cleared recent-files
// list stays cleared).
//
// Stored values that the dialog cannot show (an option index beyond its options, a
// "RAC Multi" that is not one of the four multipliers) show, and are stored as, the
// key's default.

#include <QDialog>
#include <functional>

#include "common/Settings.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The rounded location sample: a filled rounded rectangle.
class LocationShape : public QWidget {
    Q_OBJECT
public:
    explicit LocationShape(QWidget* parent = nullptr);
    void setFillColor(const QColor& color);
    QColor fillColor() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};

class frmPref : public QDialog {
    Q_OBJECT
public:
    explicit frmPref(QWidget* parent = nullptr);

    // Refreshes the main window after Done has stored the values (recent-files menu,
    // slot colours, weapon heat, heat panels, damage chart). Set by the opener.
    std::function<void()> MainFormRefresh;

    // The actions of the dialog's buttons.
    void PButDone_Click();
    void PButCancel_Click();
    void PButPreviewAmmo_Click();
    void PButUseDefaultAmmo_Click();
    void PButAmmoHelp_Click();
    void cmdClearRecent_Click();
    // Colour buttons: index 0-5 of the slot samples.
    void PButBackground_Click(int index);
    void PButForeground_Click(int index);
    void PButLocBackground_Click();
    void PButLocForeground_Click();

    // The rules that Done checks; each shows its message when it fails.
    bool ValidateDefaultMechData();
    bool ValidateAmmoPrintTexts();
    // The check of a number box ("Recent Size" or "Recent Len") as run when the box is
    // left: false (message shown, focus kept in the box) when the value is refused.
    bool ValidateNumberBox(QLineEdit* box);

    // The colour values the samples show (stored form, 0x00BBGGRR or a system colour).
    qint32 SlotBackColor(int index) const { return slotBack_[index]; }
    qint32 SlotForeColor(int index) const { return slotFore_[index]; }

    QTabWidget* SSTab1 = nullptr;
    // Tab 0 "Misc".
    QLabel* lblSlot[6] = {};
    QPushButton* PButBackground[6] = {};
    QPushButton* PButForeground[6] = {};
    LocationShape* shpMain = nullptr;
    QLabel* lblLocMain = nullptr;
    QPushButton* PButLocBackground = nullptr;
    QPushButton* PButLocForeground = nullptr;
    QCheckBox* cboxDefArmorDisplay = nullptr;
    QCheckBox* CBoxSavePrompt = nullptr;
    QCheckBox* cboxUseRecent = nullptr;
    QRadioButton* optRecent[2] = {};
    QLabel* lblRecentSizeDesc = nullptr;
    QLineEdit* txtRecentSize = nullptr;
    QLineEdit* txtRecentLen = nullptr;
    QLabel* lblRecentLenDesc = nullptr;
    QPushButton* cmdClearRecent = nullptr;
    // Tab 1 "Printing".
    QLineEdit* txtAmmoPrintHeader[2] = {};
    QLabel* lblAmmoPrintPreview[2] = {};
    QPushButton* PButAmmoHelp = nullptr;
    QPushButton* PButPreviewAmmo = nullptr;
    QPushButton* PButUseDefaultAmmo = nullptr;
    QRadioButton* rbutHeatScale[3] = {};
    QCheckBox* CBoxPrintLocRolls = nullptr;
    QCheckBox* CBoxMultiPrintAlternate = nullptr;
    QCheckBox* cboxPrintThickCircles = nullptr;
    QCheckBox* cboxUseMini = nullptr;
    QRadioButton* rbutMiniScale[2] = {};
    // Tab 2 "Default Mech Data".
    QComboBox* cmboDefBase = nullptr;
    QComboBox* cmboDefLevel = nullptr;
    QComboBox* cmboDefType = nullptr;
    QComboBox* cmboRAC = nullptr;
    QRadioButton* rbutMoveHeat[3] = {};
    QRadioButton* rbutStreak[2] = {};
    QCheckBox* cboxMoveHeat = nullptr;
    QCheckBox* cboxUltra = nullptr;
    // All tabs.
    QPushButton* PButDone = nullptr;
    QPushButton* PButCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildMiscTab();
    QWidget* buildPrintingTab();
    QWidget* buildDefaultsTab();
    void FillPreferenceLists();
    void loadValues();
    void UpdateRecentControls();
    void UpdateMiniControls();
    void paintSamples();
    IniSettings valuesFromControls() const;

    qint32 slotBack_[6] = {};
    qint32 slotFore_[6] = {};
    qint32 locBack_ = 0;
    qint32 locFore_ = 0;
};
