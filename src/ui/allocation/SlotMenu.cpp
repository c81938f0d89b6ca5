/*
 * Builds the slot popup menu once and drives it from the editor's slot menu model. Each action is
 * kept in actions_ under its object name. ShowModel copies the model's caption, visibility and
 * enabled state onto the action of the same name and rebuilds the "Move To..." submenu. A right
 * press from the pane goes through Open, which lets the editor set the model up and pops the menu
 * up only when the editor answers ShowMenu. A triggered action reaches run, which picks the editor
 * command by the action's name and applies it to the location and slot the model holds.
 */
#include "ui/allocation/SlotMenu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QWidget>

#include "editor/DesignEditor.h"
#include "ui/allocation/CritLocationsPane.h"

namespace {

// Button and key numbers as the grid signals carry them: button 1 is left and 2 is right, and bit
// 2 of shift is Ctrl.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kCtrlMask = 2;

// A caption shown as it is: an ampersand is no mnemonic.
QString shown(const QString& caption) {
    // The caption is copied because replace works in place. Each ampersand is doubled, so "A&B"
    // becomes "A&&B" and the menu draws "A&B" with no mnemonic.
    QString text = caption;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The model's item of a name (the hidden hand-over items have no action).
const SlotMenuItem* modelItem(const SlotMenuModel& m, const QString& name) {
    // Built once, on the first call. Member pointers let one table serve whatever model is passed.
    // A name not in the table gives nullptr, which ShowModel skips.
    static const QMap<QString, SlotMenuItem SlotMenuModel::*> items{
        {QStringLiteral("mnuCritPopDelete"), &SlotMenuModel::mnuCritPopDelete},
        {QStringLiteral("mnuCritPopRemove"), &SlotMenuModel::mnuCritPopRemove},
        {QStringLiteral("mnuCritPopRemoveCom"), &SlotMenuModel::mnuCritPopRemoveCom},
        {QStringLiteral("mnuCritPopInfo"), &SlotMenuModel::mnuCritPopInfo},
        {QStringLiteral("mnuCritPopSep4"), &SlotMenuModel::mnuCritPopSep4},
        {QStringLiteral("mnuCritPopAddAmmo"), &SlotMenuModel::mnuCritPopAddAmmo},
        {QStringLiteral("mnuCritPopAlterAmmoLoad"), &SlotMenuModel::mnuCritPopAlterAmmoLoad},
        {QStringLiteral("mnuCritPopDuplicate"), &SlotMenuModel::mnuCritPopDuplicate},
        {QStringLiteral("mnuCritPopMount"), &SlotMenuModel::mnuCritPopMount},
        {QStringLiteral("mnuCritPopTurretMount"), &SlotMenuModel::mnuCritPopTurretMount},
        {QStringLiteral("mnuCritPopSep1"), &SlotMenuModel::mnuCritPopSep1},
        {QStringLiteral("mnuCritPopArmor"), &SlotMenuModel::mnuCritPopArmor},
        {QStringLiteral("mnuCritPopSepNormalize"), &SlotMenuModel::mnuCritPopSepNormalize},
        {QStringLiteral("mnuCritPopNormalizeCT"), &SlotMenuModel::mnuCritPopNormalizeCT},
        {QStringLiteral("mnuCritPopSep3"), &SlotMenuModel::mnuCritPopSep3},
        {QStringLiteral("mnuCritPopMoveTo"), &SlotMenuModel::mnuCritPopMoveTo},
        {QStringLiteral("mnuCritPopAdjustPos"), &SlotMenuModel::mnuCritPopAdjustPos},
        {QStringLiteral("mnuCritPopSep5"), &SlotMenuModel::mnuCritPopSep5},
        {QStringLiteral("mnuCritPopClearLoc"), &SlotMenuModel::mnuCritPopClearLoc},
    };
    const auto it = items.constFind(name);
    // The pointer points into m, so it is valid only as long as that model is.
    return it == items.constEnd() ? nullptr : &(m.*(it.value()));
}

}  // namespace

// Parented to the pane, so it is deleted with the pane. The menu itself belongs to menuParent.
SlotMenu::SlotMenu(CritLocationsPane& pane, DesignEditor& editor, QWidget* menuParent)
    : QObject(&pane), commands_(editor.SlotMenu()) {
    menu_ = new QMenu(menuParent);
    menu_->setObjectName(QStringLiteral("mnuCritPop"));
    // The items in menu order.
    for (const char* name : {"mnuCritPopDelete", "mnuCritPopRemove", "mnuCritPopRemoveCom", "mnuCritPopInfo"})
        addItem(QString::fromLatin1(name));
    addSeparator(QStringLiteral("mnuCritPopSep4"));
    for (const char* name : {"mnuCritPopAddAmmo", "mnuCritPopAlterAmmoLoad", "mnuCritPopDuplicate",
                             "mnuCritPopMount", "mnuCritPopTurretMount"})
        addItem(QString::fromLatin1(name));
    addSeparator(QStringLiteral("mnuCritPopSep1"));
    addItem(QStringLiteral("mnuCritPopArmor"));
    addSeparator(QStringLiteral("mnuCritPopSepNormalize"));
    addItem(QStringLiteral("mnuCritPopNormalizeCT"));
    addSeparator(QStringLiteral("mnuCritPopSep3"));
    // The submenu's own action is registered as "mnuCritPopMoveTo", so ShowModel gives it the
    // model's caption, visibility and enabled state like any other item.
    moveTo_ = new QMenu(menu_);
    moveTo_->setObjectName(QStringLiteral("mnuCritPopMoveToMenu"));
    QAction* moveTo = menu_->addMenu(moveTo_);
    moveTo->setObjectName(QStringLiteral("mnuCritPopMoveTo"));
    actions_.insert(moveTo->objectName(), moveTo);
    addItem(QStringLiteral("mnuCritPopAdjustPos"));
    addSeparator(QStringLiteral("mnuCritPopSep5"));
    addItem(QStringLiteral("mnuCritPopClearLoc"));
    // Draws the model as it stands before any opening.
    ShowModel();

    connect(&pane, &CritLocationsPane::SlotMouseDown, this,
            [this](int location, int button, int shift, float, float, int slot) {
                // Ctrl with the left button is the pick-up of the grid drag.
                if (button == kLeftButton && (shift & kCtrlMask) != 0) return;
                // Returns at once because Open itself sends the right press to the editor; going
                // on would send the same press a second time.
                if (button == kRightButton) {
                    Open(location, slot, QCursor::pos());
                    return;
                }
                // Any other press highlights the item under the pointer.
                commands_.CritLocation_SlotMouseDown(location, button, shift, slot);
            });
}

// The name is captured by value, so each action hands its own name to run.
void SlotMenu::addItem(const QString& name) {
    QAction* a = menu_->addAction(name);
    a->setObjectName(name);
    actions_.insert(name, a);
    connect(a, &QAction::triggered, this, [this, name] { run(name); });
}

// Separators are registered too, so the model can hide or show them; they get no text.
void SlotMenu::addSeparator(const QString& name) {
    QAction* a = menu_->addSeparator();
    a->setObjectName(name);
    actions_.insert(name, a);
}

bool SlotMenu::Open(int location, int slot, const QPoint& globalPos) {
    // The press goes on with no modifier keys. For any answer other than ShowMenu (for example an
    // inactive slot) nothing is shown.
    if (commands_.CritLocation_SlotMouseDown(location, kRightButton, 0, slot) != SlotPress::ShowMenu)
        return false;
    // Redrawn after the press, because the press is what sets the model up for this slot.
    ShowModel();
    menu_->popup(globalPos);
    return true;
}

void SlotMenu::ShowModel() {
    const SlotMenuModel& m = commands_.Menu();
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) {
        const SlotMenuItem* item = modelItem(m, it.key());
        if (!item) continue;
        QAction* a = it.value();
        // Only non-separator items take the model's caption.
        if (!item->separator) a->setText(shown(item->caption));
        a->setVisible(item->visible);
        a->setEnabled(item->enabled);
    }
    // The "Move To..." entries of the last BuildMoveToMenu (none when the first has no caption).
    moveTo_->clear();
    // For each target the matching entry is searched in mnuCritPopMoveToLoc. The loop does not
    // stop early, so the last match wins. A target with no entry, or with a hidden one, gets no
    // menu line.
    for (int target : m.MoveToTargets()) {
        const SlotMenuItem* entry = nullptr;
        for (const SlotMenuItem& e : m.mnuCritPopMoveToLoc)
            if (SlotMenuModel::MoveToTarget(e) == target) entry = &e;
        if (!entry || !entry->visible) continue;
        QAction* a = moveTo_->addAction(shown(entry->caption));
        a->setObjectName(QStringLiteral("mnuCritPopMoveToLoc"));
        // Stores the target on the action so it can be read back from it.
        a->setData(target);
        a->setEnabled(entry->enabled);
        connect(a, &QAction::triggered, this, [this, target] {
            // Location and slot are read when the entry is triggered, not when it is built.
            const SlotMenuModel& model = commands_.Menu();
            commands_.mnuCritPopMoveToLoc_Click(model.Location(), model.Slot(), target);
        });
    }
}

void SlotMenu::run(const QString& name) {
    SlotMenuCommands& ed = commands_;
    const SlotMenuModel& m = ed.Menu();
    // The location and slot that the opening handed over.
    const int loc = m.Location();
    const int slot = m.Slot();
    // Names with no branch here, such as the separators and "mnuCritPopMoveTo", do nothing. The
    // mount, turret and armor commands get the direction decoded from their caption as it reads at
    // the click.
    if (name == QLatin1String("mnuCritPopDelete"))
        ed.mnuCritPopDelete_Click(loc, slot);
    else if (name == QLatin1String("mnuCritPopRemove"))
        ed.mnuCritPopRemove_Click(loc, slot);
    else if (name == QLatin1String("mnuCritPopRemoveCom"))
        ed.mnuCritPopRemoveCom_Click(loc, slot);
    else if (name == QLatin1String("mnuCritPopInfo"))
        ed.mnuCritPopInfo_Click(loc, slot);
    else if (name == QLatin1String("mnuCritPopAddAmmo"))
        ed.mnuCritPopAddAmmo_Click(loc, slot);
    else if (name == QLatin1String("mnuCritPopAlterAmmoLoad"))
        ed.mnuCritPopAlterAmmoLoad_Click();
    else if (name == QLatin1String("mnuCritPopDuplicate"))
        ed.mnuCritPopDuplicate_Click(loc, slot);
    else if (name == QLatin1String("mnuCritPopMount"))
        ed.mnuCritPopMount_Click(loc, slot, MountCaptionIsRear(m.mnuCritPopMount.caption));
    else if (name == QLatin1String("mnuCritPopTurretMount"))
        ed.mnuCritPopTurretMount_Click(loc, slot, TurretCaptionMounts(m.mnuCritPopTurretMount.caption));
    else if (name == QLatin1String("mnuCritPopArmor"))
        ed.mnuCritPopArmor_Click(loc, slot, ArmorCaptionArmors(m.mnuCritPopArmor.caption));
    else if (name == QLatin1String("mnuCritPopNormalizeCT"))
        ed.mnuCritPopNormalizeCT_Click();
    else if (name == QLatin1String("mnuCritPopAdjustPos"))
        ed.mnuCritPopAdjustPos_Click(loc, slot);
    else if (name == QLatin1String("mnuCritPopClearLoc"))
        ed.mnuCritPopClearLoc_Click(loc);
}
