/*
 * Makes a design text box numeric and keeps it within an up-down control's limits, writing
 * corrections back through the box's SetText.
 */
#include "common/TextBoxes.h"

#include <cmath>

#include "common/ControlModels.h"
#include "common/Log.h"

namespace {
bool isNumericBoxText(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok && !text.trimmed().isEmpty();
}
}  // namespace

void CheckValidText(TextModel& box) {
    DebugTrace(QStringLiteral("Processing: CheckValidText"));
    QString text = box.text;
    if (text.isEmpty()) {
        box.SetText(QStringLiteral("0"));
        return;
    }
    while (!text.isEmpty() && !isNumericBoxText(text)) text.chop(1);
    box.SetText(text.isEmpty() ? QStringLiteral("0") : text);
}

void ClampTextToSpin(TextModel& box, SpinModel& spin) {
    // Unparsable text reads as 0, so with a minimum of 1 the box gets "1".
    const double number = box.text.trimmed().toDouble();
    if (number > spin.max)
        box.SetText(QString::number(spin.max));
    else if (number < spin.min)
        box.SetText(QString::number(spin.min));
    else
        spin.value = int(std::nearbyint(number));
}
