#pragma once
// Design files for the batch printing tests, written by our own writer from designs built
// on a design editor with the shipped rules data: plain designs with a chosen name, model
// and movement, a locked OmniMech with three configurations (the second stored current, the
// third named with a ","), and an OmniMech whose base chassis is not locked.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "common/Log.h"
#include "common/Settings.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "files/MechFileIO.h"
#include "print/BatchRun.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"
#include "support/EventHookServices.h"
#include "support/TempSettings.h"
#include "support/TestSupport.h"

// A design file that cannot be read, and the start of the reason it is named with.
struct UnreadableDesign {
    const char* what;
    QString path;
    QString reasonStart;
};

// What a plain design of the fixture is written with.
struct BatchPlainDesign {
    QString name = QStringLiteral("Stone Heron");
    QString model = QStringLiteral("XR-4C");
    int walking = 4;
    bool masc = false;
};

class BatchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        savedWeapons_ = gWeapons;
        savedSettings_ = gSettings;
        QString missing;
        ASSERT_TRUE(InstallBuiltRulesData(folder, missing)) << missing.toStdString();
        gSettings = IniSettings();
        gRecentFiles = QStringList{QString(), QString(), QString(), QString()};
        ASSERT_TRUE(StartLog());
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("mechs")));
    }
    void TearDown() override {
        CloseLog();
        gWeapons = savedWeapons_;
        gSettings = savedSettings_;
    }

    EventHookServices& ui() { return services; }
    QString MechPath(const QString& file) const { return folder.path() + QStringLiteral("/mechs/") + file; }

    using Plain = BatchPlainDesign;
    // A new design of the editor with that name, model and walking MP, saved as file.
    QString WritePlain(const QString& file, const Plain& p = Plain()) {
        DesignEditor ed;
        ed.LoadNewDesign();
        ed.SetValue(ed.Setup().spinWalking, p.walking);
        if (p.masc) ed.SetValue(ed.Setup().CBoxMASC, true);
        Name(ed, p.name, p.model);
        return Save(ed, file);
    }

    // A locked OmniMech "Hunter" HNT-1 with the configurations "Prime" (empty pods), "Beta"
    // (a Small Laser in the left arm's slot 4) and "Gamma, Two" (a Medium Laser in the
    // right arm's slot 4), saved with "Beta" current.
    QString WriteOmni(const QString& file) {
        DesignEditor ed;
        BuildOmniChassis(ed);
        ui().messageAnswers.push_back(MsgResult::Yes);
        ui().inputAnswers.push_back(QStringLiteral("Prime"));
        ed.Omni().PButLockChassis_Click();
        EXPECT_TRUE(ed.CurrentMech().OmniBaseLocked()) << ui().messageTexts().join("\n").toStdString();
        for (const char* name : {"Beta", "Gamma, Two"}) {
            ui().inputAnswers.push_back(QString::fromUtf8(name));
            ed.Omni().PButAddVariant_Click();
        }
        Mech& m = ed.CurrentMech();
        EXPECT_EQ(m.OmniConfigCount(), 3);
        EXPECT_TRUE(m.ChangeOmniConfig(QStringLiteral("Gamma, Two"), true));
        Place(ed, QStringLiteral("Medium Laser"), 5, 4);
        EXPECT_TRUE(m.ChangeOmniConfig(QStringLiteral("Beta"), true));
        Place(ed, QStringLiteral("Small Laser"), 0, 4);
        EXPECT_TRUE(m.SaveCurrentConfig());
        return Save(ed, file);
    }

    // An OmniMech whose base chassis was never locked.
    QString WriteUnlockedOmni(const QString& file) {
        DesignEditor ed;
        BuildOmniChassis(ed);
        return Save(ed, file);
    }

    // Design files of every kind that cannot be read, under mechs/: gone, not a mech file, a
    // folder, and a file of our writer's cut short in its header, in its middle and by its
    // last byte.
    QList<UnreadableDesign> WriteUnreadables() {
        const QString damaged = QStringLiteral("(321) This mech file is damaged and will not be opened: ");
        WritePlain("whole.zqm");
        const QByteArray whole = folder.read("mechs/whole.zqm");
        EXPECT_GT(whole.size(), 100);
        EXPECT_TRUE(folder.write("mechs/not-a-mech.zqm", "not a mech"));
        EXPECT_TRUE(folder.write("mechs/cut-in-header.zqm", whole.left(10)));
        EXPECT_TRUE(folder.write("mechs/cut-in-half.zqm", whole.left(whole.size() / 2)));
        EXPECT_TRUE(folder.write("mechs/cut-by-a-byte.zqm", whole.left(whole.size() - 1)));
        EXPECT_TRUE(QDir().mkpath(MechPath("a-folder.zqm")));
        const QString header = QStringLiteral("This mech file has an incorrect header.");
        return {
            {"gone", MechPath("gone.zqm"), QStringLiteral("The file does not exist.")},
            {"not a mech file", MechPath("not-a-mech.zqm"), header},
            {"a folder", MechPath("a-folder.zqm"),
             QStringLiteral("(75) Path/File access error: is a folder")},
            {"cut in its header", MechPath("cut-in-header.zqm"), header},
            {"cut in its middle", MechPath("cut-in-half.zqm"), damaged},
            {"cut by its last byte", MechPath("cut-by-a-byte.zqm"), damaged},
        };
    }

    // The log's whole text.
    static QString LogText() {
        QFile file(gLogFile);
        if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<no log>");
        return QString::fromLatin1(file.readAll());
    }

    // The lines of the summary file "muxexport.txt".
    QStringList SummaryLines() const {
        QFile file(MuxSummaryPath());
        if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("<no summary>")};
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n"));
        QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }

    TempAppFolder folder;
    TempSettingsStore settings;
    EventHookServices services;

private:
    ScopedServices installed_{services};

    static void Name(DesignEditor& ed, const QString& name, const QString& model) {
        ed.SetText(ed.Setup().txtName, name);
        ed.SetText(ed.Setup().txtRef, model);
        ed.CurrentMech().SetMechName(name);
        ed.CurrentMech().SetMechModel(model);
    }
    static void BuildOmniChassis(DesignEditor& ed) {
        ed.LoadNewDesign();
        Name(ed, QStringLiteral("Hunter"), QStringLiteral("HNT-1"));
        Choose(ed, ed.Setup().cmboTechLevel, QStringLiteral("2"));
        Choose(ed, ed.Setup().cmboTonnage, QStringLiteral("50"));
        Choose(ed, ed.Setup().cmboHeatsinkType, QStringLiteral("Single"));
        Choose(ed, ed.Setup().cmboMechMod, QStringLiteral("Omni-Mech"));
        for (int a : {3, 2}) {
            ed.SetValue(ed.Setup().CBoxLAActs[a], false);
            ed.SetValue(ed.Setup().CBoxRAActs[a], false);
        }
        while (ed.UnallocatedItems().RowCount() > 0 && ed.Book().AutoAllocateRow(1) > 0) {
        }
        ASSERT_TRUE(ed.CurrentMech().IsOmniMech());
        ASSERT_EQ(ed.UnallocatedItems().RowCount(), 0);
    }
    static void Choose(DesignEditor& editor, const ComboModel& combo, const QString& text) {
        const qsizetype i = combo.items.indexOf(text);
        ASSERT_GE(i, 0) << text.toStdString() << " not in " << combo.items.join(", ").toStdString();
        editor.Choose(combo, int(i));
    }
    // Mounts an Inner Sphere weapon by name and writes it into a grid slot.
    static void Place(DesignEditor& ed, const QString& weapon, int location, int slot) {
        int index = -1;
        for (int i = 0; i < gGetWeaponCount() && index < 0; ++i) {
            const WeaponRecord* rec = gFindWeaponRecord(i);
            if (rec && rec->name == weapon && rec->techbase == 0) index = i;
        }
        ASSERT_GE(index, 0) << weapon.toStdString();
        const WeaponRecord& rec = gGetWeaponRecord(index);
        ASSERT_EQ(rec.crits, 1);
        qint16 id = -1;
        ed.CurrentMech().AddWeapon(qint16(index), true, id);
        ed.Slots(location).ChangeCrit(rec.name, slot, true, false, false, true, false, QString::number(id));
        ed.CurrentMech().AlterWeapon(id, qint16(location), qint16(slot), true);
        ed.Weapons().RefreshSelectedWeapons();
        ed.UpdateAllTonnages(true);
    }
    QString Save(DesignEditor& ed, const QString& file) {
        const QString path = MechPath(file);
        EXPECT_TRUE(SaveMech(ed.CurrentMech(), path, true)) << path.toStdString();
        return path;
    }

    std::vector<WeaponRecord> savedWeapons_;
    IniSettings savedSettings_;
};
