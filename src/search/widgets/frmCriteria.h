#pragma once
// "Search Criteria": the modal editor of a search's criteria, with the tabs "General",
// "Structural", "Weapons" and "Special". The lists' contents, the position-to-value rules,
// the weapon lists and the validation live in search/SearchCriteria.h; the dialog shows
// them, keeps the chosen weapons in a list of its own and reads its controls into a
// SearchCriteria record (Criteria) or sets them from one (SetCriteria).
//
// Cancel is read by the caller after the modal show: False after an accepted Done, True
// after Cancel, Escape or the frame's close.

#include <QDialog>
#include <QList>
#include <array>

#include "search/SearchCriteria.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

class frmCriteria : public QDialog {
    Q_OBJECT
public:
    explicit frmCriteria(QWidget* parent = nullptr);

    // The controls into a record (every member but Description and Dirs), and back.
    SearchCriteria Criteria() const;
    void SetCriteria(const SearchCriteria& criteria);

    // Every list filled and reset to its default; the selected weapons emptied.
    void ResetCriteria();
    // Rebuilds the available weapons for the "Show:" choice (no events are let in while
    // it runs, so no second rebuild can mix into it).
    void FillAvailableWeapons();
    // ">>" and a double click on an available weapon; "<<" and a double click on a
    // selected one.
    void AddSelectedWeapon();
    void RemoveSelectedWeapon();
    // Done: validates; the first refusal is shown, otherwise Cancel = False and the dialog
    // closes.
    void Done();

    void reject() override;

    // True until Done accepts the settings: any other way out is Cancel.
    bool Cancel = true;

    struct Range {
        QComboBox* mode = nullptr;
        std::array<QComboBox*, 2> value{};
        QLabel* mid = nullptr;
    };

    QTabWidget* SSTab1 = nullptr;
    Range Tonnage, Walking, Jumping, HS, Cost, BV;
    std::array<QCheckBox*, 3> CBoxTechBase{};
    std::array<QCheckBox*, 3> CBoxTechLevel{};
    QComboBox* cmboMechType = nullptr;
    QComboBox* cmboEngType = nullptr;
    QComboBox* cmboGyroType = nullptr;
    QComboBox* cmboCockpitType = nullptr;
    QComboBox* cmboTargSysType = nullptr;
    QComboBox* cmboHSType = nullptr;
    QComboBox* cmboArmorType = nullptr;
    QComboBox* cmboISType = nullptr;
    QComboBox* cmboPhysical = nullptr;
    QComboBox* cmboMechMod = nullptr;
    QComboBox* cmboMASC = nullptr;
    QComboBox* cmboSupercharger = nullptr;
    QComboBox* cmboTSM = nullptr;
    QComboBox* cmboNSS = nullptr;
    QCheckBox* CBoxLimit = nullptr;
    QComboBox* cmboHeatStatus = nullptr;
    QComboBox* cmboHeatAmount = nullptr;
    QLabel* lblHeatStatusMid = nullptr;
    QComboBox* cmboShowBase = nullptr;
    QListWidget* LBoxAvailWeapons = nullptr;
    QListWidget* LBoxSelectedWeapons = nullptr;
    QPushButton* PButAddWeapon = nullptr;
    QPushButton* PButRemoveWeapon = nullptr;
    QPushButton* PButClearWeapons = nullptr;
    QPushButton* PButReset = nullptr;
    QPushButton* PButDone = nullptr;
    QPushButton* PButCancel = nullptr;

private:
    void buildGeneral();
    void buildStructural();
    void buildWeapons();
    void buildSpecial();
    Range makeRange(const QString& name);
    void showRange(const Range& range);
    void showHeatStatus();
    void showSelected();

    QList<qint16> selected_;
};
