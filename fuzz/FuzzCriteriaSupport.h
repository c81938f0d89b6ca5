#pragma once
// The criteria files of the fuzz seeds: a full record with folders and weapons, and the
// smallest record (no folders, no weapons), both in the writer's own form.

#include "search/CriteriaFile.h"

namespace fuzzcriteria {

inline QByteArray SampleFull() {
    SearchCriteria c = EditorDefaultCriteria();
    c.Description = QStringLiteral("Fast lights with lasers");
    c.Dirs = {{QStringLiteral("/home/user/Mechs"), true}, {QStringLiteral("/mnt/designs"), false}};
    c.TonnageMode = kRangeBetween;
    c.Tonnage1 = 0;
    c.Tonnage2 = 6;
    c.TechBase = {true, false, true};
    c.EngineType = 3;
    c.WalkingMode = kRangeGreaterThan;
    c.Walking1 = 5;
    c.MASC = kEquipFitted;
    c.HSType = 2;
    c.LimitCrits = true;
    c.Weapons = {1, 2};
    c.CostMode = kRangeLessThan;
    c.Cost1 = 49;
    c.HeatStatus = kHeatUnderheats;
    c.HeatAmount = 3;
    c.MechMod = 3;
    return EncodeCriteriaFile(c);
}

inline QByteArray SampleEmpty() {
    SearchCriteria c = EditorDefaultCriteria();
    c.Description = QStringLiteral("Anything");
    return EncodeCriteriaFile(c);
}

}  // namespace fuzzcriteria
