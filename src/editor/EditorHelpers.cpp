// The small combo, grid and text-box helpers of the editor.

#include <cmath>

#include "common/Log.h"
#include "editor/DesignEditor.h"
#include "editor/EditorSubject.h"

bool DesignEditor::TSearchCombo(const QString& text, const ComboModel& combo, int& index) const {
    return ::TSearchCombo(text, combo.items, index);
}

void DesignEditor::SelectComboText(const QString& text, ComboModel& combo) {
    int index = -1;
    if (FindComboEntry(text, combo, index)) combo.Choose(index);
}

void DesignEditor::ShowComboText(const QString& text, ComboModel& combo) {
    int index = -1;
    if (FindComboEntry(text, combo, index)) combo.Show(index);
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
