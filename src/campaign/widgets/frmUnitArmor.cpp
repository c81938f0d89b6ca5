/*
 * Builds the "Armor Damage" dialog as a live view over a DamageEditorModel held by reference. The
 * constructor lays out one grid row per damage row and connects each list, box and name label to a
 * model setter, and Refresh copies the whole model back into the controls. Refresh raises
 * refreshing_ so that the signals its own changes fire are not written back into the model. Only
 * the first 8 rows get a location box and internal lists; the remaining rows show armor only.
 * ShowDamageEditor runs the dialog modally and reports whether it was accepted.
 */
#include "campaign/widgets/frmUnitArmor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "campaign/widgets/frmRandomDamage.h"

namespace {

QComboBox* MakeList(QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setEditable(false);
    list->setMinimumWidth(57);
    return list;
}

// Rebuilds the items only when the count differs from max + 1, so a Refresh with unchanged maxima
// leaves the lists alone. With max 12 the list holds "0" to "12", so an index always equals the
// damage it shows. clear() makes the current index -1, and the handlers ignore that value.
void FillList(QComboBox* list, int max, int selected) {
    if (list->count() != max + 1) {
        list->clear();
        for (int i = 0; i <= max; ++i) list->addItem(QString::number(i));
    }
    list->setCurrentIndex(selected);
}

}  // namespace

frmUnitArmor::frmUnitArmor(DamageEditorModel& model, QWidget* parent) : QDialog(parent), model_(model) {
    setWindowTitle(QStringLiteral("Armor Damage"));
    auto* outer = new QVBoxLayout(this);
    auto* info =
        new QLabel(QStringLiteral("Edit the current and permanent armor and internal damage on the mech. "
                                  "If a location is destroyed, uncheck it."),
                   this);
    info->setWordWrap(true);
    outer->addWidget(info);

    auto* grid = new QGridLayout();
    QFont bold = font();
    bold.setBold(true);
    // Places a label centred in its cell, spanning span columns of the given grid row.
    auto heading = [&](const QString& text, int row, int column, int span = 1, bool isBold = false) {
        auto* l = new QLabel(text, this);
        if (isBold) l->setFont(bold);
        grid->addWidget(l, row, column, 1, span, Qt::AlignHCenter);
    };
    // The group headings span three columns each: 2 to 4 for armor and 5 to 7 for internals.
    // Column 0 holds the box and column 1 the name.
    heading(QStringLiteral("Armor"), 0, 2, 3, true);
    heading(QStringLiteral("Internals"), 0, 5, 3, true);
    heading(QStringLiteral("Location"), 1, 1);
    heading(QStringLiteral("Max"), 1, 2);
    heading(QStringLiteral("Current"), 1, 3);
    heading(QStringLiteral("Permanent"), 1, 4);
    heading(QStringLiteral("Max"), 1, 5);
    heading(QStringLiteral("Current"), 1, 6);
    heading(QStringLiteral("Permanent"), 1, 7);
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    grid->addWidget(rule, 2, 0, 1, 8);

    // Grid rows start at 3, below the two heading rows and the rule on row 2, so damage row i sits
    // on grid row i + 3.
    for (int i = 0; i < kDamageRows; ++i) {
        const int r = i + 3;
        if (i < 8) {
            cboxLoc[i] = new QCheckBox(this);
            grid->addWidget(cboxLoc[i], r, 0);
            // After the model toggles the location, Refresh redraws every row from the model, not
            // just this box.
            connect(cboxLoc[i], &QCheckBox::clicked, this, [this, i] {
                if (refreshing_) return;
                model_.ToggleBox(i);
                Refresh();
            });
        }
        lblLoc[i] = new QLabel(this);
        // Name labels do not react to clicks themselves; eventFilter catches their mouse release
        // and passes it to the model.
        lblLoc[i]->installEventFilter(this);
        grid->addWidget(lblLoc[i], r, 1);
        lblArmMax[i] = new QLabel(this);
        grid->addWidget(lblArmMax[i], r, 2, Qt::AlignHCenter);
        cmboArmCurDam[i] = MakeList(this);
        cmboArmPermDam[i] = MakeList(this);
        grid->addWidget(cmboArmCurDam[i], r, 3);
        grid->addWidget(cmboArmPermDam[i], r, 4);
        // Because the items are 0..max, the list index is passed to the model directly as the
        // damage value.
        connect(cmboArmCurDam[i], &QComboBox::currentIndexChanged, this, [this, i](int v) {
            if (!refreshing_ && v >= 0) model_.SetArmorCurrent(i, v);
        });
        connect(cmboArmPermDam[i], &QComboBox::currentIndexChanged, this, [this, i](int v) {
            if (!refreshing_ && v >= 0) model_.SetArmorPermanent(i, v);
        });
        if (i < 8) {
            lblIntMax[i] = new QLabel(this);
            grid->addWidget(lblIntMax[i], r, 5, Qt::AlignHCenter);
            cmboIntCurDam[i] = MakeList(this);
            cmboIntPermDam[i] = MakeList(this);
            grid->addWidget(cmboIntCurDam[i], r, 6);
            grid->addWidget(cmboIntPermDam[i], r, 7);
            connect(cmboIntCurDam[i], &QComboBox::currentIndexChanged, this, [this, i](int v) {
                if (!refreshing_ && v >= 0) model_.SetIntCurrent(i, v);
            });
            connect(cmboIntPermDam[i], &QComboBox::currentIndexChanged, this, [this, i](int v) {
                if (!refreshing_ && v >= 0) model_.SetIntPermanent(i, v);
            });
        }
    }
    outer->addLayout(grid);

    auto* buttons = new QHBoxLayout();
    cmdRandom = new QPushButton(QStringLiteral("Randomize"), this);
    cmdDone = new QPushButton(QStringLiteral("Done"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addWidget(cmdRandom);
    buttons->addStretch();
    buttons->addWidget(cmdDone);
    buttons->addWidget(cmdCancel);
    outer->addLayout(buttons);
    cmdDone->setDefault(true);

    // The random damage window works on this same model. Its applied signal triggers Refresh, so
    // the new damage shows while this dialog stays open.
    connect(cmdRandom, &QPushButton::clicked, this, [this] {
        frmRandomDamage random(model_, this);
        connect(&random, &frmRandomDamage::applied, this, &frmUnitArmor::Refresh);
        random.exec();
    });
    // The dialog closes only when the model's Done accepts the values; otherwise it stays open.
    // Cancel merely rejects: every edit was already written into the model as it was made.
    connect(cmdDone, &QPushButton::clicked, this, [this] {
        if (model_.Done()) accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    Refresh();
}

// Every control is set from the model while refreshing_ is true. Without the flag, setChecked,
// clear and setCurrentIndex would feed their own signals back into the model setters.
void frmUnitArmor::Refresh() {
    refreshing_ = true;
    for (int i = 0; i < kDamageRows; ++i) {
        const DamageRow& r = model_.row(i);
        lblLoc[i]->setText(r.name);
        lblLoc[i]->setEnabled(r.nameEnabled);
        lblArmMax[i]->setText(QString::number(r.armorMax));
        lblArmMax[i]->setEnabled(r.armorEnabled);
        FillList(cmboArmCurDam[i], r.armorMax, r.armorCurrent);
        FillList(cmboArmPermDam[i], r.armorMax, r.armorPermanent);
        cmboArmCurDam[i]->setEnabled(r.armorEnabled);
        cmboArmPermDam[i]->setEnabled(r.armorEnabled);
        if (i < 8) {
            cboxLoc[i]->setChecked(r.intact);
            lblIntMax[i]->setText(QString::number(r.intMax));
            lblIntMax[i]->setEnabled(r.intEnabled);
            FillList(cmboIntCurDam[i], r.intMax, r.intCurrent);
            FillList(cmboIntPermDam[i], r.intMax, r.intPermanent);
            cmboIntCurDam[i]->setEnabled(r.intEnabled);
            cmboIntPermDam[i]->setEnabled(r.intEnabled);
        }
    }
    refreshing_ = false;
}

// Only a mouse release on an enabled name label is handled. It is consumed after the model's
// ClickName and a full Refresh; every other event goes to the base filter.
bool frmUnitArmor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < kDamageRows; ++i) {
            if (watched == lblLoc[i] && lblLoc[i]->isEnabled()) {
                model_.ClickName(i);
                Refresh();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The dialog lives on the stack and exec blocks until Done or Cancel, so the model reference
// outlives it.
bool ShowDamageEditor(DamageEditorModel& model, QWidget* owner) {
    frmUnitArmor dialog(model, owner);
    return dialog.exec() == QDialog::Accepted;
}
