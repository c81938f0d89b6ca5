// The record sheet drawn into a preview image with real fonts: one page, and ink in the
// places the sections take (header, critical hit table, right-hand column, heat scale).
// QX_SHEET_PNG=<file> keeps the picture to look at.
#include <gtest/gtest.h>

#include <QImage>

#include "common/Settings.h"
#include "design/Mech.h"
#include "design/MechCritLocation.h"
#include "editor/DesignEditor.h"
#include "print/PrintJobSettings.h"
#include "print/RecordSheetPrinter.h"
#include "print/widgets/ImageSurface.h"
#include "rules/WeaponDatabase.h"

namespace {

WeaponRecord Weapon(const char* name, qint16 type, qint16 crits, qint16 heat, qint16 damage) {
    WeaponRecord r;
    r.name = QString::fromLatin1(name);
    r.type = type;
    r.crits = crits;
    r.heat = heat;
    r.damage = damage;
    r.minimum = -1;
    r.short_ = 3;
    r.medium = 6;
    r.long_ = 9;
    r.extreme = -1;
    r.rangetype = QStringLiteral("Hex");
    return r;
}

void PlaceWeapon(DesignEditor& ws, qint16 dbIndex, int loc, int first, int count, qint16 shots = 0) {
    Mech& m = ws.CurrentMech();
    qint16 id = 0;
    m.AddWeapon(dbIndex, false, id);
    m.AlterWeapon(id, qint16(loc), qint16(first), true);
    if (shots) m.AdjustAmmoLoad(id, shots);
    for (int s = first; s < first + count; ++s)
        ws.Slots(loc).ChangeCrit(gWeapons[size_t(dbIndex)].name, s, true, false, false, true, false,
                                 QString::number(id));
}

// Share of non-white pixels in a rectangle of the page (fractions of its size).
double Ink(const QImage& page, double left, double top, double right, double bottom) {
    int inked = 0, all = 0;
    for (int y = int(top * page.height()); y < int(bottom * page.height()); ++y)
        for (int x = int(left * page.width()); x < int(right * page.width()); ++x) {
            ++all;
            if (page.pixel(x, y) != qRgb(255, 255, 255)) ++inked;
        }
    return all ? double(inked) / all : 0;
}

}  // namespace

TEST(RecordSheetImage, OnePageWithEverySectionInItsPlace) {
    const std::vector<WeaponRecord> saved = gWeapons;
    gWeapons.assign(10, WeaponRecord{});
    gWeapons[1] = Weapon("Medium Laser", 0, 1, 3, 5);
    gWeapons[2] = Weapon("AC/10", 1, 7, 3, 10);
    gWeapons[3] = Weapon("AC/10 Ammo", 4, 1, 0, -1);
    gWeapons[3].ammoshortname = QStringLiteral("AC-10");
    gWeapons[3].explosiveammo = true;
    {
        DesignEditor ws;
        Mech& m = ws.CurrentMech();
        MechFields& f = m.Fields();
        f.MechName = QStringLiteral("Warden");
        f.MechModel = QStringLiteral("WDN-3X");
        f.Tonnage = 50;
        f.TechLevel = 3;
        f.Walking = 5;
        f.HSCount = 12;
        f.HSType = 1;
        f.CockpitType = 1;
        f.BattleValue = 1250;
        f.CASE[4] = 1;
        PlaceWeapon(ws, 1, 5, 4, 1);
        PlaceWeapon(ws, 1, 5, 5, 1);
        PlaceWeapon(ws, 2, 4, 0, 7);
        PlaceWeapon(ws, 3, 4, 7, 1, 10);
        for (int loc = 0; loc < 8; ++loc) ws.CritLocation(loc).RefreshCrits(true);

        ImageSurface s(11520, 14400, 96);
        PrintJobSettings job;
        job.pilotName = QStringLiteral("Kell Arden");
        job.pilotGunnery = QStringLiteral("4");
        job.pilotPiloting = QStringLiteral("5");
        job.target = &s;
        job.toPrinter = false;
        ASSERT_TRUE(PrintRecordSheet(m, job));
        ASSERT_EQ(s.PageCount(), 1);
        const QImage& page = s.PageImage(0);
        if (qEnvironmentVariableIsSet("QX_SHEET_PNG"))
            page.save(QString::fromLocal8Bit(qgetenv("QX_SHEET_PNG")));
        EXPECT_GT(Ink(page, 0.1, 0.0, 0.5, 0.03), 0.01);    // header
        EXPECT_GT(Ink(page, 0.0, 0.55, 0.66, 0.95), 0.02);  // critical hit table
        EXPECT_GT(Ink(page, 0.7, 0.0, 0.98, 0.3), 0.02);    // design data and weapons
        EXPECT_GT(Ink(page, 0.7, 0.7, 0.98, 0.95), 0.02);   // heat scale
        EXPECT_GT(Ink(page, 0.0, 0.06, 0.66, 0.3), 0.01);   // the armor diagram

        // The quick sheet: nothing left of the rule below the header, the heat scale at the
        // foot of the right-hand column.
        ImageSurface quick(11520, 14400, 96);
        ASSERT_TRUE(RecordSheetPrinter(m, quick).PrintPreviewMech(job));
        ASSERT_EQ(quick.PageCount(), 1);
        const QImage& quickPage = quick.PageImage(0);
        if (qEnvironmentVariableIsSet("QX_QUICK_PNG"))
            quickPage.save(QString::fromLocal8Bit(qgetenv("QX_QUICK_PNG")));
        EXPECT_EQ(Ink(quickPage, 0.0, 0.06, 0.66, 1.0), 0);
        EXPECT_GT(Ink(quickPage, 0.7, 0.0, 0.98, 0.3), 0.02);
        EXPECT_GT(Ink(quickPage, 0.7, 0.7, 0.98, 0.99), 0.02);
    }
    gWeapons = saved;
}
