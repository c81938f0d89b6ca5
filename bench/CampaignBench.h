#pragma once
// A unit file of n members in a temporary folder, each naming a mech file of its own
// written by the program's writer (a 50-ton biped with full armor).

#include <QTemporaryDir>
#include <vector>

#include "campaign/UnitFile.h"
#include "design/Mech.h"
#include "editor/DesignEditor.h"
#include "files/MechFileIO.h"

struct BenchUnit {
    QTemporaryDir dir;
    QString unitPath;
    explicit BenchUnit(int members) {
        std::vector<UnitRecord> records;
        for (int i = 0; i < members; ++i) {
            DesignEditor editor;
            Mech& m = editor.CurrentMech();
            m.Fields().MechName = QStringLiteral("Bench %1").arg(i);
            m.Fields().MechModel = QStringLiteral("BN-%1").arg(i);
            m.Fields().Tonnage = 50;
            m.Fields().Armor.fill(12);
            m.Fields().BattleValue = qint16(900 + i);
            const QString path = dir.filePath(QStringLiteral("m%1.zqm").arg(i));
            SaveMech(m, path, true);
            UnitRecord r;
            r.FileName = path;
            r.PilotName = QStringLiteral("Pilot %1").arg(i);
            r.PilotSkill = 5;
            r.GunnerySkill = 4;
            r.OmniConfig = QStringLiteral("N/A");
            r.ArmorDamage[10] = qint16(i % 5);
            records.push_back(r);
        }
        unitPath = dir.filePath(QStringLiteral("unit.zqu"));
        WriteUnitFile(unitPath, QStringLiteral("Bench"), records);
    }
};
