// The armor diagrams on the whole record sheet: the page drawn by the sheet's driver for a
// biped, a quad and an armless biped in both sheet styles, compared with checked lists.
#include <gtest/gtest.h>

#include <QFile>

#include "common/AppPaths.h"
#include "common/Settings.h"
#include "editor/DesignEditor.h"
#include "print/PrintJobSettings.h"
#include "print/RecordSheetPrinter.h"
#include "print/RecordingSurface.h"
#include "rules/PointPlots.h"
#include "rules/WeaponDatabase.h"
#include "support/TestSupport.h"
#include "support/Golden.h"

class ArmorSheet : public ::testing::Test {
protected:
    void SetUp() override {
        savedWeapons = gWeapons;
        QString failure;
        ASSERT_TRUE(InstallBuiltRulesData(folder, failure)) << failure.toStdString();
        ASSERT_TRUE(plots.loaded()) << plots.failure().toStdString();
        thick = gSettings.ThickCircles;
        gSettings.ThickCircles = false;
    }
    void TearDown() override {
        gWeapons = savedWeapons;
        gSettings.ThickCircles = thick;
    }
    TempAppFolder folder;
    ScriptedServicesFixture ui;
    BuiltPointPlots plots{folder};
    std::vector<WeaponRecord> savedWeapons;
    bool thick = false;
};

namespace {
struct SheetCase {
    const char* file;
    qint16 moveType;
    bool armless;
    bool standard;
};

// A 75-ton design with its armor near the most and some campaign damage.
void build(Mech& m, const SheetCase& c) {
    MechFields& f = m.Fields();
    f.MechName = QStringLiteral("Sheet Test");
    f.MechModel = QStringLiteral("ST-75");
    f.Tonnage = 75;
    f.MechMoveType = c.moveType;
    f.Armless = c.armless;
    f.Walking = 4;
    const qint16 armor[11] = {30, 32, 41, 41, 32, 30, 46, 9, 10, 10, 14};
    for (qint16 loc = 0; loc < 11; ++loc)
        m.SetArmor(loc, c.armless && (loc == 0 || loc == 5) ? 0 : armor[loc]);
    m.SetArmorDamage(1, 3);
    m.SetPermArmorDamage(1, 2);
    m.SetInternalDamage(6, 2);
}

class ArmorSheetGolden : public ArmorSheet, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(ArmorSheetGolden, SheetWithItsArmorDiagramMatchesTheCheckedList) {
    DesignEditor ws;
    build(ws.CurrentMech(), GetParam());
    RecordingSurface s;
    PrintJobSettings job;
    job.standardSheet = GetParam().standard;
    job.target = &s;
    job.toPrinter = false;
    // The headings the workspace's grids show (the fixture sets the move type in the design
    // alone, so the grids keep the titles of a biped).
    for (int loc = 0; loc < 8; ++loc) job.critTitles[size_t(loc)] = ws.CritLocation(loc).Title();
    ASSERT_TRUE(PrintRecordSheet(ws.CurrentMech(), job));
    EXPECT_TRUE(ui.services.shown.isEmpty());
    const QByteArray dump = (s.Text() + "\n").toUtf8();
    WriteGoldenIfAsked(dump, QString::fromLatin1(GetParam().file));
    QFile golden(QStringLiteral(QX_TESTS_SOURCE_DIR "/print/golden/") + QLatin1String(GetParam().file));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << GetParam().file;
    const QList<QByteArray> want = golden.readAll().split('\n'), got = dump.split('\n');
    for (qsizetype i = 0; i < std::min(want.size(), got.size()); ++i)
        ASSERT_EQ(got[i].toStdString(), want[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(got.size(), want.size());
}

INSTANTIATE_TEST_SUITE_P(
    Designs, ArmorSheetGolden,
    ::testing::Values(SheetCase{"sheet-armor-biped.txt", 0, false, true},
                      SheetCase{"sheet-armor-biped-text.txt", 0, false, false},
                      SheetCase{"sheet-armor-quad.txt", 1, false, true},
                      SheetCase{"sheet-armor-quad-text.txt", 1, false, false},
                      SheetCase{"sheet-armor-armless.txt", 0, true, true}),
    [](const auto& info) {
        return QString::fromLatin1(info.param.file).section('.', 0, 0).remove('-').toStdString();
    });

}  // namespace
