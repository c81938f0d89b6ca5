/*
 * Test helpers that point the program's folders at a temporary folder and copy the built data
 * files into it. They then load those files through the program's own loaders, the same way
 * start-up does. BuiltPointPlots snapshots the current plot tables before loading and restores
 * them when it is destroyed. BlankWeaponRecord gives fixtures a record with unused figures preset.
 */
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include "common/AppPaths.h"
#include "rules/BVData.h"
#include "rules/CostConstants.h"
#include "rules/WeaponDatabase.h"

TempAppFolder::TempAppFolder() {
    AppPaths::setProgramFolder(dir_.path());
    AppPaths::setWritableFolder(dir_.path());
}

TempAppFolder::~TempAppFolder() {
    // Empty strings clear both folders, so a later test does not inherit this one's folder.
    AppPaths::setProgramFolder(QString());
    AppPaths::setWritableFolder(QString());
}

QString TempAppFolder::file(const QString& name) const { return QDir(dir_.path()).filePath(name); }

bool TempAppFolder::write(const QString& name, const QByteArray& bytes) const {
    QFile f(file(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // True only if every byte was written.
    return f.write(bytes) == bytes.size();
}

QByteArray TempAppFolder::read(const QString& name) const {
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QString BuiltBinFolder() { return QStringLiteral(QX_TEST_BIN_DIR); }

bool InstallBuiltRulesData(const TempAppFolder& folder, QString& failure) {
    for (const char* name : {"wpndata.bin", "bvdata.bin"}) {
        QFile source(BuiltBinFolder() + "/" + name);
        // Stops at the first file that cannot be read or copied and reports that file's name.
        if (!source.open(QIODevice::ReadOnly) || !folder.write(name, source.readAll())) {
            failure = QString::fromLatin1(name);
            return false;
        }
    }
    // Cleared so that the loader fills an empty table rather than adding to a previous test's
    // records.
    gWeapons.clear();
    if (!LoadWeaponData(gWeapons)) {
        failure = QStringLiteral("wpndata.bin");
        return false;
    }
    // The results of these two loaders are not checked here; only the weapons load can fail the
    // call.
    LoadBVData();
    InitCostConstants();
    return true;
}

// saved_ is taken in the initializer list before anything loads, so the destructor restores the
// tables held before, even when a load failed.
BuiltPointPlots::BuiltPointPlots(const TempAppFolder& folder) : saved_(PlotTables::current()) {
    for (const char* name : {kArmorPlotFileName, kInternalPlotFileName}) {
        QFile source(BuiltBinFolder() + "/" + name);
        if (!source.open(QIODevice::ReadOnly) || !folder.write(QString::fromLatin1(name), source.readAll())) {
            failure_ = QString::fromLatin1(name);
            return;
        }
    }
    // The armor plot loads first; failure_ names the first plot that did not load.
    if (!LoadArmorPlot())
        failure_ = QString::fromLatin1(kArmorPlotFileName);
    else if (!LoadInternalPlot())
        failure_ = QString::fromLatin1(kInternalPlotFileName);
}

BuiltPointPlots::~BuiltPointPlots() { saved_.makeCurrent(); }

WeaponRecord BlankWeaponRecord(const QString& name, const QString& muxname, qint16 type, double tonnage,
                               qint16 crits) {
    WeaponRecord r;
    r.name = name;
    r.muxname = muxname;
    r.type = type;
    r.tonnage = tonnage;
    r.crits = crits;
    r.techlevel = 1;
    r.rangetype = QStringLiteral("Hex");
    // Chained assignment: all five range figures are set to -1.
    r.minimum = r.short_ = r.medium = r.long_ = r.extreme = -1;
    r.damage = -1;
    r.damagetype = QStringLiteral("-1");
    r.maxdamage = -1;
    r.minimumrange = r.shortrange = r.mediumrange = r.longrange = -1;
    r.ammoshortname = QStringLiteral("-1");
    r.ammotypename = QStringLiteral("-1");
    r.artemislaunchertype = -1;
    r.shotsperton = -1;
    r.chartvalue = -1;
    return r;
}
