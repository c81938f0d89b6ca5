/*
 * A modal editor for search criteria laid out on four tabs. Each criterion is a combo box whose
 * position is stored as a number in SearchCriteria. A range is a mode combo, two value combos and
 * an "and" label whose visibility follows the mode. ResetCriteria fills every list and must
 * precede SetCriteria, whose Select only picks positions in filled lists; Criteria reads the
 * positions back. The chosen weapons live in selected_ as weapon indexes; the available list is
 * rebuilt from the "Show:" choice and selected_. Done validates before accepting, and Cancel
 * records how the dialog closed.
 */
#include "search/widgets/frmCriteria.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/BusyGuards.h"
#include "common/UiServices.h"
#include "rules/WeaponDatabase.h"

namespace {

// AdjustToContents lets each combo widen to its longest entry once ResetCriteria fills it.
QComboBox* MakeCombo(QWidget* parent, const QString& name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

// clear() and addItems() emit currentIndexChanged, so the range and heat handlers connected to a
// combo run during a fill.
void Fill(QComboBox* combo, const QStringList& texts, int selected) {
    combo->clear();
    combo->addItems(texts);
    combo->setCurrentIndex(selected);
}

// A stored position, or the list's first entry when the position lies outside the list.
void Select(QComboBox* combo, int position) {
    // Example: position 7 on a list of 5 entries, or position -1, selects entry 0.
    combo->setCurrentIndex(position >= 0 && position < combo->count() ? position : 0);
}

// No choice (index -1, as on an empty list) reads as 0, so a stored position is never negative.
qint16 Position(const QComboBox* combo) { return qint16(std::max(combo->currentIndex(), 0)); }

}  // namespace

// The tabs are built in order, so tab 0 is General. ResetCriteria runs only after every combo
// exists, because it fills all the lists and shows or hides the range rows.
frmCriteria::frmCriteria(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCriteria"));
    setWindowTitle(QStringLiteral("Search Criteria"));
    setModal(true);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    buildGeneral();
    buildStructural();
    buildWeapons();
    buildSpecial();

    PButReset = new QPushButton(QStringLiteral("&Reset"), this);
    PButReset->setObjectName(QStringLiteral("PButReset"));
    PButDone = new QPushButton(QStringLiteral("&Done"), this);
    PButDone->setObjectName(QStringLiteral("PButDone"));
    PButCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    PButCancel->setObjectName(QStringLiteral("PButCancel"));
    // With auto-default off, Enter does not press whichever of these buttons has focus.
    for (QPushButton* b : {PButReset, PButDone, PButCancel}) b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(PButReset);
    buttons->addStretch(1);
    buttons->addWidget(PButDone);
    buttons->addWidget(PButCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(buttons);

    // Reset refills every list, so all choices made so far are lost.
    connect(PButReset, &QPushButton::clicked, this, [this] { ResetCriteria(); });
    // Done validates first and may keep the dialog open; Cancel goes through the reject override
    // so the Cancel flag is set.
    connect(PButDone, &QPushButton::clicked, this, [this] { Done(); });
    connect(PButCancel, &QPushButton::clicked, this, [this] { reject(); });

    ResetCriteria();
    SSTab1->setCurrentIndex(0);
}

// The object names derive from name: "Tonnage" gives cmboTonnageMod, cmboTonnage_0, cmboTonnage_1
// and lblTonnageMid. The lambda captures r by value, which copies only the widget pointers, so the
// handler still reaches the same widgets after r is copied into its member.
frmCriteria::Range frmCriteria::makeRange(const QString& name) {
    Range r;
    r.mode = MakeCombo(this, QStringLiteral("cmbo%1Mod").arg(name));
    for (int i = 0; i < 2; ++i)
        r.value[size_t(i)] = MakeCombo(this, QStringLiteral("cmbo%1_%2").arg(name).arg(i));
    r.mid = new QLabel(QStringLiteral("and"), this);
    r.mid->setObjectName(QStringLiteral("lbl%1Mid").arg(name));
    connect(r.mode, &QComboBox::currentIndexChanged, this, [this, r] { showRange(r); });
    return r;
}

namespace {
// Lays out a range in five columns: caption, mode, first value, "and", second value.
void AddRangeRow(QGridLayout* grid, int row, const QString& caption, const frmCriteria::Range& r) {
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(r.mode, row, 1);
    grid->addWidget(r.value[0], row, 2);
    grid->addWidget(r.mid, row, 3);
    grid->addWidget(r.value[1], row, 4);
}
// The column argument lets two caption-and-combo pairs share a row, as in the Specialty Equipment
// frame, where the second pair starts at column 2.
void AddComboRow(QGridLayout* grid, int row, const QString& caption, QComboBox* combo, int column = 0) {
    grid->addWidget(new QLabel(caption), row, column);
    grid->addWidget(combo, row, column + 1);
}
}  // namespace

// Three tech base boxes and three tech level boxes are indexed 0 to 2 in the same order as
// TechBase and TechLevel of the criteria; their frames span columns 0–1 and 2–4 below the tonnage
// range.
void frmCriteria::buildGeneral() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    Tonnage = makeRange(QStringLiteral("Tonnage"));
    AddRangeRow(grid, 0, QStringLiteral("Tonnage:"), Tonnage);
    auto* baseFrame = new QGroupBox(QStringLiteral("Tech Base"), page);
    auto* levelFrame = new QGroupBox(QStringLiteral("Tech Level"), page);
    auto* baseLayout = new QVBoxLayout(baseFrame);
    auto* levelLayout = new QVBoxLayout(levelFrame);
    const QStringList bases{QStringLiteral("Inner Sphere"), QStringLiteral("Clan"),
                            QStringLiteral("Inner Sphere 'C'")};
    for (int i = 0; i < 3; ++i) {
        CBoxTechBase[size_t(i)] = new QCheckBox(bases.at(i), baseFrame);
        CBoxTechBase[size_t(i)]->setObjectName(QStringLiteral("CBoxTechBase_%1").arg(i));
        baseLayout->addWidget(CBoxTechBase[size_t(i)]);
        CBoxTechLevel[size_t(i)] = new QCheckBox(QStringLiteral("Level %1").arg(i + 1), levelFrame);
        CBoxTechLevel[size_t(i)]->setObjectName(QStringLiteral("CBoxTechLevel_%1").arg(i));
        levelLayout->addWidget(CBoxTechLevel[size_t(i)]);
    }
    grid->addWidget(baseFrame, 1, 0, 1, 2);
    grid->addWidget(levelFrame, 1, 2, 1, 3);
    cmboMechType = MakeCombo(page, QStringLiteral("cmboMechType"));
    cmboEngType = MakeCombo(page, QStringLiteral("cmboEngType"));
    cmboGyroType = MakeCombo(page, QStringLiteral("cmboGyroType"));
    cmboCockpitType = MakeCombo(page, QStringLiteral("cmboCockpitType"));
    cmboTargSysType = MakeCombo(page, QStringLiteral("cmboTargSysType"));
    AddComboRow(grid, 2, QStringLiteral("Mech type:"), cmboMechType);
    AddComboRow(grid, 3, QStringLiteral("Engine type:"), cmboEngType);
    AddComboRow(grid, 4, QStringLiteral("Gyro type:"), cmboGyroType);
    AddComboRow(grid, 5, QStringLiteral("Cockpit type:"), cmboCockpitType);
    AddComboRow(grid, 6, QStringLiteral("Targ System Type:"), cmboTargSysType);
    // The spare row 7 and column 5 take up the free space, so the controls stay at the top left.
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(5, 1);
    SSTab1->addTab(page, QStringLiteral("General"));
}

void frmCriteria::buildStructural() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    Walking = makeRange(QStringLiteral("Walking"));
    Jumping = makeRange(QStringLiteral("Jumping"));
    HS = makeRange(QStringLiteral("HS"));
    AddRangeRow(grid, 0, QStringLiteral("Walking movement:"), Walking);
    AddRangeRow(grid, 1, QStringLiteral("Jumping movement:"), Jumping);
    AddRangeRow(grid, 2, QStringLiteral("Heat sinks:"), HS);
    cmboHSType = MakeCombo(page, QStringLiteral("cmboHSType"));
    AddComboRow(grid, 3, QStringLiteral("type:"), cmboHSType);
    CBoxLimit = new QCheckBox(QStringLiteral("Limit crits by tonnage"), page);
    CBoxLimit->setObjectName(QStringLiteral("CBoxLimit"));
    // The limit box shares row 3 with the heat sink type and spans the columns of the range
    // values.
    grid->addWidget(CBoxLimit, 3, 2, 1, 3);
    cmboArmorType = MakeCombo(page, QStringLiteral("cmboArmorType"));
    cmboISType = MakeCombo(page, QStringLiteral("cmboISType"));
    AddComboRow(grid, 4, QStringLiteral("Armor type:"), cmboArmorType);
    AddComboRow(grid, 5, QStringLiteral("IS Type:"), cmboISType);
    auto* frame = new QGroupBox(QStringLiteral("Specialty Equipment"), page);
    auto* frameGrid = new QGridLayout(frame);
    cmboMASC = MakeCombo(frame, QStringLiteral("cmboMASC"));
    cmboSupercharger = MakeCombo(frame, QStringLiteral("cmboSupercharger"));
    cmboTSM = MakeCombo(frame, QStringLiteral("cmboTSM"));
    cmboNSS = MakeCombo(frame, QStringLiteral("cmboNSS"));
    AddComboRow(frameGrid, 0, QStringLiteral("MASC:"), cmboMASC);
    AddComboRow(frameGrid, 0, QStringLiteral("Supercharger:"), cmboSupercharger, 2);
    AddComboRow(frameGrid, 1, QStringLiteral("TSM:"), cmboTSM);
    AddComboRow(frameGrid, 1, QStringLiteral("Null Sig System:"), cmboNSS, 2);
    grid->addWidget(frame, 6, 0, 1, 5);
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(5, 1);
    SSTab1->addTab(page, QStringLiteral("Structural"));
}

// The available list spans two columns on the left, the move buttons sit in the middle and the
// selected list is on the right. Each list item carries its weapon index under Qt::UserRole, which
// the add, remove and Criteria code read back.
void frmCriteria::buildWeapons() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    cmboShowBase = MakeCombo(page, QStringLiteral("cmboShowBase"));
    AddComboRow(grid, 0, QStringLiteral("Show:"), cmboShowBase);
    LBoxAvailWeapons = new QListWidget(page);
    LBoxAvailWeapons->setObjectName(QStringLiteral("LBoxAvailWeapons"));
    LBoxSelectedWeapons = new QListWidget(page);
    LBoxSelectedWeapons->setObjectName(QStringLiteral("LBoxSelectedWeapons"));
    PButAddWeapon = new QPushButton(QStringLiteral(">>"), page);
    PButAddWeapon->setObjectName(QStringLiteral("PButAddWeapon"));
    PButRemoveWeapon = new QPushButton(QStringLiteral("<<"), page);
    PButRemoveWeapon->setObjectName(QStringLiteral("PButRemoveWeapon"));
    PButClearWeapons = new QPushButton(QStringLiteral("Clear"), page);
    PButClearWeapons->setObjectName(QStringLiteral("PButClearWeapons"));
    for (QPushButton* b : {PButAddWeapon, PButRemoveWeapon, PButClearWeapons}) b->setAutoDefault(false);
    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    middle->addWidget(PButAddWeapon);
    middle->addWidget(PButRemoveWeapon);
    middle->addWidget(PButClearWeapons);
    middle->addStretch(1);
    grid->addWidget(new QLabel(QStringLiteral("Available weapons:")), 1, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Selected weapons:")), 1, 3);
    grid->addWidget(LBoxAvailWeapons, 2, 0, 1, 2);
    grid->addLayout(middle, 2, 2);
    grid->addWidget(LBoxSelectedWeapons, 2, 3);
    cmboPhysical = MakeCombo(page, QStringLiteral("cmboPhysical"));
    AddComboRow(grid, 3, QStringLiteral("Physical weapons:"), cmboPhysical);
    grid->setRowStretch(2, 1);

    // A new "Show:" choice rebuilds the available list from that choice and selected_.
    connect(cmboShowBase, &QComboBox::currentIndexChanged, this, [this] { FillAvailableWeapons(); });
    // A double-click on the left list and the ">>" button both add the current item; the "<<"
    // button and a double-click on the right list remove one.
    connect(LBoxAvailWeapons, &QListWidget::itemDoubleClicked, this, [this] { AddSelectedWeapon(); });
    connect(PButAddWeapon, &QPushButton::clicked, this, [this] { AddSelectedWeapon(); });
    connect(LBoxSelectedWeapons, &QListWidget::itemDoubleClicked, this, [this] { RemoveSelectedWeapon(); });
    connect(PButRemoveWeapon, &QPushButton::clicked, this, [this] { RemoveSelectedWeapon(); });
    // selected_ is emptied before the rebuild, so the available list is made from no chosen
    // weapons.
    connect(PButClearWeapons, &QPushButton::clicked, this, [this] {
        selected_.clear();
        showSelected();
        FillAvailableWeapons();
    });
    SSTab1->addTab(page, QStringLiteral("Weapons"));
}

// The amount combo and its "points" label depend on the heat status and are shown or hidden by
// showHeatStatus.
void frmCriteria::buildSpecial() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    Cost = makeRange(QStringLiteral("Cost"));
    BV = makeRange(QStringLiteral("BV"));
    AddRangeRow(grid, 0, QStringLiteral("Cost:"), Cost);
    AddRangeRow(grid, 1, QStringLiteral("BV:"), BV);
    cmboHeatStatus = MakeCombo(page, QStringLiteral("cmboHeatStatus"));
    cmboHeatAmount = MakeCombo(page, QStringLiteral("cmboHeatAmount"));
    lblHeatStatusMid = new QLabel(QStringLiteral("points"), page);
    lblHeatStatusMid->setObjectName(QStringLiteral("lblHeatStatusMid"));
    grid->addWidget(new QLabel(QStringLiteral("Heat Status:")), 2, 0);
    grid->addWidget(cmboHeatStatus, 2, 1);
    grid->addWidget(cmboHeatAmount, 2, 2);
    grid->addWidget(lblHeatStatusMid, 2, 3);
    cmboMechMod = MakeCombo(page, QStringLiteral("cmboMechMod"));
    AddComboRow(grid, 3, QStringLiteral("Mech mod:"), cmboMechMod);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(5, 1);
    connect(cmboHeatStatus, &QComboBox::currentIndexChanged, this, [this] { showHeatStatus(); });
    SSTab1->addTab(page, QStringLiteral("Special"));
}

// kRangeAny hides both values; kRangeBetween shows both with "and"; any other mode shows only the
// first value. Visibility follows the mode combo's current index, not the stored criteria.
void frmCriteria::showRange(const Range& r) {
    const int mode = r.mode->currentIndex();
    r.value[0]->setHidden(mode == kRangeAny);
    r.mid->setHidden(mode != kRangeBetween);
    r.value[1]->setHidden(mode != kRangeBetween);
}

// Status index 0, or no choice (-1), hides the amount and its label; any other status shows them.
void frmCriteria::showHeatStatus() {
    const bool dontCare = cmboHeatStatus->currentIndex() <= 0;
    cmboHeatAmount->setHidden(dontCare);
    lblHeatStatusMid->setHidden(dontCare);
}

// Sets the defaults: every range on kRangeAny, every tech box checked, every type combo on its
// first entry and no chosen weapons. Tonnage values start at position 2; all other range values
// start at 0. resetRange captures modes by reference and calls showRange after the value lists are
// filled.
void frmCriteria::ResetCriteria() {
    const QStringList modes = RangeModeTexts();
    auto resetRange = [&](Range& r, RangeList list, int value) {
        const QStringList values = RangeListTexts(list);
        Fill(r.mode, modes, kRangeAny);
        Fill(r.value[0], values, value);
        Fill(r.value[1], values, value);
        showRange(r);
    };
    resetRange(Tonnage, RangeList::Tonnage, 2);
    for (int i = 0; i < 3; ++i) {
        CBoxTechBase[size_t(i)]->setChecked(true);
        CBoxTechLevel[size_t(i)]->setChecked(true);
    }
    Fill(cmboMechType, TypeListTexts(TypeList::Mech), 0);
    Fill(cmboEngType, TypeListTexts(TypeList::Engine), 0);
    Fill(cmboGyroType, TypeListTexts(TypeList::Gyro), 0);
    Fill(cmboCockpitType, TypeListTexts(TypeList::Cockpit), 0);
    Fill(cmboTargSysType, TypeListTexts(TypeList::TargSys), 0);
    resetRange(Walking, RangeList::Walking, 0);
    resetRange(Jumping, RangeList::Jumping, 0);
    for (QComboBox* c : {cmboMASC, cmboSupercharger, cmboTSM, cmboNSS}) Fill(c, EquipmentCriterionTexts(), 0);
    resetRange(HS, RangeList::HeatSinks, 0);
    Fill(cmboHSType, TypeListTexts(TypeList::HSType), 0);
    Fill(cmboArmorType, TypeListTexts(TypeList::Armor), 0);
    Fill(cmboISType, TypeListTexts(TypeList::IS), 0);
    CBoxLimit->setChecked(false);
    // selected_ is cleared before the available list is rebuilt below, so the rebuild starts from
    // no chosen weapons.
    selected_.clear();
    showSelected();
    Fill(cmboPhysical, TypeListTexts(TypeList::Physical), 0);
    {
        // Refilling "Show:" changes its choice more than once: one rebuild at the end.
        const QSignalBlocker block(cmboShowBase);
        Fill(cmboShowBase, {QStringLiteral("Inner Sphere"), QStringLiteral("Clan"), QStringLiteral("Both")},
             0);
    }
    // This single rebuild replaces the several rebuilds that the blocked signal would have caused.
    FillAvailableWeapons();
    resetRange(Cost, RangeList::Cost, 0);
    resetRange(BV, RangeList::BV, 0);
    Fill(cmboHeatStatus, HeatStatusTexts(), 0);
    QStringList amounts;
    // The amounts run from 1 to kHeatAmountCount, with position 0 holding "1", so the stored
    // HeatAmount is the amount minus one: choosing "3" stores 2.
    for (int i = 1; i <= kHeatAmountCount; ++i) amounts.append(QString::number(i));
    Fill(cmboHeatAmount, amounts, 0);
    // Runs after the status fill, so the amount's visibility matches status 0.
    showHeatStatus();
    Fill(cmboMechMod, TypeListTexts(TypeList::MechMod), 0);
}

// Rebuilds the left list from the "Show:" position (0 when there is none) and selected_; each item
// keeps its weapon index under Qt::UserRole. The busy cursor is shown for the length of the
// rebuild.
void frmCriteria::FillAvailableWeapons() {
    ScopedBusyCursor busy;
    LBoxAvailWeapons->clear();
    const QList<CriteriaWeaponEntry> entries =
        AvailableWeaponEntries(std::max(cmboShowBase->currentIndex(), 0), selected_);
    for (const CriteriaWeaponEntry& e : entries) {
        auto* item = new QListWidgetItem(e.text);
        item->setData(Qt::UserRole, int(e.index));
        LBoxAvailWeapons->addItem(item);
    }
}

// Rebuilds the right list from selected_. Criteria later reads the weapon indexes from this list,
// not from selected_.
void frmCriteria::showSelected() {
    LBoxSelectedWeapons->clear();
    for (const CriteriaWeaponEntry& e : SelectedWeaponEntries(selected_)) {
        auto* item = new QListWidgetItem(e.text);
        item->setData(Qt::UserRole, int(e.index));
        LBoxSelectedWeapons->addItem(item);
    }
}

// Only a current item that is also selected is added, and an index refused by gIsValidWeaponIndex
// is ignored. The item is taken out of the left list and deleted (takeItem hands over ownership)
// rather than rebuilding the whole list, so the same weapon cannot be added twice from it.
void frmCriteria::AddSelectedWeapon() {
    QListWidgetItem* item = LBoxAvailWeapons->currentItem();
    if (!item || !item->isSelected()) return;
    const qint16 index = qint16(item->data(Qt::UserRole).toInt());
    if (!gIsValidWeaponIndex(index)) return;
    selected_.append(index);
    showSelected();
    delete LBoxAvailWeapons->takeItem(LBoxAvailWeapons->row(item));
}

// removeAll drops every copy of the index, then the available list is rebuilt so the weapon can be
// chosen again.
void frmCriteria::RemoveSelectedWeapon() {
    QListWidgetItem* item = LBoxSelectedWeapons->currentItem();
    if (!item || !item->isSelected()) return;
    selected_.removeAll(qint16(item->data(Qt::UserRole).toInt()));
    showSelected();
    FillAvailableWeapons();
}

// Reads every combo as its position (0 when the combo is empty) into a new SearchCriteria. Fields
// not set here, such as the folder list, keep what a new SearchCriteria holds.
SearchCriteria frmCriteria::Criteria() const {
    SearchCriteria c;
    auto readRange = [](const Range& r, qint16& mode, qint16& first, qint16& second) {
        mode = Position(r.mode);
        first = Position(r.value[0]);
        second = Position(r.value[1]);
    };
    readRange(Tonnage, c.TonnageMode, c.Tonnage1, c.Tonnage2);
    for (int i = 0; i < 3; ++i) {
        c.TechBase[size_t(i)] = CBoxTechBase[size_t(i)]->isChecked();
        c.TechLevel[size_t(i)] = CBoxTechLevel[size_t(i)]->isChecked();
    }
    c.MechType = Position(cmboMechType);
    c.EngineType = Position(cmboEngType);
    c.GyroType = Position(cmboGyroType);
    c.CockpitType = Position(cmboCockpitType);
    c.TargSysType = Position(cmboTargSysType);
    readRange(Walking, c.WalkingMode, c.Walking1, c.Walking2);
    readRange(Jumping, c.JumpingMode, c.Jumping1, c.Jumping2);
    c.MASC = Position(cmboMASC);
    c.Supercharger = Position(cmboSupercharger);
    c.TSM = Position(cmboTSM);
    c.NullSig = Position(cmboNSS);
    readRange(HS, c.HSMode, c.HS1, c.HS2);
    c.HSType = Position(cmboHSType);
    c.ArmorType = Position(cmboArmorType);
    c.ISType = Position(cmboISType);
    c.LimitCrits = CBoxLimit->isChecked();
    c.PhysicalType = Position(cmboPhysical);
    // The weapons are taken in the order the right list shows them.
    c.Weapons.clear();
    for (int i = 0; i < LBoxSelectedWeapons->count(); ++i)
        c.Weapons.append(qint16(LBoxSelectedWeapons->item(i)->data(Qt::UserRole).toInt()));
    // An empty choice is stored as the single entry -1, not as an empty list.
    if (c.Weapons.isEmpty()) c.Weapons = {-1};
    readRange(Cost, c.CostMode, c.Cost1, c.Cost2);
    readRange(BV, c.BVMode, c.BV1, c.BV2);
    c.HeatStatus = Position(cmboHeatStatus);
    c.HeatAmount = Position(cmboHeatAmount);
    c.MechMod = Position(cmboMechMod);
    return c;
}

// Puts the stored positions back into the combos, relying on the lists that ResetCriteria filled
// in the constructor; a position outside its list falls back to entry 0. The weapons are kept only
// when HasWeapons holds, and then only valid indexes, each once: a list that holds a valid index
// twice selects it once.
void frmCriteria::SetCriteria(const SearchCriteria& c) {
    auto setRange = [](const Range& r, qint16 mode, qint16 first, qint16 second) {
        Select(r.mode, mode);
        Select(r.value[0], first);
        Select(r.value[1], second);
    };
    setRange(Tonnage, c.TonnageMode, c.Tonnage1, c.Tonnage2);
    for (int i = 0; i < 3; ++i) {
        CBoxTechBase[size_t(i)]->setChecked(c.TechBase[size_t(i)]);
        CBoxTechLevel[size_t(i)]->setChecked(c.TechLevel[size_t(i)]);
    }
    Select(cmboMechType, c.MechType);
    Select(cmboEngType, c.EngineType);
    Select(cmboGyroType, c.GyroType);
    Select(cmboCockpitType, c.CockpitType);
    Select(cmboTargSysType, c.TargSysType);
    setRange(Walking, c.WalkingMode, c.Walking1, c.Walking2);
    setRange(Jumping, c.JumpingMode, c.Jumping1, c.Jumping2);
    Select(cmboMASC, c.MASC);
    Select(cmboSupercharger, c.Supercharger);
    Select(cmboTSM, c.TSM);
    Select(cmboNSS, c.NullSig);
    setRange(HS, c.HSMode, c.HS1, c.HS2);
    Select(cmboHSType, c.HSType);
    Select(cmboArmorType, c.ArmorType);
    Select(cmboISType, c.ISType);
    CBoxLimit->setChecked(c.LimitCrits);
    Select(cmboPhysical, c.PhysicalType);
    selected_.clear();
    if (c.HasWeapons())
        for (qint16 index : c.Weapons)
            if (gIsValidWeaponIndex(index) && !selected_.contains(index)) selected_.append(index);
    showSelected();
    setRange(Cost, c.CostMode, c.Cost1, c.Cost2);
    setRange(BV, c.BVMode, c.BV1, c.BV2);
    Select(cmboHeatStatus, c.HeatStatus);
    Select(cmboHeatAmount, c.HeatAmount);
    Select(cmboMechMod, c.MechMod);
    // "Show:" back on its first entry, which rebuilds the available list.
    {
        // Blocked so that the available list is rebuilt only once, below, after selected_ is set.
        const QSignalBlocker block(cmboShowBase);
        cmboShowBase->setCurrentIndex(0);
    }
    FillAvailableWeapons();
    // Runs showRange for every range whether or not its mode changed, because setting an unchanged
    // index emits no signal.
    for (const Range* r : {&Tonnage, &Walking, &Jumping, &HS, &Cost, &BV}) showRange(*r);
    // The heat amount's visibility follows the restored status.
    showHeatStatus();
}

// ValidateCriteria gives an empty text when the criteria are acceptable. Otherwise its text is
// shown and the dialog stays open with the entries as they are.
void frmCriteria::Done() {
    const QString refusal = ValidateCriteria(Criteria());
    if (!refusal.isEmpty()) {
        Services().message(refusal, QString::fromLatin1(kIllegalSettingsTitle), MsgButtons::Ok,
                           MsgIcon::Critical);
        return;
    }
    // Cleared here, just before accept; reject sets it again.
    Cancel = false;
    accept();
}

// Overriding reject means Escape and the window's close button also set Cancel, just as the Cancel
// button does.
void frmCriteria::reject() {
    Cancel = true;
    QDialog::reject();
}
