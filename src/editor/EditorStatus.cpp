// The status-bar texts, cost and Battle Value, and the small combo, grid and text-box
// helpers of the editor.

#include <cmath>
#include <exception>

#include "common/Log.h"
#include "common/Numbers.h"
#include "common/UiServices.h"
#include "design/Mech.h"
#include "rules/WeaponDatabase.h"
#include "editor/DesignEditor.h"
#include "valuation/MechValuation.h"

// Writing through operator[] adds an empty entry for a key seen for the first time. The status
// pane is marked changed only when the text really differs, so setting the same total again causes
// no redraw.
void DesignEditor::SetStatusPanel(const QString& key, const QString& text) {
    QString& current = statusTexts_[key];
    if (current == text) return;
    current = text;
    changed(EditorPane::Status);
}

// The keys in status-bar order. The list is a function-local static, built on the first call, and
// every caller gets a reference to that one list.
const QStringList& DesignEditor::StatusPanelKeys() {
    static const QStringList keys = {QStringLiteral("colTotalTonnage"), QStringLiteral("colFreeTonnage"),
                                     QStringLiteral("colMaxHeat"),      QStringLiteral("colHeatDissipate"),
                                     QStringLiteral("colFreeSlots"),    QStringLiteral("colBV"),
                                     QStringLiteral("colCost")};
    return keys;
}

// For a key missing from the map, value() returns an empty QString, so such a panel gets no
// tooltip.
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

QString DesignEditor::StatusPanelWidestText(const QString& key) {
    // Digits share one width in the fonts in use; "8" stands for any digit. The figures
    // reach well past what a design of 100 tons carries, overweight designs included.
    static const QMap<QString, QString> widest = {
        {QStringLiteral("colTotalTonnage"), QStringLiteral("Tons: 888.88 ")},
        {QStringLiteral("colFreeTonnage"), QStringLiteral("Free Tons: -888.88 ")},
        {QStringLiteral("colMaxHeat"), QStringLiteral("Max Heat: 888 ")},
        {QStringLiteral("colHeatDissipate"), QStringLiteral("Heat Dissipation: 888 ")},
        {QStringLiteral("colFreeSlots"), QStringLiteral("Crits Free: 88 (-888) ")},
        {QStringLiteral("colBV"), QStringLiteral("BV: 88,888 ")},
        {QStringLiteral("colCost"), QStringLiteral("Cost: 888,888,888 ")},
    };
    // An unknown key yields an empty string here as well.
    return widest.value(key);
}

// Each total is recalculated on the mech before its text is built. Cost comes first, then Battle
// Value. Both texts end in a space, matching the padding of the widest texts above.
void DesignEditor::GenTotalCostAndBV() {
    DebugTrace(QStringLiteral("Processing: GenTotalCostAndBV"));
    Mech& mech = CurrentMech();
    CalcTotalCost(mech);
    SetStatusPanel(QStringLiteral("colCost"),
                   QStringLiteral("Cost: ") + FormatThousands(mech.TotalCost()) + QStringLiteral(" "));
    CalcBV(mech);
    SetStatusPanel(QStringLiteral("colBV"),
                   QStringLiteral("BV: ") + FormatThousands(mech.BattleValue()) + QStringLiteral(" "));
}

// The search runs over the combo's item texts only. The index is written by the free function.
bool DesignEditor::TSearchCombo(const QString& text, const ComboModel& combo, int& index) const {
    return ::TSearchCombo(text, combo.items, index);
}

// Unlike the silent search above, a miss here also shows a critical message naming both the text
// and the combo.
bool DesignEditor::findComboEntry(const QString& text, const ComboModel& combo, int& index) {
    if (TSearchCombo(text, combo, index)) return true;
    Services().message(QStringLiteral("Unable to find string '") + text + QStringLiteral("' in combo box '") +
                           combo.name + QStringLiteral("'."),
                       QStringLiteral("Error"), MsgButtons::Ok, MsgIcon::Critical);
    return false;
}

// Choose runs the combo's handler as a user's pick would. On a miss only the message appears and
// the combo stays as it was.
void DesignEditor::SelectComboText(const QString& text, ComboModel& combo) {
    int index = -1;
    if (findComboEntry(text, combo, index)) combo.Choose(index);
}

// Same lookup as SelectComboText, but Show moves the combo without running its handler.
void DesignEditor::ShowComboText(const QString& text, ComboModel& combo) {
    int index = -1;
    if (findComboEntry(text, combo, index)) combo.Show(index);
}

void DesignEditor::RefreshAllCrits() {
    for (int loc = 0; loc < kLocationCount; ++loc) CritLocation(loc).RefreshCrits();
}

void DesignEditor::RefreshAllCritStatus(bool on) {
    for (int loc = 0; loc < kLocationCount; ++loc) CritLocation(loc).RefreshStatus(on);
}

namespace {
// The text must be non-empty after trimming and parse as a double. For example, " 12.5 " passes,
// while "" and "12a" fail.
bool isNumericText(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok && !text.trimmed().isEmpty();
}
}  // namespace

// An empty box becomes "0". Otherwise trailing characters are chopped until what is left parses as
// a number. For example, "12a3" becomes "12a", then "12", which is kept. A text with no leading
// number, such as "abc", is chopped to nothing and becomes "0".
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
