#pragma once
// A design editor on an empty settings store, in a temporary program folder that holds
// the built rules data, with every question answered by scripted services.

#include <gtest/gtest.h>

#include "common/Log.h"
#include "common/Settings.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "rules/BVData.h"
#include "rules/CostConstants.h"
#include "rules/WeaponDatabase.h"
#include "support/TempSettings.h"
#include "support/TestSupport.h"

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedWeapons_ = gWeapons;
        QString missing;
        ASSERT_TRUE(InstallBuiltRulesData(folder, missing)) << missing.toStdString();
        gSettings = IniSettings();
        gRecentFiles = QStringList{QString(), QString(), QString(), QString()};
        ASSERT_TRUE(StartLog());
    }

    void TearDown() override {
        CloseLog();
        gWeapons = savedWeapons_;
    }

    // The messages shown so far, one text a line (for failure output).
    std::string shownTexts() const { return ui.services.messageTexts().join("\n").toStdString(); }

    TempAppFolder folder;
    TempSettingsStore settings;
    ScriptedServicesFixture ui;

private:
    std::vector<WeaponRecord> savedWeapons_;
};
