#pragma once
// Shared helpers for the test suites.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <array>

#include "common/ScriptedUiServices.h"
#include "rules/PointPlots.h"
#include "rules/WeaponRecord.h"

// A temporary folder that also serves as the program's writable folder and program folder
// for the test's lifetime.
class TempAppFolder {
public:
    TempAppFolder();
    ~TempAppFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const;
    bool write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;

private:
    QTemporaryDir dir_;
};

// Scripted services installed for the test's lifetime.
class ScriptedServicesFixture {
public:
    ScriptedServicesFixture() : installed_(services) {}
    ScriptedUiServices services;

private:
    ScopedServices installed_;
};

// The folder of the built executable and data files.
QString BuiltBinFolder();

// Copies the built weapons and Battle Value data into the folder and loads them with the
// cost constants, as start-up does: what a test of the editor or the main window runs on.
// False, with the missing file's name in failure, when a data file cannot be had.
bool InstallBuiltRulesData(const TempAppFolder& folder, QString& failure);

// Copies the built armor and internal-structure point plots ("ArmrPlt.Bin",
// "IntrnPlt.Bin") into the folder and loads them, as start-up does, so that a record sheet
// draws its circles; the plots held before come back when the guard ends. loaded() is
// false, with the file's name in failure(), when a plot file cannot be had.
class BuiltPointPlots {
public:
    explicit BuiltPointPlots(const TempAppFolder& folder);
    ~BuiltPointPlots();
    BuiltPointPlots(const BuiltPointPlots&) = delete;
    BuiltPointPlots& operator=(const BuiltPointPlots&) = delete;
    bool loaded() const { return failure_.isEmpty(); }
    const QString& failure() const { return failure_; }

private:
    PlotTables saved_;
    QString failure_;
};

// A weapon record with every optional figure at its "not used" value (-1, "-1"), rules
// level 1 and hex ranges: fixtures fill in only what their case needs.
WeaponRecord BlankWeaponRecord(const QString& name, const QString& muxname, qint16 type, double tonnage,
                               qint16 crits);
