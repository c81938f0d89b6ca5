#include "armor/ArmorPaneModel.h"

#include <utility>

ArmorPaneModel::ArmorPaneModel() {
    cmboArmorType.name = QStringLiteral("cmboArmorType");
    cmboISType.name = QStringLiteral("cmboISType");
    for (int i = 0; i < kArmorLocations; ++i) {
        cmboPatchwork[i].name = QStringLiteral("cmboPatchwork");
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
    AddControlArray(list, QStringLiteral("lblArmorLoc"), m.lblArmorLoc);
    AddControlArray(list, QStringLiteral("cmboPatchwork"), m.cmboPatchwork);
    AddControlArray(list, QStringLiteral("cmboCASE"), m.cmboCASE);
    for (auto [name, control] : {std::pair<const char*, const ControlModel*>{"cmboArmorType", &m.cmboArmorType},
                                 {"cmboISType", &m.cmboISType},
                                 {"CBoxBalanceArmor", &m.CBoxBalanceArmor},
                                 {"CBoxLTTurret", &m.CBoxLTTurret},
                                 {"CBoxRTTurret", &m.CBoxRTTurret},
                                 {"CBoxHTurret", &m.CBoxHTurret},
                                 {"PButMaxArmor", &m.PButMaxArmor},
                                 {"PButArmorAddPoints", &m.PButArmorAddPoints},
                                 {"PButArmorAddTonnage", &m.PButArmorAddTonnage},
                                 {"lblISTonnage", &m.lblISTonnage},
                                 {"lblArmorTonnage", &m.lblArmorTonnage}})
        AddControl(list, QString::fromLatin1(name), *control);
    return list;
}
