// A bound widget's user change reaches its model through the owner's handle: once, with the
// handler run, for a control the owner was given; never for a control outside them.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <functional>

#include "ui/setup/ModelBinding.h"

namespace model_binding_test {

// A dialog's own controls, each with a handler that counts its runs.
struct Controls {
    ComboModel combo;
    CheckModel box;
    SpinModel spin;
    TextModel text;
    int runs = 0;
    Controls() {
        combo.items = {QStringLiteral("A"), QStringLiteral("B")};
        combo.index = 0;
        combo.onClick = [this] { ++runs; };
        box.onClick = [this] { ++runs; };
        spin.onChange = [this] { ++runs; };
        text.onChange = [this] { ++runs; };
    }
    // Whether every control still holds its starting value.
    bool Untouched() const {
        return combo.index == 0 && !box.value && spin.value == 0 && text.text.isEmpty();
    }
};

// One kind of widget: bound to a control of the given set, then changed as the user does.
struct Kind {
    const char* name;
    std::function<void(ModelBinder&, Controls&)> bindAndChange;
    std::function<bool(const Controls&)> took;
};

const Kind kKinds[] = {
    {"combo box",
     [](ModelBinder& binder, Controls& c) {
         QComboBox widget;
         binder.bind(&widget, c.combo);
         emit widget.activated(1);
     },
     [](const Controls& c) { return c.combo.index == 1; }},
    {"check box",
     [](ModelBinder& binder, Controls& c) {
         QCheckBox widget;
         binder.bind(&widget, c.box);
         emit widget.clicked(true);
     },
     [](const Controls& c) { return c.box.value; }},
    {"up-down",
     [](ModelBinder& binder, Controls& c) {
         QSpinBox widget;
         binder.bind(&widget, c.spin);
         widget.setValue(5);
     },
     [](const Controls& c) { return c.spin.value == 5; }},
    {"text box",
     [](ModelBinder& binder, Controls& c) {
         QLineEdit widget;
         binder.bind(&widget, c.text);
         emit widget.textEdited(QStringLiteral("typed"));
     },
     [](const Controls& c) { return c.text.text == QStringLiteral("typed"); }},
};

TEST(ModelBindingTest, AUsersChangeReachesOnlyTheOwnersControlsOnce) {
    for (const Kind& kind : kKinds) {
        Controls mine;
        Controls foreign;
        OwnModelChanges changes{mine.combo, mine.box, mine.spin, mine.text};
        ModelBinder binder(changes);
        int announced = 0;
        QObject::connect(&binder, &ModelBinder::userChanged, [&announced] { ++announced; });

        kind.bindAndChange(binder, mine);
        EXPECT_TRUE(kind.took(mine)) << kind.name;
        EXPECT_EQ(mine.runs, 1) << kind.name;
        EXPECT_EQ(announced, 1) << kind.name;

        // A control the dialog does not own: the change is dropped, its handler never runs.
        kind.bindAndChange(binder, foreign);
        EXPECT_TRUE(foreign.Untouched()) << kind.name;
        EXPECT_EQ(foreign.runs, 0) << kind.name;
        EXPECT_EQ(mine.runs, 1) << kind.name;
    }
}

}  // namespace model_binding_test
