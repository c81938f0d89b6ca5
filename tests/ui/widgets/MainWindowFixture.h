#pragma once
// A main window on an empty settings store, in a temporary program folder that holds the
// built rules data, with every dialog answered by scripted services.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPointer>

#include "common/Log.h"
#include "common/Settings.h"
#include "design/Mech.h"
#include "design/widgets/WindowOpeners.h"
#include "rules/BVData.h"
#include "rules/CostConstants.h"
#include "rules/Credits.h"
#include "rules/WeaponDatabase.h"
#include "support/EditorModelAccess.h"
#include "support/TempSettings.h"
#include "support/TestSupport.h"
#include "ui/main/frmMain.h"

// The captions of a menu's entries, "-" for a separator.
inline QStringList MenuCaptions(const QList<QAction*>& actions) {
    QStringList list;
    for (QAction* a : actions) list.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return list;
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        QString missing;
        ASSERT_TRUE(InstallBuiltRulesData(folder, missing)) << missing.toStdString();
        gSettings = IniSettings();
        gRecentFiles = QStringList{QString(), QString(), QString(), QString()};
        gCreditsLoaded = true;
        ASSERT_TRUE(StartLog());
    }

    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* main = qobject_cast<frmMain*>(w)) {
                main->Tag = "TempForm";
                main->close();
            }
        }
        // No window registered by a test reaches the next one.
        for (SubsystemWindow which : kSubsystemWindows) WindowOpeners::Set(which, {});
        flush();
    }

    static void flush() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Chooses an entry of a combo widget of the window as the user does.
    static bool pick(frmMain& w, const char* name, const QString& text) {
        auto* combo = w.findChild<QComboBox*>(QString::fromLatin1(name));
        if (!combo) return false;
        const int index = combo->findText(text);
        if (index < 0) return false;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        QCoreApplication::processEvents();
        return true;
    }

    // A new main window (its load runs on creation).
    frmMain& makeWindow() {
        window = new frmMain();
        return *window;
    }

    // Lets the current design pass the save checks: a name and nothing waiting for slots.
    void makeSaveable(frmMain& w, const QString& name = "Skitra") {
        w.Editor().SetText(w.Editor().Setup().txtName, name);
        w.Editor().UnallocatedItems().Clear();
        EditorModelAccess::Crits(w.Editor()).lboxUnallocatedEQ.Clear();
        w.Editor().CurrentMech().CalcTotalTonnage();
    }

    QStringList visibleRecentCaptions(frmMain& w) const {
        QStringList captions;
        for (QAction* a : w.mnuFile->actions())
            if (a->isVisible() && w.mnuFileRecent.contains(a)) captions.append(a->text());
        return captions;
    }

    QStringList logLines() const {
        QString text = QString::fromLatin1(folder.read("velkor.log"));
        if (text.endsWith("\r\n")) text.chop(2);
        return text.split("\r\n");
    }

    TempAppFolder folder;
    TempSettingsStore settings;
    ScriptedServicesFixture ui;
    QPointer<frmMain> window;
};
