#pragma once
// The campaign suites' fixture: the built rules data in a temporary program folder, an
// empty settings store, scripted services, and mech files written by our own writer.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "campaign/CampaignMech.h"
#include "common/Log.h"
#include "common/Settings.h"
#include "design/Mech.h"
#include "files/MechFileIO.h"
#include "rules/WeaponDatabase.h"
#include "support/TempSettings.h"
#include "support/TestSupport.h"

// What a fixture design differs in.
struct DesignParams {
    QString name = QStringLiteral("Warden");
    QString model = QStringLiteral("WDN-1");
    qint16 battleValue = 1000;
    qint16 cockpit = 0;
    qint16 tonnage = 50;
    qint16 moveType = 0;
    bool armless = false;
    qint16 armor = 8;  // every armor location
};

class CampaignTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedWeapons_ = gWeapons;
        QString missing;
        ASSERT_TRUE(InstallBuiltRulesData(folder, missing)) << missing.toStdString();
        gSettings = IniSettings();
        ASSERT_TRUE(StartLog());
    }
    void TearDown() override {
        CloseLog();
        gWeapons = savedWeapons_;
    }

    // A mech file written by the program's writer.
    QString writeDesign(const QString& fileName, const DesignParams& params = DesignParams()) {
        Mech m;
        MechFields& f = m.Fields();
        f.MechName = params.name;
        f.MechModel = params.model;
        f.Tonnage = params.tonnage;
        f.MechMoveType = params.moveType;
        f.Armless = params.armless;
        f.CockpitType = params.cockpit;
        f.Armor.fill(params.armor);
        f.BattleValue = params.battleValue;
        const QString path = folder.file(fileName);
        EXPECT_TRUE(SaveMech(m, path, true)) << path.toStdString();
        return path;
    }

    // The messages shown so far, one a line (for failure output).
    std::string shownTexts() const { return ui.services.messageTexts().join("\n").toStdString(); }

    TempAppFolder folder;
    TempSettingsStore settings;
    ScriptedServicesFixture ui;

private:
    std::vector<WeaponRecord> savedWeapons_;
};

// A member with every damage value distinct (offset keeps members apart).
inline void FillDistinctDamage(clsCampaignMech& m, int offset) {
    for (int loc = 0; loc < kCampaignArmorLocations; ++loc) {
        m.SetArmorDamage(loc, qint16(offset + loc));
        m.SetPermArmorDamage(loc, qint16(offset + 20 + loc));
    }
    for (int loc = 0; loc < kCampaignInternalLocations; ++loc) {
        m.SetInternalDamage(loc, qint16(offset + 40 + loc));
        m.SetPermInternalDamage(loc, qint16(offset + 60 + loc));
        m.SetDestroyLocStatus(loc, (loc + offset) % 3 == 0);
    }
}
