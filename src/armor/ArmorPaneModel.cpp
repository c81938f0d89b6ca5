/*
 * Holds the armor pane's control state with its initial names, visibility and captions, and lists
 * its controls by name by running VisitControls over the model.
 */
#include "armor/ArmorPaneModel.h"

ArmorPaneModel::ArmorPaneModel() {
    cmboArmorType.name = QStringLiteral("cmboArmorType");
    cmboISType.name = QStringLiteral("cmboISType");
    for (int i = 0; i < kArmorLocations; ++i) {
        cmboPatchwork[i].name = QStringLiteral("cmboPatchwork");
        // The patchwork and CASE boxes start hidden, and every armor location label reads "0"
        // until the pane writes its points.
        cmboPatchwork[i].visible = false;
        lblArmorLoc[i].caption = QStringLiteral("0");
    }
    for (auto& c : cmboCASE) {
        c.name = QStringLiteral("cmboCASE");
        c.visible = false;
    }
}

PaneControlList PaneControls(const ArmorPaneModel& m) {
    PaneControlList list;
    VisitControls(m, [&list](const char* name, const auto& control) {
        AddNamedControl(list, QString::fromLatin1(name), control);
    });
    return list;
}
