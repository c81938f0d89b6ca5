#pragma once
// The rows of the weapons database that the construction rules single out. A rule names
// such an item here and never writes its row number. kNamedWeaponRows pairs every named
// row with the MUX name that row holds in the shipped database, so that a check against
// the data finds a name that no longer matches its row.

#include <QtGlobal>
#include <array>

enum WeaponRowId : qint16 {
    WeapGuardianECM = 45,
    WeapAntiMissileSystemIS = 65,
    WeapBeagleActiveProbe = 77,
    WeapC3Slave = 78,
    WeapC3Master = 79,
    WeapTAGIS = 80,
    WeapMGAmmoHalf = 115,
    // The old number of the half-ton machine gun ammunition: a version-1 file reads it as 115.
    WeapRetiredMGAmmoHalf = 116,
    WeapAngelECMIS = 132,
    WeapAntiMissileSystemClan = 186,
    WeapActiveProbeClan = 208,
    WeapECMSuiteClan = 209,
    WeapTAGClan = 210,
    WeapBloodhoundActiveProbe = 282,
    WeapAngelECMClan = 295,
    WeapAPodIS = 366,
    WeapAPodClan = 367,
    // Eight grenade launchers, four Inner Sphere then four Clan.
    WeapGrenadeLauncherFirst = 368,
    WeapGrenadeLauncherLast = 375,
    WeapCowl = 376,
    WeapPodHeatSinkIS = 377,
    WeapPodHeatSinkClan = 378,
    WeapCombineIS = 435,
    WeapCombineClan = 436,
    WeapLiftHoistIS = 437,
    WeapLiftHoistClan = 438,
    WeapChainsawIS = 439,
    WeapChainsawClan = 440,
    WeapCargoPodIS = 441,
    WeapCargoPodClan = 442
};

inline bool gIsCombine(int index) { return index == WeapCombineIS || index == WeapCombineClan; }
inline bool gIsLiftHoist(int index) { return index == WeapLiftHoistIS || index == WeapLiftHoistClan; }
inline bool gIsChainsaw(int index) { return index == WeapChainsawIS || index == WeapChainsawClan; }
inline bool gIsCargoPod(int index) { return index == WeapCargoPodIS || index == WeapCargoPodClan; }
inline bool gIsAPod(int index) { return index == WeapAPodIS || index == WeapAPodClan; }
inline bool gIsGrenadeLauncher(int index) {
    return index >= WeapGrenadeLauncherFirst && index <= WeapGrenadeLauncherLast;
}
inline bool gIsPodHeatSink(int index) { return index == WeapPodHeatSinkIS || index == WeapPodHeatSinkClan; }
// The C3 slave unit and the C3 computer.
inline bool gIsC3(int index) { return index == WeapC3Slave || index == WeapC3Master; }

// A named row and the MUX name its record carries in the shipped database.
struct NamedWeaponRow {
    qint16 index;
    const char* muxName;
};

inline constexpr std::array<NamedWeaponRow, 36> kNamedWeaponRows = {{
    {WeapGuardianECM, "IS.GuardianECM"},
    {WeapAntiMissileSystemIS, "IS.AntiMissileSystem"},
    {WeapBeagleActiveProbe, "IS.BeagleActiveProbe"},
    {WeapC3Slave, "IS.C3SlaveUnit"},
    {WeapC3Master, "IS.C3MasterComputer"},
    {WeapTAGIS, "IS.TAG"},
    {WeapMGAmmoHalf, "Ammo_IS.MG.Half"},
    {WeapRetiredMGAmmoHalf, ""},
    {WeapAngelECMIS, "IS.AngelECM"},
    {WeapAntiMissileSystemClan, "CL.AntiMissileSystem"},
    {WeapActiveProbeClan, "CL.ActiveProbe"},
    {WeapECMSuiteClan, "CL.ECMSuite"},
    {WeapTAGClan, "CL.TAG"},
    {WeapBloodhoundActiveProbe, "IS.BloodhoundActiveProbe"},
    {WeapAngelECMClan, "CL.AngelECM"},
    {WeapAPodIS, "IS.AntiPersonnelPod"},
    {WeapAPodClan, "CL.AntiPersonnelPod"},
    {WeapGrenadeLauncherFirst, "IS.VehicularGrenadeLauncherFragmentation"},
    {WeapGrenadeLauncherFirst + 1, "IS.VehicularGrenadeLauncherChaff"},
    {WeapGrenadeLauncherFirst + 2, "IS.VehicularGrenadeLauncherIncendiary"},
    {WeapGrenadeLauncherFirst + 3, "IS.VehicularGrenadeLauncherSmoke"},
    {WeapGrenadeLauncherFirst + 4, "CL.VehicularGrenadeLauncherFragmentation"},
    {WeapGrenadeLauncherFirst + 5, "CL.VehicularGrenadeLauncherChaff"},
    {WeapGrenadeLauncherFirst + 6, "CL.VehicularGrenadeLauncherIncendiary"},
    {WeapGrenadeLauncherLast, "CL.VehicularGrenadeLauncherSmoke"},
    {WeapCowl, "IS.Cowl"},
    {WeapPodHeatSinkIS, "IS.PodHeatSink"},
    {WeapPodHeatSinkClan, "CL.PodHeatSink"},
    {WeapCombineIS, "IS.Combine"},
    {WeapCombineClan, "CL.Combine"},
    {WeapLiftHoistIS, "IS.LiftHoist"},
    {WeapLiftHoistClan, "CL.LiftHoist"},
    {WeapChainsawIS, "IS.Chainsaw"},
    {WeapChainsawClan, "CL.Chainsaw"},
    {WeapCargoPodIS, "IS.CargoPod"},
    {WeapCargoPodClan, "CL.CargoPod"},
}};
