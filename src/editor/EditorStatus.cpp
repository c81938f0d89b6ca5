// The status-bar texts, the central tonnage refresh, cost and Battle Value, the overweight
// state, and the small combo, grid and text-box helpers of the editor.

#include <cmath>
#include <exception>

#include "common/Log.h"
#include "common/Numbers.h"
#include "common/UiServices.h"
#include "design/Mech.h"
#include "rules/WeaponDatabase.h"
#include "editor/DesignEditor.h"

void DesignEditor::SetStatusPanel(const QString& key, const QString& text) {
    QString& current = statusTexts_[key];
    if (current == text) return;
    current = text;
    changed(EditorPane::Status);
}

const QStringList& DesignEditor::StatusPanelKeys() {
    static const QStringList keys = {QStringLiteral("colTotalTonnage"), QStringLiteral("colFreeTonnage"),
                                     QStringLiteral("colMaxHeat"),      QStringLiteral("colHeatDissipate"),
                                     QStringLiteral("colFreeSlots"),    QStringLiteral("colBV"),
                                     QStringLiteral("colCost")};
    return keys;
}

QString DesignEditor::StatusPanelToolTip(const QString& key) {
    static const QMap<QString, QString> tips = {
        {QStringLiteral("colTotalTonnage"), QStringLiteral("Total designed tonnage")},
        {QStringLiteral("colFreeTonnage"), QStringLiteral("Free tonnage")},
        {QStringLiteral("colMaxHeat"), QStringLiteral("Maximum heat generated (including movement)")},
        {QStringLiteral("colHeatDissipate"), QStringLiteral("Total heat dissipation")},
        {QStringLiteral("colFreeSlots"), QStringLiteral("Free critical slots")},
        {QStringLiteral("colBV"), QStringLiteral("Battle Value")},
        {QStringLiteral("colCost"), QStringLiteral("Total cost in C-Bills")},
    };
    return tips.value(key);
}

void DesignEditor::UpdateAllTonnages(bool recalc) {
    if (isLoadingFile_ || suspendTonnages_) return;
    DebugTrace(QStringLiteral("Processing: UpdateAllTonnages"));
    Mech& mech = CurrentMech();
    if (recalc) mech.ReCalcAllTonnages();
    setup.lblLAMEQTonnage.visible = mech.IsLAM();
    setup.lblLAMEQTonnage.caption =
        QStringLiteral("Conversion equipment: ") + NumberText(mech.LAMTonnage()) +
        (mech.LAMTonnage() == 1.0 ? QStringLiteral(" ton") : QStringLiteral(" tons"));
    armor.CBoxLTTurret.caption =
        QStringLiteral("Turret: ") + NumberText(mech.LTTurretTonnage()) + QStringLiteral(" tons");
    armor.CBoxRTTurret.caption =
        QStringLiteral("Turret: ") + NumberText(mech.RTTurretTonnage()) + QStringLiteral(" tons");
    armor.CBoxHTurret.caption =
        QStringLiteral("Turret: ") + NumberText(mech.HTurretTonnage()) + QStringLiteral(" tons");

    // The armored slots: an armored cockpit slot weighs a whole ton, every other one half.
    int plain = 0;
    for (int loc = 0; loc < kLocationCount; ++loc) plain += CritLocation(loc).CountArmoredSlots();
    int forTonnage = plain;
    if (mech.CockpitType() != 3) {
        if (CritLocation(7).MaxSlots() > 2 && CritLocation(7).TSlotArmored(2)) ++forTonnage;
    } else {
        const MechCritLocation& ct = CritLocation(6);
        for (int i = 0; i < ct.MaxSlots(); ++i) {
            const LocCriticalSlot* slot = ct.SlotAt(i);
            if (slot && slot->Text == QLatin1String("Torso-Mounted Cockpit") && slot->IsArmored) ++forTonnage;
        }
    }
    mech.ArmoredSlotData(qint16(forTonnage), qint16(plain));

    mech.CalcTotalTonnage();
    SetStatusPanel(QStringLiteral("colTotalTonnage"),
                   QStringLiteral("Tons: ") + NumberText(mech.TotalTonnage()) + QStringLiteral(" "));
    SetStatusPanel(QStringLiteral("colFreeTonnage"),
                   QStringLiteral("Free Tons: ") + NumberText(mech.FreeTonnage()) + QStringLiteral(" "));
    CountFreeSlots();
    UpdateHeatData();
    overweight_ = mech.FreeTonnage() < 0.0;
    GenTotalCostAndBV();
    setup.lblRunning.caption = QString::number(mech.Running());
    setup.lblSprinting.caption = QString::number(mech.Sprinting());
    SetSaved(false);
    changed(EditorPane::Setup);
    changed(EditorPane::Armor);
    changed(EditorPane::Status);
}

void DesignEditor::UpdateHeatData() {
    Mech& mech = CurrentMech();
    SetStatusPanel(QStringLiteral("colMaxHeat"),
                   QStringLiteral("Max Heat: ") + QString::number(mech.MaxHeat()) + QStringLiteral(" "));
    SetStatusPanel(
        QStringLiteral("colHeatDissipate"),
        QStringLiteral("Heat Dissipation: ") + QString::number(mech.HeatDissipation()) + QStringLiteral(" "));
}

void DesignEditor::CountFreeSlots() {
    if (suspendSlotCount_ || isLoadingFile_) return;
    DebugTrace(QStringLiteral("Processing: CountFreeSlots"));
    try {
        Mech& mech = CurrentMech();
        int free = 0;
        for (int loc = 0; loc < kLocationCount; ++loc) {
            if (mech.Armless() && (loc == 0 || loc == 5)) continue;
            const MechCritLocation& grid = CritLocation(loc);
            for (int i = 0; i < grid.MaxSlots(); ++i) {
                const LocCriticalSlot* slot = grid.SlotAt(i);
                if (!slot || !slot->IsActive) ++free;
            }
        }
        int needed = 0;
        for (int row = 0; row < crits.lboxUnallocatedEQ.Count(); ++row) {
            const WeaponListEntry& entry = crits.lboxUnallocatedEQ.At(row);
            int extra = 0;
            if (mech.TSetWeaponIdxGlobal(qint16(entry.data))) {
                if (const WeaponRecord* rec = gFindWeaponRecord(CurrentMountedWeapon.WeaponDbIndex)) {
                    if (rec->artemiscapable && rec->type != 4) {
                        const qint16 artemis =
                            rec->artemislaunchertype == 1 ? mech.ArtemisLRM() : mech.ArtemisSRM();
                        if (artemis != 0) extra = artemis == 1 ? 1 : 2;
                    }
                }
            }
            needed += entry.crits + extra;
        }
        for (int row = 1; row <= UnallocatedItems().RowCount(); ++row) {
            const UnallocatedItemRow& r = UnallocatedItems().Row(row);
            needed += r.count * r.unitSlots;
        }
        if (needed < 1)
            SetStatusPanel(QStringLiteral("colFreeSlots"),
                           QStringLiteral("Crits Free: ") + QString::number(free) + QStringLiteral(" "));
        else
            SetStatusPanel(QStringLiteral("colFreeSlots"),
                           QStringLiteral("Crits Free: ") + QString::number(free) + QStringLiteral(" (") +
                               QString::number(free - needed) + QStringLiteral(") "));
    } catch (const std::exception& e) {
        ReportError(QStringLiteral("CountFreeSlots"), true, true,
                    ErrorInfo{kErrSubscriptOutOfRange, QString::fromUtf8(e.what())});
    }
}

void DesignEditor::GenTotalCostAndBV() {
    DebugTrace(QStringLiteral("Processing: GenTotalCostAndBV"));
    Mech& mech = CurrentMech();
    mech.CalcTotalCost();
    SetStatusPanel(QStringLiteral("colCost"),
                   QStringLiteral("Cost: ") + FormatThousands(mech.TotalCost()) + QStringLiteral(" "));
    mech.CalcBV();
    SetStatusPanel(QStringLiteral("colBV"),
                   QStringLiteral("BV: ") + FormatThousands(mech.BattleValue()) + QStringLiteral(" "));
}

void DesignEditor::DisplayWeightClass() {
    const qint16 t = CurrentMech().Tonnage();
    if (t >= 10 && t <= 35)
        setup.lblWeightClass.caption = QStringLiteral("Light Mech");
    else if (t >= 40 && t <= 55)
        setup.lblWeightClass.caption = QStringLiteral("Medium Mech");
    else if (t >= 60 && t <= 75)
        setup.lblWeightClass.caption = QStringLiteral("Heavy Mech");
    else if (t >= 80 && t <= 100)
        setup.lblWeightClass.caption = QStringLiteral("Assault Mech");
}

bool DesignEditor::TSearchCombo(const QString& text, const ComboModel& combo, int& index) const {
    return ::TSearchCombo(text, combo.items, index);
}

void DesignEditor::SelectComboText(const QString& text, ComboModel& combo) {
    int index = -1;
    if (TSearchCombo(text, combo, index)) {
        combo.Choose(index);
        return;
    }
    Services().message(QStringLiteral("Unable to find string '") + text + QStringLiteral("' in combo box '") +
                           combo.name + QStringLiteral("'."),
                       QStringLiteral("Error"), MsgButtons::Ok, MsgIcon::Critical);
}

void DesignEditor::RefreshAllCrits() {
    for (int loc = 0; loc < kLocationCount; ++loc) CritLocation(loc).RefreshCrits();
}

void DesignEditor::RefreshAllCritStatus(bool on) {
    for (int loc = 0; loc < kLocationCount; ++loc) CritLocation(loc).RefreshStatus(on);
}

namespace {
bool isNumericText(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok && !text.trimmed().isEmpty();
}
}  // namespace

void DesignEditor::CheckValidText(TextModel& box) {
    DebugTrace(QStringLiteral("Processing: CheckValidText"));
    QString text = box.text;
    if (text.isEmpty()) {
        box.SetText(QStringLiteral("0"));
        return;
    }
    while (!text.isEmpty() && !isNumericText(text)) text.chop(1);
    box.SetText(text.isEmpty() ? QStringLiteral("0") : text);
}

void DesignEditor::ClampTextToSpin(TextModel& box, SpinModel& spin) {
    const double number = box.text.trimmed().toDouble();
    if (number > spin.max)
        box.SetText(QString::number(spin.max));
    else if (number < spin.min)
        box.SetText(QString::number(spin.min));
    else
        spin.value = int(std::nearbyint(number));
}
