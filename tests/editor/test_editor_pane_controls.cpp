// The pane models' controls listed by name: one entry per control, each inside its model.

#include <gtest/gtest.h>

#include <QSet>

#include "editor/PaneModels.h"

namespace {

// Whether the control lies inside the model object.
template <class Model>
bool inside(const Model& model, const void* control) {
    const auto* first = reinterpret_cast<const char*>(&model);
    const auto* at = static_cast<const char*>(control);
    return at >= first && at < first + sizeof(Model);
}

template <class Model>
void checkList(const Model& model, const PaneControlList& list, QSet<QString>& names) {
    QSet<const void*> models;
    for (const PaneControl& c : list) {
        const std::string name = c.name.toStdString();
        EXPECT_FALSE(c.name.isEmpty());
        EXPECT_FALSE(names.contains(c.name)) << name << " listed twice";
        names.insert(c.name);
        EXPECT_FALSE(models.contains(c.model)) << name << " shares its model";
        models.insert(c.model);
        EXPECT_TRUE(inside(model, c.model)) << name;
        if (c.state != nullptr) {
            EXPECT_EQ(static_cast<const void*>(c.state), c.model) << name;
        }
    }
}

TEST(PaneControls, EachControlIsListedOnceByItsOwnNameAndLiesInItsModel) {
    SetupPaneModel setup;
    ArmorPaneModel armor;
    EquipmentPaneModel equipment;
    CritPaneModel crits;
    QSet<QString> names;
    checkList(setup, PaneControls(setup), names);
    checkList(armor, PaneControls(armor), names);
    checkList(equipment, PaneControls(equipment), names);
    checkList(crits, PaneControls(crits), names);
    // The names are the controls' own: a combo lists under the name it reports in messages
    // (an element of a control array with its index after it).
    for (const PaneControlList& list : {PaneControls(setup), PaneControls(armor)}) {
        for (const PaneControl& c : list) {
            if (!c.name.startsWith("cmbo")) continue;
            const auto* combo = static_cast<const ComboModel*>(c.state);
            QString own = c.name;
            while (!own.isEmpty() && own.back().isDigit()) own.chop(1);
            EXPECT_EQ(combo->name, own) << c.name.toStdString();
        }
    }
    for (const char* name : {"cmboArmorType", "cmboISType", "lblArmorTonnage", "lblISTonnage", "lblWalking",
                             "Size_Indicator", "cmboPatchwork10", "cmboCASE6", "CBoxRAActs3", "RButShowType",
                             "lboxUnallocatedEQ", "lblWeaponData15"})
        EXPECT_TRUE(names.contains(name)) << name;
}

}  // namespace
